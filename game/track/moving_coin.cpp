/*
 * Moves a child transform ahead of the component's fixed spot by the runner's distance to that
 * spot times speed, so both arrive together. Awake parks the child and listens to the TrackObject,
 * whose activation lists and enables the coin and whose deactivation undoes that. Update places
 * the child from the runner's position until ActivateAutoPilot switches it to moving by time.
 */
#include "game/track/moving_coin.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/fields.h"
#include "game/run/game.h"
#include "game/runner/character.h"

ENGINE_FIELDS(MovingCoin, speed);

namespace {

std::vector<engine::Ref<MovingCoin>>& ActiveCoins() {
    static std::vector<engine::Ref<MovingCoin>> coins;
    static const int resetHook = engine::Singletons::Register([] { coins.clear(); });
    (void)resetHook;
    return coins;
}

// The runner's collider body, taken by the first moving coin that wakes.
engine::Ref<engine::Transform>& RunnerBody() {
    static engine::Ref<engine::Transform> body;
    static const int resetHook = engine::Singletons::Register([] { body.Reset(); });
    (void)resetHook;
    return body;
}

float RunnerZ() {
    const engine::Transform* body = RunnerBody().get();
    return body ? body->position().z : 0.0f;
}

}  // namespace

const std::vector<engine::Ref<MovingCoin>>& MovingCoin::activecoins() {
    return ActiveCoins();
}

void MovingCoin::ReserveActive(std::size_t coins) {
    ActiveCoins().reserve(coins);
}

void MovingCoin::Awake() {
    game_.Reset(Game::Instance());
    // Without a Game the coin never subscribes to its TrackObject, and Update returns early.
    if (game_.get()) {
        if (!RunnerBody().get()) {
            if (const Character* runner = Character::Instance())
                RunnerBody().Reset(runner->characterController.get()
                                       ? runner->characterController->transform()
                                       : runner->transform());
        }
        if (transform()->childCount() == 0) {
            engine::Log::Error("No coin child", this);
        } else {
            coin_.Reset(transform()->GetChild(0));
            // Parks the child 200 units below its spot until the first activation places it.
            coin_->SetLocalPosition({0.0f, -200.0f, 0.0f});
        }
        // Update is needed only while the coin is laid, so it stays off until activation.
        SetEnabled(false);
        if (TrackObject* hook = GetComponent<TrackObject>()) {
            hook->OnActivate.Add(this, &MovingCoin::OnTrackObjectActivate);
            hook->OnDeactivate.Add(this, &MovingCoin::OnTrackObjectDeactivate);
        } else {
            engine::Log::Error("MovingCoin needs a TrackObject on its object", this);
        }
    }
    originePos_ = transform()->localPosition();
}

float MovingCoin::AheadOfRunner() const {
    return transform()->position().z - RunnerZ();
}

void MovingCoin::OnTrackObjectActivate() {
    ActiveCoins().emplace_back(this);
    SetEnabled(true);
    autoPilot_ = false;
    // The spot is restored first because AheadOfRunner, used below, reads this transform's
    // position.
    transform()->SetLocalPosition(originePos_);
    if (engine::Transform* moving = coin_.get())
        moving->SetLocalPosition({0.0f, 0.0f, AheadOfRunner() * speed});
}

void MovingCoin::OnTrackObjectDeactivate() {
    // Removes every entry equal to this coin, so a repeated activation leaves none behind.
    std::erase(ActiveCoins(), engine::Ref<MovingCoin>(this));
    SetEnabled(false);
}

void MovingCoin::Update() {
    const Game* game = game_.get();
    engine::Transform* moving = coin_.get();
    if (!game || !moving) return;
    if (autoPilot_) {
        // Once the runner stops, the distance to the spot no longer shrinks and the coin would
        // stand still. This step keeps its pace: 0.02 s at run speed 100 and speed 1 moves it 2
        // units.
        const float step = engine::Time::deltaTime() * game->CurrentSpeed() * speed;
        moving->SetPosition(moving->position() - glm::vec3(0.0f, 0.0f, 1.0f) * step);
    } else {
        // At speed 1, a spot 100 ahead of the runner puts the child 100 further on; at 40 ahead it
        // is 40 further on, and at 0 it is on the spot.
        moving->SetPosition(transform()->TransformPoint({0.0f, 0.0f, AheadOfRunner() * speed}));
    }
}

void MovingCoin::ActivateAutoPilot() {
    for (const engine::Ref<MovingCoin>& entry : ActiveCoins())
        if (MovingCoin* moving = entry.get(); moving && moving->AheadOfRunner() < autoPilotActivationDistance)
            moving->autoPilot_ = true;
}
