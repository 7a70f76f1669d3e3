/*
 * Requests held in longMagnetSuction switch a trigger volume on and off, and what enters it while
 * on goes to CoinHit. Coins are pulled in by a coroutine and reported to the runner on arrival,
 * while other pickups are notified on contact. Start makes the subscription that links the suction
 * to the volume, so no request switches the volume before it has run.
 */
#include "game/runner/long_magnet.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "game/run/game.h"
#include "game/runner/character.h"
#include "game/runner/character_model.h"
#include "game/runner/character_rendering.h"
#include "game/runner/magnet_pull.h"
#include "game/track/coin.h"
#include "game/track/on_trigger_object.h"
#include "game/track/pickup.h"
#include "game/track/pickup_particles.h"

ENGINE_FIELDS(LongMagnet, pullSpeed, coinMagnetCollider);

namespace {
// Coins arrive a little below the model's origin.
constexpr glm::vec3 kArrivalOffset{0.0f, -6.0f, 0.0f};
}  // namespace

void LongMagnet::Start() {
    character_.Reset(Character::Instance());
    if (CharacterRendering* rendering = CharacterRendering::Instance())
        model_.Reset(rendering->CharacterModel());
    if (Character* runner = character_.get(); runner && !coinMagnetCollider)
        coinMagnetCollider = runner->coinMagnetLongCollider;
    characterController_.Reset(Game::Charactercontroller());
    game_.Reset(Game::Instance());
    if (Game* game = game_.get()) game->IsInGame.OnChange.Add(this, &LongMagnet::DelegteInGameOne);
    longMagnetSuction.OnChange.Add(this, &LongMagnet::DelegteInGameTwo);
}

void LongMagnet::OnDestroy() {
    if (Game* game = game_.get()) game->IsInGame.OnChange.Remove(this, &LongMagnet::DelegteInGameOne);
    // handlerOn_ remembers the volume that was really subscribed, so the handler comes off that
    // one even if coinMagnetCollider has been reassigned since.
    if (OnTriggerObject* volume = handlerOn_.get()) volume->OnEnter.Remove(this, &LongMagnet::CoinHit);
}

void LongMagnet::DelegteInGameOne(bool inGame) {
    if (inGame) longMagnetSuction.Clear();
}

void LongMagnet::DelegteInGameTwo(bool suction) {
    OnTriggerObject* volume = coinMagnetCollider.get();
    if (!volume) return;
    if (suction) {
        // This handler replaces any other.
        volume->OnEnter.Clear();
        volume->OnEnter.Add(this, &LongMagnet::CoinHit);
        handlerOn_.Reset(volume);
    } else {
        volume->OnEnter.Remove(this, &LongMagnet::CoinHit);
    }
    if (engine::Collider* collider = volume->GetComponent<engine::Collider>()) collider->SetEnabled(suction);
}

void LongMagnet::CoinHit(engine::Collider& collider) {
    if (const Game* game = game_.get(); game && game->IsInFlypackMode()) return;
    if (Coin* coin = collider.GetComponent<Coin>()) {
        // Switched off before the pull begins, so a coin already on its way is not met a second
        // time through this collider.
        collider.SetEnabled(false);
        StartCoroutine(Pull(*coin));
        return;
    }
    IPickup* pickup = collider.GetComponentInChildren<IPickup>();
    const Character* runner = character_.get();
    PickupParticles* particles = runner ? runner->CharacterPickupParticleSystem.get() : nullptr;
    if (pickup && particles) pickup->NotifyPickup(*particles);
}

// Not a coroutine itself: it measures the distance at once and returns the routine made by Run,
// which holds the coin through a Ref instead of this reference.
engine::Routine LongMagnet::Pull(Coin& coin) {
    engine::Transform* pivot = coin.PivotTransform();
    if (!pivot) pivot = coin.transform();
    const engine::CharacterController* body = characterController_.get();
    const glm::vec3 runnerAt = body ? body->transform()->position() : transform()->position();
    const Game* game = game_.get();
    // The duration is fixed here, at the start. With pullSpeed 200 and a normalized speed of 1.5,
    // a coin 60 units away takes 60 / 300 = 0.2 seconds, however far the runner moves meanwhile.
    const float speed = pullSpeed * (game ? game->NormalizedGameSpeed() : 1.0f);
    return MagnetPull::Run(
        MagnetPull::Pulled{engine::Ref<engine::Transform>(pivot), {}, engine::Ref<Coin>(&coin)},
        MagnetPull::Duration(glm::distance(pivot->position(), runnerAt), speed),
        [this] {
            // Asked again at each step, so the coin homes in on the model where it is now, not
            // where it was at contact.
            const CharacterModel* model = model_.get();
            const glm::vec3 at = model ? model->transform()->position() : transform()->position();
            return at + kArrivalOffset;
        },
        [this](Coin& arrived) {
            if (Character* runner = character_.get()) runner->NotifyPickup(&arrived);
        });
}
