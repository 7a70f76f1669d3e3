#include "game/track/coin_jump_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/transform.h"
#include "engine/scene/fields.h"
#include "game/common/my_utils.h"
#include "game/run/game.h"
#include "game/run/speed_manager.h"
#include "game/runner/character.h"
#include "game/track/coin_placement.h"
#include "game/track/coin_pool.h"

ENGINE_FIELDS(CoinJumpCurve, curveOffset, coinSpacing, beginRatio, endRatio, superSneakers);

namespace {

// The fastest any profile runs: an arc laid at it is the longest.
float TopSpeed() {
    const SpeedManager* manager = SpeedManager::Instance();
    if (!manager) return 0.0f;
    float top = 0.0f;
    for (const SpeedManager::SpeedInfo* info :
         {&manager->normalSpeed, &manager->raceSpeed, &manager->sprintSpeed, &manager->highSpeed,
          &manager->lowSpeed})
        top = std::max({top, info->min, info->max});
    return top;
}

// Shared by every arc.
engine::Ref<CoinPool>& SharedPool() {
    static engine::Ref<CoinPool> pool;
    static const int resetHook = engine::Singletons::Register([] { pool.Reset(); });
    (void)resetHook;
    return pool;
}

// The arcs that hear a game's speed, through one subscription per game: an arc waking deep into a run
// then adds nothing to the game's list.
struct SpeedListeners {
    std::vector<CoinJumpCurve*> arcs;  // in waking order
    std::vector<engine::Ref<Game>> heard;
};

SpeedListeners& Listeners() {
    static SpeedListeners listeners;
    static const int resetHook = engine::Singletons::Register([] {
        listeners.arcs.clear();
        listeners.heard.clear();
    });
    (void)resetHook;
    return listeners;
}

}  // namespace

void CoinJumpCurve::ReserveSpeedListeners(std::size_t arcs) {
    // Arcs already listening may be among them: room for all of them more never runs short.
    std::vector<CoinJumpCurve*>& listening = Listeners().arcs;
    listening.reserve(listening.size() + arcs);
}

void CoinJumpCurve::RespreadArcsOf(const Game* game, float speed) {
    std::vector<CoinJumpCurve*>& arcs = Listeners().arcs;
    // Arcs waking meanwhile are not called, as with a subscription of their own.
    const std::size_t count = arcs.size();
    for (std::size_t i = 0; i < count && i < arcs.size(); ++i)
        if (arcs[i]->game_.get() == game) arcs[i]->Respread(speed);
}

void CoinJumpCurve::Awake() {
    game_.Reset(Game::Instance());
    character_.Reset(Character::Instance());
    if (!SharedPool().get()) SharedPool().Reset(CoinPool::Instance());
    if (TrackObject* hook = GetComponent<TrackObject>()) {
        hook->OnActivate.Add(this, &CoinJumpCurve::OnTrackObjectActivate);
        hook->OnDeactivate.Add(this, &CoinJumpCurve::OnTrackObjectDeactivate);
    } else {
        engine::Log::Error("CoinJumpCurve needs a TrackObject on its object", this);
    }
    // Listened to for the arc's whole life: an arc holds coins only while it is laid, and spreading no
    // coins does nothing, so this hears what a subscription per laying would, without one per laying.
    if (Game* game = game_.get()) {
        SpeedListeners& listeners = Listeners();
        std::erase_if(listeners.heard, [](const engine::Ref<Game>& heard) { return !heard.get(); });
        if (std::none_of(listeners.heard.begin(), listeners.heard.end(),
                         [game](const engine::Ref<Game>& heard) { return heard.get() == game; })) {
            listeners.heard.emplace_back(game);
            game->OnSpeedChanged.Add([game](float speed) { RespreadArcsOf(game, speed); });
        }
        listeners.arcs.push_back(this);
    }
    ReserveArc();
}

std::size_t CoinJumpCurve::CoinsAt(float speed) const {
    const Character* runner = character_.get() ? character_.get() : Character::Instance();
    if (!runner || coinSpacing <= 0.0f) return 0;
    const float height = superSneakers ? runner->jumpHeightSuperShoes : runner->jumpHeightNormal;
    const float length = runner->JumpLength(speed, height);
    if (!(length > 0.0f)) return 0;
    const float coins = length * std::max(endRatio - beginRatio, 0.0f) / coinSpacing;
    if (!std::isfinite(coins)) return 0;
    return static_cast<std::size_t>(std::ceil(coins)) + 1;
}

void CoinJumpCurve::ReserveArc() {
    const std::size_t arc = CoinsAt(TopSpeed());
    coins_.reserve(arc);
    // The coins already laid are among the children: only the rest of the arc needs room.
    if (arc > coins_.size()) transform()->ReserveChildren(arc - coins_.size());
}

void CoinJumpCurve::OnDestroy() {
    std::erase(Listeners().arcs, this);
}

float CoinJumpCurve::JumpHeight() const {
    const Character* runner = character_.get();
    if (!runner) return 0.0f;
    return superSneakers ? runner->jumpHeightSuperShoes : runner->jumpHeightNormal;
}

glm::vec3 CoinJumpCurve::ArcPoint(float r, float speed) const {
    const Character* runner = character_.get();
    const float height = JumpHeight();
    const float length = runner ? runner->JumpLength(speed, height) : 0.0f;
    return transform()->position() + transform()->forward() * (length * (r - curveOffset)) +
           transform()->up() * (4.0f * r * (1.0f - r) * height);
}

void CoinJumpCurve::OnTrackObjectActivate() {
    if (activation_ == 1)
        engine::Log::Error("CoinJumpCurve has been activate twice. " + MyUtils::GetLongName(transform()),
                           this);
    ++activation_;
    Game* game = game_.get();
    CoinPool* pool = SharedPool().get();
    const Character* runner = character_.get();
    if (!game || !pool || !runner) return;
    const float speed = game->CurrentLevelSpeed();
    const float length = runner->JumpLength(speed, JumpHeight());
    if (length > 0.0f && coinSpacing > 0.0f) {
        // The arc's room made at once, not grown coin by coin; none to make when it is no longer than the
        // one reserved for the top speed.
        const std::size_t arc = CoinsAt(speed);
        if (arc > coins_.capacity()) coins_.reserve(arc);
        if (arc > 0) transform()->ReserveChildren(arc);
        for (float d = length * beginRatio; d < length * endRatio; d += coinSpacing)
            if (TrackObject* coin = CoinPlacement::Place(*pool, transform(), ArcPoint(d / length, speed)))
                coins_.emplace_back(coin);
    } else if (coinSpacing <= 0.0f) {
        engine::Log::Error("CoinJumpCurve coinSpacing must be above 0; no coins laid", this);
    }
}

void CoinJumpCurve::Respread(float speed) {
    const std::size_t count = coins_.size();
    if (count == 0) return;
    for (std::size_t i = 0; i < count; ++i) {
        // A single coin keeps to the start of its stretch of the arc.
        const float r = count == 1 ? beginRatio : static_cast<float>(i) / static_cast<float>(count - 1);
        if (TrackObject* coin = coins_[i].get()) coin->transform()->SetPosition(ArcPoint(r, speed));
    }
}

void CoinJumpCurve::OnTrackObjectDeactivate() {
    for (const engine::Ref<TrackObject>& coin : coins_)
        if (TrackObject* hook = coin.get()) hook->Deactivate();
    activation_ = std::max(activation_ - 1, 0);
    if (CoinPool* pool = SharedPool().get()) pool->Put(coins_);
    coins_.clear();
}
