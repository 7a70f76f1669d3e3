// The run controller's phases: menu staging, the start of a run and the run intro.
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/util/clock.h"
#include "engine/util/mathf.h"
#include "game/audio/sound_manager.h"
#include "game/progression/player_info.h"
#include "game/race/race_manager.h"
#include "game/run/base_game_manager.h"
#include "game/run/endless_manager.h"
#include "game/run/flypack.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/running.h"
#include "game/run/save_me_manager.h"
#include "game/run/spring_jump.h"
#include "game/runner/character.h"
#include "game/runner/character_camera.h"
#include "game/runner/character_model.h"
#include "game/runner/character_rendering.h"
#include "game/runner/following_guard.h"
#include "game/startup/init_assets.h"
#include "game/track/in_air_coins_manager.h"
#include "game/track/spring_jump_coins_manager.h"
#include "game/track/track.h"
#include "game/ui/main_screen.h"
#include "game/ui/top_menu_animations.h"
#include "game/ui/ui_screen_controller.h"

namespace {
// The menu pose of the runner and its camera.
constexpr glm::vec3 kMenuRunnerPosition{0.0f, 0.68f, 0.0f};
constexpr glm::vec3 kMenuCameraLift{0.0f, 0.8f, 0.0f};
constexpr float kMenuCameraPitch = 21.50143f;
constexpr float kMenuFieldOfView = 43.0f;
}  // namespace

// Drops the runner state and makes the menu the current phase, whatever phase was running.
void Game::StartTopMenu() {
    ChangeState(nullptr, TopMenu());
}

// Shared end of a run and first entry to the menu: the death path comes here as well as
// StartTopMenu. It ends what a run may have left behind, stages the scene, then runs the game
// manager's own menu part as a nested routine.
engine::Routine Game::TopMenu() {
    // IsInGame falls before IsInTopMenu rises, and StartNewRun also clears the old flag first, so
    // watchers of this switch don't see both true.
    IsInGame.SetValue(false);
    IsInTopMenu.SetValue(true);
    if (SoundManager* sound = Sound()) {
        sound->StopMotoState();
        sound->SetLoopState(LoopType::ingame);
        sound->BackgroundSoundChange(true);
    }
    if (neighbours_.Need(running.get(), "Running", this)) running->transitionFromAutoRevive = false;
    if (neighbours_.Need(enemies.get(), "FollowingGuard", this)) enemies->MuteProximityLoop();
    if (neighbours_.Need(track.get(), "Track", this)) track->DeactivateTrackPieces();
    // Every attachment ends without the helmet's crash.
    Attachment().MarkAllStoppedSilently();
    // Stepped here so the stop marks take effect before the timers are cleared and the scene is
    // staged, not at some later frame.
    Attachment().Update();
    GameStats::Instance().ClearPowerups();
    if (flypack_ && flypack_->coinsManager) flypack_->coinsManager->ReleaseCoins();
    if (raceManager_) raceManager_->ClearOtherCharacter();
    if (characterRendering) characterRendering->ColseAllMotoEffects();
    if (springJump_ && springJump_->coinsManager) springJump_->coinsManager->ReleaseCoins();
    StageMenuSequence();
    if (characterCamera) {
        if (engine::Animation* rig =
                neighbours_.Need(characterCamera->Animation(), "camera rig Animation", this))
            rig->CrossFade("menuIdle", 0.1f);
    }

    // The nested routine is stepped by hand, once per frame, so OnMenuScreenShown waits until the
    // manager's part has finished.
    engine::Routine modePart;
    if (neighbours_.Need(gameManager.get(), "game manager", this)) modePart = gameManager->TopMenu();
    while (modePart.MoveNext()) co_await engine::NextFrame();
    OnMenuScreenShown.Invoke();
    co_await engine::NextFrame();
}

