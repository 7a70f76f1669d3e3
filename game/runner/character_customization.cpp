#include "game/runner/character_customization.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "game/runner/avatar_animations.h"
#include "game/runner/customize_control.h"

ENGINE_FIELDS(CharacterCustomization::CustomControl, name, customSets);
ENGINE_FIELDS(CharacterCustomization, Customs);

void CharacterCustomization::Customize(const std::string& /*name*/, int /*themeIndex*/,
                                       AvatarAnimations*& /*avatar*/, engine::MeshRenderer*& /*head*/,
                                       bool /*forceChangeMat*/) {
    // TODO(runner look): show the matching entry, hide the others.
}
