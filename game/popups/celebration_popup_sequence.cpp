// The celebration of one reward, from the open tap to the continue tap, its payout, and what follows it:
// the next box of the pass, a further pass or the close.
#include <algorithm>
#include <cmath>

#include "engine/anim/animation.h"
#include "engine/anim/animation_state.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/audio/sound_manager.h"
#include "game/common/utility.h"
#include "game/popups/celebration_motions.h"
#include "game/popups/celebration_popup.h"
#include "game/popups/celebration_popup_label_template.h"
#include "game/popups/new_high_score_handler.h"
#include "game/popups/super_chest_effect.h"
#include "game/progression/character_themes.h"
#include "game/progression/characters.h"
#include "game/progression/chest.h"
#include "game/progression/mission_reports.h"
#include "game/progression/player_info.h"
#include "game/progression/reward_manager.h"
#include "game/progression/statistics.h"
#include "game/startup/strings.h"
#include "game/ui/ui_model_controller.h"
#include "game/ui/ui_screen_controller.h"

namespace {

// These rewards show a menu model instead of a prize from a box, so _ShowReward skips the lid,
// prize and glow steps for them.
bool IsModelOrigin(CelebrationRewardOrigin origin) {
    return origin == CelebrationRewardOrigin::CharacterUnlock ||
           origin == CelebrationRewardOrigin::MotoUnlock || origin == CelebrationRewardOrigin::NewHighScore;
}

// Leaves out the new high score, which shows a model too but keeps the reading pauses and the
// normal label position.
bool IsUnlock(CelebrationRewardOrigin origin) {
    return origin == CelebrationRewardOrigin::CharacterUnlock ||
           origin == CelebrationRewardOrigin::MotoUnlock;
}

void PlayLoop(LoopType loop) {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SetLoopState(loop);
        sound->BackgroundSoundChange(false);
    }
}

// The primary pointer (touch or left mouse button) came up in this frame.
bool PrimaryReleasedThisFrame() {
    if (engine::Input::GetMouseButtonUp(0)) return true;
    return engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended;
}

// Accepts null, so callers can pass a reference whose object is already gone.
void DestroyObject(engine::GameObject* object) {
    if (object) engine::Destroy(object);
}

}  // namespace

// The threshold depends on the origin and counts as reached when equal. Coins from an origin other
// than the two chests are never a jackpot, whatever the amount.
bool CelebrationPopup::isJackpot(const CelebrationReward& reward) {
    if (reward.rewardType != CelebrationRewardType::coins) return false;
    switch (reward.CelebrationRewardOrigin) {
        case CelebrationRewardOrigin::Chest:
            return reward.amount >= Chest::chestGreatAmount;
        case CelebrationRewardOrigin::SuperChest:
            return reward.amount >= Chest::superchestGreatAmount;
        default:
            return false;
    }
}

bool CelebrationPopup::isMegaJackpot(const CelebrationReward& reward) {
    // Strictly above the super chest threshold and without regard to the origin. A super chest
    // paying exactly superchestGreatAmount is therefore a jackpot but not a mega jackpot.
    return reward.rewardType == CelebrationRewardType::coins && reward.amount > Chest::superchestGreatAmount;
}

const engine::AssetRef<engine::Template>& CelebrationPopup::ChooseRewardPrefab(
    const CelebrationReward& reward) const {
    switch (reward.rewardType) {
        case CelebrationRewardType::keys:
            return rewardKey;
        case CelebrationRewardType::powerup:
            if (reward.powerupType == PropType::scorebooster) return rewardPowerupScoreBooster;
            if (reward.powerupType == PropType::headstart2000) return rewardPowerupHeadstart2000;
            // A power-up without a template of its own shows the coins.
            return rewardCoins;
        case CelebrationRewardType::coins:
            return isJackpot(reward) ? rewardCoinsJackpot : rewardCoins;
        default:
            return rewardCoins;
    }
}

glm::vec3 CelebrationPopup::RewardEndScale(const CelebrationReward& reward) const {
    if (reward.rewardType != CelebrationRewardType::coins) return _rewardEndScale;
    return isJackpot(reward) ? _rewardEndScale_coin_jackpot : _rewardEndScale_coin;
}

