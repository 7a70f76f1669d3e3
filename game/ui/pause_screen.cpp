#include "game/ui/pause_screen.h"

#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/popups/settings_popup.h"
#include "game/progression/tasks_manager.h"
#include "game/run/game.h"
#include "game/runner/character.h"
#include "game/startup/strings.h"
#include "game/ui/resume_button_helper.h"

ENGINE_FIELDS(PauseScreen, dynamicallyLoadedElements, FooterPrefab, selectedFooterButton, resumeButtonLabel,
              resumeBtnHelper);

bool PauseScreen::IsWaiting() const {
    if (const ResumeButtonHelper* helper = resumeBtnHelper.get()) return !helper->isButtonEnabled();
    // Without the button nothing can wait, so the way back stays open.
    engine::Log::Error("Resume button Helper not set in Pause Screen.", this);
    return false;
}

void PauseScreen::Show() {
    UIBaseScreen::Show();
    if (Game* game = Game::Instance()) {
        game->TriggerPause(true, false);
        if (Character* runner = neighbours_.Need(Character::Instance(), "Character", this)) {
            // The stretch in one lane ends with the pause; the next one starts from here.
            const float now = engine::Time::time();
            TasksManager::Instance().PlayerDidThis(
                TaskTarget::StayInOneLane, static_cast<std::int32_t>(now - runner->sameLaneTimeStamp), -1);
            runner->sameLaneTimeStamp = now;
        }
    }
    // Freshly shown, the button works at once; only a return from the background makes it wait.
    if (ResumeButtonHelper* helper = resumeBtnHelper.get()) helper->EnableButton();
}

void PauseScreen::Awake() {
    if (engine::ui::Label* caption = resumeButtonLabel.get())
        caption->text = Strings::Get(LanguageKey::PAUSE_UI_RESUME);
}

void PauseScreen::OnEnable() {
    SettingsPopup::IsInPause = true;
}

void PauseScreen::OnDisable() {
    SettingsPopup::IsInPause = false;
}
