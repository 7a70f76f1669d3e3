/*
 * Runs the in-run HUD from Update, which each frame advances the multiplier animation and the
 * resume countdown, recalculates the score, and then looks at the two offers. The offers hang on
 * flags of Game that are cleared here once acted on. Show decides between resuming a paused run,
 * which starts the countdown, and entering a new one; EndCountdown is what unpauses the game.
 * Coins and multiplier also arrive through events subscribed in Init and released in OnDestroy.
 */
#include "game/ui/ingame_screen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/side_anchor.h"
#include "engine/ui/sprite.h"
#include "engine/util/mathf.h"
#include "game/common/cached_instance.h"
#include "game/common/utility.h"
#include "game/popups/ui_message_helper.h"
#include "game/popups/ui_slider_in_controller.h"
#include "game/progression/player_info.h"
#include "game/progression/tasks_manager.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/runner/character.h"
#include "game/services/ads_controller.h"
#include "game/services/video_power_allowance.h"
#include "game/services/video_power_button.h"
#include "game/startup/strings.h"
#include "game/track/track.h"
#include "game/ui/slidein_powerup_helper.h"
#include "game/ui/ui_screen_controller.h"

ENGINE_FIELDS(IngameScreen, dynamicallyLoadedElements, FooterPrefab, selectedFooterButton, scoreLabel,
              multiplierLabel, coinLabel, countdownStartingLabel, countdownLabel, pauseButton, bottonRight,
              topLeft, topRight, slideinPowerupHelper, topLeftGo, topRightGo, scoreBG, _multiplier,
              centreMessage, MULTIPLIER_LABEL_ORIGINAL_COLOR, SCOREBOOSTER_ACTIVE_COLOR);

