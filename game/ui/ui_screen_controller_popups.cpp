// The popup half of the controller: the queue, pushes and closes, the celebration hand-off, the reward
// payout and the menu model anchors.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/panel.h"
#include "game/popups/ui_message_helper.h"
#include "game/progression/player_info.h"
#include "game/progression/reward_manager.h"
#include "game/run/game.h"
#include "game/runner/character_model.h"
#include "game/ui/game_over_screen.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_button_change_screen.h"
#include "game/ui/ui_model_controller.h"
#include "game/ui/ui_screen_controller.h"

namespace {

// Keeps a queue of popup names whose front is the popup in charge. Queuing and pushing lead to
// _ActivateNextPopup, which loads and shows the front; _RemovePopup takes a name out, hides its
// popup and runs the activation again for what is left. _popupActive is the gate between them:
// while it is true a newly queued name only waits. Popups and event handlers can change the queue
// in the middle of a step, so the steps work on copied names and look at the queue again
// afterwards. Unlocks register a reward first and then ask for the celebration popup.
const std::string kCelebrationPopup = "CelebrationPopup";
const std::string kGameOverScreen = "GameoverUI";

// Gives an empty name for a null sender and for one without a UIButtonChangeScreen.
std::string ScreenNameToOpenOf(const engine::GameObject* sender) {
    const UIButtonChangeScreen* button = sender ? sender->GetComponent<UIButtonChangeScreen>() : nullptr;
    return button ? button->ScreenNameToOpen : std::string();
}

// Every panel of a popup, switched-off ones included: depths are kept for when they come on.
std::vector<engine::ui::Panel*> PanelsOf(const UIBaseScreen& popup) {
    return popup.gameObject()->GetComponentsInChildren<engine::ui::Panel>(true);
}

// Children before their parent, siblings in order.
void CollectModelsChildrenFirst(const engine::Transform& node, std::vector<CharacterModel*>& models) {
    for (const engine::Transform* child : node.children()) CollectModelsChildrenFirst(*child, models);
    if (CharacterModel* model = node.gameObject()->GetComponent<CharacterModel>()) models.push_back(model);
}

}  // namespace

void UIScreenController::QueuePopup(const std::string& popupName) {
    _QueuePopup(popupName);
}

void UIScreenController::QueuePopup(engine::GameObject* sender) {
    QueuePopup(ScreenNameToOpenOf(sender));
}

void UIScreenController::PushPopup(const std::string& popupName) {
    _PushPopup(popupName);
}

void UIScreenController::PushPopup(engine::GameObject* sender) {
    PushPopup(ScreenNameToOpenOf(sender));
}

void UIScreenController::ClosePopup(engine::GameObject* /*go*/) {
    // The empty name tells _RemovePopup to take whatever is in front; with an empty queue nothing
    // happens.
    _RemovePopup(std::string());
}

void UIScreenController::QueueChest() {
    if (_popupQueue.empty()) {
        QueuePopup(kCelebrationPopup);
    } else if (_popupQueue.front() == kCelebrationPopup) {
        // Runs the activation again for it: over the game-over screen it may take a further pass.
        PushPopup(kCelebrationPopup);
    }
    // Another popup in front is never interrupted: the rewards stay pending in the profile.
}

void UIScreenController::ShowUnlockAnimationForCharacter(Characters::CharacterType ctype, int themeIndex) {
    CelebrationReward reward;
    reward.characterType = ctype;
    reward.CelebrationRewardOrigin = CelebrationRewardOrigin::CharacterUnlock;
    reward.rewardType = CelebrationRewardType::character;
    reward.characterThemeIndex = themeIndex;
    // The reward has to be registered before QueueChest, which can load and show the celebration
    // popup within the same call.
    RewardManager::AddRewardToUnlock(reward, true);
    QueueChest();
}

void UIScreenController::ShowUnlockAnimationForMoto(const std::string& moto) {
    CelebrationReward reward;
    reward.CelebrationRewardOrigin = CelebrationRewardOrigin::MotoUnlock;
    reward.rewardType = CelebrationRewardType::moto;
    reward.moto = moto;
    RewardManager::AddRewardToUnlock(reward, true);
    QueueChest();
}

