#pragma once
// Shows the child of the environment that the schedule decides for this place of the track: one child per
// environment number.
#include "game/track/randomizer.h"

class TrackPiece;

class RandomizerHold : public Randomizer {
  public:
    std::vector<engine::Ref<engine::GameObject>> children;
    engine::Ref<TrackPiece> tp;  // the chunk the hold belongs to; the decision is recorded on it

    void PerformRandomizer(std::vector<engine::GameObject*>& objects) override;
};
