#pragma once
// The power-ups, mystery boxes and keys on the track: each gives its effect when touched, with the
// power-up sound and flash, then hides.
#include "game/track/pickup.h"

class DoubleScoreMultiplierPickup : public IPickup {
  public:
    void NotifyPickup(PickupParticles& particles) override;
};

class FlypackPickup : public IPickup {
  public:
    void NotifyPickup(PickupParticles& particles) override;
};

// A key.
class GemPickup : public IPickup {
  public:
    void NotifyPickup(PickupParticles& particles) override;
};

class HelmetPickup : public IPickup {
  public:
    void NotifyPickup(PickupParticles& particles) override;
};

// A mystery box.
class ChestPickup : public IPickup {
  public:
    void NotifyPickup(PickupParticles& particles) override;
};

class CoinMagnetPickup : public IPickup {
  public:
    void NotifyPickup(PickupParticles& particles) override;
};

// Spring shoes; left alone during a flight.
class SpringJumpPickup : public IPickup {
  public:
    // The bounce shows a mystery box at its top.
    bool willShowPickup = false;
    void NotifyPickup(PickupParticles& particles) override;
};

// A super mystery box.
class PickupSuperChest : public IPickup {
  public:
    void NotifyPickup(PickupParticles& particles) override;
};