float CelebrationPopup::CoinCountDuration(int amount) {
    const float t = std::clamp(static_cast<float>(amount) / 100000.0f, 0.0f, 1.0f);
    return 1.5f + (4.0f - 1.5f) * t;
}

// Eases in and out with 3t² - 2t³. For 1000 coins at factor 0.25 that is 0.1875 - 0.03125 =
// 0.15625, shown as 156. Factor 1 gives exactly the full amount, so the count ends on what was
// paid.
int CelebrationPopup::ShownCoins(int amount, float factor) {
    const double t = std::clamp(static_cast<double>(factor), 0.0, 1.0);
    // nearbyint rounds halves to the even neighbour under the default rounding mode.
    return static_cast<int>(std::nearbyint(static_cast<double>(amount) * (3.0 * t * t - 2.0 * t * t * t)));
}

// Runs one reward from start to finish as a coroutine. Motions are started without being awaited
// and overlap the fixed waits, which alone set the pace. The index must be valid in
// rewardsToUnlock.
engine::Routine CelebrationPopup::_ShowReward(int currentRewardIndex) {
    // A copy, because the routine spans many frames and must not depend on the vector keeping its
    // elements.
    const CelebrationReward reward = rewardsToUnlock[currentRewardIndex];
    const CelebrationRewardOrigin origin = reward.CelebrationRewardOrigin;
    const engine::Ref<engine::GameObject> box(boxOf(currentRewardIndex));
    PlayerInfo& profile = PlayerInfo::Instance();
    // The flag belongs to one reward. Left true from the previous one, it could make PayoutReward
    // skip taking this coin reward off the queue.
    _coinsPaid = false;

    // The release.
    if (origin == CelebrationRewardOrigin::Chest)
        profile.stats().Set(Statistics::Stat::ChestesOpened,
                            profile.stats().Get(Statistics::Stat::ChestesOpened) + 1);
    SetGlowDrawing(true);
    if (IsModelOrigin(origin)) {
        UIModelController* models = UIModelController::Instance();
        if (!models) {
            engine::Log::Error("CelebrationPopup: no UIModelController; the reward shows without its model",
                               this);
        } else if (origin == CelebrationRewardOrigin::CharacterUnlock) {
            models->ShowCharacterInCelebration(reward.characterType, reward.characterThemeIndex,
                                               UIModelController::ModelScreen::CelebrationCharacterUnlock);
        } else if (origin == CelebrationRewardOrigin::MotoUnlock) {
            models->ActivateCelebrationHelmWithStripes(reward.moto,
                                                       UIModelController::ModelScreen::CelebrationMotoUnlock);
        } else {
            models->ActivateCelebrationHelmWithStripes(profile.currentMoto(),
                                                       UIModelController::ModelScreen::CelebrationHighScore);
        }
        _modelsShown = models != nullptr;
        PlayLoop(LoopType::unlock);
    } else {
        const bool jackpot = isJackpot(reward);
        if (const engine::Template* source = ChooseRewardPrefab(reward).get(); source && !slots.empty()) {
            // The prize is a child of the front slot, so its start scale, rotation and position
            // are relative to that slot.
            engine::GameObject* prize =
                engine::InstantiateTemplate(world(), *source, slots.front()->transform());
            prize->transform()->SetLocalScale(jackpot ? _rewardStartScaleJackpot : _rewardStartScale);
            prize->transform()->SetLocalEulerAngles(jackpot ? _rewardStartRotationJackpot
                                                            : _rewardStartRotation);
            prize->transform()->SetLocalPosition(_rewardStartPosition);
            Utility::SetLayerRecursively(prize->transform(), StageLayer());
            _prize.Reset(prize);
        } else {
            engine::Log::Error("CelebrationPopup: no prize template for the reward", this);
        }
        PlayLoop(LoopType::chestopen);
        // A box that is missing, has no animation or lacks the "up" clip skips the wait, and the
        // prize appears at once.
        if (engine::Animation* player = AnimationOf(box.get()); player && player->GetClip("up")) {
            player->Play("up");
            // Until the lid is half open; a box destroyed meanwhile ends the wait.
            while (true) {
                // Looked up again after each frame, since the box and its player may have gone in
                // the meantime.
                engine::Animation* current = AnimationOf(box.get());
                engine::AnimationState* state = current ? current->GetState("up") : nullptr;
                // A clip that ended (or was stopped) before a frame saw its half ends the wait too.
                if (!state || !current->IsPlaying("up") || state->normalizedTime() >= 0.5f) break;
                co_await engine::NextFrame();
            }
        }

        // The lid half open.
        _maySetTimeScale = true;
        const engine::Ref<engine::GameObject> prize = _prize;
        // The growth takes 2 s while the two waits below add up to 1.8 s, so it is still finishing
        // when the label is created.
        if (prize) StartCoroutine(CelebrationMotions::ScaleObject(prize, 2.0f, RewardEndScale(reward)));
        // A jackpot prize moves to its own position only if it has the opening clip; otherwise it
        // stays where it started.
        if (jackpot && reward.rewardType == CelebrationRewardType::coins) {
            if (engine::Animation* player = AnimationOf(prize.get());
                player && player->GetClip("open_superJackpot")) {
                player->Play("open_superJackpot");
                StartCoroutine(CelebrationMotions::MoveObject(prize, 1.0f, _jackpotPosition));
            }
        }
        if (box) StartCoroutine(CelebrationMotions::MoveObject(box, 0.7f, _outOfScreenPosition));
        // 1800 degrees are five full turns. The jackpot prize does not get this spin.
        if (!jackpot && prize)
            StartCoroutine(CelebrationMotions::RotateObject(prize, 4.0f, glm::vec3(0, 1800, 0)));
        co_await engine::WaitForSeconds(0.5);

        // The glow.
        if (engine::MaterialPtr glow = GlowMaterial())
            StartCoroutine(CelebrationMotions::AnimateColor(glow, 1.5f, engine::Color::white));
        if (GlowEffect)
            StartCoroutine(CelebrationMotions::RotateObject(GlowEffect, 3.0f, glm::vec3(0, 0, -270)));
        co_await engine::WaitForSeconds(1.3);
    }

    // The label.
    InitRewardLabelTemplate(reward);
    HideTrophyLabel();
    // A high score has its label block switched off, so there is nothing to fade in.
    if (reward.rewardType != CelebrationRewardType::highscore && _labelBlock)
        StartCoroutine(CelebrationMotions::AnimateAlpha(_labelBlock, 0.2f, 1.0f));
    co_await engine::WaitForSeconds(0.5);

    // The count, or a pause to read the label.
    if (reward.rewardType == CelebrationRewardType::coins) {
        // The count runs beside this routine: 0.5 s of delay plus 1.5 to 4 s of counting. This
        // routine reaches the prompt about 3.5 s after starting it, so amounts above roughly 60000
        // are still counting by then.
        StartCoroutine(CountUpCoins(reward, isMegaJackpot(reward)));
        co_await engine::WaitForSeconds(2.5);
    } else if (!IsUnlock(origin)) {
        co_await engine::WaitForSeconds(1.0);
    }

    // The payout.
    if (engine::MaterialPtr glow = GlowMaterial())
        StartCoroutine(CelebrationMotions::AnimateColor(glow, 0.5f, engine::Color::black));
    // Comes after the count-up has had time to credit the coins and set _coinsPaid, which
    // PayoutReward checks.
    PayoutReward(reward);
    if (!IsUnlock(origin)) co_await engine::WaitForSeconds(1.0);

    // The continue prompt.
    if (tapToStartLabel) {
        tapToStartLabel->text = Strings::Get(LanguageKey::CELEBRATION_POPUP_CONTINUE);
        StartCoroutine(CelebrationMotions::AnimateAlpha(tapToStartLabel, 0.5f, 1.0f));
    }
    // The permission is withdrawn before the scale is reset, so a speed-up cannot carry over into
    // the wait for the tap.
    _maySetTimeScale = false;
    engine::Time::SetTimeScale(1.0f);
    isWaitingForInput = true;

    // The continue tap.
    while (ShouldWaitForInput()) co_await engine::NextFrame();
    isWaitingForInput = false;
    // The pieces and the box go before _FinishOpening, which may at once start the next box or set
    // up a new pass.
    ClearRewardPieces();
    DestroyObject(box.get());
    _FinishOpening();
}

