#include "game/runner/character_model.h"

#include "engine/anim/animation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(CharacterModel, characterAnimation, focus, stumbleTrans, spineTransform, shoulderTransform,
              meshBlobShadow, shadow, meshCoinMagnet, meshFlypack);

engine::Animation* CharacterModel::GetAnimation() const {
    if (!animationComponent_) {
        animationComponent_ = characterAnimation;
        if (!animationComponent_) animationComponent_.Reset(GetComponentInChildren<engine::Animation>(true));
    }
    return animationComponent_.get();
}

engine::Transform* CharacterModel::characterRoot() const {
    return transform();
}

void CharacterModel::ControllRotateAnimation(const std::string& /*ride*/, bool /*play*/) {
    // TODO(runner look): forward to the ride switcher once the rides exist; a stand-in model has none.
}

void CharacterModel::ControllRotateAnimationSpeed(const std::string& /*ride*/, float /*speed*/) {
    // TODO(runner look): forward to the ride switcher once the rides exist; a stand-in model has none.
}
