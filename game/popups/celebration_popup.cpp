#include "game/popups/celebration_popup.h"

#include "engine/core/game_object.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"

ENGINE_FIELDS(CelebrationPopup, dynamicallyLoadedElements, FooterPrefab, selectedFooterButton, boxParent,
              rewardLabelTemplate, openButton, continueButton, tapToStartLabelPrefab, newTrophyLabel,
              chestPrefab, superChestPrefab, miniChestPrefab, superChestEffectPrefab, roundGlowEffectPrefab,
              rewardCoins, rewardCoinsJackpot, rewardKey, rewardPowerupHeadstart2000,
              rewardPowerupScoreBooster, preOpenLabel, GlowEffect, _backgroundPanel,
              _NewHighScoreHandlerPrefab, _boxRotation, _boxScale, _miniboxScale, _continueLabelPosition,
              _labelPosition, _labelPositionCelebration, _rewardStartPosition, _rewardStartScale,
              _rewardStartScaleJackpot, _rewardStartRotation, _rewardStartRotationJackpot, _rewardEndScale,
              _rewardEndScale_coin, _rewardEndScale_coin_jackpot, _jackpotPosition, _outOfScreenPosition);

void CelebrationPopup::Show() {
    UIBaseScreen::Show();
}
void CelebrationPopup::Hide() {
    UIBaseScreen::Hide();
}
void CelebrationPopup::Update() {}
void CelebrationPopup::OnApplicationPause(bool) {}
void CelebrationPopup::OnPressed() {}
void CelebrationPopup::OnReleased() {}
void CelebrationPopup::SkipNow() {}
bool CelebrationPopup::isJackpot(const CelebrationReward&) {
    return false;
}
bool CelebrationPopup::isMegaJackpot(const CelebrationReward&) {
    return false;
}
const engine::AssetRef<engine::Template>& CelebrationPopup::ChooseRewardPrefab(
    const CelebrationReward&) const {
    return rewardCoins;
}
glm::vec3 CelebrationPopup::RewardEndScale(const CelebrationReward&) const {
    return _rewardEndScale;
}
float CelebrationPopup::CoinCountDuration(int) {
    return 1.5f;
}
engine::GameObject* CelebrationPopup::boxOf(int) const {
    return nullptr;
}
