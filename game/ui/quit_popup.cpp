/*
 * Fills the popup's labels in Init and answers its two buttons. Quit hands the button's caption to
 * the handler held by BackBtnBehaviour, and Return asks the screen controller to close the popup.
 * Either press does nothing when its handler or controller is absent.
 */
#include "game/ui/quit_popup.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/startup/strings.h"
#include "game/ui/back_btn_behaviour.h"
#include "game/ui/ui_screen_controller.h"

ENGINE_FIELDS(QuitPopup, dynamicallyLoadedElements, FooterPrefab, selectedFooterButton, titleLabel, textLabel,
              quitLabel, returnLabel);

namespace {

void SetText(const engine::Ref<engine::ui::Label>& label, LanguageKey key) {
    // An unset label is skipped, so the remaining ones still get their text.
    if (engine::ui::Label* shown = label.get()) shown->text = Strings::Get(key);
}

}  // namespace

void QuitPopup::Init() {
    UIBaseScreen::Init();
    SetText(titleLabel, LanguageKey::QUIT_NATIVE_POPUP_TITLE);
    SetText(textLabel, LanguageKey::QUIT_NATIVE_POPUP_TEXT);
    SetText(quitLabel, LanguageKey::QUIT_NATIVE_POPUP_BTN_QUIT);
    SetText(returnLabel, LanguageKey::QUIT_NATIVE_POPUP_BTN_RETURN);
}

void QuitPopup::OnQuitPressed(engine::GameObject* /*sender*/) {
    const BackBtnBehaviour::QuitHandler& handler = BackBtnBehaviour::quitHandler();
    if (!handler) return;
    // The handler receives the caption as it is shown; without a label the same key is looked up
    // instead.
    handler(quitLabel ? quitLabel->text : Strings::Get(LanguageKey::QUIT_NATIVE_POPUP_BTN_QUIT));
}

void QuitPopup::OnReturnPressed(engine::GameObject* /*sender*/) {
    if (UIScreenController* controller = UIScreenController::Instance()) controller->ClosePopup(nullptr);
}
