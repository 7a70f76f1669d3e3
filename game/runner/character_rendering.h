#pragma once
// The runner's animation: instantiates its model, registers its clips and answers the runner's events
// with clips. RacePlayerRendering serves every runner; CharacterRendering is the player's.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/scene/asset_ref.h"
#include "game/run/game_neighbours.h"
#include "game/runner/base_player.h"

namespace engine {
class Animation;
class AnimationClip;
class AnimationState;
class CharacterController;
class GameObject;
class IAnimationPlayer;
class Template;
class Transform;
}  // namespace engine

class Character;
class CharacterCamera;
class CharacterModel;
class CharacterRenderingEffects;
class Flypack;
class Game;
class Revive;
class SpringJump;

class RacePlayerRendering : public engine::Behaviour {
  public:
    using ClipList = std::vector<std::shared_ptr<engine::AnimationClip>>;

    // The designer's clips of each action.
    struct AnimationClipLists {
        ClipList topMenu;
        ClipList run;
        ClipList jump;
        ClipList hangtime;
        ClipList doubleJump;
        ClipList doubleHangtime;
        ClipList landing;
        ClipList dodgeLeft;
        ClipList dodgeRight;
        ClipList roll;
        ClipList hitMid;
        ClipList hitUpper;
        ClipList hitLower;
        ClipList hitMoving;
        ClipList fallInto;
        ClipList stumble;
        ClipList stumbleMix;
        ClipList stumbleDeath;  // read by nothing
        ClipList stumbleLeftSide;
        ClipList stumbleRightSide;
        ClipList stumbleLeftCorner;
        ClipList stumbleRightCorner;
    };

    // The clip names each action draws from; the getters pick one at random (an empty list gives "").
    struct Animations {
        using Names = std::vector<std::string>;
        Names TOP_MENU{"run"};
        Names RUN{"run"};
        Names LAND{"landing"};
        Names JUMP{"jump", "jump2", "jump_salto"};
        Names HANGTIME{"hangtime"};
        Names DOUBLEJUMP{"jump"};
        Names DOUBLEHANGTIME{"hangtime"};
        Names ROLL{"roll"};
        Names DODGE_LEFT{"dodgeLeft"};
        Names DODGE_RIGHT{"dodgeRight"};
        Names TURBO_HEADSTART{"dodgeRight"};
        Names HIT_MID{"hitMid"};
        Names HIT_UPPER{"hitUpper"};
        Names HIT_LOWER{"hitLower"};
        Names HIT_MOVING{"hitMoving"};
        Names FALLINTO_WATER{"fallIntoWater"};
        Names STUMBLE_MIX{"stumble"};
        Names STUMBLE{"stumble"};
        Names STUMBLE_LEFT_SIDE{"stumbleLeftSide"};
        Names STUMBLE_RIGHT_SIDE{"stumbleRightSide"};
        Names STUMBLE_LEFT_CORNER{"stumbleLeftCorner"};
        Names STUMBLE_RIGHT_CORNER{"stumbleRightCorner"};
        Names GRIND{"run"};
        Names GET_ON_BOARD{"run"};

        static const std::string& GetRandomAnimationName(const Names& names);

        const std::string& Run() const { return GetRandomAnimationName(RUN); }
        const std::string& Land() const { return GetRandomAnimationName(LAND); }
        const std::string& Jump() const { return GetRandomAnimationName(JUMP); }
        const std::string& Hangtime() const { return GetRandomAnimationName(HANGTIME); }
        const std::string& DoubleHangtime() const { return GetRandomAnimationName(DOUBLEHANGTIME); }
        const std::string& Roll() const { return GetRandomAnimationName(ROLL); }
        const std::string& DodgeLeft() const { return GetRandomAnimationName(DODGE_LEFT); }
        const std::string& DodgeRight() const { return GetRandomAnimationName(DODGE_RIGHT); }
        const std::string& HitMid() const { return GetRandomAnimationName(HIT_MID); }
        const std::string& HitUpper() const { return GetRandomAnimationName(HIT_UPPER); }
        const std::string& HitMoving() const { return GetRandomAnimationName(HIT_MOVING); }
        const std::string& FallIntoWater() const { return GetRandomAnimationName(FALLINTO_WATER); }
        const std::string& StumbleMix() const { return GetRandomAnimationName(STUMBLE_MIX); }
        const std::string& Stumble() const { return GetRandomAnimationName(STUMBLE); }
        const std::string& StumbleLeftSide() const { return GetRandomAnimationName(STUMBLE_LEFT_SIDE); }
        const std::string& StumbleRightSide() const { return GetRandomAnimationName(STUMBLE_RIGHT_SIDE); }
        const std::string& StumbleLeftCorner() const { return GetRandomAnimationName(STUMBLE_LEFT_CORNER); }
        const std::string& StumbleRightCorner() const { return GetRandomAnimationName(STUMBLE_RIGHT_CORNER); }
    };

