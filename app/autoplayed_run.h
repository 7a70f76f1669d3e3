#pragma once
// The headless mode's player: once the main scene is up it puts the autoplayer in it and presses Enter in
// menu staging, so one run is played with swipes as a player plays it, and it tells when that run is over.
#include "engine/core/object.h"

namespace engine {
class World;
}
class Autoplayer;

class AutoplayedRun {
  public:
    explicit AutoplayedRun(engine::World& world) : world_(world) {}

    // Before each frame: the autoplayer's placing and the key presses.
    void BeforeFrame();
    // The run it started has had its fatal hit.
    bool over() const;

  private:
    void PushEnter(bool down);

    engine::World& world_;
    engine::Ref<Autoplayer> autoplayer_;
    bool pressed_ = false;  // Enter went down; up follows in the next frame
    bool started_ = false;
};
