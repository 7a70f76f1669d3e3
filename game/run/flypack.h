#pragma once
// The jetpack flight state of the runner. Declared here with what the track asks of it; the flight itself
// comes with the run.
#include "engine/core/component.h"
#include "engine/core/event.h"

class Flypack : public engine::Behaviour {
  public:
    // The scene's flight state, found by type on first use and cached; null while there is none.
    static Flypack* Instance();

    bool isActive = false;
    bool headStart = false;
    // The distance over which the flying runner changes lane.
    float characterChangeTrackLength = 0.0f;
    // Raised when a flight ends.
    engine::Event<> OnStop;

    // Called for every laid jetpack chunk with its start z: a head start places its pickups just before it.
    virtual void PlacePickups(float z);
};
