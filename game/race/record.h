#pragma once
// The current race's record holder. Declared with what the run reads.
#include "engine/core/component.h"

class Record : public engine::Behaviour {
  public:
    // The scene's record holder, found by type on first use and cached; null while there is none.
    static Record* Instance();

    int energyMax = 0;  // the cap of the run's sprint energy

    // The index of the current race's fixed chunk list.
    virtual int CurrentRaceIndex() const { return currentRaceIndex_; }

  protected:
    int currentRaceIndex_ = 0;
};
