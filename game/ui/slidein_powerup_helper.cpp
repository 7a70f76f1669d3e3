/*
 * Shows the offer buttons, spends what a tap asks for and hides them again. ShowPowerups slides in
 * those with stock, subscribes to the run's end and the jetpack's signal, and starts a timed hide;
 * the timer, those signals and the save-me popup lead to HidePowerups. A tap comes back by index
 * through SlideinPowerupClicked, which picks the spend method by type. powerupButtons and types
 * run in parallel, and Button keeps an index inside both. autoHideDue_ outlives the coroutine, so
 * a wait cut short by disabling goes on later.
 */
#include "game/ui/slidein_powerup_helper.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "game/common/cached_instance.h"
#include "game/progression/mission_reports.h"
#include "game/progression/player_info.h"
#include "game/run/flypack.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/ui/slidein_powerup_button.h"
#include "game/ui/ui_screen_controller.h"

ENGINE_FIELDS(SlideinPowerupHelper, powerupButtons, types, positionOff, positionOn, yOff);

SlideinPowerupHelper* SlideinPowerupHelper::Instance() {
    return CachedInstance<SlideinPowerupHelper>();
}

// With 3 buttons and 2 types, Button(2) returns null, so the third one is never initialised, shown
// or hidden by the helper.
void SlideinPowerupHelper::Awake() {
    if (types.size() < powerupButtons.size())
        engine::Log::Error("SlideinPowerupHelper: " + std::to_string(powerupButtons.size()) +
                               " buttons but " + std::to_string(types.size()) +
                               " types; the buttons without a type stay hidden",
                           this);
}

void SlideinPowerupHelper::Start() {
    if (!_hasInited) InitHelper();
}

void SlideinPowerupHelper::OnEnable() {
    UIScreenController* screens = UIScreenController::InstanceIfLoaded();
    if (neighbours_.Need(screens, "UIScreenController", this)) {
        screens->OnChangedScreen.Add(this, &SlideinPowerupHelper::OnChangedScreen);
        // Kept so that OnDisable unsubscribes from this same controller without looking it up
        // again.
        screens_.Reset(screens);
    }
    // For offers shown at 20 s the hide is due at 25 s: enabled again at 24 s it waits 1 s more,
    // and at 26 s the -1 is raised to 0.
    if (autoHideDue_) ScheduleAutoHide(std::max(0.0f, *autoHideDue_ - engine::Time::time()));
}

void SlideinPowerupHelper::OnDisable() {
    if (UIScreenController* screens = screens_.get())
        screens->OnChangedScreen.Remove(this, &SlideinPowerupHelper::OnChangedScreen);
    screens_.Reset(nullptr);
    // The routine stops with the object; its due time stays for OnEnable.
    autoHide_ = engine::Coroutine();
}

// These events belong to other classes and can outlive the helper, so the handlers still attached
// are taken off here. Buttons already gone are skipped.
void SlideinPowerupHelper::OnDestroy() {
    PlayerInfo& profile = PlayerInfo::Instance();
    for (const auto& listener : amountListeners_)
        if (SlideinPowerupButton* button = listener.get())
            profile.onPowerupAmountChanged.Remove(button, &SlideinPowerupButton::UpdateAmount);
    amountListeners_.clear();
    if (subscribedToGameEnd_) Game::OnGameEnded.Remove(this, &SlideinPowerupHelper::OnGameEnded);
    subscribedToGameEnd_ = false;
    if (Flypack* flypack = flypack_.get())
        flypack->OnHidTurboHeadstartButtons.Remove(this, &SlideinPowerupHelper::HidePowerups);
    flypack_.Reset(nullptr);
}

// Runs once, from whichever comes first of Start, ShowPowerups and HidePowerup. It parks the
// buttons at one shared point, (-100, 80 + 150) = (-100, 230) with the default positions, and
// remembers them in amountListeners_ so that OnDestroy can remove their handlers.
void SlideinPowerupHelper::InitHelper() {
    _hasInited = true;
    PlayerInfo& profile = PlayerInfo::Instance();
    for (int i = 0; i < static_cast<int>(powerupButtons.size()); ++i) {
        SlideinPowerupButton* button = Button(i);
        if (!button) continue;
        button->InitSlideinButton(this, i, types[static_cast<std::size_t>(i)],
                                  positionOff + glm::vec3(0, yOff, 0));
        profile.onPowerupAmountChanged.Add(button, &SlideinPowerupButton::UpdateAmount);
        amountListeners_.emplace_back(button);
    }
}

void SlideinPowerupHelper::ShowPowerups() {
    if (!_hasInited) InitHelper();
    for (int i = 0; i < static_cast<int>(powerupButtons.size()); ++i) ShowPowerup(i);
    CancelAutoHide();
    // Once for the helper's life: the jetpack's signal comes every frame near a head start's end.
    if (!flypack_) {
        if (Flypack* flypack = neighbours_.Need(Flypack::Instance(), "Flypack", this)) {
            flypack->OnHidTurboHeadstartButtons.Add(this, &SlideinPowerupHelper::HidePowerups);
            flypack_.Reset(flypack);
        }
    }
    // Showing twice without a hide in between must not add the handler twice; HidePowerups(bool)
    // lowers the flag again.
    if (!subscribedToGameEnd_) {
        Game::OnGameEnded.Add(this, &SlideinPowerupHelper::OnGameEnded);
        subscribedToGameEnd_ = true;
    }
    ScheduleAutoHide(kAutoHideSeconds);
}

