/*
 * Presents the result of a run: counts score and coins up, adds the coins to the profile, records
 * a new best and offers a video that doubles the coins. SetupBeforeChest takes the starting score
 * and arms the screen; SetupAfterChest then works out the totals, banks the coins and starts
 * CountUpCoins, which runs the numbers, slides the bar in and brings up the double button. Pause,
 * loss of focus and quitting can bank earlier, and runCoinsBanked_ keeps the same run from being
 * banked twice. Show compares and stores the best score independently of the count-up.
 */
#include "game/ui/game_over_screen.h"

#include <algorithm>
#include <string>

#include "engine/anim/animation.h"
#include "engine/audio/audio_clip_field.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tweens.h"
#include "engine/util/mathf.h"
#include "game/audio/score_counter_sound_player.h"
#include "game/popups/settings_popup.h"
#include "game/popups/ui_slider_in_controller.h"
#include "game/progression/celebration_reward.h"
#include "game/progression/free_reward_manager.h"
#include "game/progression/mission_reports.h"
#include "game/progression/player_info.h"
#include "game/progression/reward_manager.h"
#include "game/progression/saturating_add.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/services/ads_controller.h"
#include "game/services/free_video_offer.h"
#include "game/startup/global_colors.h"
#include "game/startup/strings.h"
#include "game/ui/ui_button_overlay_off.h"
#include "game/ui/ui_screen_controller.h"

ENGINE_FIELDS(GameOverScreen, dynamicallyLoadedElements, FooterPrefab, selectedFooterButton, scoreLabel,
              collectedCoinLabel, doubleBtnBox, playButtonFill, playButtonOverlayOff, playButtonLabel,
              iconsParrent, foot, footOriginePosY, ClickCatcherBox, doubleAmiSound, volume, yellow);

namespace {

// Show parks the bottom bar this far below its parent's origin; the count-up slides it in from
// footOriginePosY.
constexpr float kFootParkedY = -130.0f;
constexpr float kCountUpDelay = 1.2f;
constexpr float kShortestCountTime = 0.3f;
constexpr float kLongestCountTime = 3.0f;
// From this many coins on the count-up takes its longest time.
constexpr float kCoinsForLongestCount = 200.0f;
constexpr float kFootSlideTime = 0.6f;
constexpr float kAfterCountWait = 0.1f;
constexpr float kAfterRatingWait = 0.5f;
constexpr int kRunsBeforeRating = 2;
constexpr int kDoubleCoinsRewardId = 4;

void ShowNumber(engine::ui::Label* label, int value) {
    if (label) label->text = std::to_string(value);
}

int SmoothCount(int from, int to, float factor) {
    return engine::Mathf::RoundToInt(
        engine::Mathf::SmoothStep(static_cast<float>(from), static_cast<float>(to), factor));
}

void SetCatcher(engine::BoxCollider* catcher, bool on) {
    if (catcher) catcher->SetEnabled(on);
}

// Seconds the numbers take to count up: longer for more coins, up to a cap.
float CountTime(int coins) {
    // No coins take 0.3 s, 100 take 1.65 s, and 200 or more take 3 s. The result is never zero for
    // a coin count of zero or more, so CountUpCoins can divide by it.
    return engine::Mathf::Lerp(kShortestCountTime, kLongestCountTime,
                               static_cast<float>(coins) / kCoinsForLongestCount);
}

}  // namespace

void GameOverScreen::Awake() {
    if (engine::ui::Label* label = playButtonLabel.get())
        label->text = Strings::Get(LanguageKey::GAMEOVER_UI_PLAY);
    // The source for the double button's sound is made in code and stays silent until
    // SetDoubleBtnActive plays it; a spatial blend of 0 makes it plain 2D sound.
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->clip = doubleAmiSound;
    source->volume = volume;
    source->playOnAwake = false;
    source->spatialBlend = 0;
    doubleAmiSource.Reset(source);
}

