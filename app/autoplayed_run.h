#pragma once
// The headless mode's player: once the main scene is up it puts the autoplayer in it and taps the front
// screen's start button, so one run is played with swipes as a player plays it, and it tells when that
// run is over.
#include <glm/vec2.hpp>

#include "engine/core/object.h"

namespace engine {
class World;
}
class Autoplayer;

class AutoplayedRun {
  public:
    explicit AutoplayedRun(engine::World& world) : world_(world) {}

    // Before each frame: the autoplayer's placing and the tap.
    void BeforeFrame();
    // The run it started has had its fatal hit.
    bool over() const;

  private:
    engine::World& world_;
    engine::Ref<Autoplayer> autoplayer_;
    bool pressed_ = false;  // the start button is held; released in the next frame
    glm::vec2 pressedAt_{0.0f};
    bool started_ = false;
};
