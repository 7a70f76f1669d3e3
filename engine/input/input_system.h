#pragma once
// Latches queued input events into the frame's state at the start of each frame, turns arrow keys and
// WASD into short swipes of touch 0, and delivers focus, minimise and quit to the world. While text input
// is on (a text field is being typed into), typed text is taken and keys make no swipes.
#include <array>
#include <bitset>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input_event.h"
#include "engine/input/primary_touch.h"
#include "engine/util/fifo.h"

namespace engine {

class InputSystem final : public WorldSystem {
  public:
    explicit InputSystem(World& world);
    ~InputSystem() override;

    void Push(const InputEvent& event) { queue_.push_back(event); }
    // Where synthetic swipes start and how long they are, in pixels.
    void SetScreenSize(int width, int height) { primary_.SetScreenSize(width, height); }

    // Text input on or off; the platform is told through the handler (the window turns its text
    // events on and off with it). Takes effect from the next frame's events.
    void SetTextInput(bool on);
    bool textInput() const { return textInput_; }
    void SetTextInputHandler(std::function<void(bool on)> handler);
    // The UTF-8 text typed this frame while text input was on, in the order typed, with '\b' where
    // Backspace went down (so a field applies text and deletions in the order they came).
    const std::string& typedText() const { return typed_; }

    void OnFrameBegin(World& world) override;

    // Frame state, read through engine::Input.
    const std::vector<Touch>& touches() const { return touches_; }
    bool key(KeyCode k) const { return held_[Index(k)]; }
    bool keyDown(KeyCode k) const { return down_[Index(k)]; }
    bool keyUp(KeyCode k) const { return up_[Index(k)]; }
    bool mouse(int b) const { return b >= 0 && b < 3 && mouseHeld_[static_cast<std::size_t>(b)]; }
    bool mouseDown(int b) const { return b >= 0 && b < 3 && mouseDown_[static_cast<std::size_t>(b)]; }
    bool mouseUp(int b) const { return b >= 0 && b < 3 && mouseUp_[static_cast<std::size_t>(b)]; }
    glm::vec2 mousePosition() const { return mousePosition_; }
    glm::vec3 acceleration() const { return acceleration_; }
    void SetAcceleration(const glm::vec3& a) { acceleration_ = a; }

    static InputSystem* Current();

  private:
    static std::size_t Index(KeyCode k) { return static_cast<std::size_t>(k); }
    void ApplyPointer(const InputEvent& e);
    void ApplyKey(const InputEvent& e);
    void ApplyWindow(const InputEvent& e, World& world);
    // The window lost the press in progress.
    void CancelPress();

    World& world_;
    engine::Fifo<InputEvent> queue_;
    std::vector<Touch> touches_;
    PrimaryTouch primary_;
    bool minimised_ = false;
    std::bitset<static_cast<std::size_t>(KeyCode::Count)> held_, down_, up_;
    std::array<bool, 3> mouseHeld_{}, mouseDown_{}, mouseUp_{};
    glm::vec2 mousePosition_{0.0f};
    glm::vec3 acceleration_{0.0f};
    bool textInput_ = false;
    std::function<void(bool)> textInputHandler_;
    std::string typed_;
};

}  // namespace engine
