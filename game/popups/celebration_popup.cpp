// The celebration's stage: showing and hiding, the set-up of a pass, the per-reward controls and the input.
#include "game/popups/celebration_popup.h"

#include <string>

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_space.h"
#include "game/common/utility.h"
#include "game/popups/celebration_motions.h"
#include "game/popups/celebration_popup_label_template.h"
#include "game/popups/new_high_score_handler.h"
#include "game/popups/super_chest_effect.h"
#include "game/progression/player_info.h"
#include "game/progression/reward_manager.h"
#include "game/startup/strings.h"
#include "game/ui/ui_model_controller.h"
#include "game/ui/ui_screen_controller.h"

ENGINE_FIELDS(CelebrationPopup, dynamicallyLoadedElements, FooterPrefab, selectedFooterButton, boxParent,
              rewardLabelTemplate, openButton, continueButton, tapToStartLabelPrefab, newTrophyLabel,
              chestPrefab, superChestPrefab, miniChestPrefab, superChestEffectPrefab, roundGlowEffectPrefab,
              rewardCoins, rewardCoinsJackpot, rewardKey, rewardPowerupHeadstart2000,
              rewardPowerupScoreBooster, preOpenLabel, GlowEffect, _backgroundPanel,
              _NewHighScoreHandlerPrefab, _boxRotation, _boxScale, _miniboxScale, _continueLabelPosition,
              _labelPosition, _labelPositionCelebration, _rewardStartPosition, _rewardStartScale,
              _rewardStartScaleJackpot, _rewardStartRotation, _rewardStartRotationJackpot, _rewardEndScale,
              _rewardEndScale_coin, _rewardEndScale_coin_jackpot, _jackpotPosition, _outOfScreenPosition);

namespace {

const std::string kPopupName = "CelebrationPopup";

// Switches only the collider, so the button itself stays as visible as it was. A missing button or
// collider is ignored.
void SetHitArea(engine::GameObject* button, bool on) {
    if (!button) return;
    if (auto* collider = button->GetComponent<engine::BoxCollider>()) collider->SetEnabled(on);
}

bool HitAreaOn(const engine::GameObject* button) {
    if (!button) return false;
    const auto* collider = button->GetComponent<engine::BoxCollider>();
    // An enabled collider on a hidden button does not count, so the back key cannot trigger a
    // button that is not on the stage.
    return collider && collider->enabled() && button->activeInHierarchy();
}

}  // namespace

// The search includes inactive children, and a null object gives null, so callers can pass the
// result of boxOf directly.
engine::Animation* CelebrationPopup::AnimationOf(engine::GameObject* object) {
    return object ? object->GetComponentInChildren<engine::Animation>(true) : nullptr;
}

void CelebrationPopup::Show() {
    UIBaseScreen::Show();
    // Saved before the scale is overwritten, because Hide puts this value back. The motions run on
    // game time and would crawl or stand still under a slowed or stopped clock.
    _timeScaleBeforeCelebrationPopup = engine::Time::timeScale();
    engine::Time::SetTimeScale(1.0f);
    SetGlowDrawing(false);
    SetupCelebrationScreen();
}

void CelebrationPopup::Hide() {
    // Deactivating stops the routines; what they placed outside the popup goes with the pass.
    const bool wasShown = isActive();
    // isActive has to be sampled before this call; asked afterwards, it would no longer tell
    // whether there is a time scale to restore.
    UIBaseScreen::Hide();
    ClearPass();
    // Only a shown celebration has a time scale to give back.
    if (wasShown) engine::Time::SetTimeScale(_timeScaleBeforeCelebrationPopup);
}

