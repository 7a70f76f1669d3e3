// The run controller's wake, start and frame step, its properties and the power-up entry points.
#include "game/run/game.h"

#include <cmath>

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "game/audio/audio_clip_info_fields.h"
#include "game/audio/sound_manager.h"
#include "game/common/cached_instance.h"
#include "game/race/race_manager.h"
#include "game/race/record.h"
#include "game/run/base_game_manager.h"
#include "game/run/endless_manager.h"
#include "game/run/flypack.h"
#include "game/run/game_stats.h"
#include "game/run/running.h"
#include "game/run/save_me_manager.h"
#include "game/run/speed.h"
#include "game/run/spring_jump.h"
#include "game/runner/character.h"
#include "game/runner/character_camera.h"
#include "game/runner/character_rendering.h"
#include "game/runner/following_guard.h"
#include "game/services/ads_controller.h"
#include "game/track/track.h"
#include "game/ui/free_view_box.h"
#include "game/ui/top_menu_animations.h"

// The run is driven from here: waking gathers the scene's neighbours, starting restarts the track
// and begins the intro, and each frame steps the speed, the current phase, the modifiers and the
// power-up clocks in that order. The speed accessors give fallback values when the runner is
// missing. The power-up entry points fill in the flight or spring-jump state first and then make
// it current, because that state reads its settings as it begins. Mode checks compare the current
// state with the references cached at wake.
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

// A missing neighbour leaves its reference empty and waking carries on, so later methods have to
// test again. The order matters in places: the top menu is searched for under the track, and the
// camera transform is taken from the camera found just before.
void Game::Awake() {
    character.Reset(Character::Instance());
    if (neighbours_.Need(character.get(), "Character", this)) character->Initialize();

    characterRendering.Reset(CharacterRendering::Instance());
    if (neighbours_.Need(characterRendering.get(), "CharacterRendering", this))
        characterAnimation = characterRendering->characterAnimation;

    // Looked up quietly: a scene without a track gets one line from the steps that need it.
    track.Reset(CachedInstance<Track>());
    if (neighbours_.Need(track.get(), "Track", this)) {
        topMenu.Reset(track->gameObject()->GetComponentInChildren<TopMenuAnimations>(true));
        if (neighbours_.Need(topMenu.get(), "TopMenuAnimations", this)) topMenu->SetEnabled(false);
    }

    characterCamera.Reset(CharacterCamera::Instance());
    if (neighbours_.Need(characterCamera.get(), "CharacterCamera", this))
        characterCameraTransform.Reset(characterCamera->transform());
    // These three are stored without a check; the power-up entry points test the flight and
    // spring-jump states when they need them.
    running.Reset(Running::Instance());
    flypack_.Reset(Flypack::Instance());
    springJump_.Reset(SpringJump::Instance());

    enemies.Reset(FollowingGuard::Instance());
    if (neighbours_.Need(enemies.get(), "FollowingGuard", this)) {
        enemies->Initialize();
        enemies->OnCatchPlayer.Add(this, &Game::OnCatchPlayer);
    }

    // The attachment collection is this controller's own member, fresh with it.
    if (character) {
        character->OnStumble.Add(this, &Game::OnStumble);
        character->OnCriticalHit.Add(this, &Game::OnCriticalHit);
    }

    stats = &GameStats::Instance();
    // Both managers are cached here so that SetGameManager only has to choose between them.
    endlessManager_.Reset(EndlessManager::Instance());
    raceManager_.Reset(RaceManager::Instance());
    // Set before the box is toggled, so whatever its enable handling runs finds the flag up and
    // the lookups above done.
    awakeDone = true;

    // Off and on again, so the box's enable handling runs anew.
    if (box) {
        box->gameObject()->SetActive(false);
        box->gameObject()->SetActive(true);
    }
}

