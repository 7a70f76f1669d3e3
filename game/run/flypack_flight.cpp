// The flight routine: take-off, the fly-ahead blend, the cruise and the landing.
#include <algorithm>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/render/particle_system.h"
#include "game/audio/sound_manager.h"
#include "game/common/smooth_damp.h"
#include "game/progression/player_info.h"
#include "game/run/flypack.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/running.h"
#include "game/run/spring_jump.h"
#include "game/runner/character.h"
#include "game/runner/character_camera.h"
#include "game/startup/init_assets.h"
#include "game/track/coin_line_manager.h"
#include "game/track/in_air_coins_manager.h"
#include "game/track/track.h"
#include "game/ui/slidein_powerup_helper.h"

namespace {

// A flight runs as one coroutine. The take-off fixes its speed, length and timings once, a blend
// loop lifts the runner and swings the camera, a cruise loop holds both at flight height, and the
// landing hands back to the running state. A local Flight value carries the starting camera pose
// and the sideways follower between steps, while speed, distances and the clock start are members.
// Both loops move the runner by speed times frame time but end by the clock. Collisions go off at
// take-off, so an ending has to switch them on again, either Land or EndAbandonedFlight.
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
// The camera's sideways follower trails the runner's lane by this share.
constexpr float kCameraXShare = 0.9f;
// Both marks are shares of the cruise alone, not of the whole flight: a cruise of 10 seconds
// passes them at 8 and 9 seconds.
constexpr float kHideButtonsAt = 0.8f;
constexpr float kDeactivateAt = 0.9f;

// The slope is zero at both ends, so the climb starts and settles without a jolt; 0.25 gives
// 0.15625 and 0.5 gives 0.5.
float SmoothStep01(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The clamp matters for weights read from the designer's curve, which may leave the 0 to 1 range;
// the result then stops at an endpoint.
glm::vec3 Lerp01(const glm::vec3& from, const glm::vec3& to, float t) {
    return glm::mix(from, to, std::clamp(t, 0.0f, 1.0f));
}

}  // namespace

// The pose at take-off stays fixed, so each blend depends on the ratio alone and gathers no error
// from frame to frame. Only cameraX changes, and it runs on into the cruise so that the sideways
// follow does not jump at the handover.
struct Flypack::Flight {
    glm::vec3 startCameraOffset{0.0f};
    float startCameraAimOffset = 0.0f;
    float startY = 0.0f;
    glm::vec3 cameraPositionStart{0.0f};
    glm::vec3 cameraTargetStart{0.0f};
    SmoothDampFloat cameraX{0.0f, 0.05f};
};

engine::Routine Flypack::Begin() {
    CacheNeighbours();
    // Looked up here, not at wake: the track may wake after the flight.
    if (!track_) track_.Reset(Track::Instance());
    // The steps below dereference these three without a test. The camera is not among them,
    // because each use of it checks for null and a flight can run without one.
    if (!character_ || !game_ || !track_) {
        engine::Log::Error("Flypack has no runner, run controller or track; the flight ends at once", this);
        if (Game* game = game_.get()) game->ChangeState(game->GetRunning());
        co_return;
    }
    if (flyAhead.length() == 0 && !missingCurveLogged_) {
        engine::Log::Warning("Flypack has no flyAhead curve; the take-off camera blends linearly", this);
        missingCurveLogged_ = true;
    }

    Flight flight;
    TakeOff(flight);
    for (;;) {
        const float ratio =
            flyAheadDuration > 0.0f ? (engine::Time::time() - startTime) / flyAheadDuration : 1.0f;
        // Tested before the step, so the blend never receives 1. The last bit of the climb is made
        // by the first cruise step, which places the runner exactly at flight height.
        if (ratio >= 1.0f) break;
        FlyAheadStep(flight, ratio);
        co_await engine::NextFrame();
    }

    // Only the capsule collider returns here; the controller's collision detection stays off until
    // the flight ends.
    if (Character* character = character_.get()) {
        if (engine::CapsuleCollider* collider = character->characterCollider.get())
            collider->SetEnabled(true);
    }
    // The engine's emitters run on until stopped; the burst belongs to the take-off.
    if (engine::ParticleSystem* burst = ceilingBrickExpolsion.get()) burst->Stop();
    // The clock restarts because extendedFlyDuration leaves the take-off out.
    startTime = engine::Time::time();

    for (;;) {
        // A cruise the track left no room for lands at once (a negative length would never reach 1).
        const float ratio =
            extendedFlyDuration > 0.0f ? (engine::Time::time() - startTime) / extendedFlyDuration : 1.0f;
        if (ratio >= 1.0f) {
            Land();
            co_return;
        }
        CruiseStep(flight, ratio);
        co_await engine::NextFrame();
    }
}

// Call this once per take-off, after the power-up is registered, since a head start also raises an
// event, sets its speed and widens the view here. A head start pays for the take-off out of its
// duration: 6 seconds with a take-off of 1.5 at speed 200 gives a distance of 900 and returns 4.5.
// An ordinary flight returns the full time left, and its take-off comes on top.
float Flypack::PlannedFlyingTime() {
    if (!headStart) return Powerup ? Powerup->timeLeft : 0.0f;
    PlayerInfo& profile = PlayerInfo::Instance();
    const float duration = profile.GetPowerupDuration(powerType);
    OnActivateTurboHeadstart.Invoke();
    headStartSpeed = profile.GetPowerupSpeed(powerType);
    headStartDistance = (duration - flyAheadDuration) * headStartSpeed;
    SetFOV();
    return headStartSpeed > 0.0f ? headStartDistance / headStartSpeed : 0.0f;
}

void Flypack::TakeOff(Flight& flight) {
    Game& game = *game_;
    Character& character = *character_;
    GameStats& stats = GameStats::Instance();

    isActive = true;
    character.IsGrounded.SetValue(false);
    if (powerType != PropType::headstart) stats.SetPickedUpPowerups(stats.pickedUpPowerups() + 1);
    if (SoundManager* sound = SoundManager::Instance()) sound->StopMotoState();
    character.ResetOneway();
    // Registration must precede PlannedFlyingTime, which reads timeLeft from this handle for an
    // ordinary flight.
    Powerup = stats.RegisterPowerup(powerType);
    game.Attachment().PauseInFlypackMode();
    if (character.IsStumbling()) character.StopStumble();
    if (SpringJump* spring = SpringJump::Instance(); spring && spring->isActive) spring->Stop();
    OnStart.Invoke(headStart);
    if (CoinLineManager* lines = CoinLineManager::Instance()) lines->ClearTopLevelLines();

    const Running* running = game.GetRunning();
    const glm::vec3 runner = character.position();
    const engine::Transform* cameraTransform = characterCamera_ ? characterCamera_->transform() : nullptr;
    const glm::vec3 cameraPlace = cameraTransform ? cameraTransform->position() : runner;
    flight.startCameraOffset = cameraPlace - runner;
    flight.startCameraAimOffset = running ? running->cameraAimOffset : cameraAimOffset;
    flight.startY = runner.y;

    SetCollisions(false);
    if (engine::CapsuleCollider* collider = character.characterCollider.get()) collider->SetEnabled(false);
    // Starting the follower at the camera's present x avoids a sideways jump on the first frame.
    flight.cameraX = SmoothDampFloat(cameraPlace.x, smoothCameraXDuration);

    // This call fills headStartSpeed, which the next line reads.
    const float flyingTime = PlannedFlyingTime();
    flypackSpeed = headStart ? headStartSpeed : game.CurrentLevelSpeed() * speedup;
    flyAheadDistance = flypackSpeed * flyAheadDuration;
    const float plannedLength = flypackSpeed * flyingTime + flyAheadDistance;

    // Read before the speed changes below, so it is the running speed's.
    const float normalizedSpeed = game.NormalizedGameSpeed();
    const float laidAhead = track_->LayJetpackPieces(character.z, plannedLength);
    // The length the track returns replaces the plan from here on. If it returns 1900 at a
    // normalised speed of 1.5, the default stop distance takes off 75 and the flight is 1825 long.
    flypackDistance = laidAhead - stopBeforeLandingChunkDistance * normalizedSpeed;

    if (flypackSpeed <= 0.0f) engine::Log::Error("Flypack flies at no speed; it lands after take-off", this);
    const float totalTime = flypackSpeed > 0.0f ? flypackDistance / flypackSpeed : 0.0f;
    // This may be zero or negative when the track leaves too little length, or when the speed is
    // zero; Begin then lands right after the take-off.
    extendedFlyDuration = totalTime - flyAheadDuration;
    const float coinRunLength = extendedFlyDuration * flypackSpeed;

    // The trail ends where the flight does. With a length of 1825, a take-off of 300 and a gap of
    // 200, it starts 500 ahead and runs for 1325. A cruise no longer than the gap gets no coins.
    const float trailLength = coinRunLength - coinOffset;
    if (!headStart && trailLength > 0.0f) {
        if (InAirCoinsManager* coins = coinsManager.get())
            coins->Spawn(character.z + flyAheadDistance + coinOffset, trailLength, flyHeight);
    }

    startTime = engine::Time::time();
    landingTime_ = startTime + totalTime;
    landingZ_ = character.z + flypackDistance;
    game.SetCurrentSpeed(flypackSpeed);

    if (CharacterCamera* camera = characterCamera_.get()) {
        flight.cameraPositionStart = camera->position;
        flight.cameraTargetStart = camera->target;
    }
    OnFlyAheadStart.Invoke();
    ceilingBurst_ = false;
}

// Two blends are nested here: s eases the height and the camera's offset from the runner, then w
// moves the camera from its fixed world pose at take-off towards that moving end pose.
void Flypack::FlyAheadStep(Flight& flight, float ratio) {
    Game& game = *game_;
    Character& character = *character_;
    game.HandleControls();
    character.z += flypackSpeed * engine::Time::deltaTime();
    character.CalcOnTrackPiece();

    const float s = SmoothStep01(ratio);
    // From a start at 0 to a flight height of 95, half the time gives 47.5.
    const float height = flight.startY + (flyHeight - flight.startY) * s;
    const glm::vec3 pivot = track_->GetPosition(character.x, character.z) + kUp * height;
    character.transform()->SetPosition(pivot);

    const glm::vec3 offset = Lerp01(flight.startCameraOffset, cameraOffset, s);
    const float aim = flight.startCameraAimOffset +
                      (cameraAimOffset - flight.startCameraAimOffset) * std::clamp(s, 0.0f, 1.0f);
    flight.cameraX.Update();
    flight.cameraX.SetTarget(kCameraXShare * character.x);
    const float followX = flight.cameraX.Value();
    const glm::vec3 endPosition = glm::vec3(followX, pivot.y, character.z) + offset;
    const glm::vec3 endTarget = glm::vec3(followX, pivot.y, pivot.z) + kUp * aim;

    const float w = flyAhead.length() > 0 ? flyAhead.Evaluate(ratio) : ratio;
    glm::vec3 position = Lerp01(flight.cameraPositionStart, endPosition, w);
    glm::vec3 target = Lerp01(flight.cameraTargetStart, endTarget, w);
    // Sideways, the follower alone decides; blending x as well would pull the camera back towards
    // the lane of the take-off.
    position.x = followX;
    target.x = followX;
    if (CharacterCamera* camera = characterCamera_.get()) {
        camera->position = position;
        camera->target = target;
    }
    OnFlyAheadUpdate.Invoke(ratio);
    // This comes after the runner has been moved, because the burst is placed at the runner's
    // position.
    BurstCeilingIfUnder(pivot.y);
    game.UpdateMeters();
    game.LayTrackChunks();
}

// Works once per flight, as TakeOff clears the flag. The flag is set even without a particle
// system, so leaving the covered lane and resetting the sky are not repeated each frame.
void Flypack::BurstCeilingIfUnder(float pivotHeight) {
    Character& character = *character_;
    if (ceilingBurst_ || pivotHeight <= hitCeilingZPosition || !character.IsInsideCavelane()) return;
    if (engine::ParticleSystem* burst = ceilingBrickExpolsion.get()) {
        burst->transform()->SetPosition(character.position());
        burst->gameObject()->SetActive(true);
        burst->Play();
    }
    ceilingBurst_ = true;
    character.ForceLeaveCavelane();
    if (InitAssets* look = InitAssets::Instance()) look->ApplySkyColors(1.0f);
}

void Flypack::CruiseStep(Flight& flight, float ratio) {
    Game& game = *game_;
    Character& character = *character_;
    // Raised on every frame between the two marks, so listeners must accept repeats. Landing does
    // not clear the flag, so later flights raise neither event until it is cleared elsewhere.
    if (ratio > kHideButtonsAt && !deactivateTurboHeadstart) OnHidTurboHeadstartButtons.Invoke();
    if (ratio > kDeactivateAt && !deactivateTurboHeadstart) {
        deactivateTurboHeadstart = true;
        OnDeactivateTurboHeadstart.Invoke();
    }
    activateTurboHeadstart = false;

    game.HandleControls();
    character.z += flypackSpeed * engine::Time::deltaTime();
    character.CalcOnTrackPiece();
    const glm::vec3 runner = track_->GetPosition(character.x, character.z) + kUp * flyHeight;
    character.transform()->SetPosition(runner);

    flight.cameraX.Update();
    flight.cameraX.SetTarget(kCameraXShare * character.x);
    const float followX = flight.cameraX.Value();
    if (CharacterCamera* camera = characterCamera_.get()) {
        glm::vec3 position = runner + cameraOffset;
        position.x = followX;
        camera->position = position;
        camera->target = glm::vec3(followX, runner.y, runner.z) + kUp * cameraAimOffset;
    }
    game.UpdateMeters();
    game.LayTrackChunks();
}

// The active flag drops before OnStop, so listeners already see the flight as over, though
// collisions are still off at that moment. The modifiers paused at take-off resume last, after the
// change to Running.
void Flypack::Land() {
    Game& game = *game_;
    Character& character = *character_;
    if (SlideinPowerupHelper* slideins = SlideinPowerupHelper::Instance()) slideins->HidePowerups();
    if (SoundManager* sound = SoundManager::Instance()) sound->SetMotoState(false, false);
    isActive = false;
    activateTurboHeadstart = false;
    OnStop.Invoke();
    if (CharacterCamera* camera = characterCamera_.get()) camera->ResetShake();
    SetCollisions(true);
    character.verticalSpeed = character.CalculateJumpVerticalSpeed(0.0f);
    RevertFOV();
    if (InAirCoinsManager* coins = coinsManager.get()) coins->ReleaseCoins();
    game.ChangeState(game.GetRunning());
    game.Attachment().ResumeAll();
}

// After a normal landing the flag is already down and this does nothing. The capsule collider and
// the burst are handled too, since the run may be left during the take-off, before Begin has dealt
// with them. It changes no state, and unlike Land it restores collisions before raising OnStop.
void Flypack::EndAbandonedFlight() {
    if (!isActive) return;
    isActive = false;
    activateTurboHeadstart = false;
    SetCollisions(true);
    if (Character* character = character_.get()) {
        if (engine::CapsuleCollider* collider = character->characterCollider.get())
            collider->SetEnabled(true);
    }
    if (engine::ParticleSystem* burst = ceilingBrickExpolsion.get()) burst->Stop();
    OnStop.Invoke();
}

void Flypack::SetCollisions(bool on) {
    Character* character = character_.get();
    engine::CharacterController* controller = character ? character->characterController.get() : nullptr;
    // The scene's controller stands in when the runner is gone or has none, so collisions can
    // still be restored while a scene is being left.
    if (!controller) controller = Game::Charactercontroller();
    if (controller) controller->detectCollisions = on;
}