// Removes the objects of a pass and resets its flags, so the next Show starts from a clean state.
// The reward list, the current index and stopIdleAnim are left as they are, because the next pass
// with a box to wait for sets them anew.
void CelebrationPopup::ClearPass() {
    for (const engine::Ref<engine::GameObject>& slot : slots)
        if (slot) engine::Destroy(slot.get());
    slots.clear();
    for (const engine::Ref<engine::GameObject>& box : _celebrationRewardContainer)
        if (box) engine::Destroy(box.get());
    _celebrationRewardContainer.clear();
    if (_effectObject) engine::Destroy(_effectObject.get());
    if (tapToStartGo) engine::Destroy(tapToStartGo.get());
    _effectObject.Reset();
    _containerEffect.Reset();
    tapToStartGo.Reset();
    tapToStartLabel.Reset();
    ClearRewardPieces();
    celebrationHasStarted = false;
    _isFingerPressed = false;
    _maySetTimeScale = false;
    isWaitingForInput = false;
    skipWaitBackButtonPressed = false;
    _coinsPaid = false;
    anotherReward = false;
}

// Clears what belongs to a single reward and leaves the slots, boxes and prompt in place. The
// handler and the label block are components, so their whole game objects are destroyed.
void CelebrationPopup::ClearRewardPieces() {
    if (_prize) engine::Destroy(_prize.get());
    if (_labelBlock) engine::Destroy(_labelBlock->gameObject());
    if (_currentNewHighScoreHandler) engine::Destroy(_currentNewHighScoreHandler->gameObject());
    _prize.Reset();
    _labelBlock.Reset();
    _currentNewHighScoreHandler.Reset();
    // The flag limits the call to the case where models were really put up, and it is dropped even
    // if the controller has gone.
    if (_modelsShown) {
        if (UIModelController* models = UIModelController::Instance())
            models->DeactivateCelebrationPopupModels();
        _modelsShown = false;
    }
}

// Builds the whole stage before anything moves: rewards first, then the prompt, one slot per
// reward, the effect and the controls. The last step either waits for a tap or starts the first
// reward at once.
void CelebrationPopup::SetupCelebrationScreen() {
    UIModelController* models = UIModelController::Instance();
    if (boxParent && models && models->CelebrationPopupAnchor)
        boxParent->transform()->SetPosition(models->CelebrationPopupAnchor->transform()->position());
    rewardsToUnlock = RewardManager::GetRewardsToUnlockForCelebration();
    PlayerInfo& profile = PlayerInfo::Instance();
    // A super chest anywhere in the list clears the profile's flag, not only one in first place.
    for (const CelebrationReward& reward : rewardsToUnlock)
        if (reward.CelebrationRewardOrigin == CelebrationRewardOrigin::SuperChest &&
            profile.willShowSMBAfterDailyChallenge())
            profile.SetWillShowSMBAfterDailyChallenge(false);
    _numberOfRewards = static_cast<int>(rewardsToUnlock.size());
    // Leaving here protects the later steps, which take the front of the reward and slot lists
    // without a test.
    if (rewardsToUnlock.empty()) {
        anotherReward = false;
        engine::Log::Error("You should not be here when do do not have any celebration items", this);
        if (UIScreenController* controller = UIScreenController::InstanceIfLoaded())
            controller->ClosePopup(nullptr);
        SetOpenHitArea(false);
        return;
    }
    anotherReward = _numberOfRewards > 1;

    if (const engine::Template* prompt = tapToStartLabelPrefab.get()) {
        engine::GameObject* go = engine::InstantiateTemplate(world(), *prompt, OverlayRoot()->transform());
        go->transform()->SetLocalPosition(_continueLabelPosition);
        tapToStartGo.Reset(go);
        tapToStartLabel.Reset(go->GetComponentInChildren<engine::ui::Label>(true));
        // The prompt starts out invisible and is raised only by ShowOpenPrompt, so it does not
        // appear when the first reward has no box.
        if (tapToStartLabel) tapToStartLabel->SetAlpha(0.0f);
        // One step above the background panel's depth, so that the two do not share a depth.
        if (auto* panel = go->GetComponentInChildren<engine::ui::Panel>(true); panel && _backgroundPanel)
            panel->depth = _backgroundPanel->depth + 1;
    } else {
        engine::Log::Error("CelebrationPopup: tapToStartLabelPrefab is not assigned", this);
    }
    HideTrophyLabel();

    slots.clear();
    _celebrationRewardContainer.clear();
    engine::Transform* stage = boxParent ? boxParent->transform() : transform();
    // Both lists grow by one entry per reward, which keeps a reward's index valid in each. A
    // reward without a box still gets a slot, and an empty reference in the box list: a chest
    // followed by a character unlock gives two slots, one box and one empty entry.
    for (int index = 0; index < _numberOfRewards; ++index) {
        engine::GameObject* slot = world().CreateGameObject("Slot" + std::to_string(index), stage);
        slot->SetLayer(stage->gameObject()->layer());
        // Every waiting box shares one place far behind the front.
        slot->transform()->SetLocalPosition(index == 0 ? FIRST_SLOT_POSITION
                                                       : FIRST_SLOT_POSITION + OTHER_SLOT_OFFSET);
        slots.emplace_back(slot);
        _celebrationRewardContainer.emplace_back(
            CreateBox(rewardsToUnlock[index].CelebrationRewardOrigin, *slot));
    }
    SetGlowColorBlack();
    _currentReward = 0;
    // Has to come after the loop, since the effect is hung on the first slot.
    InitEffect();
    UpdateGui(rewardsToUnlock.front());
    // With a box, the first reward waits for the player to open it. Without one there is nothing
    // to tap, so the release handler is called directly to begin the show.
    if (IsTwoStepsCelebration(0)) {
        ShowOpenPrompt(0);
    } else {
        OnReleased();
    }
}

