#include "game/popups/ui_slide_in_task_set_helper.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/transform.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/popups/ui_slider_in_controller.h"
#include "game/progression/player_info.h"
#include "game/progression/tasks_manager.h"

ENGINE_FIELDS(UISlideInTaskSetHelper, posOff, posOn, line1, lineReward, lineRewardShadow, superChest,
              background, coinIcon, coinLabel);

namespace {

constexpr std::string_view kTaskSetLine = "Task Set\ncomplete";
constexpr std::string_view kDailyChallengeLine = "Daily Challenge\ncomplete";
constexpr glm::vec3 kSuperChestBesideMultiplier{-52, 0, 0};
constexpr glm::vec3 kSuperChestBesideDailyLine{-58, 0, 0};

template <class Widget>
void SetShown(const engine::Ref<Widget>& widget, bool shown) {
    if (widget) widget->SetEnabled(shown);
}

}  // namespace

void UISlideInTaskSetHelper::Awake() {
    _tasksInStoryLineSet = TasksManager::Instance().taskSetStoryCount() + 1;
}

void UISlideInTaskSetHelper::SetupSlideInTaskSet(int multiplier) {
    Activate();
    if (_displayedMultiplier == _tasksInStoryLineSet) _multiplierIsIncrementing = false;
    if (PlayerInfo::Instance().taskCompletedSum() <= _tasksInStoryLineSet || _multiplierIsIncrementing) {
        SetShown(lineReward, true);
        SetShown(lineRewardShadow, true);
        _displayedMultiplier = CalculateTheDisplayedMultiplierNumber(multiplier);
        const std::string shown = "x" + std::to_string(_displayedMultiplier);
        if (lineReward) lineReward->text = shown;
        if (lineRewardShadow) lineRewardShadow->text = shown;
        SetShown(superChest, false);
    } else {
        // The storyline is done: every further set pays a super box instead of a higher multiplier.
        SetShown(superChest, true);
        if (superChest) superChest->transform()->SetLocalPosition(kSuperChestBesideMultiplier);
        SetShown(lineReward, false);
        SetShown(lineRewardShadow, false);
    }
    if (line1) line1->text.assign(kTaskSetLine);
    ShowAmount(false);
    if (background) background->width = kBackgroundWidth;
    SlideIn(nullptr);
}

void UISlideInTaskSetHelper::SetupChestForDailyChallenge() {
    ShowDailyChallenge(true);
}

void UISlideInTaskSetHelper::SetupCoinForDailyChallenge() {
    ShowDailyChallenge(false);
}

// The daily word's two notices: a super box beside the line, or the amount the word paid.
void UISlideInTaskSetHelper::ShowDailyChallenge(bool superBox) {
    Activate();
    SetShown(lineReward, false);
    SetShown(lineRewardShadow, false);
    ShowAmount(!superBox);
    SetShown(superChest, superBox);
    if (superBox && superChest) superChest->transform()->SetLocalPosition(kSuperChestBesideDailyLine);
    if (line1) line1->text.assign(kDailyChallengeLine);
    if (background) background->width = kBackgroundWidth;
    SlideIn(nullptr);
}

// Mission sets finished together each get a notice; the first shows the multiplier less the ones still
// queued behind it, so the multiplier counts up notice by notice.
int UISlideInTaskSetHelper::CalculateTheDisplayedMultiplierNumber(int multiplier) {
    if (multiplier < _tasksInStoryLineSet) {
        UISliderInController* owner = controller();
        _queuedTaskSetSlideIns = owner ? owner->NumberOfTaskSetSlideIns() : 0;
        _multiplierIsIncrementing = true;
    } else {
        _queuedTaskSetSlideIns =
            _displayedMultiplier != 0 ? _tasksInStoryLineSet - 1 - _displayedMultiplier : 0;
    }
    return multiplier - _queuedTaskSetSlideIns;
}

void UISlideInTaskSetHelper::NewKeyAmount(std::int32_t amount) {
    WriteAmount(amount, "diamond");
}

void UISlideInTaskSetHelper::NewCoinAmount(std::int32_t amount) {
    WriteAmount(amount, "coins2");
}

// Written in place whether or not the notice shows: hiding one on screen would stall the queue.
void UISlideInTaskSetHelper::WriteAmount(std::int32_t amount, const char* icon) {
    if (coinLabel) coinLabel->text = std::to_string(amount);
    if (coinIcon) coinIcon->spriteName = icon;
}

void UISlideInTaskSetHelper::ShowAmount(bool shown) {
    SetShown(coinIcon, shown);
    SetShown(coinLabel, shown);
}

void UISlideInTaskSetHelper::ReserveTextRoom() {
    ReserveText(line1, std::max(kTaskSetLine.size(), kDailyChallengeLine.size()));
    ReserveText(lineReward, 1 + kIntTextRoom);  // "x" and the multiplier
    ReserveText(lineRewardShadow, 1 + kIntTextRoom);
    ReserveText(coinLabel, kIntTextRoom);
}
