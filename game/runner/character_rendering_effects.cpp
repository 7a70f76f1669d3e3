/*
 * Drives the scenery and ride particles around the player: snow, background stars, flight exhaust,
 * spring-jump particles and the dizzy stars. Awake picks the snow system and records starting
 * values, so it has to run before Initialize, which connects the game events, the camera and the
 * model's anchor points. Update then moves the snow and background stars along with the runner's
 * z. Ride particles appear at once but leave through a short tween, whose coroutine handle is kept
 * so that a new request can cancel it.
 */
#include "game/runner/character_rendering_effects.h"

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/scene/fields.h"
#include "game/common/my_tween.h"
#include "game/run/game.h"
#include "game/runner/character.h"
#include "game/runner/character_camera.h"
#include "game/runner/character_model.h"
#include "game/startup/device_info.h"
#include "game/track/particle_follow.h"

ENGINE_FIELDS(CharacterRenderingEffects, stumbleAnim, flypackParticles, flypackParticleCloudL,
              flypackParticleCloudR, springJumpParticles, springJumpParticleCloud, _showSnow, _snow, _snowLow,
              _showStars, _stars, _zOffset);

namespace {

constexpr float kParticlesOffSeconds = 0.15f;
constexpr const char* kDizzyClip = "xuanyun";
// How far the particles drift per unit of camera speed while they are turned off.
constexpr glm::vec3 kExhaustDrift{0.0f, -0.05f, 0.02f};
constexpr glm::vec3 kSpringDrift{0.0f, -0.01f, 0.02f};

// Switches the whole object that carries the component, not just the component. Null is accepted,
// so callers can pass an unset reference directly.
void SetObjectActive(engine::Component* component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

void SetObjectActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Shows the cloud where its follower puts it.
void Attach(ParticleFollow* cloud) {
    if (!cloud) return;
    cloud->gameObject()->SetActive(true);
    cloud->SetEnabled(true);
}

// Turns off the follower alone; the cloud's object stays visible and remains where it was last
// placed.
void Detach(ParticleFollow* cloud) {
    if (cloud) cloud->SetEnabled(false);
}

}  // namespace

// Low devices get _snowLow and high ones _snow. Any other level, or snow switched off, hides both
// systems.
void CharacterRenderingEffects::Awake() {
    const bool low = DeviceInfo::Instance().performanceLevel == DeviceInfo::PerformanceLevel::Low;
    const bool high = DeviceInfo::Instance().performanceLevel == DeviceInfo::PerformanceLevel::High;
    if (_showSnow && low) {
        SetObjectActive(_snow.get(), false);
        _currentSnow = _snowLow;
    } else if (_showSnow && high) {
        SetObjectActive(_snowLow.get(), false);
        _currentSnow = _snow;
    } else {
        SetObjectActive(_snow.get(), false);
        SetObjectActive(_snowLow.get(), false);
        // Still points at a system although both are hidden, so the code that reads _currentSnow
        // works the same way in this case.
        _currentSnow = _snowLow;
    }
    // Read before Update can set the rate to 0 in the covered section; read later, that 0 could be
    // taken for the normal rate and the snow would not return.
    if (const engine::ParticleSystem* snow = _currentSnow.get()) _originalEmissionRate = snow->emissionRate();

    if (engine::Transform* stars = _stars.get()) {
        stars->gameObject()->SetActive(_showStars);
        if (_showStars) _starsOriginalPosition = stars->position();
    }
}

// Looks up the game, the runner and the camera, so these must exist by now. Each is optional
// afterwards: the methods that use them test for null.
void CharacterRenderingEffects::Initialize(CharacterModel* model) {
    _game.Reset(Game::Instance());
    if (Game* game = neighbours_.Need(_game.get(), "Game", this)) {
        // Snow stops for the stage menu and starts with the intro run.
        game->OnStageMenuSequence.Add(this, &CharacterRenderingEffects::DeactivateSnow);
        game->OnIntroRun.Add(this, &CharacterRenderingEffects::ActivateSnow);
    }
    _character.Reset(Character::Instance());
    neighbours_.Need(_character.get(), "Character", this);
    characterCamera.Reset(CharacterCamera::Instance());
    neighbours_.Need(characterCamera.get(), "CharacterCamera", this);

    // Without a model the clouds keep the targets they have and the dizzy stars stay where they
    // are, but the snow is still set up below.
    if (neighbours_.Need(model, "CharacterModel", this)) {
        if (ParticleFollow* cloud = flypackParticleCloudL.get()) cloud->Target = model->flypackCloudPositionL;
        if (ParticleFollow* cloud = flypackParticleCloudR.get()) cloud->Target = model->flypackCloudPositionR;
        if (ParticleFollow* cloud = springJumpParticleCloud.get())
            cloud->Target = model->springjumpCloudPosition;
        SetupStumble(model->stumbleTrans.get());
    }
    SetupSnow();
}

// Hangs the dizzy stars on the model's anchor with a neutral local transform and hides them until
// SetStumbleActive(true).
void CharacterRenderingEffects::SetupStumble(engine::Transform* anchor) {
    engine::Animation* stars = stumbleAnim.get();
    if (!stars || !anchor) return;
    engine::Transform* placed = stars->transform();
    placed->SetParent(anchor, false);
    placed->SetLocalPosition(glm::vec3(0.0f));
    // glm's quaternion constructor takes w first, so this is the identity rotation.
    placed->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    placed->SetLocalScale(glm::vec3(1.0f));
    stars->gameObject()->SetActive(false);
}

void CharacterRenderingEffects::SetupSnow() {
    engine::ParticleSystem* snow = _currentSnow.get();
    if (!snow) return;
    _snowTransform.Reset(snow->transform());
    // The starting x and y are kept for good, while Update replaces z. It must be read before the
    // snow begins to follow the runner.
    _snowOriginalPosition = snow->transform()->position();
}

void CharacterRenderingEffects::Update() {
    const Character* runner = _character.get();
    if (!runner) return;
    const float runnerZ = runner->position().z;
    if (_snowActive) {
        // With the runner at z 120 and a _zOffset of 30 the snow sits at z 150; sideways and
        // vertical moves of the runner do not shift it.
        if (engine::Transform* placed = _snowTransform.get())
            placed->SetPosition({_snowOriginalPosition.x, _snowOriginalPosition.y, runnerZ + _zOffset});
        if (engine::ParticleSystem* snow = _currentSnow.get()) {
            // Nothing falls inside the covered section.
            const float wanted = runner->IsInsideCavelane() ? 0.0f : _originalEmissionRate;
            // The exact comparison is enough because `wanted` is either 0 or the stored rate, and
            // it avoids setting the rate again each frame.
            if (snow->emissionRate() != wanted) snow->SetEmissionRate(wanted);
        }
    }
    if (_showStars) {
        // The stars' starting z serves as their distance from the runner: a start of 200 with the
        // runner at 50 gives 250.
        if (engine::Transform* stars = _stars.get())
            stars->SetPosition(
                {_starsOriginalPosition.x, _starsOriginalPosition.y, runnerZ + _starsOriginalPosition.z});
    }
}

void CharacterRenderingEffects::ActivateSnow() {
    if (engine::ParticleSystem* snow = _currentSnow.get()) snow->Play();
    _snowActive = true;
}

void CharacterRenderingEffects::DeactivateSnow() {
    // Also ends the following and the rate changes in Update until ActivateSnow raises the flag
    // again.
    _snowActive = false;
    if (engine::ParticleSystem* snow = _currentSnow.get()) snow->Stop();
}

float CharacterRenderingEffects::CameraSpeed() const {
    const CharacterCamera* camera = characterCamera.get();
    // Without a camera the particles do not drift, but they are still turned off on time.
    return camera ? camera->speed : 0.0f;
}

void CharacterRenderingEffects::SetRightAndLeftParticlesActive(bool active) {
    // A pending turn-off would hide the exhaust again just after it came back.
    StopCoroutine(exhaustOff_);
    if (active) {
        SetObjectActive(flypackParticles.get(), true);
        Attach(flypackParticleCloudL.get());
        Attach(flypackParticleCloudR.get());
        return;
    }
    // The clouds stay where they are and fall behind the runner.
    Detach(flypackParticleCloudL.get());
    Detach(flypackParticleCloudR.get());
    // Until t reaches 1 each call pushes the exhaust a little further; the call at 1 does the
    // switching. At camera speed 40 and t 0.5 the step is (0, -1.0, 0.4).
    exhaustOff_ = StartCoroutine(myTween::To(kParticlesOffSeconds, [this](float t) {
        engine::GameObject* exhaust = flypackParticles.get();
        if (t < 1.0f) {
            if (exhaust) Drift(exhaust->transform(), kExhaustDrift * CameraSpeed() * t);
            return;
        }
        SetObjectActive(exhaust, false);
        // The clouds' objects stay active as long as this component is enabled; with their
        // followers off they no longer move with the runner.
        SetObjectActive(flypackParticleCloudL.get(), enabled());
        SetObjectActive(flypackParticleCloudR.get(), enabled());
    }));
}

void CharacterRenderingEffects::SetSpringJumpParticlesActive(bool active) {
    // Has its own handle, so a change to the spring particles does not cancel a pending exhaust
    // turn-off, and the reverse.
    StopCoroutine(springOff_);
    if (active) {
        SetObjectActive(springJumpParticles.get(), true);
        Attach(springJumpParticleCloud.get());
        return;
    }
    Detach(springJumpParticleCloud.get());
    springOff_ = StartCoroutine(myTween::To(kParticlesOffSeconds, [this](float t) {
        engine::GameObject* particles = springJumpParticles.get();
        if (t < 1.0f) {
            if (particles) Drift(particles->transform(), kSpringDrift * CameraSpeed() * t);
            return;
        }
        SetObjectActive(particles, enabled());
        SetObjectActive(springJumpParticleCloud.get(), enabled());
    }));
}

// Adds to the current position, so the steps of successive calls accumulate.
void CharacterRenderingEffects::Drift(engine::Transform* placed, const glm::vec3& by) {
    placed->SetPosition(placed->position() + by);
}

void CharacterRenderingEffects::SetStumbleActive(bool active) {
    engine::Animation* stars = stumbleAnim.get();
    if (!stars) return;
    if (active) {
        // The object is activated before the clip is started, and a clip already playing is left
        // to run on, so repeated calls do not restart it.
        if (!stars->gameObject()->activeSelf()) stars->gameObject()->SetActive(true);
        if (!stars->IsPlaying(kDizzyClip)) stars->Play(kDizzyClip);
        return;
    }
    stars->Stop();
    stars->gameObject()->SetActive(false);
}
