#include "game/runner/moto_customize.h"

#include "engine/anim/anim_fields.h"
#include "engine/anim/animation.h"
#include "engine/core/singletons.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(MotoCustomize::MotoCustomizeControll, name, helmet, back, body, front, cheLun, menuClip,
              rotateAnims);
ENGINE_FIELDS(MotoCustomize, motos, characterAnimation, shader);

namespace {
// A Ref, so the slot empties itself when the first switcher is destroyed.
engine::Ref<MotoCustomize>& FirstAwake() {
    static engine::Ref<MotoCustomize> first;
    static const int resetHook = engine::Singletons::Register([] { first.Reset(); });
    (void)resetHook;
    return first;
}
}  // namespace

MotoCustomize* MotoCustomize::instance() {
    return FirstAwake().get();
}

void MotoCustomize::Awake() {
    engine::Ref<MotoCustomize>& first = FirstAwake();
    if (!first) first.Reset(this);
}

void MotoCustomize::MotoCustomizeControll::Show() {
    // TODO(runner look): show the parts, helmet renderer off.
}

void MotoCustomize::MotoCustomizeControll::Hide() {
    // TODO(runner look): hide the parts.
}

void MotoCustomize::MotoCustomizeControll::PlayRotateAnimations() {
    // TODO(runner look): each rotateAnims plays its default clip.
}

void MotoCustomize::MotoCustomizeControll::StopRotateAnimations() {
    // TODO(runner look): each rotateAnims stops.
}

void MotoCustomize::MotoCustomizeControll::ChangeRotateAnimationsSpeed(float /*speed*/) {
    // TODO(runner look): the speed of each rotateAnims' default clip.
}

engine::MeshRenderer* MotoCustomize::ChangeMoto(const std::string& /*name*/) {
    // TODO(runner look): show the ride, keep its index.
    return nullptr;
}

void MotoCustomize::HideAllMoto() {
    // TODO(runner look): hide every ride.
}

void MotoCustomize::ChangeMats() {
    // TODO(runner look): the opponents' material copies.
}

void MotoCustomize::Play(const std::string& /*name*/) {
    // TODO(runner look): register the menu clip once and play it.
}

void MotoCustomize::ControllRotateAnimation(const std::string& /*name*/, bool /*play*/) {
    // TODO(runner look): forward to the ride's rotateAnims.
}

void MotoCustomize::ControllRotateAnimationSpeed(const std::string& /*name*/, float /*speed*/) {
    // TODO(runner look): forward to the ride's rotateAnims.
}
