// The run controller's wake, start and frame step, and its properties.
#include "game/run/game.h"

#include "engine/anim/animation.h"
#include "engine/core/transform.h"
#include "engine/physics/character_controller.h"
#include "game/audio/audio_clip_info_fields.h"
#include "game/common/cached_instance.h"
#include "game/race/race_manager.h"
#include "game/run/base_game_manager.h"
#include "game/run/endless_manager.h"
#include "game/run/flypack.h"
#include "game/run/game_stats.h"
#include "game/run/running.h"
#include "game/run/spring_jump.h"
#include "game/runner/character.h"
#include "game/runner/character_camera.h"
#include "game/runner/character_rendering.h"
#include "game/runner/following_guard.h"
#include "game/track/track.h"
#include "game/ui/free_view_box.h"
#include "game/ui/top_menu_animations.h"

ENGINE_FIELDS(Game, isDead, ingameTouchDetection, reviveWaitTime, distancePerMeter, swipe,
              backToCheckpointDelayTime, backToCheckpointZoomTime, springLevel, springJumpsLeft, DieSound,
              box, UnlockRaceNum, videoPowerupShowTime, videoPowerupSpeed, type);

Game* Game::Instance() {
    return CachedInstance<Game>();
}

engine::CharacterController* Game::Charactercontroller() {
    return CachedInstance<engine::CharacterController>();
}

Game::Game() = default;
Game::~Game() = default;

void Game::Awake() {
    // TODO(run): runner, rendering, track and menu animations, camera, states, chaser, attachments,
    // subscriptions, managers, box.
}

void Game::Start() {
    // TODO(run): Track.Restart, then GameIntro as the current routine, stepped once at once.
}

void Game::Update() {
    // TODO(run): Speed.OnUpdate, frozen clock, step the current routine, attachments, power-up timers.
}

RaceManager* Game::GetRaceManager() const {
    return raceManager_.get();
}

float Game::CurrentSpeed() const {
    // TODO(run): the runner's Speed.currentSpeed.
    return 0.0f;
}

void Game::SetCurrentSpeed(float /*value*/) {
    // TODO(run): sets the runner's Speed.currentSpeed.
}

float Game::CurrentLevelSpeed() const {
    // TODO(run): the runner's Speed.currentLevelSpeed.
    return 0.0f;
}

float Game::NormalizedGameSpeed() const {
    // TODO(run): CurrentSpeed over the current profile's min; 1 when that min is 0 or less.
    return 1.0f;
}

bool Game::IsInFlypackMode() const {
    // TODO(run): the current state is the flight.
    return false;
}

bool Game::IsInSpringJumpMode() const {
    // TODO(run): the current state is the bounce.
    return false;
}

void Game::SetGameManager(bool isInEndless) {
    // TODO(run): gameManager = the endless or the race manager.
    isInEndless_ = isInEndless;
}

void Game::LayTrackChunks() {
    // TODO(run): lay endless pieces, or the race's pieces by Record.CurrentRaceIndex.
}

void Game::UpdateMeters() {
    // TODO(run): GameStats.meters = runner z / distancePerMeter, rounded half to even.
}

float Game::GetDuration() const {
    // TODO(run): game time now minus startTime.
    return 0.0f;
}

void Game::OnCriticalHit(BasePlayer::CriticalHitType /*hitType*/) {
    // TODO(run): with a current state record the type and hand it to the state.
}

void Game::PlayStartClip() {
    // TODO(run): loop state start, the start jingle.
}

void Game::showRewardAd(int /*rewardId*/, std::function<void(bool)> /*successCallBack*/,
                        const std::string& /*videname*/) {
    // TODO(run): ADSController.ShowRewardBasedVideo with id 7 and the tag when named, else the id.
}

void Game::Megaheadstart() {
    // TODO(run): unless dead, a head-start flight, then OnTurboHeadstartInput.
}

void Game::StartFlypack() {
    // TODO(run): flypack not a head start, power type flypack, ChangeState(flypack).
}

void Game::PickupFlypack() {
    // TODO(run): StartFlypack, then flypackPickups + 1.
}

void Game::PickupPogostick(bool /*willShowPickup*/) {
    // TODO(run): springJumpsLeft = springLevel, StartSpringJump, powerJumperPickups + 1.
}

void Game::StartSpringJump(bool /*willShowPickup*/) {
    // TODO(run): power type springJump, willShowPickup, ChangeState(springJump).
}

void Game::ActivateJetpack() {
    // TODO(run): ChangeState(flypack) unless already flying.
}