// Returns null both for origins that have no box and for a box template that could not be had.
// Either way the reward is then treated as a one-step celebration, so a missing asset costs the
// box but does not block the pass.
engine::GameObject* CelebrationPopup::CreateBox(CelebrationRewardOrigin origin, engine::GameObject& slot) {
    const engine::AssetRef<engine::Template>* source = nullptr;
    switch (origin) {
        case CelebrationRewardOrigin::Chest:
            source = &chestPrefab;
            break;
        case CelebrationRewardOrigin::SuperChest:
            source = &superChestPrefab;
            break;
        case CelebrationRewardOrigin::ChestMini:
            source = &miniChestPrefab;
            break;
        default:
            return nullptr;
    }
    const engine::Template* loaded = source->get();
    if (!loaded) {
        engine::Log::Error("CelebrationPopup: no box template for " + std::string(engine::EnumName(origin)),
                           this);
        return nullptr;
    }
    engine::GameObject* box = engine::InstantiateTemplate(world(), *loaded, slot.transform());
    box->transform()->SetLocalScale(origin == CelebrationRewardOrigin::ChestMini ? _miniboxScale : _boxScale);
    box->transform()->SetLocalEulerAngles(_boxRotation);
    // Applied to the children too, since a template's parts bring their own layers and would not
    // all follow the stage.
    Utility::SetLayerRecursively(box->transform(), StageLayer());
    return box;
}

int CelebrationPopup::StageLayer() const {
    return boxParent ? boxParent->layer() : gameObject()->layer();
}

void CelebrationPopup::ShowOpenPrompt(int rewardIndex) {
    if (tapToStartLabel) {
        tapToStartLabel->text = Strings::Get(LanguageKey::CELEBRATION_POPUP_OPEN);
        tapToStartLabel->SetAlpha(1.0f);
    }
    // The routine gets stopIdleAnim itself, not a copy, so that OnPressed can end the bob. It runs
    // on the popup that owns the flag.
    if (engine::GameObject* box = boxOf(rewardIndex))
        StartCoroutine(
            CelebrationMotions::BoxIdleAnimCoroutine(engine::Ref<engine::GameObject>(box), stopIdleAnim));
}

// Needs at least one slot. A failure is logged and leaves _containerEffect empty; the code that
// uses the effect tests for that, so the celebration goes on without it.
void CelebrationPopup::InitEffect() {
    if (superChestEffectPrefab.empty() || roundGlowEffectPrefab.empty() || !superChestEffectPrefab.get()) {
        engine::Log::Error("CelebrationPopup ERROR: superChestEffectPrefab is not assigned", this);
        return;
    }
    engine::GameObject* effect =
        engine::InstantiateTemplate(world(), *superChestEffectPrefab.get(), slots.front()->transform());
    effect->transform()->SetLocalPosition(SUPERBOX_EFFECT_POSITION);
    // The root object is kept apart from the component found in it, so that ClearPass can destroy
    // the instance even when the component is missing.
    _effectObject.Reset(effect);
    _containerEffect.Reset(effect->GetComponentInChildren<SuperChestEffect>(true));
    if (!_containerEffect) {
        engine::Log::Error(
            "CelebrationPopup ERROR: unable to find SuperChestEffect component on "
            "superChestEffectPrefab",
            this);
        return;
    }
    ToggleSuperChestEffect(rewardsToUnlock.front().CelebrationRewardOrigin);
}

