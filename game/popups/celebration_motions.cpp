/*
 * Most of the motions here share one driver: they read the starting value once, then pass it a
 * liveness test and an update that blends from start to target by progress. Easing is applied
 * inside the update, so the driver itself advances linearly. The idle bob has its own two loops
 * because its length depends on a flag and not on a duration.
 */
#include "game/popups/celebration_motions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/label.h"
#include "engine/util/mathf.h"
#include "engine/util/random.h"
#include "game/popups/celebration_popup_label_template.h"

namespace CelebrationMotions {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr const char* kMainColor = "_MainColor";

// Progress after one more frame; a duration that is not positive ends at once.
float Advance(float f, float duration) {
    if (duration <= 0) return 1;
    // With a duration of 0.5 s, a 0.1 s frame adds 0.2. The clamp makes a long last frame land on
    // 1 and not overshoot the target.
    return std::clamp(f + engine::Time::deltaTime() / duration, 0.0f, 1.0f);
}

// Runs `update(f)` at f = 0 on the starting frame and once a frame after, the last time at exactly 1;
// ends quietly, without an update, as soon as `alive()` says the target is gone.
template <class Alive, class Update>
engine::Routine Drive(float duration, Alive alive, Update update) {
    // For a duration of 1 s and frames of 0.25 s the updates get 0, 0.25, 0.5, 0.75 and 1.
    float f = 0;
    while (true) {
        if (!alive()) co_return;
        update(f);
        co_await engine::NextFrame();
        // Tested after the wait, so the final value stays for a frame before the awaiting routine
        // goes on. Even a zero duration gives two updates, at 0 and at 1.
        if (f >= 1) co_return;
        f = Advance(f, duration);
    }
}

}  // namespace

float MoveEase(float f) {
    // A half sine wave from -1 to 1 moved into 0 to 1, slow at both ends: 0.25 gives about 0.15
    // and 0.5 gives 0.5.
    return (std::sin((f - 0.5f) * kPi) + 1.0f) / 2.0f;
}

float ScaleEase(float f) {
    // The same curve as MoveEase, written as a cosine.
    return 0.5f + 0.5f * std::cos(kPi + kPi * f);
}

float RotateEase(float f) {
    // The cosine runs only from 0 to 1 here, so the factor goes from 0.5 through about 0.85 at
    // halfway to 1.
    return 0.5f + 0.5f * std::cos(1.5f * kPi + 0.5f * kPi * f);
}

engine::Routine AnimateAlpha(engine::Ref<CelebrationPopupLabelTemplate> block, float duration,
                             float targetAlpha) {
    if (!block) co_return;
    const float start = block->Alpha();
    // Named first: g++ 12 destroys a lambda written inside a co_await expression twice.
    auto alive = [block] { return static_cast<bool>(block); };
    auto update = [block, start, targetAlpha](float f) {
        block->SetAlpha(start + (targetAlpha - start) * f);
    };
    co_await Drive(duration, alive, update);
}

engine::Routine AnimateAlpha(engine::Ref<engine::ui::Label> label, float duration, float targetAlpha) {
    if (!label) co_return;
    const float start = label->alpha();
    auto alive = [label] { return static_cast<bool>(label); };
    auto update = [label, start, targetAlpha](float f) {
        label->SetAlpha(start + (targetAlpha - start) * f);
    };
    co_await Drive(duration, alive, update);
}

engine::Routine AnimateColor(engine::MaterialPtr material, float duration, engine::Color target) {
    if (!material) co_return;
    const engine::Color start = material->GetColor(kMainColor);
    // The material is no scene object with a liveness test, so this motion runs its full duration.
    auto alive = [] { return true; };
    auto update = [material, start, target](float f) {
        material->SetColor(kMainColor, start + (target - start) * f);
    };
    co_await Drive(duration, alive, update);
}

engine::Routine MoveObject(engine::Ref<engine::GameObject> node, float duration,
                           glm::vec3 targetLocalPosition) {
    if (!node) co_return;
    const glm::vec3 start = node->transform()->localPosition();
    auto alive = [node] { return static_cast<bool>(node); };
    auto update = [node, start, targetLocalPosition](float f) {
        // The exact target is used at the end, so no rounding from the blend is left in the
        // position.
        const glm::vec3 at =
            f >= 1 ? targetLocalPosition : start + (targetLocalPosition - start) * MoveEase(f);
        node->transform()->SetLocalPosition(at);
    };
    co_await Drive(duration, alive, update);
}

engine::Routine ScaleObject(engine::Ref<engine::GameObject> node, float duration,
                            glm::vec3 targetLocalScale) {
    if (!node) co_return;
    const glm::vec3 start = node->transform()->localScale();
    auto alive = [node] { return static_cast<bool>(node); };
    auto update = [node, start, targetLocalScale](float f) {
        node->transform()->SetLocalScale(start + (targetLocalScale - start) * ScaleEase(f));
    };
    co_await Drive(duration, alive, update);
}

engine::Routine RotateObject(engine::Ref<engine::GameObject> node, float duration, glm::vec3 eulerDegrees) {
    if (!node) co_return;
    const glm::quat start = node->transform()->localRotation();
    auto alive = [node] { return static_cast<bool>(node); };
    auto update = [node, start, eulerDegrees](float f) {
        engine::Transform* t = node->transform();
        // Starting again from the saved rotation makes each frame's turn absolute; without it the
        // turns would add up frame after frame. An angle of 90 begins at 45 and ends at 90.
        t->SetLocalRotation(start);
        t->Rotate(eulerDegrees * RotateEase(f), engine::Space::World);
    };
    co_await Drive(duration, alive, update);
}

// The flag is held by reference and read on each frame, so its owner must outlive the routine.
engine::Routine BoxIdleAnimCoroutine(engine::Ref<engine::GameObject> box, bool& stopIdleAnim) {
    if (!box || !box->transform()->parent()) co_return;
    engine::Ref<engine::GameObject> slot = box->transform()->parent()->gameObject();
    const glm::vec3 base = slot->transform()->localPosition();
    // OnPressed leaves the flag set after an earlier bob, which would send this one straight to
    // settling.
    stopIdleAnim = false;
    // A random clock start lets the bob begin at any phase, so the first frame can already be up
    // to 10 units off the base.
    float t = engine::Random::Range(0.0f, kBobClockStartMax);
    while (!stopIdleAnim) {
        if (!slot) co_return;
        t += engine::Time::deltaTime();
        slot->transform()->SetLocalPosition({base.x, base.y + kBobHeight * std::sin(kBobSpeed * t), base.z});
        co_await engine::NextFrame();
    }
    while (slot) {
        glm::vec3 at = slot->transform()->localPosition();
        // Only the height is changed, from wherever the slot now is. A bob stopped at its full 10
        // units needs about half a second to settle.
        at.y = engine::Mathf::MoveTowards(at.y, base.y, kBobSettleSpeed * engine::Time::deltaTime());
        slot->transform()->SetLocalPosition(at);
        if (engine::Mathf::Approximately(at.y, base.y)) co_return;
        co_await engine::NextFrame();
    }
}

}  // namespace CelebrationMotions
