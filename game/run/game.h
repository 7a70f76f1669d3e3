#pragma once
// The run controller, a scene component that owns the life of a run: menu staging, the run intro,
// running (the current runner state's routine), death and the return to the menu. It keeps exactly one
// current routine and steps it once per frame; changing phase means replacing it.
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/scene/fields.h"
#include "game/audio/audio_clip_info.h"
#include "game/common/variable.h"
#include "game/run/character_attachment_collection.h"
#include "game/run/character_state.h"
#include "game/run/game_neighbours.h"
#include "game/runner/base_player.h"

namespace engine {
class Animation;
class Camera;
class CharacterController;
class Transform;
}  // namespace engine

class BaseGameManager;
class Character;
class CharacterCamera;
class CharacterModel;
class CharacterRendering;
class EndlessManager;
class FollowingGuard;
class Flypack;
class FreeViewBox;
class GameStats;
class RaceManager;
class Running;
class SoundManager;
class SpringJump;
class TopMenuAnimations;
class Track;

class Game : public engine::Behaviour {
  public:
    // Swipe thresholds.
    struct SwipeInfo {
        float distanceMin = 0.1f;  // world units at depth 2 in front of the main camera
        float doubleTapDuration = 0.3f;
    };
    // One touch being read as a swipe.
    struct Swipe {
        glm::vec3 start{0.0f};
        glm::vec3 end{0.0f};
        float startTime = 0.0f;
        float endTime = 0.0f;
    };

    // The scene's controller, found by type on first use and cached; null while there is none.
    static Game* Instance();
    // The scene's one character controller, found by type on first use and cached.
    static engine::CharacterController* Charactercontroller();

    Game();
    ~Game() override;

    // Designer fields.
    engine::Ref<BaseGameManager> gameManager;
    bool isDead = false;
    bool ingameTouchDetection = true;
    float reviveWaitTime = 3.0f;
    // World units per displayed meter.
    float distancePerMeter = 8.0f;
    SwipeInfo swipe;
    float backToCheckpointDelayTime = 0.7f;
    float backToCheckpointZoomTime = 1.0f;
    engine::Ref<Character> character;
    engine::Ref<Track> track;
    engine::Ref<Running> running;
    int springLevel = 0;  // spring-shoe jumps granted by one pickup
    int springJumpsLeft = 0;
    Variable<bool> IsInGame{false};
    Variable<bool> IsInTopMenu{false};
    AudioClipInfo DieSound;
    bool awakeDone = false;
    bool isReadyForSlideinPowerups = false;
    bool isReadyForVideoPowerups = false;
    bool isInVideoPowerups = false;
    // A pause button was tapped (set even when the button is disabled).
    bool wasButtonClicked = false;
    engine::Ref<FreeViewBox> box;
    GameStats* stats = nullptr;
    engine::Ref<TopMenuAnimations> topMenu;
    int UnlockRaceNum = 0;
    float videoPowerupShowTime = 5.0f;
    float videoPowerupSpeed = 0.8f;
    BasePlayer::CriticalHitType type = BasePlayer::CriticalHitType::None;

    // Read by the screens when they return from a run.
    static inline bool IsTestChar = false;
    static inline int preCharacter = 0;
    static inline int preCharacterSkin = 0;

    // Run events.
    static inline engine::Event<> OnGameStarted;
    static inline engine::Event<> OnGameEnded;
    static inline engine::Event<> OnMenuScreenShown;
    engine::Event<GameStats&> OnGameOver;
    engine::Event<bool> OnPauseChange;
    engine::Event<> OnStageMenuSequence;
    engine::Event<> OnIntroRun;
    engine::Event<> OnTurboHeadstartInput;
    // Offered for speed changes, with the new speed; the controller never raises it.
    engine::Event<float> OnSpeedChanged;

    // Lifecycle: wake, start and the frame step.
    void Awake() override;
    void Start() override;
    void Update() override;

    // Phases.
    virtual void StartNewRun(bool duel = false);
    virtual void StartTopMenu();
    engine::Routine TopMenu();
    engine::Routine GameIntro();
    engine::Routine Intro();
    virtual void StageMenuSequence();
    virtual void ChangeState(CharacterState* state);
    virtual void ChangeState(CharacterState* state, engine::Routine thread);

