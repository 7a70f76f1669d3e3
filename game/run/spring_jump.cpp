// The spring-shoe state's wake, its box of pickups, the swipes, the landing and the clean-up.
#include "game/run/spring_jump.h"

#include <algorithm>

#include "engine/anim/anim_fields.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/util/enum_table.h"
#include "engine/util/random.h"
#include "game/common/cached_instance.h"
#include "game/progression/upgrades.h"
#include "game/run/game.h"
#include "game/run/running.h"
#include "game/runner/character.h"
#include "game/runner/character_camera.h"
#include "game/track/coin_line_manager.h"
#include "game/track/pickup.h"
#include "game/track/spring_jump_coins_manager.h"

ENGINE_FIELDS(SpringJump::MovementCurve, curve);
ENGINE_FIELDS(SpringJump::pickupWeight, pickupName, type);
ENGINE_FIELDS(SpringJump, cameraOffset, cameraAimOffset, jumpHeight, jumpDistance, characterChangeTrackLength,
              powerType, jumpCurve, cameraCurve, cameraAimFollowCurve, smoothCameraXDuration, fadeInPosition,
              hangtimePosition, finalJumpSpeed, rows, startRowPosition, endRowPosition, mysteryBoxTemplate,
              weightList);

namespace {

// Where the box waits, out of sight, between bounces.
constexpr glm::vec3 kBoxParking{0.0f, -200.0f, 0.0f};
// The clean-up waits until the runner is this far past the end of the bounce.
constexpr float kCleanUpBeyondEnd = 100.0f;

// The weight of one entry: its power-up's spawnProbability, never below 0.
int EntryWeight(const SpringJump::pickupWeight& entry) {
    // A type without an upgrade row weighs 0. Clamping negatives matters because the sum of the
    // weights becomes a vector size, where a negative total would turn into a huge one.
    const Upgrade* row = Upgrades::Find(entry.type);
    return row ? std::max(row->spawnProbability, 0) : 0;
}

}  // namespace

SpringJump* SpringJump::Instance() {
    return CachedInstance<SpringJump>();
}

// A generator is set from construction on, so ShowBox can draw without checking for null;
// UseRandomSource takes a reference and so keeps this true.
SpringJump::SpringJump() : random_(&engine::Random::Shared()) {}
SpringJump::~SpringJump() = default;

void SpringJump::Awake() {
    CacheNeighbours();
    MakeBox();
}

void SpringJump::Start() {
    // Neighbours made after this state wakes are there by now.
    CacheNeighbours();
    // Two bounces' rows: the next bounce can start before the last one's coins are given back.
    if (SpringJumpCoinsManager* coins = coinsManager.get())
        coins->ReserveRows(2 * std::max(endRowPosition - std::max(startRowPosition + 1, 0), 0));
}

// Called from Awake, Start and each Begin. A reference already found is kept, so repeated calls
// only fill the gaps left by objects that were made later.
void SpringJump::CacheNeighbours() {
    if (!game_) game_.Reset(Game::Instance());
    if (!character_) character_.Reset(Character::Instance());
    // The collision controller comes from the runner, with the run controller's own as fallback,
    // so it can be looked up only once a runner is known.
    if (Character* character = character_.get(); character && !characterController_) {
        engine::CharacterController* controller = character->characterController.get();
        characterController_.Reset(controller ? controller : Game::Charactercontroller());
    }
    if (!characterCamera_) characterCamera_.Reset(CharacterCamera::Instance());
    if (!coinsManager) coinsManager.Reset(CachedInstance<SpringJumpCoinsManager>());
    if (!coinLines_) coinLines_.Reset(CoinLineManager::Instance());

    // The subscription lives as long as the controller.
    if (Game* game = game_.get(); game && subscribedGame_.get() != game) {
        // Remembering which run controller was subscribed to keeps the repeated calls from adding
        // the handler again, which would run it several times per menu staging.
        subscribedGame_.Reset(game);
        game->OnStageMenuSequence.Add(this, &SpringJump::HandleOnStageMenu);
    }
}

// Makes at most one box; bounces reuse it by moving it and switching it on and off. A missing
// template leaves box_ empty, and the bounce then runs without a pickup.
void SpringJump::MakeBox() {
    if (mysteryBoxTemplate.empty() || box_) return;
    const engine::Template* source = mysteryBoxTemplate.get();
    if (!source) {
        engine::Log::Warning("SpringJump cannot load its box \"" + mysteryBoxTemplate.path() +
                                 "\"; the bounces show no pickup",
                             this);
        return;
    }
    engine::GameObject* instance = engine::InstantiateTemplate(world(), *source, nullptr);
    if (!instance) return;
    instance->transform()->SetPosition(kBoxParking);
    box_.Reset(instance);
    list_.clear();
    for (IPickup* pickup : instance->GetComponentsInChildren<IPickup>(true)) list_.emplace_back(pickup);
    // Needs list_ complete, because entries are matched by name against the children collected
    // just above.
    BuildWeightedList();
    instance->SetActive(false);
}

