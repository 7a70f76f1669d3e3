#pragma once
// The run controller, a scene component. Declared here with what the track asks of it; the phases, the
// mode managers and the runner states come with the run.
#include "engine/core/component.h"

class Game : public engine::Behaviour {
  public:
    // The scene's controller, found by type on first use and cached; null while there is none.
    static Game* Instance();

    // The endless mode manager (true) or the race manager (false) for the next run.
    void SetGameManager(bool isInEndless) { isInEndless_ = isInEndless; }
    bool IsInEndlessGame() const { return isInEndless_; }
    bool IsInRaceGame() const { return !isInEndless_; }

  private:
    bool isInEndless_ = true;
};
