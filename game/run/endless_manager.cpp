/*
 * Stages the endless mode, above all the intro between the menu and the run. Intro first clears
 * what the previous run left behind, then starts the guard, the track and the camera pan. It then
 * steps a timer as long as the runner's intro clip while the view and the ride's animation speed
 * ease in. At the end it fixes the final values, clears the statistics again and hands control to
 * the running state. Most neighbours may be absent: their steps are skipped, and only a missing
 * game ends the intro early.
 */
#include "game/run/endless_manager.h"

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_state.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/util/mathf.h"
#include "game/audio/sound_manager.h"
#include "game/common/cached_instance.h"
#include "game/common/my_tween.h"
#include "game/progression/player_info.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/running.h"
#include "game/runner/character.h"
#include "game/runner/character_camera.h"
#include "game/runner/character_model.h"
#include "game/runner/following_guard.h"
#include "game/track/pickup_particles.h"
#include "game/track/spawn_upgrade_manager.h"
#include "game/track/track.h"
#include "game/ui/top_menu_animations.h"
#include "game/ui/ui_screen_controller.h"

ENGINE_FIELDS(EndlessManager);

EndlessManager* EndlessManager::Instance() {
    return CachedInstance<EndlessManager>();
}

engine::Routine EndlessManager::TopMenu() {
    if (SoundManager* sound = neighbours_.Need(SoundManager::Instance(), "SoundManager", this)) {
        sound->SetLoopState(LoopType::ingame);
        sound->BackgroundSoundChange(true);
    }
    co_await engine::NextFrame();
}

void EndlessManager::StartNewGame() {}

engine::Routine EndlessManager::Intro() {
    // A neighbour that woke after this manager is picked up here, before the references are used.
    FindMissingNeighbours();
    if (!neighbours_.Need(game.get(), "Game", this)) co_return;
    GameStats::Instance().Reset();
    game->Attachment().MarkAllStopped();
    // The marked attachments are stepped at once, so their end actions run now and not during the
    // new intro. Paused attachments are passed over by this step.
    game->Attachment().Update();
    SoundManager* sound = neighbours_.Need(SoundManager::Instance(), "SoundManager", this);
    if (sound) {
        sound->SetLoopState(LoopType::ingame);
        sound->BackgroundSoundChange(false);
    }
    FollowingGuard* chaser = neighbours_.Need(enemies.get(), "FollowingGuard", this);
    // The proximity sound is silenced before the guard is shown and its intro played below.
    if (chaser) chaser->MuteProximityLoop();
    game->isDead = false;
    game->ingameTouchDetection = true;

    CharacterModel* model =
        character ? neighbours_.Need(character->characterModel.get(), "CharacterModel", this) : nullptr;
    if (character && character->CharacterPickupParticleSystem &&
        character->CharacterPickupParticleSystem->CoinEFX)
        character->CharacterPickupParticleSystem->CoinEFX->transform()->SetLocalPosition(
            PickupParticles::coinEfxOffset);
    if (model && model->meshBlobShadow) model->meshBlobShadow->SetEnabled(true);

    if (chaser) {
        chaser->ShowEnemies(true);
        chaser->PlayIntro();
    }
    SpawnUpgradeManager::Instance().Restart();
    if (neighbours_.Need(track.get(), "Track", this)) {
        track->Restart();
        track->LayTrackPieces(0.0f);
    }

    // Stays null when the rig or its camera is missing; the field-of-view steps further down test
    // for that.
    engine::Camera* camera = nullptr;
    if (neighbours_.Need(characterCamera.get(), "CharacterCamera", this)) {
        camera = neighbours_.Need(characterCamera->GetComponent<engine::Camera>(), "Camera of the camera rig",
                                  this);
        if (engine::Animation* rig =
                neighbours_.Need(characterCamera->Animation(), "camera rig Animation", this)) {
            // The state's speed is set before the fade, so the pan plays forward at normal rate
            // whatever speed it had before.
            if (engine::AnimationState* pan = rig->GetState("startPan")) pan->SetSpeed(1.0f);
            rig->CrossFade("startPan", 0.2f);
        }
    }
    if (game->topMenu) game->topMenu->StopPlayIdleRummagesAnimation();
    game->OnIntroRun.Invoke();

    // The runner's intro clip sets how long the intro lasts.
    engine::Animation* runnerAnimation = model ? model->GetAnimation() : characterAnimation.get();
    // Stays 0 when there is no animation, no such clip or an empty one; all three are reported
    // below.
    float introLength = 0.0f;
    if (runnerAnimation) {
        if (auto clip = runnerAnimation->GetClip("introRun")) introLength = clip->length();
    }
    if (introLength <= 0.0f) neighbours_.ReportMissing("runner clip \"introRun\"", this);
    // The callback is empty because the tween serves purely as a clock, stepped by hand in the
    // loop below.
    engine::Routine timer = myTween::To(introLength, [](float) {});

    const float t0 = engine::Time::time();
    const float fovStart = camera ? camera->fieldOfView() : 0.0f;
    // The running view is divided by the aspect ratio: 30 at an aspect of 0.5 gives 60. Without a
    // running state the end equals the start, so the view stays as it is.
    const float fovEnd = camera && game->running ? game->running->cameraFOV / camera->aspect() : fovStart;
    // A copy, so the loop and the final call use the same ride even if the selection changes
    // during the intro.
    const std::string ride = PlayerInfo::Instance().currentMoto();
    while (timer.MoveNext()) {
        const float elapsed = engine::Time::time() - t0;
        // The blend factor reaches 1 after about 1.33 s.
        if (camera) camera->SetFieldOfView(engine::Mathf::Lerp(fovStart, fovEnd, elapsed * 0.75f));
        // The ride's factor stays 0 for the first second, is 0.375 at 1.5 s and reaches 1 at about
        // 2.33 s.
        if (model)
            model->ControllRotateAnimationSpeed(ride, engine::Mathf::Clamp01((elapsed - 1.0f) * 0.75f));
        co_await engine::NextFrame();
    }

    // The loop ends with the clip, which may be shorter than either blend, so the final speed and
    // view are set outright.
    if (model) model->ControllRotateAnimationSpeed(ride, 1.0f);
    if (sound) sound->SetMotoState(false, false);
    if (camera) camera->SetFieldOfView(fovEnd);
    // What was picked up during the intro does not count.
    GameStats::Instance().Reset();
    const bool onTutorial = track && track->IsRunningOnTutorialTrack();
    if (chaser) {
        chaser->SetEnabled(true);
        // Started on the guard, since this routine is about to be replaced and the catch-up has to
        // go on without it.
        if (onTutorial) chaser->StartCoroutine(chaser->ResetCatchUpCoroutine(chaser->resetCatchUpDuration));
    }
    // Both kinds of power-up offer stay closed on the tutorial track.
    game->isReadyForSlideinPowerups = !onTutorial;
    game->isReadyForVideoPowerups = !onTutorial;
    // Replaces the run intro, and with it this routine, as the controller's current routine.
    game->ChangeState(game->GetRunning());
    UIScreenController::isGetBtnPressed = false;
}