void UIScreenController::PayoutCelebrationReward(const CelebrationReward& reward) {
    PayReward(reward);
}

void UIScreenController::PayReward(const CelebrationReward& reward) {
    RewardManager::CreditRewardGoods(reward);
    RewardManager::RewardPayedOut(reward);
    // Saving comes last, after both the goods and the paid mark; an earlier save could hold one
    // without the other.
    PlayerInfo::Instance().SaveIfDirty();
}

std::string UIScreenController::GetCurrentPopupName() const {
    return _popupQueue.empty() ? std::string() : _popupQueue.front();
}

bool UIScreenController::IsPopupAlreadyQueued(std::string_view popupName) const {
    return std::find(_popupQueue.begin(), _popupQueue.end(), popupName) != _popupQueue.end();
}

void UIScreenController::QueuePopupRightAfterCurrentActivePopup(const std::string& popupName) {
    if (_popupQueue.empty()) {
        QueuePopup(popupName);
        return;
    }
    // Goes in at index 1 without an activation, so the front popup is undisturbed and this one
    // follows when it closes. With [A, B] queued, adding C gives [A, C, B].
    _popupQueue.insert(_popupQueue.begin() + 1, popupName);
}

void UIScreenController::CloseActivePopups(const std::string& popupToStopAt) {
    if (!IsPopupAlreadyQueued(popupToStopAt)) return;
    // The names are collected before anything closes, because _RemovePopup changes the queue this
    // loop walks. With [C, B, A] all shown and B named, C closes, then B, and A stays. A queued
    // popup that is not shown at this point is passed over.
    std::vector<std::string> shown;
    for (const std::string& name : _popupQueue) {
        const UIBaseScreen* popup = GetScreenFromCache(name);
        if (popup && popup->isActive()) shown.push_back(name);
        if (name == popupToStopAt) break;
    }
    for (const std::string& name : shown) _RemovePopup(name);
}

void UIScreenController::SaveAndDelayPopups() {
    doSaveAndDelayRemainingPopups = false;
    // Added at the end, so names set aside earlier keep their place ahead of these. The popups
    // themselves are not hidden here; only their names move.
    _delayedPopups.insert(_delayedPopups.end(), _popupQueue.begin(), _popupQueue.end());
    _popupQueue.clear();
}

void UIScreenController::RequeueDelayedPopups() {
    // Taken out first: a popup queued now may set the queue aside again.
    std::vector<std::string> delayed = std::move(_delayedPopups);
    _delayedPopups.clear();
    // With no popup active the first name is shown within its own call and the following ones line
    // up behind it in their old order.
    for (const std::string& name : delayed) QueuePopup(name);
}

void UIScreenController::ActivateAnchors(bool active) {
    if (UIModelController* models =
            popupNeighbours_.Need(UIModelController::Instance(), "UIModelController", this)) {
        for (engine::GameObject* anchor :
             {models->CharacterAnchor.get(), models->GameOverAnchor.get(),
              models->CelebrationPopupAnchor.get(), models->PauseScreenAnchor.get()})
            if (anchor) anchor->SetActive(active);
    }
    engine::GameObject* menuElements = popupNeighbours_.Need(MenuElements3D.get(), "MenuElements3D", this);
    if (!menuElements) return;
    // On this screen the idle animations are not resumed, although the anchors above have already
    // been switched on. Hiding is not affected by the test.
    if (active && GetTopScreenName() == "MotoScreen") return;
    std::vector<CharacterModel*> menuModels;
    CollectModelsChildrenFirst(*menuElements->transform(), menuModels);
    if (menuModels.empty()) return;
    const Game* game = Game::Instance();
    const bool inRace = game && game->IsInRaceGame();
    const UIModelController* modelController = UIModelController::Instance();
    for (CharacterModel* model : menuModels) {
        if (!active) {
            model->StopIdleAnimations();
        } else if (!inRace) {
            // The runner screen's placement (the flag is not read).
            model->StartIdleAnimations(false);
        } else if (modelController) {
            engine::Animation* player = model->GetAnimation();
            if (!player) continue;
            // In a race the clip goes by the model's place under its parent: sibling 0 plays
            // raceConculationClip and the others raceIdleClip. Without a model controller there
            // are no clips to take, so a race model is left as it is.
            const bool firstChild = model->transform()->GetSiblingIndex() == 0;
            player->Play(firstChild ? modelController->raceConculationClip : modelController->raceIdleClip);
        }
    }
}

