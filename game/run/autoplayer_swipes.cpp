#include "game/run/autoplayer_swipes.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/input/input_system.h"
#include "engine/render/camera.h"

bool AutoplayerSwipes::Queue(Direction direction) {
    if (count_ == kCapacity) return false;
    queue_[static_cast<std::size_t>((head_ + count_) % kCapacity)] = direction;
    ++count_;
    return true;
}

void AutoplayerSwipes::SetShape(glm::vec2 start, float length, int moveFrames) {
    start_ = start;
    length_ = length;
    moveFrames_ = std::max(1, moveFrames);
}

glm::vec2 AutoplayerSwipes::Unit(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return {0.0f, 1.0f};
        case Direction::Down:
            return {0.0f, -1.0f};
        case Direction::Left:
            return {-1.0f, 0.0f};
        case Direction::Right:
            return {1.0f, 0.0f};
    }
    return {0.0f, 0.0f};
}

void AutoplayerSwipes::Step(engine::InputSystem& input) {
    engine::InputEvent event;
    event.button = 0;
    if (stage_ == 0) {
        if (count_ == 0) return;
        current_ = queue_[static_cast<std::size_t>(head_)];
        head_ = (head_ + 1) % kCapacity;
        --count_;
        event.kind = engine::InputEvent::Kind::PointerDown;
        event.position = start_;
        stage_ = 1;
        input.Push(event);
        return;
    }
    const float share = static_cast<float>(stage_) / static_cast<float>(moveFrames_);
    event.position = start_ + Unit(current_) * (length_ * share);
    if (stage_ == moveFrames_) {
        event.kind = engine::InputEvent::Kind::PointerUp;
        stage_ = 0;
    } else {
        event.kind = engine::InputEvent::Kind::PointerMove;
        ++stage_;
    }
    input.Push(event);
}

float AutoplayerSwipeLength(const engine::Camera& camera, glm::vec2 start, float pixels, float distanceMin,
                            float depth) {
    const glm::vec3 at = camera.ScreenToWorldPoint({start.x, start.y, depth});
    const float perPixel =
        std::min(glm::length(camera.ScreenToWorldPoint({start.x + 1.0f, start.y, depth}) - at),
                 glm::length(camera.ScreenToWorldPoint({start.x, start.y + 1.0f, depth}) - at));
    float length = pixels;
    if (perPixel > 0.0f) length = std::max(length, 2.0f * 2.0f * distanceMin / perPixel);
    const engine::Rect rect = camera.pixelRect();
    const float room = std::min(
        {start.x - rect.x, rect.x + rect.width - start.x, start.y - rect.y, rect.y + rect.height - start.y});
    return std::min(length, std::max(room - 1.0f, 1.0f));
}
