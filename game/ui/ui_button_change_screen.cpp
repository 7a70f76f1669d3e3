/*
 * Sends the button's message in two stages: Awake turns the screen change type into a message
 * name, and Send later broadcasts that name with the button's own object as the argument. Both
 * stages return early once useSend is off.
 */
#include "game/ui/ui_button_change_screen.h"

#include <any>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "game/run/game.h"
#include "game/ui/message_center.h"

ENGINE_FIELDS(UIButtonChangeScreen, trigger, screenChangeType, ScreenNameToOpen, target, functionName,
              useSend);

void UIButtonChangeScreen::SetScreenNameAndDoNotUseSendMessage(const std::string& sendScreenNameToOpen) {
    ScreenNameToOpen = sendScreenNameToOpen;
    // After this, Send returns at its first line, so neither the pause flag nor the broadcast
    // happens; the name is just stored.
    useSend = false;
}

void UIButtonChangeScreen::Awake() {
    if (!useSend) return;
    // Each change type's message is its own name; a value outside the list keeps what was set.
    if (std::string_view message = engine::EnumName(screenChangeType); !message.empty())
        functionName = std::string(message);
}

void UIButtonChangeScreen::Send() {
    if (!useSend) return;
    // The pause button counts as tapped even while it is switched off.
    if (ScreenNameToOpen == "PauseUI")
        if (Game* game = Game::Instance()) game->wasButtonClicked = true;
    if (!enabled() || !gameObject()->activeInHierarchy()) return;
    const bool needsName = screenChangeType == ScreenChangeType::PushScreen ||
                           screenChangeType == ScreenChangeType::SwitchScreen ||
                           screenChangeType == ScreenChangeType::QueuePopup;
    // The error does not stop the send: the broadcast below still goes out while the name is
    // empty.
    if (needsName && ScreenNameToOpen.empty())
        engine::Log::Error(gameObject()->name() + " tried to send an empty Change Screen message", this);
    if (engine::GameObject* to = MessageCenter::TargetOrCentre(target))
        to->BroadcastMessage(functionName, std::any(gameObject()),
                             engine::SendMessageOptions::DontRequireReceiver);
}
