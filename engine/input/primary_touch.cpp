/*
 * Plays queued mouse and key-swipe steps back as a single touch, one phase per frame. NextFrame
 * applies steps until one changes the phase and leaves the rest for later frames; if none does,
 * Continue carries on the touch in progress or starts a waiting swipe. source_ says who holds the
 * touch, and position_ minus shown_ gives the frame's movement.
 */
#include "engine/input/primary_touch.h"

#include <algorithm>

namespace engine {

void PrimaryTouch::SetScreenSize(int width, int height) {
    // Kept at 1 or more so that a swipe has a length above zero.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

std::optional<Touch> PrimaryTouch::NextFrame(float deltaTime) {
    std::optional<TouchPhase> phase;
    while (!phase && !steps_.empty()) phase = ApplyNextStep();
    if (!phase) phase = Continue();
    if (!phase) return std::nullopt;
    Touch touch;
    touch.position = position_;
    // A new touch has not moved yet, and shown_ still holds the position of the touch before it.
    touch.deltaPosition = *phase == TouchPhase::Began ? glm::vec2(0.0f) : position_ - shown_;
    touch.deltaTime = deltaTime;
    touch.phase = *phase;
    shown_ = position_;
    return touch;
}

// Returns the phase the step gives this frame when it changes the phase; the rest of the queue then waits.
std::optional<TouchPhase> PrimaryTouch::ApplyNextStep() {
    const Step step = steps_.front();
    // A mouse press ends a key swipe first and begins in the next frame.
    if (step.kind == Step::Kind::Press && source_ == Source::Keys) return CancelTouch();
    // A press that cuts a swipe short returns before this pop, so it stays queued and is applied
    // next frame.
    steps_.pop_front();
    switch (step.kind) {
        case Step::Kind::Press:
            if (source_ == Source::Mouse) return std::nullopt;
            waitingSwipes_.clear();
            source_ = Source::Mouse;
            position_ = step.value;
            return TouchPhase::Began;
        case Step::Kind::Move:
            // Moves set no phase, so several in one frame merge and the last position wins.
            if (source_ == Source::Mouse) position_ = step.value;
            return std::nullopt;
        case Step::Kind::Release:
            if (source_ != Source::Mouse) return std::nullopt;
            source_ = Source::None;
            position_ = step.value;
            return TouchPhase::Ended;
        case Step::Kind::Cancel:
            waitingSwipes_.clear();
            if (source_ == Source::None) return std::nullopt;
            return CancelTouch();
        case Step::Kind::Swipe:
            if (source_ != Source::Mouse) waitingSwipes_.push_back(step.value);
            return std::nullopt;
    }
    return std::nullopt;
}

// A frame without a change from the queue: the touch in progress goes on, or the next key swipe begins.
std::optional<TouchPhase> PrimaryTouch::Continue() {
    switch (source_) {
        case Source::Mouse:
            return position_ != shown_ ? TouchPhase::Moved : TouchPhase::Stationary;
        case Source::Keys:
            position_ = swipePath_.front();
            swipePath_.pop_front();
            if (!swipePath_.empty()) return TouchPhase::Moved;
            source_ = Source::None;
            return TouchPhase::Ended;
        case Source::None:
            break;
    }
    if (waitingSwipes_.empty()) return std::nullopt;
    glm::vec2 direction = waitingSwipes_.front();
    waitingSwipes_.pop_front();
    glm::vec2 start(static_cast<float>(width_) * 0.5f, static_cast<float>(height_) * 0.5f);
    float length = 0.2f * static_cast<float>(std::min(width_, height_));
    // On a 540 by 960 screen an up swipe begins at (270, 480) with length 108, moves to y 534 and
    // 588, then ends at 588. The end point is listed twice so that the full length shows as Moved
    // before Ended.
    swipePath_ = {start + direction * (length * 0.5f), start + direction * length,
                  start + direction * length};
    source_ = Source::Keys;
    position_ = start;
    return TouchPhase::Began;
}

TouchPhase PrimaryTouch::CancelTouch() {
    source_ = Source::None;
    swipePath_.clear();
    // Discards moves not yet shown, so the Canceled frame has a zero delta.
    position_ = shown_;
    return TouchPhase::Canceled;
}

}  // namespace engine
