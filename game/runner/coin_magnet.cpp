/*
 * Runs the coin magnet power-up. ActiveRoutine hands over to the base class's TimedRoutine, and
 * the hooks overridden here do the work: StartActions shows the magnet and opens the trigger
 * volume, WhileRunning keeps the sparkles on the magnet, and EndActions undoes both. A coin that
 * enters the open volume reaches CoinTriggerHit, which filters it by height and starts Pull; the
 * pickup is reported when the coin arrives. These steps share the references filled by
 * CacheReferences, so StartActions calls it first.
 */
#include "game/runner/coin_magnet.h"

#include <glm/geometric.hpp>

#include "engine/anim/animation_player.h"
#include "engine/anim/animation_state.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "game/audio/audio_clip_info_fields.h"
#include "game/audio/sound_manager.h"
#include "game/common/cached_instance.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/runner/character.h"
#include "game/runner/character_model.h"
#include "game/runner/character_rendering.h"
#include "game/runner/magnet_pull.h"
#include "game/runner/runner_height_band.h"
#include "game/track/coin.h"
#include "game/track/glow.h"
#include "game/track/on_trigger_object.h"
#include "game/track/pickup_particles.h"

ENGINE_FIELDS(CoinMagnet, pullSpeed, powerDownSound, coinMagnetCollider);

namespace {
constexpr const char* kHoldMagnetClip = "hold_magnet";
constexpr int kHoldMagnetLayer = 3;
constexpr float kHoldMagnetWeight = 0.9f;
}  // namespace

CoinMagnet* CoinMagnet::Instance() {
    return CachedInstance<CoinMagnet>();
}

void CoinMagnet::Awake() {
    CacheReferences();
}

// handlerOn_ names the volume that was subscribed to, whatever coinMagnetCollider refers to by
// now. Without the removal the volume would keep a handler bound to a destroyed object.
void CoinMagnet::OnDestroy() {
    if (OnTriggerObject* volume = handlerOn_.get()) volume->OnEnter.Remove(this, &CoinMagnet::CoinTriggerHit);
}

// Fills empty references and leaves set ones alone, so it can run again at each start and a
// collider chosen by a designer is kept. The runner is looked up first because the collider, the
// fallback model and the sparkles come from it; the hold clip comes last because it needs the
// model's shoulder.
void CoinMagnet::CacheReferences() {
    if (!character_) character_.Reset(Character::Instance());
    Character* runner = character_.get();
    if (!characterController_) characterController_.Reset(Game::Charactercontroller());
    if (runner && !coinMagnetCollider) coinMagnetCollider = runner->coinMagnetCollider;
    // The model named by the rendering is preferred; the runner's own reference steps in when
    // there is no rendering or it has no model.
    if (!model_) {
        if (CharacterRendering* rendering = CharacterRendering::Instance())
            model_.Reset(rendering->CharacterModel());
        if (!model_ && runner) model_ = runner->characterModel;
    }
    if (!coinEFX_ && runner) {
        if (PickupParticles* particles = runner->CharacterPickupParticleSystem.get())
            if (engine::GameObject* flash = particles->CoinEFX.get()) coinEFX_.Reset(flash->transform());
    }
    SetUpHoldClip();
}

engine::IAnimationPlayer* CoinMagnet::ClipPlayer() const {
    const CharacterRendering* rendering = CharacterRendering::Instance();
    return rendering ? rendering->clipPlayer() : nullptr;
}

// Returns with the flag unset while the player or the clip is not there, so the next
// CacheReferences tries again. Once the clip is set up, the flag keeps later pickups from adding
// the mixing transform a second time.
void CoinMagnet::SetUpHoldClip() {
    if (holdClipSetUp_) return;
    engine::IAnimationPlayer* animation = ClipPlayer();
    engine::AnimationState* hold = animation ? animation->GetState(kHoldMagnetClip) : nullptr;
    if (!hold) return;
    const CharacterModel* model = model_.get();
    if (engine::Transform* shoulder = model ? model->shoulderTransform.get() : nullptr)
        hold->AddMixingTransform(shoulder, true);
    hold->SetLayer(kHoldMagnetLayer);
    hold->SetWeight(kHoldMagnetWeight);
    hold->SetEnabled(false);
    holdClipSetUp_ = true;
}

engine::Transform* CoinMagnet::MagnetTransform() const {
    const CharacterModel* model = model_.get();
    engine::MeshRenderer* mesh = model ? model->meshCoinMagnet.get() : nullptr;
    return mesh ? mesh->transform() : nullptr;
}

// Falls back from the magnet mesh to the runner's body and then to this object, so a pull has a
// target even without a model.
glm::vec3 CoinMagnet::MagnetPosition() const {
    if (const engine::Transform* magnet = MagnetTransform()) return magnet->position();
    if (const engine::CharacterController* body = characterController_.get())
        return body->transform()->position();
    return transform()->position();
}