    // Controls.
    virtual void TriggerPause(bool pauseGame, bool ad);
    virtual void HandleControls();
    SwipeDir AnalyzeSwipe(const Swipe& swipeToAnalyze) const;

    // Rewarded video through the ads controller.
    virtual void showRewardAd(int rewardId, std::function<void(bool)> successCallBack,
                              const std::string& videname);

    // Power-up entry points.
    virtual void Megaheadstart();
    virtual void StartFlypack();
    // Starts a jetpack flight (not a head start) and counts one jetpack pickup.
    virtual void PickupFlypack();
    // Starts the spring-shoes bounce, with the mystery box at its top when `willShowPickup`.
    virtual void PickupPogostick(bool willShowPickup);
    virtual void StartSpringJump(bool willShowPickup);
    virtual void ActivateJetpack();

    // The endless manager (true) or the race manager (false) for the next run.
    virtual void SetGameManager(bool isInEndless);
    virtual void LayTrackChunks();
    virtual void UpdateMeters();
    // Game time since the run intro began.
    virtual float GetDuration() const;
    virtual void OnCriticalHit(BasePlayer::CriticalHitType hitType);
    virtual void PlayStartClip();
    void UM_OnRunDuration() {}

    // The death path.
    virtual void Die();
    engine::Routine DieSequence();
    engine::Routine SwitchToDieStateWhenGrounded();
    engine::Routine StumbleDeathSequence();
    engine::Routine BackToCheckPointSequence();
    engine::Routine SkipRevive();
    engine::Routine DelayGameOverScreen();
    virtual void Revive();
    virtual void ResetEnemy();
    virtual void OnStumble(BasePlayer::StumbleType stumbleType,
                           BasePlayer::StumbleHorizontalHit horizontalHit,
                           BasePlayer::StumbleVerticalHit verticalHit, const std::string& colliderName);
    virtual void OnCatchPlayer();

    // Properties.
    // The run's power-up attachments.
    virtual CharacterAttachmentCollection& Attachment() { return attachment_; }
    Running* GetRunning() const { return running.get(); }
    Flypack* GetJetpack() const { return flypack_.get(); }
    SpringJump* GetSpringJump() const { return springJump_.get(); }
    CharacterState* GetCharacterState() const { return characterState_.get(); }
    Character* GetCharacter() const { return character.get(); }
    RaceManager* GetRaceManager() const;
    // The runner's forward speed now, and the speed profile's for the current time, units per second.
    virtual float CurrentSpeed() const;
    virtual void SetCurrentSpeed(float value);
    virtual float CurrentLevelSpeed() const;
    // The current speed over the profile's minimum.
    virtual float NormalizedGameSpeed() const;
    bool IsInEndlessGame() const { return isInEndless_; }
    bool IsInRaceGame() const { return !isInEndless_; }
    // The current runner state is the jetpack flight.
    virtual bool IsInFlypackMode() const;
    virtual bool IsInSpringJumpMode() const;
    bool isPaused() const { return _paused; }

  protected:
    bool _paused = false;
    engine::Ref<engine::Animation> characterAnimation;
    engine::Ref<CharacterCamera> characterCamera;
    engine::Ref<engine::Transform> characterCameraTransform;
    engine::Ref<CharacterRendering> characterRendering;
    engine::Ref<FollowingGuard> enemies;
    engine::Ref<Flypack> flypack_;
    engine::Ref<SpringJump> springJump_;
    engine::Ref<CharacterState> characterState_;
    engine::Ref<EndlessManager> endlessManager_;
    engine::Ref<RaceManager> raceManager_;
    // The phase. Replaced inside its own step, it is kept alive until that step returns.
    engine::Routine currentThread;
    bool hasCurrentSwipe_ = false;
    Swipe currentSwipe;
    bool goingBackToCheckpoint = false;
    float startTime = 0.0f;
    float waitTimeBeforeScreen = 3.0f;

  private:
    // The camera of the rig, or null.
    engine::Camera* RigCamera() const;
    // The runner's model, or null.
    CharacterModel* RunnerModel() const;
    // The audio manager, or null.
    SoundManager* Sound() const;
    bool isInEndless_ = true;
    CharacterAttachmentCollection attachment_;
    mutable GameNeighbours neighbours_;
};

ENGINE_FIELDS(Game::SwipeInfo, distanceMin, doubleTapDuration);
