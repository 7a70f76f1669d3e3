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

    // The letter every letter pickup shows; '\0' for none.
    char letter() const { return letter_; }
    // Takes the profile's next unfound letter and hands it to the letter pickups.
    void UpdateLetter();
    // Registers the pickup for good and hands it the letter.
    void InitializePickup(DailyLetterPickup& pickup);

  private:
    // More than the track's pieces ever hold between them.
    static constexpr std::size_t kPickupRoom = 32;

    void NotifyPickups();

    // Every pickup that registered; destroyed ones are dropped when the letter is handed out.
    std::vector<engine::Ref<DailyLetterPickup>> pickups_;
    char letter_ = '\0';
};
