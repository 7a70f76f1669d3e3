#pragma once
// Developer overlay that tries the runner's clips: buttons cross-fade two animation players to one of the
// first four clips, or start and stop the menu runner's random idle clips.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animation;
class AnimationClip;
}  // namespace engine

class TestAnimation : public engine::Behaviour {
  public:
    void Start() override;
    // The overlay is drawn every frame.
    void Update() override;

    std::vector<std::shared_ptr<engine::AnimationClip>> Animations;
    // The menu animation component; reached by its messages "StartPlayIdleRummagesAnimation" and
    // "StopPlayIdleRummagesAnimation".
    engine::Ref<engine::Component> topMenu;
    engine::Ref<engine::Animation> _Animation;  // on this object, taken at start
    engine::Ref<engine::Animation> _other;

  private:
    void CrossFadeTo(std::size_t index);
};
