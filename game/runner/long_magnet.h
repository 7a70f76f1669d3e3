#pragma once
// A second coin suction with its own, longer volume around the runner, on while at least one requester
// has registered (cleared whenever a run starts). It pulls coins to just below the model and collects
// other pickups at once; not in flight.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/common/variable_bool.h"

namespace engine {
class CharacterController;
class Collider;
}  // namespace engine

class Character;
class CharacterModel;
class Coin;
class Game;
class OnTriggerObject;

class LongMagnet : public engine::Behaviour {
  public:
    float pullSpeed = 200.0f;
    VariableBool longMagnetSuction;
    // The runner's long magnet volume unless set.
    engine::Ref<OnTriggerObject> coinMagnetCollider;

    void Activate() { longMagnetSuction.Add(this); }
    void Deactivate() { longMagnetSuction.Remove(this); }

    // A run starting clears every request.
    void DelegteInGameOne(bool inGame);
    // The volume follows the suction.
    void DelegteInGameTwo(bool suction);
    void CoinHit(engine::Collider& collider);

    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine Pull(Coin& coin);

    engine::Ref<Character> character_;
    engine::Ref<CharacterModel> model_;
    engine::Ref<engine::CharacterController> characterController_;
    engine::Ref<Game> game_;
    engine::Ref<OnTriggerObject> handlerOn_;
};
