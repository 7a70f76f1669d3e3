#pragma once
// The chaser: a guard and his dog running behind the runner, close while it stumbles and far otherwise.
// It copies the runner's jumps and rolls where the runner made them, dodges with its lane changes, plays
// a proximity loop while close, and at the end of a run catches the runner or follows it into the water.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/common/smooth_damp.h"
#include "game/run/game_neighbours.h"
#include "game/runner/base_player.h"

namespace engine {
class Animation;
class AnimationClip;
class AudioSource;
class CharacterController;
class IAnimationPlayer;
class Renderer;
class Transform;
}  // namespace engine

class Character;
class CharacterRendering;
class Game;

class FollowingGuard : public engine::Behaviour {
  public:
    using ClipList = std::vector<std::shared_ptr<engine::AnimationClip>>;

    // The chaser's clips; only the guard's are played, all on guardAnimation.
    struct DefaultAnimations {
        ClipList introGuard;
        ClipList runGuard;
        ClipList jumpGuard;
        ClipList dodgeLeftGuard;
        ClipList dodgeRigthGuard;
        ClipList rollGuard;
        ClipList catchupGuard;
        ClipList introDog;
        ClipList runDog;
        ClipList jumpDog;
        ClipList dodgeLeftDog;
        ClipList dodgeRightDog;
        ClipList rollDog;
    };

    struct CatchAnimationSet {
        std::shared_ptr<engine::AnimationClip> guard;   // the chaser's catch clip
        float catchAvatarAnimationPlayOffset = 0.0f;    // the approach lasts this / 25 seconds
        std::shared_ptr<engine::AnimationClip> avatar;  // not read
        std::shared_ptr<engine::AnimationClip> dog;     // not read
        float waitTimeBeforeScreen = 0.0f;              // not read
    };

    // The scene's chaser, found by type on first use and cached; null while there is none.
    static FollowingGuard* Instance();

    // Designer fields.
    float distanceToCharacterMin = 10.0f;
    float distanceToCharacterMax = 50.0f;
    float catchUpDuration = 0.7f;
    float resetCatchUpDuration = 1.5f;
    float lastGroundedSmoothTime = 0.3f;
    float xSmoothTime = 0.1f;
    float gravity = 200.0f;
    float guardProximityLoopVolume = 0.9f;
    int debugCatchAnimationToPlay = -1;                   // out of range: a random catch set
    std::vector<engine::Ref<engine::Transform>> enemies;  // the guard's and the dog's models
    engine::Ref<engine::Animation> guardAnimation;
    DefaultAnimations defaultAnimations;
    std::vector<CatchAnimationSet> caughtLeft;
    engine::Ref<engine::AudioSource> guardProximityLoop;

    // Run-time state.
    bool isPaused = true;  // a game pause paused the proximity loop
    float distanceToCharacter = 0.0f;
    bool closeToCharacter = false;
    bool isShowing = false;
    bool caught = false;  // cleared whenever the models are shown or hidden
    SmoothDampFloat x{0.0f, 0.1f};
    float y = 0.0f;
    float verticalSpeed = 0.0f;
    float lastGroundedSmooth = 0.0f;
    float lastGroundedVelocity = 0.0f;
    std::vector<glm::vec3> enemiesStartPos;
    std::vector<engine::Ref<engine::Renderer>> enemyRenderers;
    engine::Ref<Game> game;
    engine::Ref<Character> character;
    engine::Ref<engine::CharacterController> characterController;
    engine::Ref<engine::Transform> characterTransform;
    engine::Ref<CharacterRendering> characterRendering;

    // Raised when the chaser has caught the runner.
    engine::Event<> OnCatchPlayer;

    virtual void Initialize();
    virtual void ShowEnemies(bool visible);
    virtual void PlayIntro();
    // Closes in over catchUpDuration.
    virtual void CatchUp();
    void CatchUp(float duration);
    // Falls back over resetCatchUpDuration.
    virtual void ResetCatchUp();
    void ResetCatchUp(float duration);
    virtual void Restart(bool closeToCharacter);
    virtual void MuteProximityLoop();
    // Falls back to the far distance over `duration`.
    virtual engine::Routine ResetCatchUpCoroutine(float duration);
    // Each model back to its start local position, unrotated.
    virtual void ResetModelRootPosition();
    // The catch at death (`pos`, the runner's lane, is not used).
    virtual void CatchPlayer(float pos);
    virtual void FallIntoWater();
    // Jumps after `delay` seconds.
    virtual void Jump(float delay);
    void OnJump();
    void OnRoll();
    void OnRollNoAnimation();
    void OnChangeTrack(BasePlayer::OnChangeTrackDirection direction);
    void HandleOnPauseChange(bool pause);
    // A random guard clip's name ("" for an empty list) and an empty string.
    std::pair<std::string, std::string> ReturnRandomAnimations(const ClipList& guardAnimations,
                                                               const ClipList& dogAnimations) const;

    // What the chaser plays clips through: guardAnimation, unless a test handed in another with
    // UseClipPlayer (null gives guardAnimation back).
    engine::IAnimationPlayer* clipPlayer() const;
    void UseClipPlayer(engine::IAnimationPlayer* player);

    void OnEnable() override;
    void OnDisable() override;
    // Follows the runner after every frame.
    void LateUpdate() override;

    // Where the run intro puts the chaser.
    static constexpr glm::vec3 kIntroPosition{0.0f, 0.0f, -6.0f};

  private:
    // Fills the neighbours not cached yet (the run controller may wake after the chaser is enabled).
    void FindNeighbours();
    void SubscribeToRunner();
    // Once per chaser: a played clip list that is empty gives no clip.
    void WarnEmptyClipLists();
    void UnsubscribeFromRunner();
    // The renderers ShowEnemies toggles: those collected by Initialize, or found now before it.
    const std::vector<engine::Ref<engine::Renderer>>& Renderers();
    // The name of a uniformly drawn clip of `clips`; empty for an empty list or slot. A reference, so a
    // frame that starts a clip copies no name.
    const std::string& RandomClip(const ClipList& clips) const;
    engine::AudioSource* ProximityLoop();
    // The player, or null logged once.
    engine::IAnimationPlayer* Player();
    void SetLoopVolume(float volume);
    engine::Routine JumpAfter(float delay);
    engine::Routine PressDownAfter(float delay);
    engine::Routine CatchApproach(float duration);
    engine::Routine FallIntoWaterSequence();
    // Moves every model from where it stands now onto `target()` over `duration`, reaching it at the end.
    engine::Routine MoveModelsTo(float duration, glm::vec3 (FollowingGuard::*target)() const);
    glm::vec3 RunnerPosition() const;
    glm::vec3 WaterPosition() const;

    engine::IAnimationPlayer* clipPlayerOverride_ = nullptr;
    engine::Ref<Character> subscribedRunner_;
    bool subscribedToPause_ = false;
    bool warnedEmptyLists_ = false;
    std::vector<glm::vec3> approachStart_;
    GameNeighbours neighbours_;
};
