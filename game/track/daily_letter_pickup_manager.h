#pragma once
// Hands the daily word's next unfound letter to the letter pickups on the track. Declared here with what
// the profile uses; the pickups that register with it come with the track.
#include "engine/core/component.h"

class DailyLetterPickupManager : public engine::Behaviour {
  public:
    // Created on first use on a new scene object "DailyLetterPickupManager", holding the profile's next
    // letter. nullptr only while there is no world.
    static DailyLetterPickupManager* Instance();

    // The letter every letter pickup shows; '\0' for none.
    char letter() const { return letter_; }
    // Takes the profile's next unfound letter and hands it to the letter pickups.
    void UpdateLetter();

  private:
    char letter_ = '\0';
};