// Creates the label block and fills it by reward type. If the template or its component is
// missing, it logs and returns without setting _labelBlock, so users of that member have to test
// it.
void CelebrationPopup::InitRewardLabelTemplate(const CelebrationReward& reward) {
    const engine::Template* source = rewardLabelTemplate.get();
    if (!source) {
        engine::Log::Error("CelebrationPopup: rewardLabelTemplate is not assigned", this);
        return;
    }
    engine::GameObject* go = engine::InstantiateTemplate(world(), *source, OverlayRoot()->transform());
    go->transform()->SetLocalPosition(IsUnlock(reward.CelebrationRewardOrigin) ? _labelPositionCelebration
                                                                               : _labelPosition);
    CelebrationPopupLabelTemplate* block = go->GetComponentInChildren<CelebrationPopupLabelTemplate>(true);
    if (!block) {
        engine::Log::Error("CelebrationPopup: rewardLabelTemplate has no CelebrationPopupLabelTemplate",
                           this);
        // Nothing else refers to this instance, so it has to be removed here or it would stay on
        // screen.
        engine::Destroy(go);
        return;
    }
    _labelBlock.Reset(block);
    // Without a background panel the depth counts as 0, which puts the block's panel at 1.
    block->Init(_backgroundPanel ? _backgroundPanel->depth : 0);
    // Only the normal pair is recoloured; the jackpot labels keep the colours of the template.
    for (engine::ui::Label* label : {block->bigLabel.get(), block->subLabel.get()}) {
        if (!label) continue;
        label->color = engine::Color::black;
        label->effectColor = engine::Color::white;
    }
    switch (reward.rewardType) {
        case CelebrationRewardType::coins:
            block->SetupCoins();
            break;
        case CelebrationRewardType::powerup:
            block->SetupPowerup(reward.powerupType, reward.amount);
            break;
        case CelebrationRewardType::keys:
            block->SetupKeys(reward.amount);
            break;
        case CelebrationRewardType::moto:
            block->SetMoto(reward.moto);
            break;
        case CelebrationRewardType::character:
            block->SetupCharacter(RunnerLabelName(reward));
            break;
        case CelebrationRewardType::highscore:
            // The new-high-score widget shows instead.
            go->SetActive(false);
            break;
        case CelebrationRewardType::_notset:
            break;
    }
}

