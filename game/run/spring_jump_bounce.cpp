// The spring-shoe bounce routine: the runner along the curve, the camera, the coin rows and the box.
#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/character_controller.h"
#include "engine/util/mathf.h"
#include "engine/util/random.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/running.h"
#include "game/run/spring_jump.h"
#include "game/runner/character.h"
#include "game/runner/character_camera.h"
#include "game/runner/character_model.h"
#include "game/track/coin_line_manager.h"
#include "game/track/pickup.h"
#include "game/track/spring_jump_coins_manager.h"
#include "game/track/track.h"

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
// The box's lanes, across the world.
constexpr float kBoxLaneX[] = {-20.0f, 0.0f, 20.0f};

// The factor is clamped because glm::mix extrapolates outside 0 to 1, and the curves or a last
// step past the end can give such values.
glm::vec3 Mix(const glm::vec3& from, const glm::vec3& to, float t) {
    return glm::mix(from, to, engine::Mathf::Clamp01(t));
}

// Eases in and out with zero slope at both ends: 0.25 gives about 0.16, 0.5 gives 0.5, and values
// outside the range stay at 0 or 1.
float SmoothStep01(float t) {
    const float x = engine::Mathf::Clamp01(t);
    return x * x * (3.0f - 2.0f * x);
}

}  // namespace

// Runs one bounce from take-off to landing. Each pass handles the controls first, because a swipe
// may end the bounce, and only then moves the runner. The runner reference is tested again after
// every frame's wait.
engine::Routine SpringJump::Begin() {
    CacheNeighbours();
    // Enter and BounceStep dereference the runner unchecked, so the routine must leave here
    // without one; control goes back to Running.
    if (!character_) {
        engine::Log::Error("SpringJump has no runner; the bounce ends at once", this);
        if (Game* game = game_.get()) game->ChangeState(game->GetRunning());
        co_return;
    }
    Enter();
    while (character_ && character_->z < endPosition_.z) {
        if (Game* game = game_.get()) game->HandleControls();
        // A swipe down has landed the runner already; Running places it from now on.
        if (!isActive) co_return;
        BounceStep();
        co_await engine::NextFrame();
    }
    EndSpring();
}

// Requires a runner. The start and end points have to be set before the coin rows and the box are
// placed, since the box stands at the end point.
void SpringJump::Enter() {
    Character& character = *character_;
    Game* game = game_.get();

    isActive = true;
    // A bounce cut short by a flight may have passed its hangtime; each bounce has its own.
    reachedHangtime = false;
    if (CoinLineManager* lines = coinLines_.get()) lines->ToggleLines(true);
    if (CharacterModel* model = character.characterModel.get()) model->HideBlobShadow();
    if (game) game->ResetEnemy();

    character.inAirJump = false;
    character.IsGrounded.SetValue(false);
    GameStats& stats = GameStats::Instance();
    stats.SetPickedUpPowerups(stats.pickedUpPowerups() + 1);

    if (game) game->Attachment().PauseInFlypackMode();
    if (character.IsStumbling()) character.StopStumble();
    // The runner is placed directly on the curve during the bounce, so collision detection stays
    // off until EndSpring turns it on again.
    if (engine::CharacterController* controller = characterController_.get())
        controller->detectCollisions = false;
    NotifyOnStart();

    startPosition_ = character.position();
    // Only the z of this point is used: by Begin's loop, the clean-up and the box. From z 1000
    // with a distance of 800 the bounce ends at 1800.
    endPosition_ = startPosition_ + kForward * jumpDistance;
    // A clean-up still waiting for an earlier bounce would clear this one's coins and box at its point.
    StopCoroutine(cleanUp_);
    cleanUp_ = StartCoroutine(RemovePickups(endPosition_.z));
    // Taken once and kept for the whole bounce, so later changes of the run speed do not alter it.
    // At 160 units per second, 800 units take 5 seconds.
    speed_ = game ? game->CurrentSpeed() : 0.0f;

    const CharacterCamera* camera = characterCamera_.get();
    const glm::vec3 cameraPosition = camera ? camera->position : glm::vec3(0.0f);
    const glm::vec3 cameraTarget = camera ? camera->target : glm::vec3(0.0f);
    const glm::vec3 cameraTransform = camera ? camera->transform()->position() : glm::vec3(0.0f);
    cameraPositionStart_ = cameraPosition;
    // Stored as position minus target, so subtracting it from a later camera position gives the
    // viewing direction held at take-off.
    cameraTargetOffset_ = cameraPosition - cameraTarget;
    startCameraOffset_ = cameraTransform - startPosition_;
    // Starts the sideways follower at the camera's present x, which avoids a jump on the first
    // frame. PlaceCamera dereferences it, so it must exist before the first step.
    cameraX_.emplace(cameraTransform.x, smoothCameraXDuration);

    PlaceCoinRows();
    ShowBox();
}