void GameOverScreen::Init() {
    UIBaseScreen::Init();
    scoreCounterSoundPlayer.Reset(GetComponent<ScoreCounterSoundPlayer>());
    if (engine::ui::Sprite* fill = playButtonFill.get()) {
        // A colour tween left on the fill would paint over the tint on its next frame.
        if (auto* tween = fill->GetComponent<engine::ui::TweenColor>()) tween->SetEnabled(false);
        fill->color = engine::ToColor(GlobalColors::FOOTER_BIG_PLAY_RESUME_COLOR);
        // The button's states return its fill to the colour it had when the button woke: the tint is that
        // colour from now on, or every Show would take it back off.
        if (UIButtonOverlayOff* overlay = playButtonOverlayOff.get())
            overlay->originalFillColor = GlobalColors::FOOTER_BIG_PLAY_RESUME_COLOR;
    }
    // Kept because DoubleCoinsSet paints the label in another colour; the next count-up puts this
    // one back.
    if (const engine::ui::Label* label = collectedCoinLabel.get()) originColor = label->color;
}

void GameOverScreen::OnEnable() {
    // The button stays hidden until the count-up has finished and brings it up.
    SetDoubleBtnActive(false, false);
    SettingsPopup::IsInGameOver = true;
}

void GameOverScreen::OnDisable() {
    SettingsPopup::IsInGameOver = false;
}

void GameOverScreen::Show() {
    UIBaseScreen::Show();
    OnGameOverScreenShown.Invoke();
    // Stays set while the screen is shown; Hide releases it.
    UISliderInController::SetStop(true);
    if (engine::Transform* bar = foot.get()) bar->SetLocalPosition({0.0f, kFootParkedY, 0.0f});

    const GameStats& stats = GameStats::Instance();
    PlayerInfo& profile = PlayerInfo::Instance();
    // The coins' worth is included, so the best score is judged by the same sum that the count-up
    // ends on, not by the bare run score.
    const int finalScore = SaturatingAdd(stats.score(), stats.CoinToScoreConversion(stats.coins()));
    ResetPlayButton();
    // Equalling the old best is not a new one: no reward and no mission progress.
    if (finalScore > profile.highestScore()) {
        profile.SetHighestScore(finalScore);
        CelebrationReward reward;
        reward.CelebrationRewardOrigin = CelebrationRewardOrigin::NewHighScore;
        reward.rewardType = CelebrationRewardType::highscore;
        reward.characterType = profile.currentCharacter();
        reward.characterThemeIndex = profile.currentThemeIndex();
        RewardManager::AddRewardToUnlock(reward, true);
        MissionReports::PlayerDidThis(TaskTarget::BeatOwnHighscore, 1);
    }
}

void GameOverScreen::ResetPlayButton() {
    if (engine::GameObject* icons = iconsParrent.get()) icons->SetActive(true);
    if (engine::ui::Label* label = playButtonLabel.get())
        label->text = Strings::Get(LanguageKey::GAMEOVER_UI_PLAY);
    if (UIButtonOverlayOff* overlay = playButtonOverlayOff.get()) {
        overlay->GoToNormalState();
        overlay->ResetTweens();
    }
}

void GameOverScreen::Hide() {
    UIBaseScreen::Hide();
    UISliderInController::SetStop(false);
}

void GameOverScreen::SetupBeforeChest() {
    // Arms both SetupAfterChest and the banking at save points; SetupAfterChest clears it.
    hasBeenSetupAfterAGame = true;
    runCoinsBanked_ = false;
    // The score without the coins' worth, which the count-up then adds on.
    scoreFrom = GameStats::Instance().score();
    ShowNumber(scoreLabel.get(), scoreFrom);
}

void GameOverScreen::SetupAfterChest() {
    // A repeated call without a new SetupBeforeChest neither restarts the count nor changes the
    // totals.
    if (!hasBeenSetupAfterAGame) return;
    const GameStats& stats = GameStats::Instance();
    const int coins = stats.coins();
    collectedCoinsFrom = 0;
    collectedCoinsTo = coins;
    scoreTo = SaturatingAdd(scoreFrom, stats.CoinToScoreConversion(coins));
    // Done before the animation starts, so the profile gets the coins even if the count is cut
    // short.
    BankRunCoins();
    // Two counts running together would both write to the same labels.
    if (countUp_.running()) StopCoroutine(countUp_);
    countUp_ = StartCoroutine(CountUpCoins(engine::Ref<GameOverScreen>(this)));
    hasBeenSetupAfterAGame = false;
}