// Runs the effect for a super chest and stops it for every other origin, so it can be called on
// each change of reward without knowing the effect's present state.
void CelebrationPopup::ToggleSuperChestEffect(CelebrationRewardOrigin origin) {
    SuperChestEffect* effect = _containerEffect.get();
    if (!effect) return;
    if (origin == CelebrationRewardOrigin::SuperChest) {
        effect->FastForwardEffect(3);
        effect->StartEffect();
    } else {
        effect->StopEffect();
    }
}

// Sets the controls for one reward: the open area takes taps only for the three box origins.
// Notset changes nothing beyond the trophy label, so the hit area stays as the previous reward
// left it.
void CelebrationPopup::UpdateGui(const CelebrationReward& reward) {
    HideTrophyLabel();
    switch (reward.CelebrationRewardOrigin) {
        case CelebrationRewardOrigin::Chest:
        case CelebrationRewardOrigin::SuperChest:
        case CelebrationRewardOrigin::ChestMini:
            SetOpenHitArea(true);
            break;
        case CelebrationRewardOrigin::CharacterUnlock:
        case CelebrationRewardOrigin::MotoUnlock:
            SetOpenHitArea(false);
            break;
        case CelebrationRewardOrigin::NewHighScore: {
            SetOpenHitArea(false);
            const engine::Template* widget = _NewHighScoreHandlerPrefab.get();
            if (!widget) {
                engine::Log::Error("CelebrationPopup: _NewHighScoreHandlerPrefab is not assigned", this);
                break;
            }
            engine::GameObject* overlay = OverlayRoot();
            engine::GameObject* go = engine::InstantiateTemplate(world(), *widget, overlay->transform());
            // The instance hangs under the overlay root and takes its layer, unlike the boxes,
            // which take the stage's.
            Utility::SetLayerRecursively(go->transform(), overlay->layer());
            _currentNewHighScoreHandler.Reset(go->GetComponentInChildren<NewHighScoreHandler>(true));
            if (!_currentNewHighScoreHandler) {
                engine::Log::Error("CelebrationPopup: the new-high-score template has no NewHighScoreHandler",
                                   this);
                // No reference to the instance is kept on this path, so ClearRewardPieces could
                // not remove it later.
                engine::Destroy(go);
            }
            break;
        }
        case CelebrationRewardOrigin::Notset:
            break;
    }
}

void CelebrationPopup::HideTrophyLabel() {
    if (newTrophyLabel) newTrophyLabel->gameObject()->SetActive(false);
}

void CelebrationPopup::OnPressed() {
    // The flag stays set until ClearPass, so only the first press of a pass stops the bob and
    // plays the clip.
    if (_isFingerPressed) return;
    _isFingerPressed = true;
    stopIdleAnim = true;
    // Boxes without an animation or without this clip are simply not animated; the release still
    // opens them.
    if (engine::Animation* player = AnimationOf(boxOf(_currentReward)); player && player->GetClip("down"))
        player->Play("down");
}

// Begins the show, whether reached from a tap, the back key, a resumed application or the set-up
// of a boxless reward. The celebrationHasStarted test makes it take effect once a pass, so these
// paths may overlap without starting _ShowReward twice.
void CelebrationPopup::OnReleased() {
    if (preOpenLabel) engine::Destroy(preOpenLabel.get());
    preOpenLabel.Reset();
    if (celebrationHasStarted) return;
    // Closed before the reward routine starts, so that the back key no longer counts as opening
    // the box.
    SetOpenHitArea(false);
    if (_containerEffect) _containerEffect->StopEffect();
    // Fades from the label's present alpha, so a prompt that was never raised just stays at zero.
    if (tapToStartLabel) StartCoroutine(CelebrationMotions::AnimateAlpha(tapToStartLabel, 0.5f, 0.0f));
    celebrationHasStarted = true;
    StartCoroutine(_ShowReward(_currentReward));
}