// Takes the theme's title first, then the runner's own name, and as a last resort the untranslated
// enum name.
std::string CelebrationPopup::RunnerLabelName(const CelebrationReward& reward) {
    if (const CharacterTheme* theme =
            CharacterThemes::GetThemeForCharacter(reward.characterType, reward.characterThemeIndex))
        return Strings::Get(theme->title);
    const auto& runners = Characters::characterData();
    const auto runner = runners.find(reward.characterType);
    if (runner == runners.end()) {
        engine::Log::Warning("CelebrationPopup: no runner row for " +
                             std::string(engine::EnumName(reward.characterType)));
        return std::string(engine::EnumName(reward.characterType));
    }
    return Strings::Get(runner->second.name);
}

// The reward is passed by value because the count can outlive _ShowReward, whose local copy ends
// after the continue tap.
engine::Routine CelebrationPopup::CountUpCoins(CelebrationReward reward, bool isMegaJackpot) {
    // Credited and taken off the queue together: a save in between can never keep the coins and the
    // reward both, which the next launch would pay again.
    RewardManager::CreditRewardGoods(reward);
    RewardManager::RewardPayedOut(reward);
    _coinsPaid = true;
    MissionReports::PlayerDidThis(TaskTarget::EarnCoin, reward.amount, -1);

    // Held separately because _labelBlock may point to the next reward's block while this count is
    // still running.
    const engine::Ref<CelebrationPopupLabelTemplate> block = _labelBlock;
    const float countTime = CoinCountDuration(reward.amount);
    float factor = 0.0f;
    co_await engine::WaitForSeconds(0.5);
    while (true) {
        // A mega jackpot jumps straight to the full amount in one update. Otherwise each frame
        // adds its share: at 60 frames per second and 2.75 s that is about 0.006, or some 165
        // frames.
        factor = isMegaJackpot ? 1.0f : std::min(1.0f, factor + engine::Time::deltaTime() / countTime);
        // The block goes with the continue tap, which may come before the count is done.
        if (!block) co_return;
        block->UpdateCoins(ShownCoins(reward.amount, factor), isMegaJackpot);
        if (factor >= 1.0f) co_return;
        co_await engine::NextFrame();
    }
}

