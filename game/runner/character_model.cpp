#include "game/runner/character_model.h"

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "game/runner/avatar_animations.h"
#include "game/runner/character_customization.h"
#include "game/runner/moto_customize.h"

ENGINE_FIELDS(CharacterModel, avatarAnimations, currentHead, meshCoinMagnet, meshFlypack, meshBlobShadow,
              shadow, characterAnimation, spineTransform, shoulderTransform, flypackCloudPositionL,
              flypackCloudPositionR, springjumpCloudPosition, flypackThrusters, headJoint, rightHand,
              jiangBei, BigEffects, SmallEffects, motoRoot, focus, stumbleTrans);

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

engine::Transform* CharacterModel::BoneHead() const {
    return headJoint.get();
}

engine::Transform* CharacterModel::BoneRightHand() const {
    return rightHand.get();
}

engine::Transform* CharacterModel::JInagBei() const {
    return jiangBei.get();
}

engine::MeshRenderer* CharacterModel::CurrentHelmet() const {
    return helmet.get();
}

void CharacterModel::Awake() {
    // TODO(runner look): the wake fix-up of an unowned runner, hide the trophy, show the profile's choice.
}

void CharacterModel::ChangeCharacterOfPlayByPlayerInfo() {
    // TODO(runner look): the profile's runner and outfit.
}

void CharacterModel::ChangeMotoOfPlayByPlayerInfo() {
    // TODO(runner look): the profile's ride.
}

void CharacterModel::ChangeCharacterModel(const std::string& /*name*/, int /*themeIndex*/,
                                          bool /*forceChangeMat*/) {
    // TODO(runner look): stop the idles, customise, keep avatar and head when set.
}

void CharacterModel::ChangeCharacterOfPlayById(Characters::CharacterType /*character*/, int /*themeIndex*/) {
    // TODO(runner look): the runner's model name with the opponents' look.
}

void CharacterModel::ChangeMotoModel(const std::string& /*name*/) {
    // TODO(runner look): ChangeMoto, keep the helmet.
}

void CharacterModel::ChangeMotoModelMats(const std::string& /*motokey*/) {
    // TODO(runner look): ChangeMoto and ChangeMats.
}

void CharacterModel::HideMoto() {
    // TODO(runner look): hide every ride, show the head.
}

void CharacterModel::OnHHelmetStart() {
    // TODO(runner look): helmet on, head off.
}

void CharacterModel::OnHHelmetEnd() {
    // TODO(runner look): head on, helmet off.
}

void CharacterModel::HideAllPowerups() {
    // TODO(runner look): hide the jetpack and magnet meshes.
}

void CharacterModel::HideBlobShadow() {
    // TODO(runner look): hide meshBlobShadow.
}

void CharacterModel::ControllRotateAnimation(const std::string& /*ride*/, bool /*play*/) {
    // TODO(runner look): forward to the ride switcher.
}

void CharacterModel::ControllRotateAnimationSpeed(const std::string& /*ride*/, float /*speed*/) {
    // TODO(runner look): forward to the ride switcher.
}

void CharacterModel::StartPlayMotoAnimation(const std::string& /*moto*/) {
    // TODO(runner look): forward to the ride switcher's Play.
}

void CharacterModel::StartIdleAnimations(bool /*modelScreen*/) {
    // TODO(runner look): forward to avatarAnimations when set.
}

void CharacterModel::StartIdlePopupAnimations() {
    // TODO(runner look): forward to avatarAnimations when set.
}

void CharacterModel::StopIdleAnimations() {
    // TODO(runner look): forward to avatarAnimations when set.
}
