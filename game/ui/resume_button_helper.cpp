/*
 * Switches the resume button between a waiting and a working state, changing fill colour, overlay
 * state and caption together. OnApplicationPause disables it and, on a return, starts a coroutine
 * that enables it after MIN_WAIT_TIME. Other code may enable it sooner; the coroutine's later call
 * then changes nothing.
 */
#include "game/ui/resume_button_helper.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "engine/ui/widget.h"
#include "game/startup/global_colors.h"
#include "game/startup/strings.h"
#include "game/ui/ui_button_overlay_off.h"

ENGINE_FIELDS(ResumeButtonHelper, label);

UIButtonOverlayOff* ResumeButtonHelper::Overlay() {
    // Looked up again as long as it is missing, while the flag below keeps the error to a single
    // entry.
    if (!overlay_) overlay_.Reset(GetComponent<UIButtonOverlayOff>());
    if (!overlay_ && !missingOverlayLogged_) {
        missingOverlayLogged_ = true;
        engine::Log::Error("ResumeButtonHelper on " + gameObject()->name() + " has no UIButtonOverlayOff",
                           this);
    }
    return overlay_.get();
}

void ResumeButtonHelper::TintFill(const engine::Color32& color) {
    const UIButtonOverlayOff* overlay = Overlay();
    if (!overlay) return;
    engine::GameObject* fill = overlay->fillWithPrimeColor.get();
    // The sprite's object stands in when no separate fill object is set.
    if (!fill && overlay->fillSprite) fill = overlay->fillSprite->gameObject();
    if (fill) engine::ui::TweenColor::Begin(*fill, 0.0f, engine::ToColor(color));
}

void ResumeButtonHelper::DisableButton() {
    // Leaving and returning both call this, so the second call must not repeat the tint and the
    // caption.
    if (!buttonEnabled) return;
    TintFill(GlobalColors::FOOTER_BIG_WAIT_COLOR);
    if (UIButtonOverlayOff* overlay = Overlay()) overlay->GoToNotAvailableState();
    buttonEnabled = false;
    if (engine::ui::Label* caption = label.get())
        caption->text = Strings::Get(LanguageKey::RESUME_BUTTON_HELPER_WAIT);
}

void ResumeButtonHelper::EnableButton() {
    if (buttonEnabled) return;
    TintFill(GlobalColors::FOOTER_BIG_PLAY_RESUME_COLOR);
    if (UIButtonOverlayOff* overlay = Overlay()) overlay->GoToNormalState();
    buttonEnabled = true;
    if (engine::ui::Label* caption = label.get())
        caption->text = Strings::Get(LanguageKey::RESUME_BUTTON_HELPER_RESUME);
}

void ResumeButtonHelper::OnApplicationPause(bool paused) {
    if (!isActiveAndEnabled()) return;
    // This runs on leaving as well as on returning, so the button is already waiting when the
    // application comes back.
    DisableButton();
    // A wait still running from an earlier return would end this one early: the time spent away counts
    // towards it.
    StopCoroutine(waiting_);
    waiting_ = {};
    // Only the return starts the wait; on leaving, the button just stays disabled.
    if (!paused) waiting_ = StartCoroutine(EnableAfterWait());
}

engine::Routine ResumeButtonHelper::EnableAfterWait() {
    // Real time is needed because the pause screen stops the game clock.
    const float start = engine::Time::realtimeSinceStartup();
    while (true) {
        co_await engine::EndOfFrame();
        // Checked at the end of each frame, so the wait can run slightly over: from 10.0, frames
        // ending at 10.4 and 10.9 go on waiting and one at 11.02 enables the button.
        if (engine::Time::realtimeSinceStartup() - start >= MIN_WAIT_TIME) {
            EnableButton();
            co_return;
        }
    }
}