void Game::Start() {
    if (neighbours_.Need(track.get(), "Track", this)) track->Restart();
    currentThread = GameIntro();
    // Stepping once here runs the opening part of the intro now instead of at the first Update.
    currentThread.MoveNext();
}

void Game::Update() {
    const float deltaTime = engine::Time::deltaTime();
    // The speed is updated ahead of the phase, so the phase moves the runner with this frame's
    // value.
    if (character && character->speed) character->speed->OnUpdate();
    // An open in-run purchase and the tutorial track hold the run clock.
    if (SaveMeManager::IS_PURCHASE_RUNNING_INGAME || (track && track->IsRunningOnTutorialTrack()))
        startTime += deltaTime;
    // A phase replaced inside its own step is freed by the routine once that step has returned, so the
    // replacement is what stays current here.
    currentThread.MoveNext();
    // The state is tested after the phase step, since that step may have changed it. The power-up
    // clocks below run even when there is no state.
    if (characterState_) Attachment().Update();
    GameStats::Instance().UpdatePowerupTimes(deltaTime);
}

engine::Camera* Game::RigCamera() const {
    if (!neighbours_.Need(characterCamera.get(), "CharacterCamera", this)) return nullptr;
    return neighbours_.Need(characterCamera->GetComponent<engine::Camera>(), "Camera of the camera rig",
                            this);
}

RaceManager* Game::GetRaceManager() const {
    return raceManager_.get();
}

float Game::CurrentSpeed() const {
    return character && character->speed ? character->speed->currentSpeed : 0.0f;
}

// Without a runner or its speed profile the value is dropped silently, and CurrentSpeed goes on
// answering 0.
void Game::SetCurrentSpeed(float value) {
    if (character && character->speed) character->speed->currentSpeed = value;
}

float Game::CurrentLevelSpeed() const {
    return character && character->speed ? character->speed->currentLevelSpeed : 0.0f;
}

// The result is a multiple of the profile's minimum, with no upper limit: 165 against a minimum of
// 110 gives 1.5. The fallback of 1 leaves distances scaled by it unchanged. A flight sets the
// current speed, so this rises with it, and the take-off reads it beforehand.
float Game::NormalizedGameSpeed() const {
    if (!character || !character->speed) return 1.0f;
    const float minimum = character->speed->speed().min;
    // A profile without a positive minimum has no scale to measure against.
    return minimum > 0.0f ? CurrentSpeed() / minimum : 1.0f;
}

bool Game::IsInFlypackMode() const {
    // The first test keeps two empty references from comparing equal, which would report a flight
    // when there is neither a state nor a flight object. The spring-jump check below needs it for
    // the same reason.
    return characterState_ && characterState_.get() == flypack_.get();
}

bool Game::IsInSpringJumpMode() const {
    return characterState_ && characterState_.get() == springJump_.get();
}

// The flag and the manager change together, so the two agree on the mode; the manager is left
// empty if none was found at wake.
void Game::SetGameManager(bool isInEndless) {
    isInEndless_ = isInEndless;
    if (isInEndless)
        gameManager.Reset(endlessManager_.get());
    else
        gameManager.Reset(raceManager_.get());
}

void Game::LayTrackChunks() {
    if (!neighbours_.Need(track.get(), "Track", this) ||
        !neighbours_.Need(character.get(), "Character", this))
        return;
    // The z comes from the runner's placed position, so a movement step has to place the runner
    // before it calls this, as the flight steps do. UpdateMeters depends on the same order.
    const float characterZ = character->position().z;
    if (IsInEndlessGame()) {
        // Endless play needs only the position. A race also needs the race index from the record,
        // and without a record nothing is laid on this call.
        track->LayTrackPieces(characterZ);
    } else if (Record* record = neighbours_.Need(Record::Instance(), "Record", this)) {
        track->LayRacePieces(record->CurrentRaceIndex(), characterZ);
    }
}

