#pragma once
// The notice of a finished mission set (with the new score multiplier, or the super box once the
// storyline is done) and of the daily word's reward (a box, or an amount of coins or keys). The amount
// setters are virtual so tests can record them.
#include <cstdint>

#include "engine/core/object.h"
#include "game/popups/ui_slide_in.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class UISlideInTaskSetHelper : public UISlideIn {
  public:
    static constexpr int kBackgroundWidth = 688;

    engine::Ref<engine::ui::Label> line1;
    engine::Ref<engine::ui::Label> lineReward;
    engine::Ref<engine::ui::Label> lineRewardShadow;
    engine::Ref<engine::ui::Sprite> superChest;
    engine::Ref<engine::ui::Sprite> background;
    engine::Ref<engine::ui::Sprite> coinIcon;
    engine::Ref<engine::ui::Label> coinLabel;

    int _displayedMultiplier = 0;
    int _tasksInStoryLineSet = 0;
    bool _multiplierIsIncrementing = false;
    int _queuedTaskSetSlideIns = 0;

    void Awake() override;

    // The mission-set form: "x" and the multiplier shown, counting up over notices queued together.
    void SetupSlideInTaskSet(int multiplier);
    // The daily word's box reward.
    void SetupChestForDailyChallenge();
    // The daily word's amount reward, as written by NewKeyAmount or NewCoinAmount.
    void SetupCoinForDailyChallenge();
    // The multiplier a mission-set notice shows for the profile's `multiplier`.
    int CalculateTheDisplayedMultiplierNumber(int multiplier);

    // Write the amount with the key icon ("diamond") or coin icon ("coins2"), kept until the reward notice
    // shows. The notice's object is left as it is: one on screen goes on.
    virtual void NewKeyAmount(std::int32_t amount);
    virtual void NewCoinAmount(std::int32_t amount);

  protected:
    void ReserveTextRoom() override;

  private:
    void WriteAmount(std::int32_t amount, const char* icon);
    void ShowAmount(bool shown);
    void ShowDailyChallenge(bool superBox);
};
