#pragma once
// A small figure (Figure > Hips > Spine > Arm) with an animation player, and clip builders.
#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_state.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine::test {

// The hips' x follows `curve` over `length` seconds.
inline std::shared_ptr<AnimationClip> ClipOf(const std::string& name, float length, WrapMode wrap,
                                             const AnimationCurve& curve, const std::string& path = "Hips",
                                             ClipProperty property = ClipProperty::PositionX) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->SetCurve(path, property, curve);
    clip->SetLength(length);
    clip->SetWrapMode(wrap);
    return clip;
}

// Holds the hips at x = `x`.
inline std::shared_ptr<AnimationClip> HoldX(const std::string& name, float x, float length = 1.0f,
                                            WrapMode wrap = WrapMode::Loop) {
    return ClipOf(name, length, wrap, AnimationCurve::Constant(0, length, x));
}

// Moves the hips from x = 0 to x = length at one unit per second.
inline std::shared_ptr<AnimationClip> RampX(const std::string& name, float length = 1.0f,
                                            WrapMode wrap = WrapMode::Once) {
    return ClipOf(name, length, wrap, AnimationCurve::Linear(0, 0, length, length));
}

class FigureFixture {
  protected:
    FigureFixture() {
        figure = world.CreateGameObject("Figure");
        hips = world.CreateGameObject("Hips", figure->transform())->transform();
        spine = world.CreateGameObject("Spine", hips)->transform();
        arm = world.CreateGameObject("Arm", spine)->transform();
        anim = figure->AddComponent<Animation>();
    }
    float x(const Transform* t) const { return t->localPosition().x; }
    float weight(std::string_view name) { return anim->GetState(name)->weight(); }

    World world;
    GameObject* figure = nullptr;
    Transform* hips = nullptr;
    Transform* spine = nullptr;
    Transform* arm = nullptr;
    Animation* anim = nullptr;
};

}  // namespace engine::test
