#pragma once
// The race mode manager. Declared with what the run uses; the races themselves come with the race mode.
#include "game/race/single_race_handle_data.h"
#include "game/run/base_game_manager.h"

class RaceManager : public BaseGameManager {
  public:
    // The scene's race manager, found by type on first use and cached; null while there is none.
    static RaceManager* Instance();

    // Appends an input node to the player's race record.
    virtual void AddHandle(PClient::SingleRaceHandleData::Type type);
    // Stores the race's time, saves the record and starts the finishing sequence.
    virtual void HandleFinishRace();
    // Forgets the opponents and destroys their objects.
    virtual void ClearOtherCharacter();
};
