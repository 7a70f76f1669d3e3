/*
 * Rebuilds a small button panel each frame and acts on presses at once: numbered buttons go
 * through CrossFadeTo, the others send messages to the menu component.
 */
#include "game/startup/test_animation.h"

#include <string>

#include "engine/anim/anim_fields.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/scene/fields.h"
#include "game/startup/dev_gui_layout.h"

ENGINE_FIELDS(TestAnimation, Animations, topMenu, _other);

void TestAnimation::Start() {
    _Animation.Reset(GetComponent<engine::Animation>());
}

void TestAnimation::Update() {
    DevGuiLayout layout(world().GetSystem<engine::RenderSystem>().overlay());
    // Labels run from 1 to 4 while the clip indices run from 0 to 3.
    for (std::size_t i = 0; i < 4; ++i)
        if (layout.Button(std::to_string(i + 1))) CrossFadeTo(i);
    if (layout.Button("RandomContinue") && topMenu)
        topMenu->SendMessage("StartPlayIdleRummagesAnimation", {},
                             engine::SendMessageOptions::DontRequireReceiver);
    // Stopping clears the menu's play flag and its idle-clip clock.
    if (layout.Button("StopRandom") && topMenu)
        topMenu->SendMessage("StopPlayIdleRummagesAnimation", {},
                             engine::SendMessageOptions::DontRequireReceiver);
}

void TestAnimation::CrossFadeTo(std::size_t index) {
    // Buttons are drawn even for slots that are absent or empty; pressing one does nothing.
    if (index >= Animations.size() || !Animations[index]) return;
    const std::string& clipName = Animations[index]->name();
    // Clips are passed by name, so each player looks the name up among its own clips.
    if (_Animation) _Animation->CrossFade(clipName);
    if (_other) _other->CrossFade(clipName);
}