// Speeds up the global clock, and with it the motions, but only while _maySetTimeScale allows it.
// Hide later restores the scale saved by Show.
void CelebrationPopup::SkipNow() {
    if (_maySetTimeScale) engine::Time::SetTimeScale(kSkipTimeScale);
}

void CelebrationPopup::Update() {
    if (!engine::ui::BackKeyDown()) return;
    if (OpenHitAreaOn()) {
        // The back key has no separate release, so both halves of a tap are played in one frame,
        // in the order a finger would give them.
        OnPressed();
        OnReleased();
    }
    if (ContinueHitAreaOn() && _maySetTimeScale) engine::Time::SetTimeScale(kSkipTimeScale);
    // Kept apart from the time scale, so a routine waiting for input can be told of the key even
    // when speeding up is not allowed.
    if (isWaitingForInput) skipWaitBackButtonPressed = true;
}

void CelebrationPopup::OnApplicationPause(bool paused) {
    // A finger lifted while the application was paused may never be reported, which would leave
    // the box pressed but unopened. On return the release is supplied here; if the show has
    // already begun, the guard in OnReleased ignores it.
    if (!paused && _isFingerPressed) OnReleased();
}

// Gives null for an index outside the list as well as for a reward without a box, so callers need
// only one test.
engine::GameObject* CelebrationPopup::boxOf(int rewardIndex) const {
    if (rewardIndex < 0 || rewardIndex >= static_cast<int>(_celebrationRewardContainer.size()))
        return nullptr;
    return _celebrationRewardContainer[rewardIndex].get();
}

// Opening and then showing are two steps only where a box really exists, so this follows the
// created objects and not the reward's origin.
bool CelebrationPopup::IsTwoStepsCelebration(int rewardIndex) const {
    return boxOf(rewardIndex) != nullptr;
}

void CelebrationPopup::SetOpenHitArea(bool on) {
    SetHitArea(openButton.get(), on);
}

void CelebrationPopup::SetContinueHitArea(bool on) {
    SetHitArea(continueButton.get(), on);
}

bool CelebrationPopup::OpenHitAreaOn() const {
    return HitAreaOn(openButton.get());
}

bool CelebrationPopup::ContinueHitAreaOn() const {
    return HitAreaOn(continueButton.get());
}

// Takes the first renderer found under GlowEffect, inactive children included, and gives null when
// there is none.
engine::MaterialPtr CelebrationPopup::GlowMaterial() const {
    engine::Renderer* renderer =
        GlowEffect ? GlowEffect->GetComponentInChildren<engine::Renderer>(true) : nullptr;
    return renderer ? renderer->material() : nullptr;
}

void CelebrationPopup::SetGlowColorBlack() {
    if (engine::MaterialPtr material = GlowMaterial()) material->SetColor(kGlowColor, engine::Color::black);
}

// Switches each renderer under the glow and not the object's active state. SetGlowColorBlack, in
// contrast, reaches only the one material from GlowMaterial.
void CelebrationPopup::SetGlowDrawing(bool on) {
    if (!GlowEffect) return;
    for (engine::Renderer* renderer : GlowEffect->GetComponentsInChildren<engine::Renderer>(true))
        renderer->SetEnabled(on);
}

// Callers use the result without a null test, so the fallback has to be a real object.
engine::GameObject* CelebrationPopup::OverlayRoot() const {
    UIScreenController* controller = UIScreenController::InstanceIfLoaded();
    if (controller && controller->CameraOverlay2d) return controller->CameraOverlay2d->gameObject();
    // Without the overlay camera the pieces still show, over the popup itself.
    engine::Log::Warning("CelebrationPopup: no overlay camera; the labels go under the popup", this);
    return gameObject();
}
