/*
 * Passes the renderers under this object to InitAssets, whose Awake must have run first, or no
 * material is swapped.
 */
#include "game/startup/init_materials.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "game/startup/init_assets.h"

ENGINE_FIELDS(InitMaterials);

void InitMaterials::Start() {
    InitAssets* assets = InitAssets::Instance();
    if (!assets) return;  // Instance has logged it
    assets->NotifyInitMaterials(gameObject()->GetComponentsInChildren<engine::Renderer>(true));
}
