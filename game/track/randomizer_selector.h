#pragma once
// Shows the entry of the current environment, or of the coming one while no hold of its chunk has decided
// since the chunk was laid. One entry per environment number.
#include "game/track/randomizer.h"

class TrackPiece;

class RandomizerSelector : public Randomizer {
  public:
    std::vector<engine::Ref<engine::GameObject>> selected;
    engine::Ref<TrackPiece> tp;  // may be empty

    void PerformRandomizer(std::vector<engine::GameObject*>& objects) override;
};
