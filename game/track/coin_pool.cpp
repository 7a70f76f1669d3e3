#include "game/track/coin_pool.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/scene/template.h"
#include "game/track/pickup_rotate.h"
#include "game/track/track_object.h"

ENGINE_FIELDS(CoinPool, coinPrefab, numDeletedPerCleanup, cleanupIntervalInSeconds, spawnPoint, spawnSpacing);

CoinPool* CoinPool::Instance() {
    static engine::Ref<CoinPool> cached;
    static const int resetHook = engine::Singletons::Register([] { cached.Reset(); });
    (void)resetHook;
    if (CoinPool* pool = cached.get()) return pool;
    engine::World* world = engine::World::Current();
    cached.Reset(world ? world->FindObjectOfType<CoinPool>(true) : nullptr);
    return cached.get();
}

void CoinPool::Awake() {
    for (engine::Transform* child : transform()->children())
        if (child->gameObject()->GetComponent<TrackObject>()) coins_.emplace_back(child->gameObject());
    KeepRoomForEveryCoin(0);
    // Loaded now: the first coin the pool makes comes well into a run, and would read the file then.
    (void)coinPrefab.get();
}

void CoinPool::OnEnable() {
    StartCoroutine(Cleanup());
}

engine::Routine CoinPool::Cleanup() {
    while (enabled()) {
        const std::size_t count =
            std::min(coins_.size(), static_cast<std::size_t>(std::max(numDeletedPerCleanup, 0)));
        for (std::size_t i = 0; i < count; ++i) {
            engine::GameObject* coin = coins_.back().get();
            coins_.pop_back();
            if (!coin) continue;
            coin->SetActive(false);
            keptAside_.emplace_back(coin);
        }
        co_await engine::WaitForSeconds(cleanupIntervalInSeconds);
    }
}

engine::GameObject* CoinPool::MakeCoin() {
    const engine::Template* source = coinPrefab.get();
    if (!source) {
        engine::Log::Error("CoinPool has no coin template", this);
        return nullptr;
    }
    std::erase_if(keptAside_, [](const engine::Ref<engine::GameObject>& coin) { return !coin.get(); });
    engine::GameObject* made = nullptr;
    if (keptAside_.empty()) {
        made = engine::InstantiateTemplate(world(), *source, transform());
        KeepRoomForEveryCoin(1);
    } else {
        made = keptAside_.back().get();
        keptAside_.pop_back();
        if (made->transform()->parent() != transform()) made->transform()->SetParent(transform());
    }
    made->transform()->SetPosition(spawnPoint + spawnSpacing * static_cast<float>(coins_.size()));
    made->transform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return made;
}

std::size_t CoinPool::CoinsHeld() const {
    return coins_.size() + keptAside_.size() + static_cast<std::size_t>(std::max(numberOfActiveCoins_, 0));
}

void CoinPool::KeepRoomForEveryCoin(std::size_t made) {
    // Every coin may come back idle and every idle coin may be trimmed: room for all of them in both lists
    // is made while coins are made, not when the trim moves them.
    const std::size_t all = CoinsHeld() + made;
    if (all > coins_.capacity()) coins_.reserve(std::max(all, 2 * coins_.capacity()));
    if (all > keptAside_.capacity()) keptAside_.reserve(std::max(all, 2 * keptAside_.capacity()));
}

engine::GameObject* CoinPool::GetCoin() {
    // Coins destroyed elsewhere are not handed out.
    std::erase_if(coins_, [](const engine::Ref<engine::GameObject>& coin) { return !coin.get(); });
    if (coins_.empty()) {
        engine::GameObject* made = MakeCoin();
        if (!made) return nullptr;
        coins_.emplace_back(made);
    }
    engine::GameObject* coin = coins_.front().get();
    coins_.erase(coins_.begin());
    if (!coin->activeInHierarchy()) coin->SetActive(true);
    ++numberOfActiveCoins_;
    numberOfActiveCoinsHigh_ = std::max(numberOfActiveCoinsHigh_, numberOfActiveCoins_);
    return coin;
}

