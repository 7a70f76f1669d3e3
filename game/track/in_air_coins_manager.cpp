/*
 * Lays a trail of pooled coins along a random lane path. Start sizes the pool for the longest
 * flight. Spawn then builds the path, takes the coins it expects to need and starts a coroutine
 * that lays one per frame. A coin is held in taken_ until it is laid and in coins_ afterwards;
 * StopPlacing gives back the first group, ReleaseCoins both.
 */
#include "game/track/in_air_coins_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/util/random.h"
#include "game/progression/upgrades.h"
#include "game/run/flypack.h"
#include "game/run/speed_manager.h"
#include "game/track/coin_placement.h"
#include "game/track/coin_pool.h"
#include "game/track/track.h"
#include "game/track/track_object.h"
#include "game/track/track_random.h"

ENGINE_FIELDS(InAirCoinsManager, stayInTrackDistance, coinDistance);

int InAirCoinsManager::LongestTrailCoins() const {
    const Flypack* flypack = Flypack::Instance();
    const Upgrade* row = Upgrades::Find(PropType::flypack);
    if (!flypack || !row || row->durations.empty() || coinDistance <= 0.0f) return 0;
    const float longestTime = *std::max_element(row->durations.begin(), row->durations.end());
    float fastest = 0.0f;
    if (const SpeedManager* speeds = SpeedManager::Instance()) {
        for (const SpeedManager::SpeedInfo* info :
             {&speeds->normalSpeed, &speeds->raceSpeed, &speeds->sprintSpeed, &speeds->highSpeed,
              &speeds->lowSpeed})
            fastest = std::max({fastest, info->min, info->max});
    }
    const float flightSpeed = fastest * flypack->speedup;
    // The longer of the planned flight and the track laid ahead counts. With 2000 units ahead, a
    // coinOffset of 200 and a coinDistance of 30, the trail is 1800 long and needs 60 coins.
    const float laidAhead = std::max(flightSpeed * (longestTime + flypack->flyAheadDuration),
                                     Track::Instance() ? Track::Instance()->aheadDistance : 0.0f);
    const float trail = laidAhead - flypack->coinOffset;
    const float coins = std::ceil(trail / coinDistance);
    // Converting an infinite or NaN float to int is undefined, so such results become 0, as do
    // negative ones.
    return std::isfinite(coins) && coins > 0.0f ? static_cast<int>(coins) : 0;
}

void InAirCoinsManager::Start() {
    const int coins = LongestTrailCoins();
    if (coins <= 0) return;
    coins_.reserve(static_cast<std::size_t>(coins));
    taken_.reserve(static_cast<std::size_t>(coins));
    if (CoinPool* pool = CoinPool::Instance()) pool->KeepReady(coins);
}

void InAirCoinsManager::BuildCurve(float startZ, float length) {
    const Track* track = Track::Instance();
    const Flypack* flypack = Flypack::Instance();
    const float change = flypack ? flypack->characterChangeTrackLength : 0.0f;
    const int lanes = track ? track->numberOfTracks : 3;
    const auto laneX = [track](int lane) { return track ? track->GetTrackX(lane) : 0.0f; };
    curve_ = engine::AnimationCurve();
    // A step of zero or less would keep the loop below from ever reaching the end of the trail.
    if (stayInTrackDistance + change <= 0.0f) {
        engine::Log::Error(
            "InAirCoinsManager needs a positive stretch per lane; the trail stays in the centre", this);
        curve_.AddKey(engine::Keyframe(startZ, laneX(1), 0.0f, 0.0f));
        return;
    }
    int lane = 1;
    // Each stretch holds one lane, then moves to the next: with 60 to stay and 40 to change, keys
    // fall at 0, 60 and 100. The zero tangents keep the held part flat and ease the change at both
    // ends. The following stretch begins on the lane just reached.
    for (float z = startZ; z < startZ + length; z += stayInTrackDistance + change) {
        curve_.AddKey(engine::Keyframe(z, laneX(lane), 0.0f, 0.0f));
        curve_.AddKey(engine::Keyframe(z + stayInTrackDistance, laneX(lane), 0.0f, 0.0f));
        // At an outer lane the clamp turns a step off the track into staying put.
        lane = std::clamp(lane + TrackRandom::Source().Range(-1, 2), 0, lanes - 1);
        curve_.AddKey(engine::Keyframe(z + stayInTrackDistance + change, laneX(lane), 0.0f, 0.0f));
    }
}

void InAirCoinsManager::Spawn(float startZ, float length, float height) {
    // The old routine must stop before the curve is rebuilt, or it would go on laying along the
    // new path. Coins it has already laid stay in coins_ until ReleaseCoins.
    StopPlacing();
    BuildCurve(startZ, length);
    if (coinDistance <= 0.0f) {
        engine::Log::Error("InAirCoinsManager coinDistance must be above 0; no trail laid", this);
        return;
    }
    // Matches the laying loop: a length of 100 with 30 between coins gives 4, at offsets 0, 30, 60
    // and 90.
    const float count = std::ceil(length / coinDistance);
    if (std::isfinite(count) && count > 0.0f) TakeCoins(static_cast<std::size_t>(count));
    placing_ = StartCoroutine(PlaceCoins(startZ, length, height));
}

void InAirCoinsManager::TakeCoins(std::size_t count) {
    CoinPool* pool = CoinPool::Instance();
    if (!pool) return;
    coins_.reserve(coins_.size() + count);
    taken_.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        if (engine::GameObject* coin = pool->GetCoin()) taken_.emplace_back(coin);
}

TrackObject* InAirCoinsManager::PlaceCoin(CoinPool& pool, const glm::vec3& at) {
    // Skips taken coins that were destroyed while waiting. nextTaken_ moves on before a coin is
    // placed, so ReturnTakenCoins never hands back one that was laid.
    while (nextTaken_ < taken_.size())
        if (engine::GameObject* coin = taken_[nextTaken_++].get())
            return CoinPlacement::Place(*coin, nullptr, at);
    return CoinPlacement::Place(pool, nullptr, at);
}

void InAirCoinsManager::ReturnTakenCoins() {
    CoinPool* pool = CoinPool::Instance();
    for (std::size_t i = nextTaken_; i < taken_.size(); ++i)
        if (engine::GameObject* coin = taken_[i].get(); coin && pool) pool->Put(*coin);
    taken_.clear();
    nextTaken_ = 0;
}

engine::Routine InAirCoinsManager::PlaceCoins(float startZ, float length, float height) {
    for (float z = startZ; z < startZ + length; z += coinDistance) {
        // Looked up again for every coin, since the pool or the track may go away between frames.
        CoinPool* pool = CoinPool::Instance();
        const Track* track = Track::Instance();
        if (!pool || !track) co_return;
        const glm::vec3 at = track->GetPosition(curve_.Evaluate(z), z) + glm::vec3(0.0f, height, 0.0f);
        if (TrackObject* coin = PlaceCoin(*pool, at)) coins_.emplace_back(coin);
        co_await engine::NextFrame();
    }
    // Gives back coins left over when the estimate was higher than the number laid.
    ReturnTakenCoins();
}

void InAirCoinsManager::StopPlacing() {
    // Stops the routine before its coins are returned; otherwise it would carry on with fresh ones
    // from the pool.
    if (placing_) StopCoroutine(placing_);
    placing_ = {};
    ReturnTakenCoins();
}

void InAirCoinsManager::ReleaseCoins() {
    StopPlacing();
    if (CoinPool* pool = CoinPool::Instance()) pool->Put(coins_);
    coins_.clear();
}