// Finishes the accounting for every reward type: goods other than coins are credited here, and the
// reward leaves the queue unless the count-up already removed it.
void CelebrationPopup::PayoutReward(const CelebrationReward& reward) {
    // Coins came with the count-up.
    if (reward.rewardType != CelebrationRewardType::coins) RewardManager::CreditRewardGoods(reward);
    // A second removal of a box reward would take another box of the same origin off the queue.
    if (!(reward.rewardType == CelebrationRewardType::coins && _coinsPaid))
        RewardManager::RewardPayedOut(reward);
    // Reached for coins as well, as CountUpCoins does not call the save itself. Saving last stores
    // the credit and the removal together.
    PlayerInfo::Instance().SaveIfDirty();
}

// Asking has a side effect: the back button flag is used up by the call, so one press ends one
// wait. Call it once per frame.
bool CelebrationPopup::ShouldWaitForInput() {
    if (skipWaitBackButtonPressed) {
        skipWaitBackButtonPressed = false;
        return false;
    }
    return !PrimaryReleasedThisFrame();
}

// Picks what follows a finished reward: the next box of this pass, a further pass for rewards
// still queued, or closing the popup.
void CelebrationPopup::_FinishOpening() {
    celebrationHasStarted = false;
    _isFingerPressed = false;
    if (anotherReward) {
        StartCoroutine(MoveNextBoxToFront());
        return;
    }
    // The last box of the pass is done, so the stage is emptied before a further pass can build
    // its own.
    for (const engine::Ref<engine::GameObject>& slot : slots) DestroyObject(slot.get());
    slots.clear();
    _celebrationRewardContainer.clear();
    _effectObject.Reset();
    _containerEffect.Reset();
    SetContinueHitArea(true);
    SetOpenHitArea(false);
    DestroyObject(tapToStartGo.get());
    tapToStartGo.Reset();
    tapToStartLabel.Reset();
    // A further pass needs both a queued reward and the permission to show several in a row.
    if (RewardManager::rewardsToUnlockCount() > 0 && RewardManager::canShowMultipleQueuedCelebrations) {
        SetupCelebrationScreen();
        return;
    }
    // The permission is off whenever the popup closes: with rewards still queued, this point is
    // reached only if it was already false.
    if (RewardManager::rewardsToUnlockCount() == 0) RewardManager::canShowMultipleQueuedCelebrations = false;
    if (UIScreenController* controller = UIScreenController::InstanceIfLoaded())
        controller->ClosePopup(nullptr);
    else
        engine::Log::Error("CelebrationPopup: no screen controller to close it", this);
}

engine::Routine CelebrationPopup::MoveNextBoxToFront() {
    engine::Time::SetTimeScale(1.0f);
    ++_currentReward;
    // With three rewards, moving to index 1 leaves the flag true and moving to index 2 clears it,
    // so _FinishOpening ends the pass after the third.
    if (_currentReward >= _numberOfRewards - 1) anotherReward = false;
    // A reference is enough here, as it is not used after the wait below.
    const CelebrationReward& reward = rewardsToUnlock[_currentReward];
    UpdateGui(reward);
    SetGlowColorBlack();
    ToggleSuperChestEffect(reward.CelebrationRewardOrigin);
    // Off while the box travels, so a tap cannot open it before it has arrived.
    SetOpenHitArea(false);
    const engine::Ref<engine::GameObject> box(boxOf(_currentReward));
    // A reward without a box has nothing to tap, so the release handler is called directly and the
    // open area stays off.
    if (!box) {
        OnReleased();
        co_return;
    }
    if (!slots.empty() && slots.front()) box->transform()->SetParent(slots.front()->transform(), true);
    StartCoroutine(CelebrationMotions::MoveObject(box, 0.35f, glm::vec3(0.0f)));
    ShowOpenPrompt(_currentReward);
    // Same length as the move above, so taps are accepted once the box is in place.
    co_await engine::WaitForSeconds(0.35);
    SetOpenHitArea(true);
}