void CoinPool::KeepReady(int count) {
    const engine::Template* source = coinPrefab.get();
    if (!source) {
        engine::Log::Error("CoinPool has no coin template; no coins are made ahead", this);
        return;
    }
    std::erase_if(coins_, [](const engine::Ref<engine::GameObject>& coin) { return !coin.get(); });
    std::erase_if(keptAside_, [](const engine::Ref<engine::GameObject>& coin) { return !coin.get(); });
    const std::size_t wanted = static_cast<std::size_t>(std::max(count, 0));
    const std::size_t ready = std::max(coins_.size() + keptAside_.size(), wanted);
    // Every coin may come back idle, and every idle coin may be trimmed.
    const std::size_t held = ready + static_cast<std::size_t>(std::max(numberOfActiveCoins_, 0));
    coins_.reserve(held);
    keptAside_.reserve(held);
    while (coins_.size() + keptAside_.size() < wanted) {
        engine::GameObject* made = engine::InstantiateTemplate(world(), *source, transform());
        if (!made) return;
        made->SetActive(false);
        made->transform()->SetPosition(spawnPoint);
        keptAside_.emplace_back(made);
    }
}

void CoinPool::Put(engine::GameObject& coin) {
    engine::Transform* body = coin.transform();
    body->SetParent(transform());
    const glm::vec3 at = body->position();
    body->SetPosition({at.x, -1000.0f, at.z});
    // Parked where no camera looks, its turn would only cost its renderers a placing each frame; it takes
    // it up again, from the clock, when it is next laid.
    if (PickupRotate* spin = coin.GetComponent<PickupRotate>()) spin->SetEnabled(false);
    coins_.emplace_back(&coin);
    --numberOfActiveCoins_;
}

void CoinPool::Put(TrackObject& coin) {
    Put(*coin.gameObject());
}

void CoinPool::Put(const std::vector<engine::Ref<engine::GameObject>>& coins) {
    for (const engine::Ref<engine::GameObject>& coin : coins)
        if (engine::GameObject* object = coin.get()) Put(*object);
}

void CoinPool::Put(const std::vector<engine::Ref<TrackObject>>& coins) {
    for (const engine::Ref<TrackObject>& coin : coins)
        if (TrackObject* hook = coin.get()) Put(*hook);
}

void CoinPool::AddRotatingPickup(PickupRotate& pickup) {
    activeRotatePickups_.push_back(&pickup);
    // Update's list keeps pace, so that the frame's turns allocate nothing.
    if (spinning_.capacity() < activeRotatePickups_.capacity())
        spinning_.reserve(activeRotatePickups_.capacity());
}

void CoinPool::ReserveRotatingPickups(std::size_t others) {
    activeRotatePickups_.reserve(CoinsHeld() + others);
    spinning_.reserve(activeRotatePickups_.capacity());
}

void CoinPool::RemoveRotatingPickup(PickupRotate& pickup) {
    std::erase(activeRotatePickups_, &pickup);
}

void CoinPool::Update() {
    // Most spinners lie far ahead or behind, out of every camera's view: only those a drawn frame can show
    // are turned; with no camera drawing, whether one is seen is not known, and all turn. The spinners lie
    // all over the heap: which to turn is read for all of them first, where the fetches overlap.
    const engine::RenderSystem* drawing = engine::RenderSystem::Find();
    const bool seenKnown = drawing && drawing->lastStats().cameras > 0;
    spinning_.clear();
    for (PickupRotate* pickup : activeRotatePickups_)
        if (pickup->enabled() && (!seenKnown || pickup->TurnCanShow()))
            if (engine::Transform* model = pickup->target.get()) spinning_.push_back({pickup, model});
    const float time = engine::Time::time();
    for (const Spinning& spin : spinning_) spin.pickup->TurnTo(*spin.model, time);
}
