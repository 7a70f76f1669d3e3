/*
 * Samples real time once per frame in a component made on demand and held in a static reference.
 * The static readers return what the tracker last stored, so calls between two updates see the
 * same values.
 */
#include "game/common/real_time_tracker.h"

#include "engine/core/singletons.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/util/mathf.h"

engine::Ref<RealTimeTracker>& RealTimeTracker::mInst() {
    static engine::Ref<RealTimeTracker> instance;
    static const int resetHook = engine::Singletons::Register([] { instance.Reset(); });
    (void)resetHook;
    return instance;
}

RealTimeTracker& RealTimeTracker::Get() {
    RealTimeTracker* tracker = mInst().get();
    // A tracker that belongs to another world is not reused.
    if (!tracker || &tracker->world() != &engine::World::Get()) tracker = Spawn();
    return *tracker;
}

float RealTimeTracker::time() {
    return Get().mRealTime;
}

float RealTimeTracker::deltaTime() {
    return Get().mRealDelta;
}

RealTimeTracker* RealTimeTracker::Spawn() {
    engine::World& world = engine::World::Get();
    engine::GameObject* host = world.CreateGameObject("_RealTimeTracker");
    world.DontDestroyOnLoad(host);
    auto* tracker = host->AddComponent<RealTimeTracker>();
    // Keeps the first step from spanning all the time since start-up.
    tracker->mRealTime = engine::Time::realtimeSinceStartup();
    mInst().Reset(tracker);
    return tracker;
}

void RealTimeTracker::Update() {
    const float now = engine::Time::realtimeSinceStartup();
    // Needs the old mRealTime, so it comes before the store below. A stall of 5 s counts as 1.
    mRealDelta = engine::Mathf::Clamp01(now - mRealTime);
    mRealTime = now;
}
