#pragma once
// The ride switcher among the model's children: one record per ride, found by its name; shows one ride,
// plays its menu clip and spins its wheels.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/material.h"

namespace engine {
class Animation;
class AnimationClip;
class MeshRenderer;
}  // namespace engine

class MotoCustomize : public engine::Behaviour {
  public:
    struct MotoCustomizeControll {
        std::string name;  // the ride's name in the ride table
        engine::Ref<engine::MeshRenderer> helmet;
        engine::Ref<engine::MeshRenderer> back;
        engine::Ref<engine::MeshRenderer> body;
        engine::Ref<engine::MeshRenderer> front;
        engine::Ref<engine::MeshRenderer> cheLun;  // the wheels
        std::shared_ptr<engine::AnimationClip> menuClip;
        std::vector<engine::Ref<engine::Animation>> rotateAnims;

        // The objects of back, body, front and helmet; the helmet's renderer stays off.
        void Show();
        void Hide();
        void PlayRotateAnimations();
        void StopRotateAnimations();
        void ChangeRotateAnimationsSpeed(float speed);
    };

    // The first ride switcher that woke in the scene; null once it is destroyed or the singletons reset.
    static MotoCustomize* instance();

    // Designer fields.
    std::vector<MotoCustomizeControll> motos;
    engine::Ref<engine::Animation> characterAnimation;  // plays the rides' menu clips
    engine::ShaderKind shader = engine::ShaderKind::Lit;

    // Run-time: the shown ride.
    int currentMotoIndex = 0;

    // Shows ride `name` and hides the others; its helmet renderer, or null when no ride bears the name.
    virtual engine::MeshRenderer* ChangeMoto(const std::string& name);
    virtual void HideAllMoto();
    // Gives every ride's body, back, front and wheels the opponents' material copy.
    virtual void ChangeMats();
    // Registers the ride's menu clip once and plays it.
    virtual void Play(const std::string& name);
    virtual void ControllRotateAnimation(const std::string& name, bool play);
    virtual void ControllRotateAnimationSpeed(const std::string& name, float speed);

    void Awake() override;

  private:
    // The first ride named `name`; logs and gives null when there is none.
    MotoCustomizeControll* FindFirst(const std::string& name);
};
