/*
 * Plays the sound and shows the flash for collected pickups. A coin first goes through
 * ClimbLadder, which picks a pitch from its height and the two counters and stores it in
 * CoinPickup; Play then sends the clip to the SoundManager and Flash starts a coroutine that
 * scales and fades the effect. The pitch stays in CoinPickup between calls, so ClimbLadder must
 * run before Play. The flight counter returns to zero when a flight stops or a coin is taken at 80
 * or lower.
 */
#include "game/track/pickup_particles.h"

#include <cmath>

#include "engine/anim/anim_fields.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/util/random.h"
#include "game/audio/audio_clip_info_fields.h"
#include "game/audio/sound_manager.h"
#include "game/common/my_tween.h"
#include "game/run/flypack.h"
#include "game/track/pickup.h"

ENGINE_FIELDS(PickupParticles::EffectDetails, target, duration, scaleCurve);
ENGINE_FIELDS(PickupParticles, CoinEFX, CoinPickup, PowerUpPickup, compressCurve, coinEffect, powerupEffect);

namespace {

// Heights of the walking surfaces a coin may lie on, each with its tolerance.
bool OnWalkingSurface(float y) {
    // Everything under 0.1 counts as ground, with no lower limit, while the raised surfaces accept
    // a narrow band: 10.02 matches, 10.2 does not.
    return y < 0.1f || (y > 8.795f && y < 8.805f) || (y > 9.95f && y < 10.05f) ||
           (y > 28.95f && y < 29.05f) || (y > 34.95f && y < 35.05f);
}

float PitchOfRung(int rung) {
    const int note =
        PickupParticles::slendro[static_cast<std::size_t>(rung) % PickupParticles::slendro.size()];
    // Twelve semitones double the pitch and the half takes one octave off: note 12 on rung 0 gives
    // 1.0, note 28 on rung 16 about 2.52.
    return std::pow(2.0f, static_cast<float>(note) / 12.0f) * 0.5f;
}

}  // namespace

void PickupParticles::OnEnable() {
    // A live reference means the stop handler is already added, so enabling again does not
    // subscribe twice. The subscription lasts until OnDestroy, not until the component is
    // disabled.
    if (flypack_.get()) return;
    flypack_.Reset(Flypack::Instance());
    if (Flypack* flight = flypack_.get()) flight->OnStop.Add(this, &PickupParticles::OnFlypackStop);
}

void PickupParticles::OnDestroy() {
    if (Flypack* flight = flypack_.get()) flight->OnStop.Remove(this, &PickupParticles::OnFlypackStop);
}

void PickupParticles::ClimbLadder(float y) {
    float pitch = 1.0f;
    if (y > 80.0f) {
        coinStairway_ = 0;
        // The count is read before it grows, so the first coin of a flight evaluates the curve at
        // 0 and the 25th at 24 / 48 = 0.5. A curve value of 1 doubles the pitch.
        pitch = std::pow(2.0f, compressCurve.Evaluate(static_cast<float>(flyCount_) / 48.0f));
        ++flyCount_;
    } else if (OnWalkingSurface(y)) {
        coinStairway_ = 0;
        flyCount_ = 0;
        pitch = PitchOfRung(0);
    } else {
        flyCount_ = 0;
        // Climbs before the pitch is read, so the first coin off a surface sounds rung 1, about
        // 1.06, and later ones stay on rung 16 once they reach it.
        if (coinStairway_ < static_cast<int>(slendro.size()) - 1) ++coinStairway_;
        pitch = PitchOfRung(coinStairway_);
    }
    CoinPickup.minPitch = pitch;
    CoinPickup.maxPitch = pitch;
}

void PickupParticles::PickedupCoin(IPickup& pickup) {
    ClimbLadder(pickup.transform()->position().y);
    Play(CoinPickup);
    Flash(coinEffect);
}

void PickupParticles::PickedupPowerUp() {
    Play(PowerUpPickup);
    Flash(powerupEffect);
}

void PickupParticles::PickedupEnergy() {
    Play(CoinPickup);
    Flash(coinEffect);
}

void PickupParticles::PickedupDefaultPowerUp() {
    Flash(powerupEffect);
}

void PickupParticles::Play(const AudioClipInfo& sound) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayAudioClip(sound);
}

void PickupParticles::Flash(EffectDetails& effect) {
    // FlashRoutine uses the target without a test at its start, so an effect with no target must
    // stop here.
    if (!effect.target.get()) return;
    StartCoroutine(FlashRoutine(effect));
}

engine::Routine PickupParticles::FlashRoutine(EffectDetails& effect) {
    // What the tween's steps touch lives in this frame, which outlives the tween; the step holds only a
    // reference to it, small enough for the callback to keep without a heap block of its own.
    struct Flashed {
        engine::Ref<engine::Transform> target;
        engine::Ref<engine::Renderer> renderer;
        engine::MaterialPtr material;
        const engine::AnimationCurve* scaleCurve;
    };
    Flashed flashed{effect.target, nullptr, nullptr, &effect.scaleCurve};
    flashed.target->Rotate(glm::vec3(0.0f, 0.0f, 1.0f), engine::Random::Range(0.0f, 360.0f),
                           engine::Space::Self);
    flashed.renderer.Reset(flashed.target->gameObject()->GetComponent<engine::Renderer>());
    if (engine::Renderer* r = flashed.renderer.get()) flashed.material = r->sharedMaterial();
    // Runs during the wait, when the target or renderer may have gone, hence the tests on every
    // step. The colour goes from white at 0 to black at 1 while the curve sets one scale for all
    // three axes.
    auto step = [&flashed](float t) {
        if (engine::Renderer* shown = flashed.renderer.get()) shown->SetEnabled(true);
        if (flashed.material)
            flashed.material->SetColor("_MainColor",
                                       engine::Color::Lerp(engine::Color::white, engine::Color::black, t));
        if (engine::Transform* body = flashed.target.get())
            body->SetLocalScale(glm::vec3(flashed.scaleCurve->Evaluate(t)));
    };
    // Held in the frame: a temporary inside the co_await expression would not outlive the wait.
    engine::Routine tween = myTween::To(effect.duration, step);
    co_await tween;
    // Fetched again after the wait, since the renderer may not have outlived it. Switching it off
    // hides the flash until the next tween's step shows it.
    if (engine::Renderer* shown = flashed.renderer.get()) shown->SetEnabled(false);
}
