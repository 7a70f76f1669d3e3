#pragma once
// Scripted touches for headless runs: each action finds the target object by path, aims touch 0 at
// the centre of its collider as its event camera sees it, and plays the touch through the input system,
// so the real hit test decides what is touched. An action whose touch went down on something else
// fails, naming what it hit.
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/input/input.h"
#include "engine/input/input_event.h"

namespace engine {
class GameObject;
class Headless;
}  // namespace engine

namespace engine::ui {

struct DriveResult {
    bool ok = false;
    std::string message;  // why it failed
    explicit operator bool() const { return ok; }
};

class Driver {
  public:
    explicit Driver(Headless& headless) : headless_(headless) {}

    // Down and up on the target (two frames).
    DriveResult Tap(std::string_view path);
    // Down on the target, moved `pixels` over `frames` frames, then up.
    DriveResult Drag(std::string_view path, glm::vec2 pixels, int frames);
    // Text typed on the keyboard, as the platform's text events hand it over (one frame): it reaches the
    // selected text field, if any.
    void Type(std::string_view utf8);
    // A key pressed and released (one frame, then one more for the release to be seen).
    void Key(KeyCode key);
    // One pointer event at a screen point, played at the start of the next frame, and that frame.
    void Send(InputEvent::Kind kind, glm::vec2 at);
    // Where a touch aimed at the target lands on screen; false (with `why`) when it cannot be aimed.
    bool Aim(std::string_view path, glm::vec2& screen, std::string& why) const;

  private:
    DriveResult Check(const GameObject& target) const;
    Headless& headless_;
};

}  // namespace engine::ui
