#pragma once
// The in-run HUD "IngameUI": score, run coins and the multiplier, the 3-2-1 countdown that ends a pause,
// and the two offers that hang on the run controller's flags (the slide-in power-ups and the video head
// start). While it is enabled it also brings the run's score up to date every frame.
#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/util/color.h"
#include "game/run/game_neighbours.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
class SideAnchor;
class Sprite;
}  // namespace ui
}  // namespace engine

class SlideinPowerupHelper;
class UIMessageHelper;
class UIScreenController;

class IngameScreen : public UIBaseScreen {
    // Bound to buttons in the template.
    ENGINE_MESSAGES(IngameScreen, UIBaseScreen, ClickVideoHeadSprint, ResetMultiplierLabelColour)

  public:
    // The least number of digits the score shows, padded with leading zeros.
    static constexpr int kScoreDigits = 6;
    // The resume countdown starts here and runs down this many units a second of real time.
    static constexpr float kCountdownStart = 3.0f;
    static constexpr float kCountdownSpeed = 1.75f;

    // The HUD when it is the top screen; null otherwise (or without a screen controller).
    static IngameScreen* OnTop();

    // Designer fields.
    engine::Ref<engine::ui::Label> scoreLabel;
    engine::Ref<engine::ui::Label> multiplierLabel;
    engine::Ref<engine::ui::Label> coinLabel;
    engine::Ref<engine::ui::Label> countdownStartingLabel;
    engine::Ref<engine::ui::Label> countdownLabel;
    engine::Ref<engine::GameObject> pauseButton;
    // Shown only while the tutorial is not completed.
    engine::Ref<engine::GameObject> bottonRight;
    // Moved down by the ad banner's height.
    engine::Ref<engine::ui::SideAnchor> topLeft;
    engine::Ref<engine::ui::SideAnchor> topRight;
    engine::Ref<SlideinPowerupHelper> slideinPowerupHelper;
    // Layout only.
    engine::Ref<engine::GameObject> topLeftGo;
    engine::Ref<engine::GameObject> topRightGo;
    engine::Ref<engine::GameObject> scoreBG;
    engine::Ref<engine::ui::Sprite> _multiplier;
    // The centre-message label, handed to the notice queue and the screen framework when the HUD is built:
    // the scene cannot point into a screen loaded later.
    engine::Ref<UIMessageHelper> centreMessage;

    engine::Color MULTIPLIER_LABEL_ORIGINAL_COLOR{1.0f, 0.8588235f, 0.0f, 1.0f};
    engine::Color SCOREBOOSTER_ACTIVE_COLOR{0.7490196f, 0.9137255f, 0.9921569f, 1.0f};
    static constexpr engine::Color SCOREBOOSTER_ELECTRICBLUE{0.0f, 0.6117647f, 1.0f, 1.0f};
    static constexpr engine::Color SCOREBOOSTER_WHITE{1.0f, 1.0f, 1.0f, 1.0f};

    void Init() override;
    void Show() override;
    void Hide() override;

    void SetPauseButtonVisibility(bool isActive);
    void ResetMultiplierLabelColour();
    // The tap on the video head-start button.
    void ClickVideoHeadSprint();
    // The unscaled frame time in whole milliseconds, the remainder carried over.
    float UpdateRealTimeDelta();

    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    // What the tests read.
    bool countingDown() const { return _countingDown; }
    float countdownSeconds() const { return _countdownSeconds; }
    int digitsShown() const { return digits; }

  protected:
    void resetMultiplierLabel();
    void UpdateMultiplierAnimation();
    void UpdateCountdown(bool focused);
    void EndCountdown();
    void WriteScoreLabel();
    void UpdateVideoOffer();
    void HideVideoOfferWhenDue();
    void OnCoinsChanged();
    void OnGameStarted();
    SlideinPowerupHelper* SlideinHelper();
    // The scene's screen controller, looked up until found.
    UIScreenController* Controller();

    int score = -1;
    int digits = 0;
    bool _countingDown = false;
    float _countdownSeconds = 0;
    glm::vec3 _cachedCountdownLabelScale{0.0f};
    float lerpFactor = 0;
    bool doLastIteration = false;
    bool _isMultiplierLabelUpdated = false;
    bool mTimeStarted = false;
    float mTimeStart = 0;
    float mActual = 0;
    float mTimeDelta = 0;

    // Init subscribed to the run's events.
    bool subscribed_ = false;
    // The game time the video offer slides out at. Kept as a time, not a waiting routine: the pause screen
    // switches the HUD off, which would end a routine and leave the offer out for the rest of the run.
    std::optional<double> videoOfferHideAt_;
    engine::Ref<UIScreenController> screens_;
    GameNeighbours neighbours_;
};
