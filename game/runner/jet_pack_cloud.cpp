#include "game/runner/jet_pack_cloud.h"

#include "engine/render/material.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(JetPackCloud, scrollSpeed, startOffset);

void JetPackCloud::Awake() {
    // TODO(runner look): take the renderer's own material, offset (startOffset, 0).
}

void JetPackCloud::Update() {
    // TODO(runner look): scroll the offset.
}
