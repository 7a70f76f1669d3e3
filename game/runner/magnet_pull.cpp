#include "game/runner/magnet_pull.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/transform.h"
#include "game/common/my_tween.h"
#include "game/track/coin.h"

namespace {
// Further than whatever carries a coin (a moving train) takes it in a frame; the pool parks a coin given
// back 1000 below the track, and a coin laid again goes well ahead.
constexpr float kMovedElsewhere = 50.0f;
}  // namespace

namespace MagnetPull {

float Duration(float distance, float speed) {
    if (!(speed > 0.0f) || !std::isfinite(distance)) return 0.0f;
    return distance / speed;
}

namespace {
// One tween step of a pull. The tween's callback holds only a pointer to it, which a std::function keeps
// without the heap.
struct PullStep {
    Pulled& pulled;
    const std::function<glm::vec3()>& target;
    glm::vec3 from;
    glm::vec3 glowFrom;
    glm::vec3 left;
    bool lost = false;

    void operator()(float t) {
        if (lost) return;
        engine::Transform* moved = pulled.body.get();
        if (!moved || glm::distance(moved->position(), left) > kMovedElsewhere) {
            lost = true;
            return;
        }
        const glm::vec3 to = target();
        const float eased = t * t;
        moved->SetPosition(glm::mix(from, to, eased));
        left = moved->position();
        if (engine::Transform* shine = pulled.glow.get()) shine->SetPosition(glm::mix(glowFrom, to, eased));
    }
};
}  // namespace

engine::Routine Run(Pulled pulled, float duration, std::function<glm::vec3()> target,
                    std::function<void(Coin&)> arrived) {
    engine::Transform* body = pulled.body.get();
    if (!body) co_return;
    engine::Transform* glow = pulled.glow.get();
    PullStep step{pulled, target, body->position(), glow ? glow->position() : glm::vec3(0.0f),
                  body->position()};
    co_await myTween::To(duration, [&step](float t) { step(t); });
    Coin* coin = pulled.coin.get();
    if (!step.lost && pulled.body && coin && arrived) arrived(*coin);
}

}  // namespace MagnetPull
