// The controller's answers to button messages: each verb by name, with the sending object as argument.
#include <any>
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/messages.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_screen_controller.h"

namespace {

// Turns a named message into a call on the controller. A fixed table pairs a verb's name with a
// small function; ReceiveMessage looks the name up, unwraps the sending object from the argument
// and makes the call. HandlesMessage asks the same table, so the two agree on the names, and both
// leave a name outside it to engine::Behaviour. CachedScreenNameOf stands apart: it leads from an
// object back to a screen's name.
struct Verb {
    std::string_view name;
    void (*call)(UIScreenController& controller, engine::GameObject* sender);
};

constexpr std::array<Verb, 7> kVerbs{{
    {"PushScreen", [](UIScreenController& c, engine::GameObject* sender) { c.PushScreen(sender); }},
    {"SwitchScreen", [](UIScreenController& c, engine::GameObject* sender) { c.SwitchScreen(sender); }},
    {"BackToPrevious", [](UIScreenController& c, engine::GameObject*) { c.BackToPrevious(); }},
    {"QueuePopup", [](UIScreenController& c, engine::GameObject* sender) { c.QueuePopup(sender); }},
    {"ClosePopup", [](UIScreenController& c, engine::GameObject* sender) { c.ClosePopup(sender); }},
    {"PushPopup", [](UIScreenController& c, engine::GameObject* sender) { c.PushPopup(sender); }},
    {"GoToMainMenuFromGame",
     [](UIScreenController& c, engine::GameObject* sender) { c.GoToMainMenuFromGame(sender); }},
}};

const Verb* FindVerb(std::string_view name) {
    for (const Verb& verb : kVerbs)
        if (verb.name == name) return &verb;
    return nullptr;
}

}  // namespace

bool UIScreenController::ReceiveMessage(std::string_view name, const std::any& arg) {
    const Verb* verb = FindVerb(name);
    if (!verb) return engine::Behaviour::ReceiveMessage(name, arg);
    engine::GameObject* sender = nullptr;
    if (arg.has_value()) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing. The type
        // must be exactly engine::GameObject*, so a const pointer is reported and no verb runs,
        // yet the message counts as handled. An empty argument leaves the sender null.
        const auto* object = std::any_cast<engine::GameObject*>(&arg);
        if (!object) {
            engine::detail::ReportBadMessageArgument(arg.type().name());
            return true;
        }
        sender = *object;
    }
    verb->call(*this, sender);
    return true;
}

bool UIScreenController::HandlesMessage(std::string_view name) const {
    return FindVerb(name) || engine::Behaviour::HandlesMessage(name);
}

std::string UIScreenController::CachedScreenNameOf(const engine::GameObject& object) const {
    // Starts at the object itself, so a screen nested in another is found before the outer one.
    for (const engine::GameObject* go = &object; go; go = go->parentObject())
        for (const UIBaseScreen* screen : go->GetComponents<UIBaseScreen>())
            for (const auto& [name, cached] : _cachedScreens)
                if (cached.get() == screen) return name;
    return {};
}
