/*
 * Shows the selected runner, outfit and ride on one model and switches its helmet, head, power-up
 * meshes and shadow. Awake first settles which runner the profile may use, then finds the two
 * customization components and applies the profile through them. Changing runner or ride goes
 * through ChangeCharacterModel and ChangeMotoModel, which also store the avatar, head and helmet
 * that the idle and helmet methods later act on.
 */
#include "game/runner/character_model.h"

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "game/progression/moto_data.h"
#include "game/progression/player_info.h"
#include "game/runner/avatar_animations.h"
#include "game/runner/character_customization.h"
#include "game/runner/moto_customize.h"

ENGINE_FIELDS(CharacterModel, avatarAnimations, currentHead, meshCoinMagnet, meshFlypack, meshBlobShadow,
              shadow, characterAnimation, spineTransform, shoulderTransform, flypackCloudPositionL,
              flypackCloudPositionR, springjumpCloudPosition, flypackThrusters, headJoint, rightHand,
              jiangBei, BigEffects, SmallEffects, motoRoot, focus, stumbleTrans);

engine::Animation* CharacterModel::GetAnimation() const {
    if (!animationComponent_) {
        // The result is cached from a const method, so assigning characterAnimation after the
        // first successful call has no effect. While nothing is found, each call searches again.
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
    // A selected runner the player does not own (its symbols reset, say) gives way to the free one.
    PlayerInfo& profile = PlayerInfo::Instance();
    // The check must come before the model is built below, which reads the selection back from the
    // profile.
    const Characters::CharacterType selected = profile.currentCharacter();
    // A free runner (price 0) is owned whatever the profile's symbol counts hold.
    if (const Characters::Model* row = Characters::Find(selected);
        row && row->Price > 0 && profile.GetCollectedSymbols(selected) < row->Price) {
        profile.SetCurrentCharacter(Characters::CharacterType::ovela);
        // The outfit index belonged to the rejected runner, so it goes back to the first outfit.
        profile.SetCurrentThemeIndex(0);
    }
    if (jiangBei) jiangBei->gameObject()->SetActive(false);
    // Each component has to be found before the call that applies the profile to it, since that
    // call does nothing without it.
    characterCustomization.Reset(GetComponent<CharacterCustomization>());
    ChangeCharacterOfPlayByPlayerInfo();
    motoCustomization.Reset(GetComponentInChildren<MotoCustomize>(true));
    ChangeMotoOfPlayByPlayerInfo();
}

std::string CharacterModel::ModelNameOf(Characters::CharacterType character) const {
    // The row's modelName is what the customization entries are matched against; the fallback name
    // shows a runner only if an entry bears it.
    if (const Characters::Model* row = Characters::Find(character)) return row->modelName;
    const std::string name(engine::EnumName(character));
    engine::Log::Warning("The runner table has no row for \"" + name + "\": shown by that name", this);
    return name;
}

void CharacterModel::ChangeCharacterOfPlayByPlayerInfo() {
    if (!neighbours_.Need(characterCustomization.get(), "CharacterCustomization", this)) return;
    const PlayerInfo& profile = PlayerInfo::Instance();
    ChangeCharacterModel(ModelNameOf(profile.currentCharacter()), profile.currentThemeIndex(), false);
}

void CharacterModel::ChangeMotoOfPlayByPlayerInfo() {
    if (!neighbours_.Need(motoCustomization.get(), "MotoCustomize", this)) return;
    const std::string& selected = PlayerInfo::Instance().currentMoto();
    const MotoData* row = MotoDatas::Find(selected);
    if (!row) engine::Log::Warning("The ride table has no row for \"" + selected + "\"", this);
    // Without a row the profile's own key is tried as the ride's name.
    ChangeMotoModel(row ? row->name : selected);
}

void CharacterModel::ChangeCharacterModel(const std::string& name, int themeIndex, bool forceChangeMat) {
    // Done before the switch, while avatarAnimations still refers to the old runner; afterwards
    // this model would no longer reach that avatar to stop it.
    StopIdleAnimations();
    CharacterCustomization* customization =
        neighbours_.Need(characterCustomization.get(), "CharacterCustomization", this);
    if (!customization) return;
    // These stay null when no entry matches, and the null tests below then keep the avatar and
    // head in use so far.
    AvatarAnimations* avatar = nullptr;
    engine::MeshRenderer* head = nullptr;
    customization->Customize(name, themeIndex, avatar, head, forceChangeMat);
    if (avatar) avatarAnimations.Reset(avatar);
    if (head) currentHead.Reset(head);
}

void CharacterModel::ChangeCharacterOfPlayById(Characters::CharacterType character, int themeIndex) {
    // Passes true for the material change, whereas the profile's own runner is shown with false.
    ChangeCharacterModel(ModelNameOf(character), themeIndex, true);
}

void CharacterModel::ChangeMotoModel(const std::string& name) {
    MotoCustomize* rides = neighbours_.Need(motoCustomization.get(), "MotoCustomize", this);
    // No ride found leaves no helmet: the hidden one of the ride before must not take the head's place.
    helmet.Reset(rides ? rides->ChangeMoto(name) : nullptr);
}

void CharacterModel::ChangeMotoModelMats(const std::string& motokey) {
    MotoCustomize* rides = neighbours_.Need(motoCustomization.get(), "MotoCustomize", this);
    if (!rides) return;
    // The returned helmet is dropped on purpose here, so CurrentHelmet goes on giving the one
    // stored by ChangeMotoModel.
    rides->ChangeMoto(motokey);
    rides->ChangeMats();
}

void CharacterModel::HideMoto() {
    if (MotoCustomize* rides = neighbours_.Need(motoCustomization.get(), "MotoCustomize", this))
        rides->HideAllMoto();
    // The helmet power-up may have switched the head off, and with the rides hidden nothing would
    // stand in for it.
    if (currentHead) currentHead->SetEnabled(true);
}

void CharacterModel::OnHHelmetStart() {
    if (!helmet) {
        // Without a helmet to wear the head stays, so the runner is never shown headless.
        if (!reportedNoHelmet_)
            engine::Log::Warning(
                "The shown ride has no helmet: the head stays shown under the helmet power-up", this);
        reportedNoHelmet_ = true;
        return;
    }
    // Helmet and head swap together, so exactly one of them is enabled when both exist.
    helmet->SetEnabled(true);
    if (currentHead) currentHead->SetEnabled(false);
}

void CharacterModel::OnHHelmetEnd() {
    if (helmet) helmet->SetEnabled(false);
    // The head comes back even when there is no helmet, so this call is valid without a matching
    // start.
    if (currentHead) currentHead->SetEnabled(true);
}

void CharacterModel::HideAllPowerups() {
    // The power-up meshes are optional, and one that is not set is skipped.
    if (meshFlypack) meshFlypack->SetEnabled(false);
    if (meshCoinMagnet) meshCoinMagnet->SetEnabled(false);
}

void CharacterModel::HideBlobShadow() {
    if (meshBlobShadow) meshBlobShadow->SetEnabled(false);
}

void CharacterModel::ControllRotateAnimation(const std::string& ride, bool play) {
    if (MotoCustomize* rides = neighbours_.Need(motoCustomization.get(), "MotoCustomize", this))
        rides->ControllRotateAnimation(ride, play);
}

void CharacterModel::ControllRotateAnimationSpeed(const std::string& ride, float speed) {
    if (MotoCustomize* rides = neighbours_.Need(motoCustomization.get(), "MotoCustomize", this))
        rides->ControllRotateAnimationSpeed(ride, speed);
}

void CharacterModel::StartPlayMotoAnimation(const std::string& moto) {
    if (MotoCustomize* rides = neighbours_.Need(motoCustomization.get(), "MotoCustomize", this))
        rides->Play(moto);
}

void CharacterModel::StartIdleAnimations(bool modelScreen) {
    // Acts on the avatar of the runner shown last; with none set, this and the two methods below
    // do nothing.
    if (avatarAnimations) avatarAnimations->StartIdleAnimations(modelScreen);
}

void CharacterModel::StartIdlePopupAnimations() {
    if (avatarAnimations) avatarAnimations->StartIdlePopupAnimations();
}

void CharacterModel::StopIdleAnimations() {
    if (avatarAnimations) avatarAnimations->StopIdleAnimations();
}
