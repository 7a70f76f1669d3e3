#pragma once
// A revive sequence that only counts what it is asked to do: continues and skipped continues.
#include "engine/core/routine.h"
#include "game/run/revive.h"

namespace RunTesting {

class RecordingRevive : public Revive {
  public:
    int revives = 0;
    int skips = 0;
    engine::Routine ReviveNow() override {
        ++revives;
        co_return;
    }
    void StartSkip() override { ++skips; }
};

}  // namespace RunTesting