namespace {

constexpr int kVideoHeadStartRewardId = 7;
constexpr const char* kVideoHeadStartName = "video1";

// The head start itself is granted by the ads controller's reward; the HUD has nothing left to do.
void IgnoreVideoResult(bool /*rewarded*/) {}

// Without a track in the scene the answer is no, so the offers are not held back.
bool OnTutorialTrack() {
    const Track* track = CachedInstance<Track>();
    return track && track->IsRunningOnTutorialTrack();
}

// The prefix and the number, written into the label's own text without a temporary string.
void WriteNumber(engine::ui::Label& label, std::string_view prefix, long long value) {
    // The longest 64-bit value takes 20 characters with its sign, so the conversion always fits.
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    label.text.assign(prefix);
    label.text.append(digits, written.ptr);
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void EmptyAndEnable(engine::ui::Label* label, bool enabled) {
    if (!label) return;
    label->text.clear();
    label->SetEnabled(enabled);
}

}  // namespace

IngameScreen* IngameScreen::OnTop() {
    UIScreenController* screens = UIScreenController::InstanceIfLoaded();
    if (!screens) return nullptr;
    // The cast also settles the other cases: a top screen of another type, or none in the cache,
    // gives null.
    return dynamic_cast<IngameScreen*>(screens->GetScreenFromCache(screens->GetTopScreenName()));
}

void IngameScreen::Init() {
    UIBaseScreen::Init();
    // Guards against a second Init adding the same handlers again, which would run each of them
    // twice per event.
    if (!subscribed_) {
        PlayerInfo::Instance().onScoreMultiplierChanged.Add(this, &IngameScreen::resetMultiplierLabel);
        GameStats::Instance().OnCoinsChanged.Add(this, &IngameScreen::OnCoinsChanged);
        Game::OnGameStarted.Add(this, &IngameScreen::OnGameStarted);
        subscribed_ = true;
    }
    resetMultiplierLabel();
    if (scoreLabel) WriteNumber(*scoreLabel, "", GameStats::Instance().score());
    if (countdownStartingLabel) countdownStartingLabel->text.clear();
    if (countdownLabel) countdownLabel->text.clear();
    UIScreenController* screens = neighbours_.Need(Controller(), "UIScreenController", this);
    const float bannerHeight = screens ? screens->bannerHeight : 0.0f;
    if (UIMessageHelper* helper = centreMessage.get()) {
        UISliderInController* notices = UISliderInController::Instance();
        // A helper that is already set stays in place; the HUD only fills an empty slot.
        if (notices && !notices->messageHelper) notices->messageHelper.Reset(helper);
        if (screens && !screens->messageHelper) screens->messageHelper.Reset(helper);
    }
    for (engine::ui::SideAnchor* anchor : {topLeft.get(), topRight.get()})
        if (anchor) anchor->pixelOffset = {0.0f, -bannerHeight};
}

void IngameScreen::Show() {
    UIBaseScreen::Show();
    Game* game = Game::Instance();
    if (!game) {
        engine::Log::Error("You must be running the wrong scene", this);
        return;
    }
    const UIScreenController* screens = Controller();
    // Coming back to a paused game restarts the countdown at its full length, even if an earlier
    // one was cut short by Hide.
    if (game->isPaused() && screens && screens->GameIsFocused()) {
        _countdownSeconds = kCountdownStart;
        _countingDown = true;
    }
    // Skipped on a resume: the run is already registered with the tasks, and the video flag stays
    // up until EndCountdown.
    if (!_countingDown) {
        // A new run: a video that closed without its reward must not keep the pause screen away.
        game->isInVideoPowerups = false;
        TasksManager::Instance().SetInRun(true);
        if (multiplierLabel && multiplierLabel->color != MULTIPLIER_LABEL_ORIGINAL_COLOR)
            multiplierLabel->color = MULTIPLIER_LABEL_ORIGINAL_COLOR;
    }
    SetActive(bottonRight.get(), !PlayerInfo::Instance().tutorialCompleted());
    SetActive(pauseButton.get(), true);
}

void IngameScreen::Hide() {
    UIBaseScreen::Hide();
    resetMultiplierLabel();
    // Drops the countdown without unpausing, so a game paused again during it stays paused until
    // the HUD is shown once more.
    _countingDown = false;
    if (countdownStartingLabel) countdownStartingLabel->text.clear();
    if (countdownLabel) countdownLabel->text.clear();
}

void IngameScreen::SetPauseButtonVisibility(bool isActive) {
    SetActive(pauseButton.get(), isActive);
}

void IngameScreen::ResetMultiplierLabelColour() {
    if (!multiplierLabel) return;
    // The booster decides the colour, whatever step the label's count-up has reached.
    if (GameStats::Instance().scoreBoosterActivated())
        multiplierLabel->color = SCOREBOOSTER_ACTIVE_COLOR;
    else if (multiplierLabel->color != MULTIPLIER_LABEL_ORIGINAL_COLOR)
        multiplierLabel->color = MULTIPLIER_LABEL_ORIGINAL_COLOR;
}

void IngameScreen::ClickVideoHeadSprint() {
    // Taken before the checks: a tap without network or video still uses up an offer and restarts the wait.
    VideoPowerAllowance::RecordTaken();
    Game* game = neighbours_.Need(Game::Instance(), "Game", this);
    if (game) game->isInVideoPowerups = true;
    // The button goes away before the network and video checks, so it is gone whichever way the
    // tap ends.
    if (VideoPowerButton* button = VideoPowerButton::instance()) button->Hide(true, VideoPowerButton::kOff);

    if (!UIScreenController::CheckNetwork()) {
        if (UIScreenController* screens = neighbours_.Need(Controller(), "UIScreenController", this))
            screens->PushPopup("NoNetworkPopup");
        return;
    }
    const ADSController* ads = neighbours_.Need(ADSController::Instance(), "ADSController", this);
    if (!ads || !ads->IsRewardLoaded()) {
        if (UISliderInController* slider =
                neighbours_.Need(UISliderInController::Instance(), "UISliderInController", this))
            slider->OnNetErrorPickedUp();
        return;
    }
    if (!game) return;
    // The run is paused before the video is requested; the countdown in this class is what later
    // resumes it.
    game->TriggerPause(true, false);
    game->showRewardAd(kVideoHeadStartRewardId, &IgnoreVideoResult, kVideoHeadStartName);
}

float IngameScreen::UpdateRealTimeDelta() {
    const float now = engine::Time::realtimeSinceStartup();
    // The first call after a restart only sets the reference time and returns 0.
    if (!mTimeStarted) {
        mTimeStarted = true;
        mTimeStart = now;
        mTimeDelta = 0;
        return 0;
    }
    // A clock that steps backwards counts as no time passed. For two frames of 16.6 ms the results
    // are 17 ms and 16 ms: the first leaves -0.4 ms in mActual, which the second takes into
    // account.
    mActual += std::max(0.0f, now - mTimeStart);
    // Whole milliseconds; the remainder is carried into the next call.
    const float result = static_cast<float>(engine::Mathf::RoundToInt(mActual * 1000.0f)) * 0.001f;
    mTimeDelta = result;
    mActual -= result;
    mTimeStart = now;
    return result;
}

// Time spent disabled is left out, since the next delta is measured from here.
void IngameScreen::OnEnable() {
    mTimeStarted = true;
    mTimeDelta = 0;
    mTimeStart = engine::Time::realtimeSinceStartup();
}

void IngameScreen::OnDestroy() {
    if (!subscribed_) return;
    // At shutdown the events go with everything else.
    const UIScreenController* screens = UIScreenController::InstanceIfLoaded();
    if (!screens || screens->stoppingFromEditor) return;
    PlayerInfo::Instance().onScoreMultiplierChanged.Remove(this, &IngameScreen::resetMultiplierLabel);
    GameStats::Instance().OnCoinsChanged.Remove(this, &IngameScreen::OnCoinsChanged);
    Game::OnGameStarted.Remove(this, &IngameScreen::OnGameStarted);
    subscribed_ = false;
}

void IngameScreen::Update() {
    UpdateMultiplierAnimation();
    const UIScreenController* screens = Controller();
    UpdateCountdown(screens && screens->GameIsFocused());

    GameStats& stats = GameStats::Instance();
    // The score is brought up to date here before it is compared; the label is rewritten only on a
    // change. The initial -1 makes a score of 0 count as one.
    stats.CalculateScore();
    if (stats.score() != score) WriteScoreLabel();

    Game* game = Game::Instance();
    // On the tutorial track the flag stays raised, so the power-ups slide in once the character
    // has left it.
    if (game && game->isReadyForSlideinPowerups && !OnTutorialTrack()) {
        game->isReadyForSlideinPowerups = false;
        if (SlideinPowerupHelper* helper = SlideinHelper()) helper->ShowPowerups();
    }
    UpdateVideoOffer();
    HideVideoOfferWhenDue();
}

void IngameScreen::resetMultiplierLabel() {
    if (!multiplierLabel) return;
    const int multiplier = PlayerInfo::Instance().scoreMultiplier();
    // Without the booster, or with double score active, the label jumps straight to the
    // multiplier.
    if (!GameStats::Instance().scoreBoosterActivated() || PlayerInfo::Instance().doubleScore()) {
        WriteNumber(*multiplierLabel, "x", multiplier);
        return;
    }
    // The booster counts the label up one step at a time from what it shows.
    const std::string& text = multiplierLabel->text;
    const std::size_t x = text.find('x');
    int shown = multiplier;
    // A text without an x leaves an empty range, which from_chars rejects, so it ends in the same
    // fallback as text without digits. On failure the parsed value is not usable as a starting
    // point.
    const char* first = text.data() + (x == std::string::npos ? text.size() : x + 1);
    if (std::from_chars(first, text.data() + text.size(), shown).ec != std::errc()) {
        engine::Log::Warning("The multiplier label \"" + text + "\" holds no number; it shows the multiplier",
                             this);
        shown = multiplier;
    }
    // Reaching the multiplier takes two more calls to finish. From x8 to x10, two calls write x9
    // and x10, the third sets doLastIteration, and the fourth sets _isMultiplierLabelUpdated,
    // which stops the animation.
    if (shown >= multiplier) {
        WriteNumber(*multiplierLabel, "x", multiplier);
        if (doLastIteration) _isMultiplierLabelUpdated = true;
        doLastIteration = true;
    } else {
        _isMultiplierLabelUpdated = false;
        doLastIteration = false;
        WriteNumber(*multiplierLabel, "x", static_cast<long long>(shown) + 1);
    }
}

void IngameScreen::UpdateMultiplierAnimation() {
    if (!multiplierLabel || !GameStats::Instance().scoreBoosterActivated() || _isMultiplierLabelUpdated ||
        PlayerInfo::Instance().doubleScore())
        return;
    // Rises by 2 per second, so each pulse and each step of the label lasts about half a second.
    lerpFactor += 2.0f * engine::Time::deltaTime();
    if (lerpFactor > 1.0f) {
        resetMultiplierLabel();
        lerpFactor = 0;
    }
    char target[16];
    const auto written =
        std::to_chars(target, target + sizeof target, PlayerInfo::Instance().scoreMultiplier());
    const bool showsTarget =
        multiplierLabel->text.find(std::string_view(target, written.ptr - target)) != std::string::npos;
    // Each pulse runs from white to electric blue. Only the last one, with the multiplier reached
    // and doLastIteration set, heads for the active colour.
    multiplierLabel->color = engine::Color::Lerp(
        SCOREBOOSTER_WHITE,
        showsTarget && doLastIteration ? SCOREBOOSTER_ACTIVE_COLOR : SCOREBOOSTER_ELECTRICBLUE, lerpFactor);
}

void IngameScreen::UpdateCountdown(bool focused) {
    if (!_countingDown) return;
    if (!focused) {
        // Time in the background does not count: the clock starts again when focus returns.
        mTimeStarted = false;
        return;
    }
    // At 1.75 units per second, the three units last about 1.7 seconds of real time. This must not
    // use scaled time, as the game is still paused.
    _countdownSeconds += UpdateRealTimeDelta() * -kCountdownSpeed;
    if (countdownStartingLabel)
        countdownStartingLabel->text = Strings::Get(LanguageKey::INGAME_UI_COUNTDOWN_STARTING);
    if (countdownLabel) {
        // Rounded up, so 2.4 still reads 3 and the display changes to 2 at exactly 2.0.
        WriteNumber(*countdownLabel, "", static_cast<long long>(std::ceil(_countdownSeconds)));
        // EndCountdown disables both labels, so the next countdown has to enable them again.
        if (!countdownLabel->enabled()) {
            countdownLabel->SetEnabled(true);
            if (countdownStartingLabel) countdownStartingLabel->SetEnabled(true);
        }
        engine::Transform* labelTransform = countdownLabel->transform();
        // Zero marks the scale as not yet captured. It is taken before the first change; otherwise
        // each frame would enlarge the result of the one before.
        if (_cachedCountdownLabelScale == glm::vec3(0.0f))
            _cachedCountdownLabelScale = labelTransform->localScale();
        // Each number grows as it runs out: at 2.9 the factor is 1.05, at 2.4 it is 1.3, and just
        // above 2.0 nearly 1.5.
        const float fraction = std::fmod(_countdownSeconds, 1.0f);
        labelTransform->SetLocalScale(_cachedCountdownLabelScale * ((1.0f - fraction) * 0.5f + 1.0f));
    }
    if (_countdownSeconds < 0) EndCountdown();
}

void IngameScreen::EndCountdown() {
    // Cleared first, so the next Update no longer advances the countdown, even if there is no Game
    // to unpause.
    _countingDown = false;
    EmptyAndEnable(countdownStartingLabel.get(), false);
    EmptyAndEnable(countdownLabel.get(), false);
    Game* game = Game::Instance();
    if (!game) return;
    game->TriggerPause(false, false);
    // The run is live again: a video left without its reward no longer keeps the pause screen away.
    game->isInVideoPowerups = false;
    // Stamped with the game time of the resume, so the pause does not count towards the time in
    // the lane.
    if (Character* character = neighbours_.Need(Character::Instance(), "Character", this))
        character->sameLaneTimeStamp = engine::Time::time();
}

void IngameScreen::WriteScoreLabel() {
    score = GameStats::Instance().score();
    digits = Utility::NumberOfDigits(score);
    if (!scoreLabel) return;
    static constexpr std::string_view kZeros = "00000";
    // Fills up to six digits: 1234 has four, so two zeros give 001234. From six digits on the
    // clamp yields no padding.
    WriteNumber(*scoreLabel,
                kZeros.substr(0, static_cast<std::size_t>(std::clamp(kScoreDigits - digits, 0, 5))), score);
}

void IngameScreen::UpdateVideoOffer() {
    // The run's flag first: the allowance reads the preferences and the date, which need not happen every
    // frame.
    Game* game = Game::Instance();
    if (!game || !game->isReadyForVideoPowerups) return;
    // A refusal here leaves the flag raised, so the offer is tried again on later frames, for
    // instance until the wait is over.
    if (VideoPowerAllowance::IsDayUsedUp() || OnTutorialTrack() || !VideoPowerAllowance::HasOfferLeft() ||
        !VideoPowerAllowance::IsWaitOver())
        return;
    // Cleared before the button is looked up: without a button this offer lapses instead of being
    // retried every frame.
    game->isReadyForVideoPowerups = false;
    VideoPowerButton* button = neighbours_.Need(VideoPowerButton::instance(), "VideoPowerButton", this);
    if (!button) return;
    button->Show(VideoPowerButton::kOff, VideoPowerButton::kOn);
    videoOfferHideAt_ = engine::Time::state().time + game->videoPowerupShowTime;
}

void IngameScreen::HideVideoOfferWhenDue() {
    if (!videoOfferHideAt_ || engine::Time::state().time < *videoOfferHideAt_) return;
    // Cleared before hiding, so one offer triggers this only once.
    videoOfferHideAt_.reset();
    if (VideoPowerButton* button = VideoPowerButton::instance()) button->Hide(true, VideoPowerButton::kOff);
}

void IngameScreen::OnCoinsChanged() {
    if (coinLabel) WriteNumber(*coinLabel, "", GameStats::Instance().coins());
}

void IngameScreen::OnGameStarted() {
    digits = 0;
    videoOfferHideAt_.reset();
    const Game* game = Game::Instance();
    // A raised flag means Update is about to show the power-ups, so they are not hidden first.
    if (game && game->isReadyForSlideinPowerups) return;
    if (SlideinPowerupHelper* helper = SlideinHelper()) helper->HidePowerups(true);
}

UIScreenController* IngameScreen::Controller() {
    if (!screens_) screens_.Reset(UIScreenController::InstanceIfLoaded());
    return screens_.get();
}

SlideinPowerupHelper* IngameScreen::SlideinHelper() {
    // The designer's reference wins; the shared instance is only the fallback.
    if (SlideinPowerupHelper* helper = slideinPowerupHelper.get()) return helper;
    return neighbours_.Need(SlideinPowerupHelper::Instance(), "SlideinPowerupHelper", this);
}
