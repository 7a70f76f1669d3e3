#pragma once
// The revive sequence that puts the runner back on the track after a paid continue: a short effect, the
// obstacles ahead hidden, the run controller back in Running, then a jump.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class ParticleSystem;
}

class Character;
class Game;
class Track;

class Revive : public engine::Behaviour {
  public:
    // The scene's revive sequence, found by type on first use and cached; null while there is none.
    static Revive* Instance();

    float WaitForParticlesDelay = 0.144f;
    float RemoveObstaclesDistance = 250.0f;
    // Played at the runner; its object is switched off again after the jump starts.
    engine::Ref<engine::ParticleSystem> reviveParticle;

    // Raised just before the runner is put back.
    engine::Event<> OnRevive;
    engine::Event<> OnSwitchToRunning;

    void Awake() override;

    virtual engine::Routine ReviveNow();
    virtual void SendRevive();
    // Gives up the open continue offer (see SaveMeManager::ResolveOffer).
    virtual void SendSkipRevive();
    // Starts the run controller's skipped continue on this component.
    virtual void StartSkip();

  private:
    void FindNeighbours();
    void SetEffectActive(bool active);

    engine::Ref<Game> game_;
    engine::Ref<Character> character_;
    engine::Ref<Track> track_;
};