// Puts chaser, runner and camera in their menu places and clears power-up state. A missing
// neighbour skips only its own block, so the event and the stats reset below still happen.
void Game::StageMenuSequence() {
    if (neighbours_.Need(enemies.get(), "FollowingGuard", this)) {
        enemies->ShowEnemies(false);
        enemies->transform()->SetLocalPosition(glm::vec3(0.0f));
        if (!enemies->enemies.empty() && enemies->enemies.front())
            enemies->enemies.front()->SetLocalPosition(glm::vec3(0.0f));
        // Includes the catch-up routine that ResetEnemy starts on the chaser after a continue,
        // which could otherwise go on in the menu.
        enemies->StopAllCoroutines();
        enemies->SetEnabled(false);
    }

    if (neighbours_.Need(character.get(), "Character", this)) {
        // Old routines stop before Restart so they can't act on the restarted runner; the menu
        // position is set last, so it overrides whatever place Restart chose.
        character->StopAllCoroutines();
        character->Restart();
        if (CharacterModel* model = RunnerModel()) {
            if (model->meshBlobShadow) model->meshBlobShadow->SetEnabled(false);
            model->ControllRotateAnimation(PlayerInfo::Instance().currentMoto(), false);
            // Die and StumbleDeathSequence use this reference, so it has to follow the model the
            // runner has now.
            characterAnimation.Reset(model->GetAnimation());
        }
        character->transform()->SetPosition(kMenuRunnerPosition);
    }
    if (neighbours_.Need(topMenu.get(), "TopMenuAnimations", this)) topMenu->StartPlayIdleRummagesAnimation();

    // The camera component is disabled before the pose is written. With no camera offset the rig
    // ends at height 0.68 + 0.8 = 1.48.
    if (characterCamera) {
        characterCamera->SetEnabled(false);
        if (engine::Camera* camera = RigCamera()) camera->SetFieldOfView(kMenuFieldOfView / camera->aspect());
        glm::vec3 cameraOffset = running ? running->cameraOffset : glm::vec3(0.0f);
        characterCameraTransform->SetLocalPosition(kMenuRunnerPosition + cameraOffset + kMenuCameraLift);
        characterCameraTransform->SetLocalRotation(engine::Mathf::Euler(kMenuCameraPitch, 0.0f, 0.0f));
    }

    OnStageMenuSequence.Invoke();

    // Turbo head start requests left from the last run must not carry over into the next one.
    if (flypack_) {
        flypack_->activateTurboHeadstart = false;
        flypack_->deactivateTurboHeadstart = false;
    }
    GameStats& runStats = GameStats::Instance();
    runStats.ClearPowerups();
    // Die sets this flag and GameStats::Reset doesn't touch it; left on, UpdatePowerupTimes would
    // count nothing down in the next run.
    runStats.pausePowerups = false;
}

// The argument is ignored: the mode is whichever manager SetGameManager chose earlier.
// OnGameStarted is raised before Intro has run, so its listeners still find the previous run's
// startTime.
void Game::StartNewRun(bool /*duel*/) {
    if (neighbours_.Need(gameManager.get(), "game manager", this)) gameManager->StartNewGame();
    SaveMeManager::IS_PURCHASE_RUNNING_INGAME = false;
    IsInTopMenu.SetValue(false);
    IsInGame.SetValue(true);
    PlayStartClip();
    // First stepped in the next frame step.
    ChangeState(nullptr, Intro());
    OnGameStarted.Invoke();
}

engine::Routine Game::GameIntro() {
    if (UIScreenController::isInstanced()) UIScreenController::Instance()->ShowMainMenu();
    // The manager is chosen before the menu starts because TopMenu runs that manager's menu part.
    SetGameManager(true);
    StartTopMenu();
    co_await engine::NextFrame();
}

engine::Routine Game::Intro() {
    if (MainScreen* front = MainScreen::instance()) front->prePlayTime = engine::Clock::LocalNow();
    if (character) character->Restart();
    if (SoundManager* sound = Sound()) {
        sound->SetMotoState(false, true);
        sound->BackgroundSoundChange(false);
    }
    if (CharacterModel* model = RunnerModel())
        model->ControllRotateAnimation(PlayerInfo::Instance().currentMoto(), true);
    if (InitAssets* assets = neighbours_.Need(InitAssets::Instance(), "InitAssets", this))
        assets->ApplySkyColors(1.0f);
    // Zero point for GetDuration and for the survival time DieSequence reports: a start at 12.0
    // read at 75.8 gives 63 whole seconds.
    startTime = engine::Time::time();

    // The mode's intro ends by making Running current, which replaces this routine.
    engine::Routine modeIntro;
    if (neighbours_.Need(gameManager.get(), "game manager", this)) modeIntro = gameManager->Intro();
    while (modeIntro.MoveNext()) co_await engine::NextFrame();
}

// With null only the state is dropped and the current routine keeps running, which
// BackToCheckPointSequence relies on. Otherwise the state is stored before Begin is called, so it
// is already current when its routine is made.
void Game::ChangeState(CharacterState* state) {
    characterState_.Reset(state);
    if (state) currentThread = state->Begin();
}

// Replaces state and routine together. Phases with no runner state, such as menu, intro and death,
// pass null and bring their own routine.
void Game::ChangeState(CharacterState* state, engine::Routine thread) {
    characterState_.Reset(state);
    currentThread = std::move(thread);
}
