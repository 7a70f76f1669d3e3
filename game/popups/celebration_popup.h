#pragma once
// The reward celebration: shows the rewards waiting in the profile's queue one at a time, boxes on a stage
// that open on a tap, unlocks and new high scores on the menu model placements, and pays each one out.
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/messages.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/scene/asset_ref.h"
#include "game/progression/celebration_reward.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class Animation;
class GameObject;
class Material;
class Template;
using MaterialPtr = std::shared_ptr<Material>;
}  // namespace engine
namespace engine::ui {
class Label;
class Panel;
}  // namespace engine::ui
class CelebrationPopupLabelTemplate;
class NewHighScoreHandler;
class SuperChestEffect;

class CelebrationPopup : public UIBaseScreen {
    ENGINE_MESSAGES(CelebrationPopup, UIBaseScreen, OnPressed, OnReleased, SkipNow)

  public:
    // Slot 0, the front of the stage; every later slot waits at the first plus the offset.
    static constexpr glm::vec3 FIRST_SLOT_POSITION{0, 15, 900};
    static constexpr glm::vec3 OTHER_SLOT_OFFSET{0, 0, 9370};
    static constexpr glm::vec3 SUPERBOX_EFFECT_POSITION{0, 0, 180};
    static constexpr float kSkipTimeScale = 4.0f;

    // Designer fields.
    engine::Ref<engine::GameObject> boxParent;
    engine::AssetRef<engine::Template> rewardLabelTemplate;
    // Only the hit areas (box colliders) of the two are switched here.
    engine::Ref<engine::GameObject> openButton;
    engine::Ref<engine::GameObject> continueButton;
    engine::AssetRef<engine::Template> tapToStartLabelPrefab;
    engine::Ref<engine::ui::Label> newTrophyLabel;
    engine::AssetRef<engine::Template> chestPrefab;
    engine::AssetRef<engine::Template> superChestPrefab;
    engine::AssetRef<engine::Template> miniChestPrefab;
    engine::AssetRef<engine::Template> superChestEffectPrefab;
    engine::AssetRef<engine::Template> roundGlowEffectPrefab;
    engine::AssetRef<engine::Template> rewardCoins;
    engine::AssetRef<engine::Template> rewardCoinsJackpot;
    engine::AssetRef<engine::Template> rewardKey;
    engine::AssetRef<engine::Template> rewardPowerupHeadstart2000;
    engine::AssetRef<engine::Template> rewardPowerupScoreBooster;
    engine::Ref<engine::GameObject> preOpenLabel;
    // One renderer whose material has "_MainColor".
    engine::Ref<engine::GameObject> GlowEffect;
    engine::Ref<engine::ui::Panel> _backgroundPanel;
    engine::AssetRef<engine::Template> _NewHighScoreHandlerPrefab;

    // Layout (stage units; rotations in Euler degrees).
    glm::vec3 _boxRotation{0, 250, 20};
    glm::vec3 _boxScale{6, 6, 6};
    glm::vec3 _miniboxScale{900, 900, 900};
    glm::vec3 _continueLabelPosition{0, -360, -5};
    glm::vec3 _labelPosition{0, -110, -5};
    glm::vec3 _labelPositionCelebration{0, -160, -5};
    glm::vec3 _rewardStartPosition{0, -20, 0};
    glm::vec3 _rewardStartScale{1, 1, 1};
    glm::vec3 _rewardStartScaleJackpot{900, 900, 900};
    glm::vec3 _rewardStartRotation{0, -180, 0};
    glm::vec3 _rewardStartRotationJackpot{0, 180, 0};
    glm::vec3 _rewardEndScale{4, 4, 4};
    glm::vec3 _rewardEndScale_coin{6, 6, 6};
    glm::vec3 _rewardEndScale_coin_jackpot{1300, 1300, 1300};
    glm::vec3 _jackpotPosition{0, -180, 0};
    glm::vec3 _outOfScreenPosition{0, -500, 0};

    void Show() override;
    void Hide() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // Bound to the press and the release of the open button.
    void OnPressed();
    void OnReleased();
    // The skip control: speeds the reveal up while that is allowed.
    void SkipNow();

