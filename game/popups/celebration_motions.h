#pragma once
// The celebration's motions, each a per-frame routine on game time that the popup starts on itself. Each
// makes its first update on the frame it starts, its last at exactly the end, and ends quietly once its
// object is destroyed.
#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/material.h"
#include "engine/util/color.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}
class CelebrationPopupLabelTemplate;

namespace CelebrationMotions {

// The bob of a waiting box: amplitude in units, angular speed in radians per second.
inline constexpr float kBobHeight = 10.0f;
inline constexpr float kBobSpeed = 2.0f;
inline constexpr float kBobClockStartMax = 6.0f;
// How fast a stopped bob settles back to its base height, in units per second.
inline constexpr float kBobSettleSpeed = 20.0f;

engine::Routine AnimateAlpha(engine::Ref<CelebrationPopupLabelTemplate> block, float duration,
                             float targetAlpha);
engine::Routine AnimateAlpha(engine::Ref<engine::ui::Label> label, float duration, float targetAlpha);
// Blends the material's "_MainColor" channel by channel.
engine::Routine AnimateColor(engine::MaterialPtr material, float duration, engine::Color target);
engine::Routine MoveObject(engine::Ref<engine::GameObject> node, float duration,
                           glm::vec3 targetLocalPosition);
engine::Routine ScaleObject(engine::Ref<engine::GameObject> node, float duration, glm::vec3 targetLocalScale);
// Turns from the start rotation by the angles about the world axes, starting at half of them.
engine::Routine RotateObject(engine::Ref<engine::GameObject> node, float duration, glm::vec3 eulerDegrees);
// Bobs the box's parent slot until `stopIdleAnim` is set, then settles it back to where it started.
engine::Routine BoxIdleAnimCoroutine(engine::Ref<engine::GameObject> box, bool& stopIdleAnim);

// The eased factors of the motions at progress f in [0, 1].
float MoveEase(float f);
float ScaleEase(float f);
float RotateEase(float f);

}  // namespace CelebrationMotions