void GameOverScreen::BankRunCoins() {
    // Both SetupAfterChest and the save points come through here, and only the first of them for a
    // run adds anything.
    if (runCoinsBanked_) return;
    runCoinsBanked_ = true;
    const int coins = GameStats::Instance().coins();
    PlayerInfo& profile = PlayerInfo::Instance();
    // The running total of collected coins and the spendable balance are separate, and both grow
    // by the run's coins.
    profile.SetCoinsCollectByRun(SaturatingAdd(profile.coinsCollectByRun(), coins));
    profile.SetAmountOfCoins(SaturatingAdd(profile.amountOfCoins(), coins));
    MissionReports::PlayerDidThis(TaskTarget::GetExactlyAmountOfCoins, coins);
}

// The run's coins are banked when the celebration closes; a game closed before that would lose them.
void GameOverScreen::BankAtSavePoint() {
    // Acts only between the two setups: before the first there is no finished run to bank, and the
    // second has done the banking itself.
    if (!hasBeenSetupAfterAGame || runCoinsBanked_) return;
    BankRunCoins();
    // Saved at once, because the app may not come back from the background.
    PlayerInfo::Instance().SaveIfDirty();
}

void GameOverScreen::OnApplicationPause(bool paused) {
    if (paused) BankAtSavePoint();
}

// Losing focus and pausing can both happen on one switch away from the app; the second finds the
// coins already banked.
void GameOverScreen::OnApplicationFocus(bool focused) {
    if (!focused) BankAtSavePoint();
}

void GameOverScreen::OnApplicationQuit() {
    BankAtSavePoint();
}

// Holds a Ref because the screen can be destroyed during a wait; that is why self is tested after
// each co_await before it is used again.
engine::Routine GameOverScreen::CountUpCoins(engine::Ref<GameOverScreen> self) {
    // Stays on through the count, the slide and the closing waits, unless StopCoinsCountUp ends
    // the sequence early.
    SetCatcher(self->ClickCatcherBox.get(), true);
    float factor = 0.0f;
    // Coins alone set the pace: a high score with few coins still counts up quickly.
    const float countTime = CountTime(self->collectedCoinsTo);
    self->countingUpCoins = true;
    if (engine::ui::Label* coinLabel = self->collectedCoinLabel.get()) coinLabel->color = self->originColor;
    ShowNumber(self->collectedCoinLabel.get(), self->collectedCoinsFrom);
    co_await engine::WaitForSeconds(kCountUpDelay);
    if (!self) co_return;

    while (factor < 1.0f) {
        if (ScoreCounterSoundPlayer* ticks = self->scoreCounterSoundPlayer.get())
            ticks->PlayCoinSound(factor);
        // Advances by the share of the total time this frame took: at 60 frames a second and 3 s,
        // about 0.0056 a frame or 180 frames.
        factor += engine::Time::deltaTime() / countTime;
        ShowNumber(self->scoreLabel.get(), SmoothCount(self->scoreFrom, self->scoreTo, factor));
        ShowNumber(self->collectedCoinLabel.get(),
                   SmoothCount(self->collectedCoinsFrom, self->collectedCoinsTo, factor));
        co_await engine::NextFrame();
        if (!self) co_return;
    }

    factor = 0.0f;
    // The bar moves only after the numbers have arrived. countingUpCoins is still true here, so
    // StopCoinsCountUp can cut the slide short as well.
    while (factor < 1.0f) {
        factor += engine::Time::deltaTime() / kFootSlideTime;
        if (engine::Transform* bar = self->foot.get())
            bar->SetLocalPosition(
                {0.0f, engine::Mathf::SmoothStep(self->footOriginePosY, 0.0f, factor), 0.0f});
        co_await engine::NextFrame();
        if (!self) co_return;
    }

    // Clears countingUpCoins, so from here on StopCoinsCountUp returns at once and the remaining
    // steps run to their end.
    self->ShowFinalCount();
    self->SetDoubleBtnActive(true, true);
    co_await engine::WaitForSeconds(kAfterCountWait);
    if (!self) co_return;

    // An exact match, so the popup is asked for at a run count of 2 and not at later ones.
    if (PlayerInfo::Instance().numberOfRuns() == kRunsBeforeRating) {
        if (UIScreenController* screens = UIScreenController::Instance()) screens->PushPopup("RatingPopup");
    }
    co_await engine::WaitForSeconds(kAfterRatingWait);
    if (!self) co_return;
    SetCatcher(self->ClickCatcherBox.get(), false);
}

