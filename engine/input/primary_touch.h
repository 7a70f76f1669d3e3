#pragma once
// Touch 0, made from the left mouse button and from the swipe keys. It shows one whole touch at a time
// (Began ... Ended, or Canceled) and at most one change of phase per frame: changes that come faster carry
// into the following frames, in order, so no press is lost or merged with another.
#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/input/input.h"
#include "engine/util/fifo.h"

namespace engine {

class PrimaryTouch {
  public:
    void Press(glm::vec2 at) { steps_.push_back({Step::Kind::Press, at}); }
    void Move(glm::vec2 to) { steps_.push_back({Step::Kind::Move, to}); }
    void Release(glm::vec2 at) { steps_.push_back({Step::Kind::Release, at}); }
    // The window lost the press (focus loss, minimising): the touch in progress ends Canceled where it was
    // last shown, so nothing read from it is a swipe, and key swipes still waiting are dropped.
    void Cancel() { steps_.push_back({Step::Kind::Cancel, {}}); }
    // A swipe key pressed: a short swipe from the screen's middle, after the one in progress. Ignored while
    // the mouse holds the touch; a mouse press cuts key swipes short.
    void Swipe(glm::vec2 direction) { steps_.push_back({Step::Kind::Swipe, direction}); }
    // Where key swipes start and how long they are, in pixels.
    void SetScreenSize(int width, int height);

    // Moves on one frame; the touch this frame shows, if there is one.
    std::optional<Touch> NextFrame(float deltaTime);

  private:
    struct Step {
        enum class Kind : std::uint8_t { Press, Move, Release, Cancel, Swipe };
        Kind kind;
        glm::vec2 value;  // a position, or a swipe's direction
    };
    enum class Source : std::uint8_t { None, Mouse, Keys };

    std::optional<TouchPhase> ApplyNextStep();
    std::optional<TouchPhase> Continue();
    TouchPhase CancelTouch();

    engine::Fifo<Step> steps_;
    Source source_ = Source::None;
    glm::vec2 position_{0.0f};
    glm::vec2 shown_{0.0f};              // where the previous frame showed the touch
    engine::Fifo<glm::vec2> swipePath_;  // the positions a key swipe in progress takes next
    engine::Fifo<glm::vec2> waitingSwipes_;
    int width_ = 540;
    int height_ = 960;
};

}  // namespace engine