    // Designer fields.
    AnimationClipLists defaultAnimations;
    engine::AssetRef<engine::Template> characterModelTemplate;
    engine::Ref<engine::Animation> stumbleAnim;  // an opponent's dizzy stars, moved under stumbleTrans

    // Run-time state.
    Animations animations;
    engine::Ref<engine::Animation> characterAnimation;
    engine::Ref<engine::CharacterController> characterController;
    engine::Ref<CharacterModel> characterModel;
    engine::Ref<BasePlayer> player;
    engine::Ref<Game> game;
    engine::Ref<Flypack> flypack;
    bool isRolling = false;  // the roll routine runs
    std::string jumpAnimation;
    std::vector<std::string> addedAnimClipsNames;

    virtual void InitializeAnimations();
    // Called once by the runner's Initialize on the same object.
    virtual void Initialize();
    virtual void OnHaloStart(engine::GameObject* obstacle);
    virtual void OnHaloEnd();
    virtual void OnChangeTrack(BasePlayer::OnChangeTrackDirection direction);
    virtual void OnHangtime();
    virtual void OnJump();
    virtual void OnLanding(engine::Transform* characterTransform);
    // The roll routine; a roll ends only in EndRollAnim.
    virtual engine::Routine OnRollPlayAnimation();
    virtual void OnRun();
    virtual void OnIntroRun();

    // The clips' names in order; each clip is registered with the player once, under its own name.
    std::vector<std::string> InitializeClips(const ClipList& clips);
    // The running clip set.
    virtual void OnSwitchToRunning();
    void OnRoll();
    void OnChangeIsGrounded(bool grounded);
    // Instantiates the model under this object and takes its animation player.
    void InitializeCharacterModel();
    // Clears isRolling and ends the runner's roll.
    void EndRollAnim();

    // What the handlers play clips through: the model's animation player, unless a test handed in
    // another with UseClipPlayer (null gives the model's back).
    engine::IAnimationPlayer* clipPlayer() const;
    void UseClipPlayer(engine::IAnimationPlayer* player);

    void OnDestroy() override;

  protected:
    // The fixed lists (hits, stumbles, falls, top menu) into a fresh name record.
    void InitializeFixedAnimations();
    // `names` becomes the names of `clips` (registered once), in the storage it has; an empty list is
    // warned about once, under `listName`.
    void AssignClipNames(std::vector<std::string>& names, const ClipList& clips, std::string_view listName);
    void InitializeClipsInto(std::vector<std::string>& names, const ClipList& clips);
    std::vector<std::string> ClipNames(const ClipList& clips, std::string_view listName);
    // Playback speed of the run clip: the normalised game speed; the jetpack-aware one is 1 in flight.
    float RunSpeed() const;
    float RunSpeedJetpackAware() const;
    void SetClipSpeed(const std::string& name, float speed);
    // The verbs of the clip player; an empty name (an empty list) plays nothing.
    void PlayClip(const std::string& name);
    void CrossFadeClip(const std::string& name, float fadeLength);
    void PlayClipQueued(const std::string& name);
    void CrossFadeClipQueued(const std::string& name, float fadeLength);

