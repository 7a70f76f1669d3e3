// The player's stumbles, hits and falls.
#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "engine/core/transform.h"
#include "engine/physics/character_controller.h"
#include "game/common/cached_instance.h"
#include "game/common/my_tween.h"
#include "game/run/game.h"
#include "game/run/running.h"
#include "game/runner/character.h"
#include "game/runner/character_camera.h"
#include "game/runner/character_rendering.h"
#include "game/track/track.h"

namespace {
constexpr float kStumbleMixFade = 0.05f;
constexpr float kSideStumbleFade = 0.2f;
constexpr float kSideRunQueueFade = 0.02f;
constexpr float kHitFade = 0.07f;
constexpr float kStumbleRunQueueFade = 0.5f;
constexpr float kTrainSlideSeconds = 0.5f;
// How far above the runner the running camera sits when there is no on-foot state to ask.
constexpr float kDefaultCameraHeight = 33.0f;
}  // namespace

// Cases are tried in order: bushes and the two named obstacles, then side stumbles, then the
// direction of the hit. A run clip is queued only on a first stumble; on a second one the stumble
// or hit clip is the last one asked for.
void CharacterRendering::OnStumble(BasePlayer::StumbleType stumbleType,
                                   BasePlayer::StumbleHorizontalHit horizontalHit,
                                   BasePlayer::StumbleVerticalHit verticalHit,
                                   const std::string& colliderName) {
    using Type = BasePlayer::StumbleType;
    using Horizontal = BasePlayer::StumbleHorizontalHit;
    using Vertical = BasePlayer::StumbleVerticalHit;
    // The runner raises the event before it marks itself stumbling: true only for the fatal second one.
    const Character* runner = character.get();
    const bool stillStumbling = runner && runner->IsStumbling();

    // The collider's name outranks the type and direction: a side hit on "powerbox" still plays a
    // mixed stumble.
    if (stumbleType == Type::Bush || colliderName == "lightSignal" || colliderName == "powerbox") {
        CrossFadeClip(animations.StumbleMix(), kStumbleMixFade);
        if (!stillStumbling) CrossFadeClipQueued(animations.Run(), kStumbleRunQueueFade);
        return;
    }

    if (stumbleType == Type::Side) {
        // In flight no side clip is played, but the run may still be queued below.
        if (!InFlightMode()) {
            if (horizontalHit == Horizontal::RightCorner || horizontalHit == Horizontal::Right)
                CrossFadeClip(animations.StumbleRightSide(), kSideStumbleFade);
            else if (horizontalHit == Horizontal::Left || horizontalHit == Horizontal::LeftCorner)
                CrossFadeClip(animations.StumbleLeftSide(), kSideStumbleFade);
        }
        // While jumping, no run is queued behind the stumble.
        const bool jumping = player && player->IsJumping();
        if (!jumping && !stillStumbling) CrossFadeClipQueued(animations.Run(), kSideRunQueueFade);
        return;
    }

    switch (horizontalHit) {
        case Horizontal::Left:
            PlayClip(animations.StumbleLeftSide());
            break;
        case Horizontal::LeftCorner:
            PlayClip(animations.StumbleLeftCorner());
            break;
        case Horizontal::RightCorner:
            PlayClip(animations.StumbleRightCorner());
            break;
        case Horizontal::Right:
            PlayClip(animations.StumbleRightSide());
            break;
        // A low hit is a trip that leads back to the run. A higher one plays a hit clip with no
        // run after it, or nothing at all under an active helmet. Either way this case returns, so
        // the queueing after the switch does not apply to it.
        case Horizontal::Center:
            if (verticalHit == Vertical::Lower) {
                CrossFadeClip(animations.Stumble(), kStumbleMixFade);
                if (!stillStumbling) CrossFadeClipQueued(animations.Run(), kStumbleRunQueueFade);
            } else if (!HelmetActive()) {
                CrossFadeClip(verticalHit == Vertical::Upper ? animations.HitUpper() : animations.HitMid(),
                              kHitFade);
            }
            return;
    }
    if (!stillStumbling) PlayClipQueued(animations.Run());
}

// On the tutorial track or with an active helmet there is neither clip nor slide. A missing Track
// counts as not being on the tutorial.
void CharacterRendering::OnHitByTrain() {
    const Track* track = CachedInstance<Track>();
    if ((track && track->IsRunningOnTutorialTrack()) || HelmetActive()) return;
    PlayClip(animations.HitMoving());
    StartHitByTrainSlide();
}

// Slides the body to the camera's x and to the camera's height less its usual offset, leaving z
// alone. With the camera at (4, 40, -20), an offset of 33 and the runner at z 100, the target is
// (4, 7, 100).
void CharacterRendering::StartHitByTrainSlide() {
    const BasePlayer* runner = player.get();
    const CharacterCamera* camera = characterCamera.get();
    if (!runner || !camera) return;
    // The controller's transform is the one moved when there is a controller; the runner's own is
    // the fallback.
    engine::Transform* body =
        runner->characterController ? runner->characterController->transform() : runner->transform();
    const glm::vec3 from = body->position();
    const glm::vec3 cameraAt = camera->transform()->position();
    // Toward the camera's side, at about the runner's height, keeping the distance along the track.
    const Running* running = game ? game->GetRunning() : nullptr;
    const float cameraHeight = running ? running->cameraOffset.y : kDefaultCameraHeight;
    const glm::vec3 to{cameraAt.x, cameraAt.y - cameraHeight, from.z};
    // The routine holds a Ref and tests it at each step, so a body destroyed in mid-slide is
    // skipped. Both end points are fixed at the start, so later camera moves do not bend the path.
    // OnRevive and the head start cut the slide short by stopping all routines.
    engine::Ref<engine::Transform> moved(body);
    StartCoroutine(myTween::To(kTrainSlideSeconds, [moved, from, to](float t) {
        if (engine::Transform* target = moved.get()) target->SetPosition(glm::mix(from, to, t));
    }));
}

// Plays whatever the helmet or track, unlike OnHitByTrain, and queues no run after it.
void CharacterRendering::OnFallIntoWater() {
    PlayClip(animations.FallIntoWater());
}
