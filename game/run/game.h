#pragma once
// The run controller, a scene component. Declared here with what the track asks of it; the phases, the
// mode managers and the runner states come with the run.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/run/character_attachment_collection.h"

class Game : public engine::Behaviour {
  public:
    // The scene's controller, found by type on first use and cached; null while there is none.
    static Game* Instance();

    // The endless mode manager (true) or the race manager (false) for the next run.
    void SetGameManager(bool isInEndless) { isInEndless_ = isInEndless; }
    bool IsInEndlessGame() const { return isInEndless_; }
    bool IsInRaceGame() const { return !isInEndless_; }

    // World units per displayed meter.
    float distancePerMeter = 8.0f;
    // Offered for speed changes, with the new speed.
    engine::Event<float> OnSpeedChanged;

    // The runner's forward speed now, and the speed profile's for the current time, units per second.
    virtual float CurrentSpeed() const;
    virtual float CurrentLevelSpeed() const;
    // The current runner state is the jetpack flight.
    virtual bool IsInFlypackMode() const;
    // Starts a jetpack flight (not a head start) and counts one jetpack pickup.
    virtual void PickupFlypack();
    // Starts the spring-shoes bounce, with the mystery box at its top when `willShowPickup`.
    virtual void PickupPogostick(bool willShowPickup);
    // The run's power-up attachments.
    virtual CharacterAttachmentCollection& Attachment() { return attachment_; }

  private:
    bool isInEndless_ = true;
    CharacterAttachmentCollection attachment_;
};