// Opening subscribes before it enables the collider, so the handler is in place for the first
// contact. Closing disables the collider but keeps the subscription.
void CoinMagnet::SetVolume(bool on) {
    OnTriggerObject* volume = coinMagnetCollider.get();
    if (!volume) return;
    if (on) {
        // The magnet's handler replaces any other.
        volume->OnEnter.Clear();
        volume->OnEnter.Add(this, &CoinMagnet::CoinTriggerHit);
        handlerOn_.Reset(volume);
    }
    if (engine::Collider* collider = volume->GetComponent<engine::Collider>()) collider->SetEnabled(on);
}

engine::Routine CoinMagnet::ActiveRoutine() {
    return TimedRoutine();
}

void CoinMagnet::StartActions() {
    CacheReferences();
    GameStats& stats = GameStats::Instance();
    stats.SetPickedUpPowerups(stats.pickedUpPowerups() + 1);
    Powerup = stats.RegisterPowerup(PropType::coinmagnet);
    paused = false;
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SetLoopState(LoopType::magnet);
        sound->BackgroundSoundChange(false);
    }
    Character* runner = character_.get();
    if (runner && runner->IsStumbling()) runner->StopStumble();
    const CharacterModel* model = model_.get();
    if (engine::MeshRenderer* mesh = model ? model->meshCoinMagnet.get() : nullptr) mesh->SetEnabled(true);
    if (engine::IAnimationPlayer* animation = ClipPlayer()) {
        if (engine::AnimationState* hold = animation->GetState(kHoldMagnetClip)) hold->SetEnabled(true);
        animation->Play(kHoldMagnetClip);
    }
    SetVolume(true);
    isActive = true;
}

void CoinMagnet::WhileRunning() {
    // The coin sparkles show at the magnet.
    if (engine::Transform* sparkles = coinEFX_.get())
        if (const engine::Transform* magnet = MagnetTransform()) sparkles->SetPosition(magnet->position());
}

void CoinMagnet::EndActions() {
    SetVolume(false);
    isActive = false;
    const CharacterModel* model = model_.get();
    if (engine::MeshRenderer* mesh = model ? model->meshCoinMagnet.get() : nullptr) mesh->SetEnabled(false);
    // WhileRunning writes a world position, so the local offset has to be restored here; otherwise
    // the sparkles would stay where the magnet last put them.
    if (engine::Transform* sparkles = coinEFX_.get())
        sparkles->SetLocalPosition(PickupParticles::coinEfxOffset);
    if (engine::IAnimationPlayer* animation = ClipPlayer())
        if (engine::AnimationState* hold = animation->GetState(kHoldMagnetClip)) hold->SetEnabled(false);
    SoundManager* sound = SoundManager::Instance();
    if (sound) {
        sound->SetLoopState(LoopType::magnet);
        sound->BackgroundSoundChange(true);
    }
    // An end that comes while the timer still runs stays silent.
    if (!TimerRunning() && sound) sound->PlayAudioClip(powerDownSound);
}

void CoinMagnet::CoinTriggerHit(engine::Collider& collider) {
    Coin* coin = collider.GetComponent<Coin>();
    if (!coin) return;
    const Character* runner = character_.get();
    const float runnerHeight = runner ? runner->position().y : MagnetPosition().y;
    // Both heights are reduced to a band before the comparison, so small differences within a band
    // do not matter. A coin in another band is left untouched, with its collider still on.
    if (RunnerHeightBand::Of(runnerHeight) != RunnerHeightBand::Of(coin->transform()->position().y)) return;
    // Switched off before the pull starts, so this collider cannot set off a second pull for the
    // same coin.
    collider.SetEnabled(false);
    StartCoroutine(Pull(*coin, coin->glow.get()));
}

// The duration is fixed from the distance at the start, while the target is passed as a callable,
// so it can be asked for again as the runner moves on.
engine::Routine CoinMagnet::Pull(Coin& coin, Glow* glow) {
    const glm::vec3 from = coin.transform()->position();
    const engine::CharacterController* body = characterController_.get();
    const glm::vec3 runnerAt = body ? body->transform()->position() : MagnetPosition();
    const Game* game = Game::Instance();
    // With pullSpeed at 150 and a normalised game speed of 1.2 the coin is pulled at 180; without
    // a game the factor is 1.
    const float speed = pullSpeed * (game ? game->NormalizedGameSpeed() : 1.0f);
    MagnetPull::Pulled pulled{engine::Ref<engine::Transform>(coin.transform()),
                              engine::Ref<engine::Transform>(glow ? glow->transform() : nullptr),
                              engine::Ref<Coin>(&coin)};
    return MagnetPull::Run(
        std::move(pulled), MagnetPull::Duration(glm::distance(from, runnerAt), speed),
        [this] { return MagnetPosition(); },
        [this](Coin& arrived) {
            // Collected on arrival, not on contact, so the magnet's coin count rises together with
            // the pickup.
            if (Character* runner = character_.get()) runner->NotifyPickup(&arrived);
            GameStats& stats = GameStats::Instance();
            stats.SetCoinsCoinMagnet(stats.coinsCoinMagnet() + 1);
        });
}