void SpringJump::PlaceCoinRows() {
    SpringJumpCoinsManager* coins = coinsManager.get();
    if (!coins || rows <= 0) return;
    const float spacing = jumpDistance / static_cast<float>(rows);
    const float runnerZ = character_->z;
    for (int i = std::max(startRowPosition + 1, 0); i < endRowPosition; ++i) {
        const float slot = static_cast<float>(i);
        coins->placeRow(runnerZ + slot * spacing,
                        jumpCurve.Evaluate(slot / static_cast<float>(rows)) * jumpHeight);
    }
}

void SpringJump::ShowBox() {
    // The lane is drawn whether or not a box shows, as the draws of a bounce always run.
    const int lane = random_->Range(0, 3);
    engine::GameObject* box = box_.get();
    // With no weight at all there is nothing to draw from.
    if (!box || !willShowPickup || weightedList_.empty()) return;
    box->transform()->SetPosition(
        glm::vec3(kBoxLaneX[lane], jumpCurve.Evaluate(1.0f) * jumpHeight, endPosition_.z));
    box->SetActive(true);
    // A draw can land on an empty place. The picked pointer is then null, matches no child, and
    // the loop below hides them all, leaving an empty box.
    const IPickup* picked =
        weightedList_[static_cast<std::size_t>(random_->Range(0, static_cast<int>(weightedList_.size())))]
            .get();
    for (const engine::Ref<IPickup>& pickup : list_) {
        IPickup* child = pickup.get();
        if (!child) continue;
        if (child == picked)
            child->Activate();
        else
            child->Deactivate();
    }
}

void SpringJump::BounceStep() {
    Character& character = *character_;
    character.z += speed_ * engine::Time::deltaTime();

    // Measured by distance, not time: from 1000, a z of 1200 is 0.25 of an 800-unit bounce. The
    // last step can go slightly above 1, and a bounce of no length counts as finished.
    const float progress = jumpDistance > 0.0f ? (character.z - startPosition_.z) / jumpDistance : 1.0f;
    const Track* track = Track::Instance();
    // The track supplies the point under the runner and the curve adds height to it, so the bounce
    // follows the track's shape. Without a track the base is flat at height 0.
    glm::vec3 pivot =
        (track ? track->GetPosition(character.x, character.z) : glm::vec3(character.x, 0.0f, character.z)) +
        kUp * (jumpCurve.Evaluate(progress) * jumpHeight);
    if (progress <= fadeInPosition) {
        // From the take-off height into the curve; a fade of no length is already blended.
        const float blend = fadeInPosition > 0.0f ? progress / fadeInPosition : 1.0f;
        // Without this blend the runner would snap to the curve when taking off above or below it.
        // With a fade of 0.1, progress 0.05 gives a blend of 0.5: from height 10 towards 30, the
        // runner is at 20.
        pivot.y = engine::Mathf::Lerp(startPosition_.y, pivot.y, blend);
    }
    if (progress > hangtimePosition && !reachedHangtime) {
        NotifyHangtime();
        reachedHangtime = true;
    }
    character.transform()->SetPosition(pivot);
    PlaceCamera(pivot, progress);

    if (Game* game = game_.get()) {
        game->UpdateMeters();
        game->LayTrackChunks();
    }
}

void SpringJump::PlaceCamera(const glm::vec3& pivot, float progress) {
    SmoothDampFloat& cameraX = *cameraX_;
    // The follower moves before it gets this frame's target, so it works with the one set the
    // frame before. The target is three quarters of the runner's x: a runner at 20 draws the
    // camera towards 15.
    cameraX.Update();
    cameraX.SetTarget(pivot.x * 0.75f);
    const float x = cameraX.Value();

    // Height has its own designer curve, while the offset eases with plain progress, so the camera
    // can rise at a different pace from the one at which it settles behind the runner.
    const float heightBlend = cameraCurve.Evaluate(progress);
    const glm::vec3 offset = Mix(startCameraOffset_, cameraOffset, SmoothStep01(progress));
    const glm::vec3 end = glm::vec3(x, pivot.y, character_->z) + offset;
    const glm::vec3 position(x, engine::Mathf::Lerp(cameraPositionStart_.y, end.y, heightBlend), end.z);
    // At a follow value of 0 the camera keeps its take-off viewing direction; at 1 it aims at a
    // point cameraAimOffset above the runner.
    glm::vec3 target = Mix(position - cameraTargetOffset_, pivot + kUp * cameraAimOffset,
                           cameraAimFollowCurve.Evaluate(progress));
    // Sharing the camera's x keeps the view straight down the track, without turning sideways
    // during lane changes.
    target.x = x;

    if (CharacterCamera* camera = characterCamera_.get()) {
        camera->position = position;
        camera->target = target;
    }
}
