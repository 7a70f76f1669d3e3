#include "game/runner/magnet_pull.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/transform.h"
#include "game/common/my_tween.h"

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

engine::Routine Run(Pulled pulled, float duration, std::function<glm::vec3()> target,
                    std::function<void()> arrived) {
    engine::Transform* body = pulled.body.get();
    if (!body) co_return;
    const glm::vec3 from = body->position();
    engine::Transform* glow = pulled.glow.get();
    const glm::vec3 glowFrom = glow ? glow->position() : glm::vec3(0.0f);
    glm::vec3 left = from;
    bool lost = false;
    co_await myTween::To(duration, [&](float t) {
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
    });
    if (!lost && pulled.body && arrived) arrived();
}

}  // namespace MagnetPull
