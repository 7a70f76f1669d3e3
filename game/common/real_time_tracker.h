#pragma once
// Real time and a real frame step that keep going while the game is paused (time scale 0).
#include "engine/core/component.h"
#include "engine/core/object.h"

class RealTimeTracker final : public engine::Behaviour {
  public:
    // Real time since start-up as of the tracker's last frame; creates the tracker when there is none.
    static float time();
    // The last real frame step, clamped to 0..1 s; creates the tracker when there is none.
    static float deltaTime();
    // A new tracker on its own object "_RealTimeTracker" that survives scene loads.
    static RealTimeTracker* Spawn();

    void Update() override;

  private:
    static engine::Ref<RealTimeTracker>& mInst();
    static RealTimeTracker& Get();

    float mRealTime = 0.0f;
    float mRealDelta = 0.0f;
};