void UIScreenController::_QueuePopup(const std::string& name) {
    if (UIMessageHelper* helper = popupNeighbours_.Need(messageHelper.get(), "messageHelper", this))
        helper->DisableShowLabel();
    // There is no check for duplicates: a name queued twice stands in the queue twice.
    // IsPopupAlreadyQueued is there for callers who mind.
    _popupQueue.push_back(name);
    // With a popup already active the new name waits until _RemovePopup steps the queue on.
    if (!_popupActive) _ActivateNextPopup(std::string());
}

void UIScreenController::_ActivateNextPopup(const std::string& oldPopupName) {
    OnPopupShown.Invoke();
    if (_popupQueue.empty()) {
        // No popup is left, so the model anchors and idle animations that were stopped for popups
        // come back.
        ActivateAnchors(true);
        return;
    }
    // A copy, not a reference: the calls below can change the queue, and a reference into the
    // vector could then dangle.
    const std::string front = _popupQueue.front();
    // A handler may change the queue: the focus goes by the queue as it stood.
    const std::vector<std::string> queued = _popupQueue;
    // Of the popups already on show, the front one gains focus and the ones behind it lose it. A
    // front popup that is still hidden or not loaded is skipped here and shown further down.
    for (const std::string& name : queued) {
        UIBaseScreen* popup = GetScreenFromCache(name);
        if (!popup || !popup->isActive()) continue;
        if (name == front)
            popup->GainFocus();
        else
            popup->LooseFocus();
    }
    ActivateAnchors(false);
    UIBaseScreen* popup = GetScreenFromCache(front);
    if (!popup) popup = _LoadScreenToCache(front, true);
    const std::string topScreenName = GetTopScreenName();
    UIBaseScreen* topScreen = topScreenName.empty() ? nullptr : GetScreenFromCache(topScreenName);
    // Over the game-over screen the celebration leaves the screen visible and allows several
    // queued celebrations. Over another screen it hides that screen, and _RemovePopup shows it
    // again when the celebration closes.
    if (front == kCelebrationPopup && !topScreenName.empty()) {
        if (topScreenName == kGameOverScreen)
            RewardManager::canShowMultipleQueuedCelebrations = true;
        else if (topScreen)
            topScreen->Hide();
    }
    // With this popup as the only entry, focus passes from the screen to it. The counterpart is
    // the GainFocus in _RemovePopup once the queue is empty.
    if (_popupQueue.size() == 1 && topScreen) topScreen->LooseFocus();
    if (!popup) {
        // Closed at once, or it would stand invisible in front and hold back every later popup.
        engine::Log::Error("Popup \"" + front + "\" could not be loaded: it is closed.", this);
        // This close runs the activation again for the next name, nested inside the present call.
        // Each such pass takes one entry out, so a row of popups that cannot be loaded is worked
        // off one by one.
        _RemovePopup(std::string());
        return;
    }
    // A popup already on show is not shown a second time, as when the one above it closes. The
    // parent is set only for a push over another popup: B pushed over A gets "A", and closing B
    // clears it.
    if (!popup->isActive()) {
        if (!oldPopupName.empty()) popup->parentScreen = oldPopupName;
        popup->Show();
    }
    // A popup that closed itself while showing (a celebration with nothing to show) left the queue
    // stepped on already; marking it active would hold back every later popup.
    if (_popupQueue.empty() || _popupQueue.front() != front) return;
    _popupActive = true;
    OnChangedScreen.Invoke(front);
}

