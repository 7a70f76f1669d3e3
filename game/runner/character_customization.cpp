/*
 * Shows one runner's outfit set out of a list and hides the rest, handing the caller the avatar
 * and head renderer of the one shown.
 */
#include "game/runner/character_customization.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "game/runner/avatar_animations.h"
#include "game/runner/customize_control.h"

ENGINE_FIELDS(CharacterCustomization::CustomControl, name, customSets);
ENGINE_FIELDS(CharacterCustomization, Customs);

void CharacterCustomization::Customize(const std::string& name, int themeIndex, AvatarAnimations*& avatar,
                                       engine::MeshRenderer*& head, bool forceChangeMat) {
    // The loop does not stop at the match, because the entries after it still have to be hidden.
    // If no name matches, all sets end up hidden and the caller's pointers keep their values.
    for (const CustomControl& custom : Customs) {
        CustomizeControl* control = custom.customSets.get();
        if (!control) {
            engine::Log::Warning("Runner \"" + custom.name + "\" has no outfits to show", this);
            continue;
        }
        if (custom.name != name) {
            control->gameObject()->SetActive(false);
            continue;
        }
        control->gameObject()->SetActive(true);
        if (forceChangeMat) control->ChangeMats();
        head = control->ChangeSkin(themeIndex);
        avatar = control->avatar.get();
    }
}