void SlideinPowerupHelper::HidePowerups() {
    CancelAutoHide();
    HidePowerups(false);
}

// This overload leaves a pending timed hide running; the one without arguments cancels it first.
void SlideinPowerupHelper::HidePowerups(bool instant) {
    if (subscribedToGameEnd_) Game::OnGameEnded.Remove(this, &SlideinPowerupHelper::OnGameEnded);
    subscribedToGameEnd_ = false;
    for (int i = 0; i < static_cast<int>(powerupButtons.size()); ++i) HidePowerup(instant, i);
}

void SlideinPowerupHelper::HidePowerup(bool instant, int index) {
    if (!_hasInited) InitHelper();
    // Every button leaves towards the same point, above the first one's start.
    if (SlideinPowerupButton* button = Button(index))
        button->Hide(instant, positionOff + glm::vec3(0, yOff, 0));
}

void SlideinPowerupHelper::ShowPowerup(int index) {
    SlideinPowerupButton* button = Button(index);
    // Button has checked the index against types as well, so its result must be tested before
    // types is read.
    if (!button || PlayerInfo::Instance().GetUpgradeAmount(types[static_cast<std::size_t>(index)]) < 1)
        return;
    button->Show(OffPosition(index), OnPosition(index));
}

void SlideinPowerupHelper::SlideinPowerupClicked(int index) {
    SlideinPowerupButton* button = Button(index);
    if (!button) return;
    const Game* game = Game::Instance();
    // A button sliding out has its collider off, so a repeated tap ends here and does not spend a
    // second item.
    if ((game && game->isPaused()) || !button->tappable()) return;
    switch (types[static_cast<std::size_t>(index)]) {
        case PropType::scorebooster:
            SpendScoreBooster(index);
            break;
        case PropType::headstart2000:
            SpendHeadstart(index);
            break;
        default:
            engine::Log::Warning("SlideinPowerupHelper: button " + std::to_string(index) + " offers " +
                                     std::string(engine::EnumName(types[static_cast<std::size_t>(index)])) +
                                     ", which cannot be spent here",
                                 this);
            break;
    }
}

void SlideinPowerupHelper::SpendScoreBooster(int index) {
    GameStats& stats = GameStats::Instance();
    PlayerInfo& profile = PlayerInfo::Instance();
    stats.SetScoreBoosterActivated(true);
    MissionReports::PlayerDidThis(TaskTarget::ScoreBooster, 1, -1);
    OnScoreBoostActivated.Invoke();
    HidePowerup(false, index);
    profile.UseUpgrade(PropType::scorebooster);
}

void SlideinPowerupHelper::SpendHeadstart(int index) {
    ++_currentHeadstartGear;
    // The other offer stays until the jetpack hides it.
    CancelAutoHide();
    PlayerInfo& profile = PlayerInfo::Instance();
    // The stock may have changed since ShowPowerup checked it.
    if (profile.GetUpgradeAmount(PropType::headstart2000) < 1) return;
    HidePowerup(false, index);
    if (Game* game = neighbours_.Need(Game::Instance(), "Game", this)) game->Megaheadstart();
    MissionReports::PlayerDidThis(TaskTarget::Headstart, 1, -1);
    profile.UseUpgrade(PropType::headstart2000);
}

// HidePowerups also takes this handler off the event, so a later run's end does nothing here until
// the offers are shown again.
void SlideinPowerupHelper::OnGameEnded() {
    HidePowerups();
}

void SlideinPowerupHelper::OnChangedScreen(const std::string& name) {
    if (name == "SaveMePopup") HidePowerups();
}

// Replaces a wait in progress, so at most one is pending.
void SlideinPowerupHelper::ScheduleAutoHide(float seconds) {
    if (autoHide_) StopCoroutine(autoHide_);
    autoHideDue_ = engine::Time::time() + seconds;
    autoHide_ = StartCoroutine(AutoHide(seconds));
}

void SlideinPowerupHelper::CancelAutoHide() {
    if (autoHide_) StopCoroutine(autoHide_);
    autoHide_ = engine::Coroutine();
    autoHideDue_.reset();
}

engine::Routine SlideinPowerupHelper::AutoHide(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The handle is dropped first: HidePowerups calls CancelAutoHide, which would otherwise stop
    // the very routine that is running.
    autoHide_ = engine::Coroutine();
    autoHideDue_.reset();
    HidePowerups();
}

SlideinPowerupButton* SlideinPowerupHelper::Button(int index) {
    if (index < 0 || index >= static_cast<int>(powerupButtons.size()) ||
        index >= static_cast<int>(types.size()))
        return nullptr;
    return neighbours_.Need(powerupButtons[static_cast<std::size_t>(index)].get(), "powerupButtons entry",
                            this);
}

// With the defaults button 0 slides from (-100, 80) to (60, 80), and button 1 from (-100, 80 +
// 150) = (-100, 230) to (60, 230).
glm::vec3 SlideinPowerupHelper::OffPosition(int index) const {
    return positionOff + glm::vec3(0, yOff * static_cast<float>(index), 0);
}

glm::vec3 SlideinPowerupHelper::OnPosition(int index) const {
    return positionOn + glm::vec3(0, yOff * static_cast<float>(index), 0);
}
