#pragma once
// One runner of the model: its outfits (body set, head and closed-eyelid mesh per outfit index), its bone
// rest values or frozen pose, and the opponents' look.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "game/runner/animation_clip_data.h"

namespace engine {
class Animation;
class AnimationClip;
class MeshRenderer;
}  // namespace engine

class AvatarAnimations;
class AvatarEyeAnimation;
class RendererSet;

class CustomizeControl : public engine::Behaviour {
  public:
    // Designer fields.
    engine::Ref<AvatarAnimations> avatar;
    std::vector<engine::Ref<engine::MeshRenderer>> Heads;
    std::vector<engine::Ref<RendererSet>> Skins;
    std::vector<engine::Ref<engine::MeshRenderer>> Yanpis;
    AnimationClipData clipdata;
    bool adjustAnimation = false;
    std::shared_ptr<engine::AnimationClip> animClip;
    int frame = 0;
    int totalFrame = 0;
    engine::ShaderKind shader = engine::ShaderKind::Lit;

    // Run-time: found when the component wakes.
    engine::Ref<engine::Animation> anim;
    engine::Ref<AvatarEyeAnimation> eye;

    // Shows outfit `CustomIndx` and hides the others; its head, or null when it has none.
    virtual engine::MeshRenderer* ChangeSkin(int CustomIndx);
    // Gives every body and head the opponents' material copy.
    virtual void ChangeMats();
    // Applies the bone rest values of `clipdata`.
    void ResetTransform();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Every body, head and eyelid mesh of this runner off.
    void HideOutfits();
};
