#pragma once
// The hook through which an object inside a chunk learns that its chunk was laid (OnActivate, raised by the
// chunk's preparation, nearest object first) or released (OnDeactivate). A component that subscribes to it
// declares `using RequiredComponents = engine::Requires<TrackObject>;`, so the hook is on its object before
// the chunk collects its hooks at wake, even when that component wakes later (inactive variants).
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
