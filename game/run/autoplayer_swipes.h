#pragma once
// Touch-0 swipes made from code the way a finger makes them: a press, moves, and the release at the full
// length, one step a frame, pushed into the input system like the mouse's events. Swipes asked for while
// one is in progress wait their turn.
#include <array>
#include <cstdint>

#include <glm/vec2.hpp>

namespace engine {
class Camera;
class InputSystem;
}  // namespace engine

class AutoplayerSwipes {
  public:
    enum class Direction : std::uint8_t { Up, Down, Left, Right };
    static constexpr int kCapacity = 4;

    // False, queueing nothing, while kCapacity swipes already wait.
    bool Queue(Direction direction);
    // No swipe in progress or waiting.
    bool idle() const { return stage_ == 0 && count_ == 0; }
    int waiting() const { return count_; }

    // Where swipes start (screen pixels, origin bottom-left), how long they are, and over how many frames
    // after the press they move (the last of them releases).
    void SetShape(glm::vec2 start, float length, int moveFrames);
    glm::vec2 start() const { return start_; }
    float length() const { return length_; }

    // Pushes this frame's step of the swipe in progress.
    void Step(engine::InputSystem& input);
    // Forgets waiting swipes; one in progress still ends with its release.
    void DropWaiting() { count_ = 0; }

  private:
    static glm::vec2 Unit(Direction direction);

    std::array<Direction, kCapacity> queue_{};
    int head_ = 0;
    int count_ = 0;
    Direction current_ = Direction::Up;
    int stage_ = 0;  // 0: none in progress; 1 pressed; up to moveFrames_ moved
    glm::vec2 start_{270.0f, 480.0f};
    float length_ = 120.0f;
    int moveFrames_ = 2;
};

// A swipe length of at least `pixels` from `start` whose first half already measures twice `distanceMin`
// at `depth` in front of the camera (so the game reads it on its first move), kept within the screen.
float AutoplayerSwipeLength(const engine::Camera& camera, glm::vec2 start, float pixels, float distanceMin,
                            float depth);
