#pragma once
// The chaser: a guard and his dog running behind the runner, close while it stumbles and far otherwise.
// Declared with what the run controller and the runner call; its following comes later.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Transform;
}

class FollowingGuard : public engine::Behaviour {
  public:
    // The scene's chaser, found by type on first use and cached; null while there is none.
    static FollowingGuard* Instance();

    float distanceToCharacterMin = 10.0f;
    float distanceToCharacterMax = 50.0f;
    float catchUpDuration = 0.7f;
    float resetCatchUpDuration = 1.5f;
    std::vector<engine::Ref<engine::Transform>> enemies;  // the guard's and the dog's models

    // Raised when the chaser has caught the runner.
    engine::Event<> OnCatchPlayer;

    virtual void Initialize();
    virtual void ShowEnemies(bool visible);
    virtual void PlayIntro();
    virtual void CatchUp();
    virtual void ResetCatchUp();
    virtual void Restart(bool closeToCharacter);
    virtual void MuteProximityLoop();
    // Falls back to the far distance over `duration`.
    virtual engine::Routine ResetCatchUpCoroutine(float duration);

    // Where the run intro puts the chaser.
    static constexpr glm::vec3 kIntroPosition{0.0f, 0.0f, -6.0f};
};
