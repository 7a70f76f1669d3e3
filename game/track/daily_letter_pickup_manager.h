#pragma once
// Hands the daily word's next unfound letter to the letter pickups on the track.
#include <cstddef>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

class DailyLetterPickup;

class DailyLetterPickupManager : public engine::Behaviour {
  public:
    // Created on first use on a new scene object "DailyLetterPickupManager", holding the profile's next
    // letter. nullptr only while there is no world.
    static DailyLetterPickupManager* Instance();
    // Makes the manager ahead of a run, with room for `pickups` more pickups, so that the first letter laid
    // in the run makes no object. Its letter is still read from the profile when it is first asked for.
    static void Prepare(std::size_t pickups);

    // The letter every letter pickup shows; '\0' for none.
    char letter() const { return letter_; }
    // Takes the profile's next unfound letter and hands it to the letter pickups.
    void UpdateLetter();
    // Registers the pickup for good and hands it the letter.
    void InitializePickup(DailyLetterPickup& pickup);

  private:
    void NotifyPickups();

    // Every pickup that registered; destroyed ones are dropped when the letter is handed out.
    std::vector<engine::Ref<DailyLetterPickup>> pickups_;
    char letter_ = '\0';
    bool letterRead_ = false;
};