void UIScreenController::_PushPopup(const std::string& name) {
    const std::string previousName = GetCurrentPopupName();
    // Measured before the activation, while the previous popup is still the front one. It stays -1
    // when there is no previous popup or it has no panels, and then nothing is lifted.
    int highestDepth = -1;
    if (const UIBaseScreen* previous = previousName.empty() ? nullptr : GetScreenFromCache(previousName)) {
        for (const engine::ui::Panel* panel : PanelsOf(*previous))
            highestDepth = std::max(highestDepth, panel->depth);
    }
    // A name that is already waiting moves to the front instead of standing there twice: pushing B
    // onto [A, B] gives [B, A].
    if (const auto queued = std::find(_popupQueue.begin(), _popupQueue.end(), name);
        queued != _popupQueue.end())
        _popupQueue.erase(queued);
    _popupQueue.insert(_popupQueue.begin(), name);
    _ActivateNextPopup(previousName);

    // Looked up only now, because the activation may have been what loaded it. It is still null
    // when loading failed.
    const UIBaseScreen* pushed = GetScreenFromCache(name);
    if (!pushed || highestDepth < 0) return;
    const std::vector<engine::ui::Panel*> panels = PanelsOf(*pushed);
    if (panels.empty()) return;
    int lowestDepth = std::numeric_limits<int>::max();
    for (const engine::ui::Panel* panel : panels) lowestDepth = std::min(lowestDepth, panel->depth);
    // Lifts all panels by one amount, which keeps their order among themselves. With the previous
    // popup's highest panel at 12 and new ones at 3 and 5, the lift is 12 + 1 - 3 = 10 and they
    // end at 13 and 15. A negative lift means the popup is already above, and it is not lowered.
    const int lift = highestDepth + 1 - lowestDepth;
    if (lift < 0) return;
    for (engine::ui::Panel* panel : panels) panel->depth += lift;
}

// The name leaves the queue before the popup is hidden, so code run by Hide or the events already
// sees the queue without it. A name that is not queued takes nothing out, but its popup is still
// hidden and the rest of the close runs.
void UIScreenController::_RemovePopup(const std::string& name) {
    if (_popupQueue.empty()) return;
    std::string closed = name;
    if (name.empty()) {
        closed = _popupQueue.front();
        _popupQueue.erase(_popupQueue.begin());
    } else if (const auto queued = std::find(_popupQueue.begin(), _popupQueue.end(), name);
               queued != _popupQueue.end()) {
        _popupQueue.erase(queued);
    }
    // A popup that fails to load in the activation below closes itself inside this close, and reports
    // the last close itself when it leaves the queue empty.
    const std::uint64_t closeNumber = ++popupCloseCount_;
    if (UIBaseScreen* popup = GetScreenFromCache(closed)) {
        popup->Hide();
        popup->parentScreen.clear();
    }
    const std::string topScreenName = GetTopScreenName();
    UIBaseScreen* topScreen = topScreenName.empty() ? nullptr : GetScreenFromCache(topScreenName);
    if (_popupQueue.empty() && topScreen) topScreen->GainFocus();
    OnPopupClosed.Invoke(closed);
    // Cleared before the activation, which sets it again once the next popup stands. If nothing
    // follows it stays false, and the next queued popup is shown at once.
    _popupActive = false;
    if (_popupQueue.empty()) OnChangedScreen.Invoke(topScreenName);
    // Has to come before the activation: the queue is then empty and no further popup opens after
    // this one.
    if (doSaveAndDelayRemainingPopups) SaveAndDelayPopups();
    _ActivateNextPopup(std::string());

    // Brings back what the celebration held up: an ordinary screen that was hidden is shown again,
    // while the game-over screen, which stayed visible, gets the second part of its set-up.
    if (closed == kCelebrationPopup && !_screenStack.empty()) {
        const std::string top = GetTopScreenName();
        if (top != kGameOverScreen) {
            if (UIBaseScreen* screen = GetScreenFromCache(top)) screen->Show();
        } else if (auto* gameOver = dynamic_cast<GameOverScreen*>(GetScreenFromCache(top))) {
            gameOver->SetupAfterChest();
        } else {
            engine::Log::Error("\"GameoverUI\" carries no GameOverScreen: its set-up cannot finish.", this);
        }
    }
    // Say closing A is close 1 and the next popup B cannot be loaded: B's nested close is number
    // 2, empties the queue and reports it. Back in close 1 the count is 2, not 1, so the event is
    // not raised twice.
    if (_popupQueue.empty() && popupCloseCount_ == closeNumber && OnLastPopupClosed) {
        if (ignoreLastPopupClosed)
            ignoreLastPopupClosed = false;
        else
            OnLastPopupClosed.Invoke();
    }
}