void Game::UpdateMeters() {
    if (!neighbours_.Need(character.get(), "Character", this)) return;
    // The default rounding mode takes a half to its even neighbour.
    GameStats::Instance().meters = std::nearbyint(character->position().z / distancePerMeter);
}

float Game::GetDuration() const {
    // Update holds this clock by moving startTime along with the time: 30 less 10 is 20, and after
    // a held frame of 0.02 it is 30.02 less 10.02, still 20.
    return engine::Time::time() - startTime;
}

void Game::OnCriticalHit(BasePlayer::CriticalHitType hitType) {
    if (!characterState_) return;
    // Stored before the state handles the hit, so the handler can already read it. A hit that
    // arrives with no state is ignored and leaves the old value.
    type = hitType;
    characterState_->HandleCriticalHit(hitType);
}

void Game::PlayStartClip() {
    SoundManager* sound = Sound();
    if (!sound) return;
    sound->SetLoopState(LoopType::start);
    sound->BackgroundSoundChange(false);
}

// rewardId counts only when the name is empty. Without an ads controller the callback is never
// called, so a caller must not depend on hearing back.
void Game::showRewardAd(int rewardId, std::function<void(bool)> successCallBack,
                        const std::string& videname) {
    ADSController* ads = neighbours_.Need(ADSController::Instance(), "ADSController", this);
    if (!ads) return;
    // A named video is the head start's.
    if (!videname.empty())
        ads->ShowRewardBasedVideo(7, videname, std::move(successCallBack), nullptr);
    else
        ads->ShowRewardBasedVideo(rewardId, std::string(), std::move(successCallBack), nullptr);
}

void Game::Megaheadstart() {
    if (isDead || !neighbours_.Need(flypack_.get(), "Flypack", this)) return;
    // Both fields must be set before the state change, because the take-off reads them to choose
    // speed, duration and coins. A dead runner gets neither the flight nor the event.
    flypack_->headStart = true;
    flypack_->powerType = PropType::headstart;
    ChangeState(flypack_.get());
    OnTurboHeadstartInput.Invoke();
}

void Game::StartFlypack() {
    if (!neighbours_.Need(flypack_.get(), "Flypack", this)) return;
    // The same flight object serves head starts, so both fields are written back; otherwise the
    // values of an earlier head start would carry over.
    flypack_->headStart = false;
    flypack_->powerType = PropType::flypack;
    ChangeState(flypack_.get());
}

void Game::PickupFlypack() {
    if (Game* game = Instance()) game->StartFlypack();
    // The pickup is counted even if no flight could begin.
    GameStats& runStats = GameStats::Instance();
    runStats.SetFlypackPickups(runStats.flypackPickups() + 1);
}

void Game::PickupPogostick(bool willShowPickup) {
    // The jumps are refilled, not added: with a level of 3 and 1 jump left, the result is 3.
    // StartSpringJump leaves the count alone, so a jump started directly does not refill it.
    springJumpsLeft = springLevel;
    StartSpringJump(willShowPickup);
    GameStats& runStats = GameStats::Instance();
    runStats.SetPowerJumperPickups(runStats.powerJumperPickups() + 1);
}

void Game::StartSpringJump(bool willShowPickup) {
    if (!neighbours_.Need(springJump_.get(), "SpringJump", this)) return;
    springJump_->powerType = PropType::springJump;
    springJump_->willShowPickup = willShowPickup;
    ChangeState(springJump_.get());
}

void Game::ActivateJetpack() {
    // A flight under way is not restarted. Unlike StartFlypack, this keeps the headStart and
    // powerType that were set last.
    if (!IsInFlypackMode() && neighbours_.Need(flypack_.get(), "Flypack", this)) ChangeState(flypack_.get());
}

CharacterModel* Game::RunnerModel() const {
    if (!character) return nullptr;
    return neighbours_.Need(character->characterModel.get(), "CharacterModel", this);
}

SoundManager* Game::Sound() const {
    return neighbours_.Need(SoundManager::Instance(), "SoundManager", this);
}
