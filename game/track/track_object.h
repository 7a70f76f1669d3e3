#pragma once
// The hook through which an object inside a chunk learns that its chunk was laid (OnActivate, raised by the
// chunk's preparation, nearest object first) or released (OnDeactivate).
#include "engine/core/component.h"
#include "engine/core/event.h"

class TrackObject : public engine::Behaviour {
  public:
    engine::Event<> OnActivate;
    engine::Event<> OnDeactivate;

    void Activate() { OnActivate(); }
    void Deactivate() { OnDeactivate(); }

    // Copies carry designer state only; subscribers belong to the original's users.
    TrackObject() = default;
    TrackObject(const TrackObject&) = delete;
    TrackObject& operator=(const TrackObject& other) {
        Behaviour::operator=(other);
        return *this;
    }
};

// Mixed into a component that subscribes to its object's TrackObject, so that a chunk can give the object
// its TrackObject before it collects them, even when the component itself wakes later (inactive variants).
class TrackObjectUser {
  public:
    virtual ~TrackObjectUser() = default;
};
