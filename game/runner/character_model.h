#pragma once
// The runner's visible model: its animation player, the focus point the runner copies, the blob shadow,
// the ground shadow and the ride clips.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animation;
class MeshRenderer;
class Transform;
}  // namespace engine

class CharacterModel : public engine::Behaviour {
  public:
    // Designer fields.
    engine::Ref<engine::Animation> characterAnimation;
    engine::Ref<engine::Transform> focus;
    engine::Ref<engine::Transform> stumbleTrans;
    engine::Ref<engine::Transform> spineTransform;
    engine::Ref<engine::Transform> shoulderTransform;
    engine::Ref<engine::MeshRenderer> meshBlobShadow;
    engine::Ref<engine::MeshRenderer> shadow;
    engine::Ref<engine::MeshRenderer> meshCoinMagnet;
    engine::Ref<engine::MeshRenderer> meshFlypack;

    // The model's animation player: `characterAnimation`, or else the first one on the model's root or
    // among its children, looked up once.
    engine::Animation* GetAnimation() const;
    // Its own transform: the runner's characterRoot.
    engine::Transform* characterRoot() const;

    // Starts (play) or stops the rotating clip of the ride `ride`.
    virtual void ControllRotateAnimation(const std::string& ride, bool play);
    virtual void ControllRotateAnimationSpeed(const std::string& ride, float speed);

  private:
    mutable engine::Ref<engine::Animation> animationComponent_;
};