void GameOverScreen::ShowFinalCount() {
    if (ScoreCounterSoundPlayer* ticks = scoreCounterSoundPlayer.get()) ticks->StopScoreSound();
    // Written from the integers: SmoothCount goes through float, which can't hold every whole
    // number above 16,777,216, so the last animated value may be slightly off.
    ShowNumber(scoreLabel.get(), scoreTo);
    ShowNumber(collectedCoinLabel.get(), collectedCoinsTo);
    countingUpCoins = false;
}

// Besides the final numbers, the bottom bar comes up and the tap catcher lets go: otherwise play and home
// would stay low behind a catcher that swallows every tap.
void GameOverScreen::StopCoinsCountUp() {
    if (!countingUpCoins) return;
    // Stopped before the final values are written, or its next frame would overwrite them with
    // partial ones.
    StopCoroutine(countUp_);
    countUp_ = {};
    ShowFinalCount();
    if (engine::Transform* bar = foot.get()) bar->SetLocalPosition({0.0f, 0.0f, 0.0f});
    SetCatcher(ClickCatcherBox.get(), false);
}

// isCanView shows the button and isActive makes it work. False and false hides it, true and true
// presents it with animation and sound, and false with true leaves it visible but dead to taps, as
// after the coins have been doubled.
void GameOverScreen::SetDoubleBtnActive(bool isActive, bool isCanView) {
    engine::BoxCollider* box = doubleBtnBox.get();
    if (!box) {
        neighbours_.ReportMissing("The double-coins button", this);
        return;
    }
    engine::GameObject* button = box->gameObject();
    // Switched on before the animation below is played, since that sits on this same object.
    button->SetActive(isCanView);
    if (isActive) {
        if (auto* animation = button->GetComponent<engine::Animation>()) animation->Play();
        if (engine::AudioSource* source = doubleAmiSource.get()) source->Play();
    }
    box->SetEnabled(isActive);
    // The children's pulsing follows the button's working state, so a dead button stands still.
    for (engine::Transform* child : button->transform()->children())
        if (auto* pulse = child->gameObject()->GetComponent<engine::ui::TweenScale>())
            pulse->SetEnabled(isActive);
}

void GameOverScreen::DoubleOnClick() {
    // Network, a loaded ad and the Game object are checked in turn, and the first one lacking ends
    // the tap without a reward.
    if (!FreeVideoOffer::NetworkOrPopup()) return;
    if (!FreeVideoOffer::LoadedAds()) {
        if (UISliderInController* notices =
                neighbours_.Need(UISliderInController::Instance(), "UISliderInController", this))
            notices->OnNetErrorPickedUp();
        return;
    }
    Game* game = neighbours_.Need(Game::Instance(), "Game", this);
    if (!game) return;
    game->showRewardAd(
        kDoubleCoinsRewardId,
        [self = engine::Ref<GameOverScreen>(this)](bool rewarded) {
            // The answer comes after the ad, when the screen may be gone, so the lambda holds a
            // Ref and tests it before the call.
            if (rewarded && self) self->DoubleCoinsSet();
        },
        std::string());
}

void GameOverScreen::DoubleCoinsSet() {
    const int coins = GameStats::Instance().coins();
    PlayerInfo& profile = PlayerInfo::Instance();
    // The run's coins were banked once already, so adding them once more doubles them: a run of
    // 150 adds another 150 and the label reads 300. The collected total and the missions are left
    // alone.
    profile.SetAmountOfCoins(SaturatingAdd(profile.amountOfCoins(), coins));
    if (engine::ui::Label* label = collectedCoinLabel.get()) {
        label->text = std::to_string(SaturatingAdd(coins, coins));
        label->color = yellow;
    }
    // Still visible but no longer tappable, so the same run isn't doubled again.
    SetDoubleBtnActive(false, true);
    // No amount: the popup announces the run's coins.
    if (coins > 0) {
        if (FreeRewardManager* rewards = FreeRewardManager::Instance())
            rewards->SetFreeRewardType(FreeRewardType::doublecoins, nullptr, 0);
    }
}
