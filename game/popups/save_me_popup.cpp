/*
 * Runs the continue offer's countdown and arranges its two pay buttons. Awake records where the
 * buttons belong, and each OnEnable restarts the clock, hides the pause button and lays the
 * buttons out again for the current price. The clock is a coroutine that feeds SaveMeAnimateClock
 * every frame and resolves the offer as given up when time runs out. Focus changes drive the time
 * scale, which the countdown follows.
 */
#include "game/popups/save_me_popup.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/scene/fields.h"
#include "game/popups/save_me_animate_clock.h"
#include "game/run/save_me_manager.h"
#include "game/services/ads_controller.h"
#include "game/ui/ingame_screen.h"

ENGINE_FIELDS(SaveMePopup, dynamicallyLoadedElements, FooterPrefab, selectedFooterButton, saveMeAnimateClock,
              WatchVideoBtn, UseKeysBtn);

namespace {

// A phone pauses the game while a rewarded video plays; the stand-in does not, so the clock asks.
bool VideoShowing() {
    const ADSController* ads = ADSController::Instance();
    return ads && ads->IsRewardShowing();
}

}  // namespace

void SaveMePopup::Awake() {
    UIBaseScreen::Awake();
    // Recorded before LayOutButtons first moves a button to the centre; the two-button layout
    // needs these positions back.
    if (WatchVideoBtn) watchVideoOriginePos = WatchVideoBtn->transform()->localPosition();
    if (UseKeysBtn) useKeyOriginePos = UseKeysBtn->transform()->localPosition();
}

void SaveMePopup::OnEnable() {
    UIBaseScreen::OnEnable();
    // Two clocks running at once would both subtract from timeLeft and halve the offer.
    StopCoroutine(clock_);
    clock_ = StartCoroutine(startClockAnimation());
    if (IngameScreen* hud = IngameScreen::OnTop())
        hud->SetPauseButtonVisibility(false);
    else
        engine::Log::Error("IngameScreen == NULL", this);
    LayOutButtons();
}

void SaveMePopup::OnDisable() {
    StopCoroutine(clock_);
    clock_ = {};
    UIBaseScreen::OnDisable();
}

void SaveMePopup::LayOutButtons() {
    const ADSController* ads = ADSController::Instance();
    const bool videoLoaded = ads && ads->IsRewardLoaded();
    const int price = SaveMeManager::GetNumberOfKeysToSaveMe();
    // With a video loaded, price 1 shows the video alone, price 2 shows both buttons and price 3
    // or more shows keys alone. Without a video only keys show. A lone button is centred at x = 0.
    const bool showVideo = videoLoaded && price < 3;
    const bool showKeys = !videoLoaded || price != 1;
    if (WatchVideoBtn) {
        WatchVideoBtn->SetActive(showVideo);
        WatchVideoBtn->transform()->SetLocalPosition(showKeys ? watchVideoOriginePos
                                                              : glm::vec3(0, watchVideoOriginePos.y, 0));
    }
    if (UseKeysBtn) {
        UseKeysBtn->SetActive(showKeys);
        UseKeysBtn->transform()->SetLocalPosition(showVideo ? useKeyOriginePos
                                                            : glm::vec3(0, useKeyOriginePos.y, 0));
    }
}

engine::Routine SaveMePopup::startClockAnimation() {
    timeLeft = ANIMATION_DURATION;
    while (true) {
        if (timeLeft <= kGiveUpAt) {
            // The price is reset only if this call resolved the offer.
            if (SaveMeManager::ResolveOffer(SaveMeManager::Continue::GiveUp, "the continue clock ran out"))
                SaveMeManager::ResetSaveMeForNewRun();
            co_return;
        }
        // Clamped because timeLeft goes down to -0.2 before the offer ends.
        const float fill = std::clamp(timeLeft / ANIMATION_DURATION, 0.0f, 1.0f);
        if (saveMeAnimateClock)
            saveMeAnimateClock->FillSpriteAmount(fill);
        else
            engine::Log::Info("ClockSprite == NULL", this);
        if (!VideoShowing()) timeLeft -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
}

void SaveMePopup::GainFocus() {
    UIBaseScreen::GainFocus();
    engine::Time::SetTimeScale(1.0f);
}

void SaveMePopup::LooseFocus() {
    UIBaseScreen::LooseFocus();
    // A zero scale makes deltaTime zero, so the countdown waits while another popup has the focus.
    engine::Time::SetTimeScale(0.0f);
}
