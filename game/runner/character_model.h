#pragma once
// The runner's visible model: one skeleton with every runner and outfit, every ride, the power-up meshes,
// the shadows, the anchor nodes the effects follow and the ride effect objects. It switches what shows:
// one runner in one outfit on one ride.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/progression/characters.h"
#include "game/run/game_neighbours.h"

namespace engine {
class Animation;
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine

class AvatarAnimations;
class CharacterCustomization;
class MotoCustomize;

class CharacterModel : public engine::Behaviour {
  public:
    // Designer fields.
    engine::Ref<AvatarAnimations> avatarAnimations;  // replaced when the runner changes
    engine::Ref<engine::MeshRenderer> currentHead;   // replaced when the outfit changes
    engine::Ref<engine::MeshRenderer> meshCoinMagnet;
    engine::Ref<engine::MeshRenderer> meshFlypack;
    engine::Ref<engine::MeshRenderer> meshBlobShadow;
    engine::Ref<engine::MeshRenderer> shadow;
    engine::Ref<engine::Animation> characterAnimation;
    engine::Ref<engine::Transform> spineTransform;
    engine::Ref<engine::Transform> shoulderTransform;
    engine::Ref<engine::Transform> flypackCloudPositionL;
    engine::Ref<engine::Transform> flypackCloudPositionR;
    engine::Ref<engine::Transform> springjumpCloudPosition;
    std::vector<engine::Ref<engine::Transform>> flypackThrusters;
    engine::Ref<engine::Transform> headJoint;
    engine::Ref<engine::Transform> rightHand;
    engine::Ref<engine::Transform> jiangBei;                    // the trophy, hidden when the model wakes
    std::vector<engine::Ref<engine::GameObject>> BigEffects;    // per ride index
    std::vector<engine::Ref<engine::GameObject>> SmallEffects;  // per ride index
    engine::Ref<engine::Transform> motoRoot;
    engine::Ref<engine::Transform> focus;
    engine::Ref<engine::Transform> stumbleTrans;

    // Run-time.
    engine::Ref<CharacterCustomization> characterCustomization;  // found when the model wakes
    engine::Ref<MotoCustomize> motoCustomization;                // found when the model wakes
    engine::Ref<engine::MeshRenderer> helmet;                    // the shown ride's helmet

    // The runner and outfit selected in the profile, without material copies.
    virtual void ChangeCharacterOfPlayByPlayerInfo();
    // The ride selected in the profile.
    virtual void ChangeMotoOfPlayByPlayerInfo();
    virtual void ChangeCharacterModel(const std::string& name, int themeIndex, bool forceChangeMat);
    // ChangeCharacterModel with the runner's model name and the opponents' look.
    virtual void ChangeCharacterOfPlayById(Characters::CharacterType character, int themeIndex);
    // Shows ride `name` and keeps its helmet renderer in `helmet`.
    virtual void ChangeMotoModel(const std::string& name);
    // Shows ride `motokey` (leaving `helmet` alone) with the opponents' look on every ride.
    virtual void ChangeMotoModelMats(const std::string& motokey);
    // Hides every ride and shows the head.
    virtual void HideMoto();
    // The ride's helmet on and the head off; and the reverse.
    virtual void OnHHelmetStart();
    virtual void OnHHelmetEnd();
    engine::MeshRenderer* CurrentHelmet() const;
    virtual void HideAllPowerups();
    virtual void HideBlobShadow();

    // Starts (play) or stops the rotating clips of the ride `ride`.
    virtual void ControllRotateAnimation(const std::string& ride, bool play);
    virtual void ControllRotateAnimationSpeed(const std::string& ride, float speed);
    virtual void StartPlayMotoAnimation(const std::string& moto);

    // Forwarded to the menu avatar when one is set.
    virtual void StartIdleAnimations(bool modelScreen);
    virtual void StartIdlePopupAnimations();
    virtual void StopIdleAnimations();

    // The model's animation player: `characterAnimation`, or else the first one on the model's root or
    // among its children, looked up once.
    engine::Animation* GetAnimation() const;
    // Its own transform: the runner's characterRoot.
    engine::Transform* characterRoot() const;
    engine::Transform* BoneHead() const;
    engine::Transform* BoneRightHand() const;
    engine::Transform* JInagBei() const;

    void Awake() override;

  private:
    // The runner's model name in the runner table; its own name (logged) when the table has no row.
    std::string ModelNameOf(Characters::CharacterType character) const;

    mutable engine::Ref<engine::Animation> animationComponent_;
    GameNeighbours neighbours_;
    bool reportedNoHelmet_ = false;
};