  private:
    // The parties Initialize subscribed to, so OnDestroy removes only what it added.
    engine::Ref<Game> subscribedGame_;
    engine::Ref<BasePlayer> subscribedPlayer_;
    engine::IAnimationPlayer* clipPlayerOverride_ = nullptr;
    std::set<std::string, std::less<>> warnedEmptyLists_;
};

class CharacterRendering : public RacePlayerRendering {
  public:
    struct JetpackClips {
        ClipList run;
        ClipList dodgeLeft;
        ClipList dodgeRight;
        ClipList turboHeadstart;
    };
    struct PogostickClips {
        ClipList run;
        ClipList hangtime;
        ClipList dodgeLeft;
        ClipList dodgeRight;
    };

    // The scene's player rendering, found by type on first use and cached; null while there is none.
    static CharacterRendering* Instance();

    // Designer fields.
    JetpackClips jetpackAnimations;
    PogostickClips pogostickClips;
    engine::AnimationCurve jetpackParticleOffsetCurve;  // over the head start's take-off progress 0..1
    engine::AssetRef<engine::Template> characterRenderingEffectsTemplate;

    // Run-time state.
    engine::AnimationState* caught = nullptr;  // the catch clip's state, once a catch played
    engine::Ref<Character> character;
    engine::Ref<CharacterCamera> characterCamera;
    engine::Ref<CharacterRenderingEffects> characterRenderingEffects;
    std::string hangtimeAnimation;  // fixed by the first hangtime
    glm::vec3 effectInitRot{0.0f};  // Euler degrees
    glm::vec3 effectInitScale{1.0f};
    engine::Ref<SpringJump> springJump;
    engine::Ref<Revive> revive;

    // The instantiated model (the class is named `::CharacterModel` inside this class).
    ::CharacterModel* CharacterModel() const { return characterModel.get(); }

    void InitializeAnimations() override;
    void Initialize() override;
    void OnHaloStart(engine::GameObject* obstacle) override;
    void OnHaloEnd() override;
    void OnHangtime() override;
    void OnIntroRun() override;

    virtual void OnSpeedupStart();
    virtual void OnSpeedupEnd();
    virtual void OnSprintStart();
    virtual void OnSprintEnd();
    virtual void OnStumble(BasePlayer::StumbleType stumbleType,
                           BasePlayer::StumbleHorizontalHit horizontalHit,
                           BasePlayer::StumbleVerticalHit verticalHit, const std::string& colliderName);
    virtual void OnTutorialMoveBackToCheckPoint(float duration);
    virtual void OnTutorialStartFromCheckPoint();
    virtual void OnHitByTrain();
    virtual void OnFallIntoWater();
    virtual void IsInGame_OnChange(bool inGame);
    virtual void OnStageMenuSequence();
    virtual void HandleOnTurboHeadstart();
    virtual void OnSwitchToFlypack(bool isHeadStart);
    virtual void FlypackOnStop();
    virtual void SpringJumpOnFlyAheadStart();
    virtual void FlypackOnFlyAheadUpdate(float ratio);
    virtual void SpringJumpOnStart();
    virtual void SpringJumpOnHangtime();
    virtual void SpringJumpOnStop();
    virtual void OnRevive();
    // Turns every ride effect and the dizzy stars off.
    virtual void ColseAllMotoEffects();

  private:
    // The blob shadow shows exactly while the runner is on the ground.
    void ShowBlobShadow(bool grounded);
    void SubscribeToRun();
    // The clip layers of the catch and the upper-body stumbles.
    void SetUpClipLayers();
    // Room in the running names for the flight and bounce sets assigned over them, so the first flight or
    // bounce of a run does not grow them.
    void ReserveSwappedNames();
    bool HelmetActive() const;
    bool InFlightMode() const;
    // Each object of `effects` active exactly when its index is the current ride's.
    void ShowRideEffect(const std::vector<engine::Ref<engine::GameObject>>& effects);
    static void HideRideEffects(const std::vector<engine::Ref<engine::GameObject>>& effects);
    engine::Transform* FlypackParticlesTransform() const;
    // The sideways slide toward the camera after a hit by a moving train.
    void StartHitByTrainSlide();
    bool runSubscribed_ = false;
    GameNeighbours neighbours_;
};