    // What a reward shows, for the stage and its tests.
    static bool isJackpot(const CelebrationReward& reward);
    static bool isMegaJackpot(const CelebrationReward& reward);
    const engine::AssetRef<engine::Template>& ChooseRewardPrefab(const CelebrationReward& reward) const;
    glm::vec3 RewardEndScale(const CelebrationReward& reward) const;
    // Seconds the coin count-up takes for an amount, and the value it shows at a factor in [0, 1].
    static float CoinCountDuration(int amount);
    static int ShownCoins(int amount, float factor);
    // The name a runner or outfit unlock shows.
    static std::string RunnerLabelName(const CelebrationReward& reward);

    // Per-show state, read by tests.
    const std::vector<CelebrationReward>& rewards() const { return rewardsToUnlock; }
    int numberOfRewards() const { return _numberOfRewards; }
    int currentReward() const { return _currentReward; }
    bool hasAnotherReward() const { return anotherReward; }
    bool isCelebrationRunning() const { return celebrationHasStarted; }
    bool waitingForInput() const { return isWaitingForInput; }
    bool maySetTimeScale() const { return _maySetTimeScale; }
    const std::vector<engine::Ref<engine::GameObject>>& stageSlots() const { return slots; }
    engine::GameObject* boxOf(int rewardIndex) const;
    engine::GameObject* prize() const { return _prize.get(); }
    CelebrationPopupLabelTemplate* labelBlock() const { return _labelBlock.get(); }
    engine::GameObject* promptLabel() const { return tapToStartGo.get(); }
    NewHighScoreHandler* newHighScoreHandler() const { return _currentNewHighScoreHandler.get(); }
    SuperChestEffect* containerEffect() const { return _containerEffect.get(); }

  private:
    static constexpr const char* kGlowColor = "_MainColor";

    static engine::Animation* AnimationOf(engine::GameObject* object);
    void SetupCelebrationScreen();
    // Destroys what a pass placed, also outside the popup; the unpaid rewards stay queued.
    void ClearPass();
    // What one reward placed: its prize, label block, high-score widget and models.
    void ClearRewardPieces();
    engine::GameObject* CreateBox(CelebrationRewardOrigin origin, engine::GameObject& slot);
    int StageLayer() const;
    void HideTrophyLabel();
    engine::MaterialPtr GlowMaterial() const;
    void UpdateGui(const CelebrationReward& reward);
    void InitEffect();
    void ToggleSuperChestEffect(CelebrationRewardOrigin origin);
    void ShowOpenPrompt(int rewardIndex);
    engine::Routine _ShowReward(int currentRewardIndex);
    engine::Routine CountUpCoins(CelebrationReward reward, bool isMegaJackpot);
    void PayoutReward(const CelebrationReward& reward);
    void _FinishOpening();
    engine::Routine MoveNextBoxToFront();
    void InitRewardLabelTemplate(const CelebrationReward& reward);
    bool IsTwoStepsCelebration(int rewardIndex) const;
    bool ShouldWaitForInput();
    void SetOpenHitArea(bool on);
    void SetContinueHitArea(bool on);
    bool OpenHitAreaOn() const;
    bool ContinueHitAreaOn() const;
    void SetGlowColorBlack();
    void SetGlowDrawing(bool on);
    engine::GameObject* OverlayRoot() const;

    std::vector<CelebrationReward> rewardsToUnlock;
    int _numberOfRewards = 0;
    int _currentReward = 0;
    bool anotherReward = false;
    std::vector<engine::Ref<engine::GameObject>> slots;
    std::vector<engine::Ref<engine::GameObject>> _celebrationRewardContainer;
    engine::Ref<SuperChestEffect> _containerEffect;
    engine::Ref<engine::GameObject> _effectObject;
    engine::Ref<engine::GameObject> tapToStartGo;
    engine::Ref<engine::ui::Label> tapToStartLabel;
    engine::Ref<NewHighScoreHandler> _currentNewHighScoreHandler;
    engine::Ref<CelebrationPopupLabelTemplate> _labelBlock;
    engine::Ref<engine::GameObject> _prize;
    bool celebrationHasStarted = false;
    bool _isFingerPressed = false;
    bool stopIdleAnim = false;
    bool _maySetTimeScale = false;
    bool isWaitingForInput = false;
    bool skipWaitBackButtonPressed = false;
    // Coins of the current reward were credited and the reward taken off the queue.
    bool _coinsPaid = false;
    bool _modelsShown = false;
    float _timeScaleBeforeCelebrationPopup = 1.0f;
};
