#pragma once
// The runner's animation: instantiates its model, registers its clips and answers the runner's events
// with clips. RacePlayerRendering serves every runner; CharacterRendering is the player's.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/scene/asset_ref.h"
#include "game/runner/base_player.h"

namespace engine {
class Animation;
class CharacterController;
class GameObject;
class Template;
class Transform;
}  // namespace engine

class Character;
class CharacterCamera;
class CharacterModel;
class Flypack;
class Game;

class RacePlayerRendering : public engine::Behaviour {
  public:
    // Designer fields.
    engine::AssetRef<engine::Template> characterModelTemplate;

    // Run-time state.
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

    void OnRoll();
    void OnChangeIsGrounded(bool grounded);
    // Instantiates the model under this object and takes its animation player.
    void InitializeCharacterModel();
    void OnSwitchToRunning();
    // Clears isRolling and ends the runner's roll.
    void EndRollAnim();

    void OnDestroy() override;

  protected:
    // A random clip name of `names` (at least one).
    static const std::string& Pick(const std::vector<std::string>& names);
    // The running clip set of the stand-in model.
    std::vector<std::string> runClips{"run"};
    std::vector<std::string> rollClips{"roll"};

  private:
    // The parties Initialize subscribed to, so OnDestroy removes only what it added.
    engine::Ref<Game> subscribedGame_;
    engine::Ref<BasePlayer> subscribedPlayer_;
};

class CharacterRendering : public RacePlayerRendering {
  public:
    // The scene's player rendering, found by type on first use and cached; null while there is none.
    static CharacterRendering* Instance();

    engine::Ref<Character> character;
    engine::Ref<CharacterCamera> characterCamera;

    CharacterModel* GetCharacterModel() const { return characterModel.get(); }

    void InitializeAnimations() override;
    void Initialize() override;
    void OnHaloStart(engine::GameObject* obstacle) override;
    void OnHaloEnd() override;
    void OnChangeTrack(BasePlayer::OnChangeTrackDirection direction) override;
    void OnHangtime() override;
    void OnJump() override;
    void OnLanding(engine::Transform* characterTransform) override;
    void OnRun() override;
    void OnIntroRun() override;

    // Turns every ride effect and the dizzy stars off.
    virtual void ColseAllMotoEffects();

  private:
    // The blob shadow shows exactly while the runner is on the ground.
    void ShowBlobShadow(bool grounded);
    bool blobShadowSubscribed_ = false;
};