// Repeats each pickup as often as its weight, so one uniform draw of an index is a weighted draw.
// With weights 3 and 1 the list has four places, and the first pickup comes up three times in
// four.
void SpringJump::BuildWeightedList() {
    int total = 0;
    for (const pickupWeight& entry : weightList) total += EntryWeight(entry);
    weightedList_.assign(static_cast<std::size_t>(total), engine::Ref<IPickup>());

    std::size_t next = 0;
    for (const pickupWeight& entry : weightList) {
        const int weight = EntryWeight(entry);
        if (weight == 0)
            engine::Log::Warning("SpringJump: box pickup \"" + entry.pickupName + "\" (" +
                                     std::string(engine::EnumName(entry.type)) +
                                     ") has no spawn weight; it never shows",
                                 this);
        // An entry fills its own weight's places and no more, however many children share its name, so
        // the list is never written past its end; places no child filled stay empty.
        const std::size_t end = next + static_cast<std::size_t>(weight);
        bool matched = false;
        // The first child with the entry's name fills all of its places. With weight 2 and two
        // children of the same name, the first takes both places and the second finds none left.
        for (const engine::Ref<IPickup>& child : list_) {
            if (!child || child->gameObject()->name() != entry.pickupName) continue;
            matched = true;
            for (int i = 0; i < weight && next < end; ++i) weightedList_[next++] = child;
        }
        if (!matched && weight > 0)
            engine::Log::Warning("SpringJump: the box has no child pickup named \"" + entry.pickupName +
                                     "\"; its draws show an empty box",
                                 this);
        // Moves on by the full weight even when no child matched. If an unmatched entry weighs 3
        // and the next one 2, places 0 to 2 stay empty and the next entry gets 3 and 4.
        next = end;
    }
}

void SpringJump::HandleSwipe(SwipeDir swipeDir) {
    Character* character = character_.get();
    if (!character) return;
    const Game* game = game_.get();
    // The time is derived from the speed so that a lane change covers the same forward distance at
    // any pace: 60 units at a speed of 120 take 0.5 seconds.
    const float duration = characterChangeTrackLength / (game ? game->CurrentSpeed() : 0.0f);
    switch (swipeDir) {
        // Lands first and rolls second, so the roll is asked for after the change to Running.
        // Begin then finds isActive false and returns without landing a second time.
        case SwipeDir::Down:
            EndSpring();
            character->Roll();
            break;
        case SwipeDir::Left:
            character->ChangeTrack(-1, duration);
            break;
        case SwipeDir::Right:
            character->ChangeTrack(1, duration);
            break;
        case SwipeDir::Up:
        case SwipeDir::None:
            break;
    }
}

// Reached from Begin when the runner passes the end point, and from a swipe down before that. It
// undoes what Enter set up: collisions come back on and the paused attachments resume.
void SpringJump::EndSpring() {
    isActive = false;
    Game* game = game_.get();
    // Only the last of the granted jumps switches the runner's look back.
    if (!game || game->springJumpsLeft == 0) NotifyOnStop();
    if (engine::CharacterController* controller = characterController_.get())
        controller->detectCollisions = true;
    // Raised before the state change, so that Running already finds it set when it takes over.
    if (Running* running = Running::Instance()) running->transitionFromPogostick = true;
    if (game) game->ChangeState(game->GetRunning());
    if (Character* character = character_.get())
        character->verticalSpeed = character->CalculateJumpVerticalSpeed(finalJumpSpeed);
    if (game) game->Attachment().ResumeAll();
    reachedHangtime = false;
}

// Unlike EndSpring, this leaves collisions, attachments and the current state as they are for
// whatever takes over, and it notifies listeners however many jumps are left. Begin sees the
// cleared flag on its next pass and ends.
void SpringJump::Stop() {
    isActive = false;
    NotifyOnStop();
}

// Polls once per frame. A bounce ending at z 1800 is cleaned up once the runner reaches 1900; if
// the runner is gone, the wait ends and the clean-up happens at once.
engine::Routine SpringJump::RemovePickups(float endPosition) {
    while (true) {
        const Character* character = character_.get();
        if (!character || character->z >= endPosition + kCleanUpBeyondEnd) break;
        co_await engine::NextFrame();
    }
    if (SpringJumpCoinsManager* coins = coinsManager.get()) coins->ReleaseCoins();
    if (engine::GameObject* box = box_.get()) box->SetActive(false);
    ResetPickup();
}

// Reverses the hiding done by ShowBox, which leaves at most the drawn child active, so that the
// next bounce starts from a full set.
void SpringJump::ResetPickup() {
    for (const engine::Ref<IPickup>& pickup : list_)
        if (IPickup* shown = pickup.get()) shown->Activate();
}

// Staging the menu hides the box immediately, without waiting for the runner to get past the
// clean-up point.
void SpringJump::HandleOnStageMenu() {
    if (engine::GameObject* box = box_.get()) box->SetActive(false);
}

void SpringJump::NotifyOnStart() {
    OnStart.Invoke();
}

// BounceStep guards this call with reachedHangtime, so listeners hear it at most once per bounce.
void SpringJump::NotifyHangtime() {
    OnHangtime.Invoke();
}

void SpringJump::NotifyOnStop() {
    OnStop.Invoke();
}
