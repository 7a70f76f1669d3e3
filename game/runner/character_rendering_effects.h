#pragma once
// The runner's effects object: the jetpack exhaust and its two clouds, the spring-shoe particles and
// cloud, the dizzy stars, and the snow and star fields that travel with the runner.
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/run/game_neighbours.h"

namespace engine {
class Animation;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

class Character;
class CharacterCamera;
class CharacterModel;
class Game;
class ParticleFollow;

class CharacterRenderingEffects : public engine::Behaviour {
  public:
    // Designer fields.
    engine::Ref<engine::Animation> stumbleAnim;  // the dizzy stars, clip "xuanyun"
    engine::Ref<engine::GameObject> flypackParticles;
    engine::Ref<ParticleFollow> flypackParticleCloudL;
    engine::Ref<ParticleFollow> flypackParticleCloudR;
    engine::Ref<engine::GameObject> springJumpParticles;
    engine::Ref<ParticleFollow> springJumpParticleCloud;
    bool _showSnow = false;
    engine::Ref<engine::ParticleSystem> _snow;
    engine::Ref<engine::ParticleSystem> _snowLow;
    bool _showStars = false;
    engine::Ref<engine::Transform> _stars;
    float _zOffset = 0.0f;  // how far ahead of the runner the snow emitter sits

    // Run-time.
    engine::Ref<Character> _character;
    engine::Ref<Game> _game;
    engine::Ref<CharacterCamera> characterCamera;
    engine::Ref<engine::ParticleSystem> _currentSnow;
    float _originalEmissionRate = 0.0f;
    bool _snowActive = false;
    engine::Ref<engine::Transform> _snowTransform;
    glm::vec3 _snowOriginalPosition{0.0f};
    glm::vec3 _starsOriginalPosition{0.0f};

    // Called once by the player's rendering.
    virtual void Initialize(CharacterModel* model);
    virtual void SetRightAndLeftParticlesActive(bool active);
    virtual void SetSpringJumpParticlesActive(bool active);
    virtual void SetStumbleActive(bool active);
    virtual void ActivateSnow();
    virtual void DeactivateSnow();
    engine::GameObject* FlypackParticles() const { return flypackParticles.get(); }

    void Awake() override;
    void Update() override;

  private:
    // The dizzy stars sit on the model's anchor above the head, hidden.
    void SetupStumble(engine::Transform* anchor);
    // Keeps the emitter in use and where it stands.
    void SetupSnow();
    float CameraSpeed() const;
    static void Drift(engine::Transform* placed, const glm::vec3& by);

    engine::Coroutine exhaustOff_;
    engine::Coroutine springOff_;
    GameNeighbours neighbours_;
};
