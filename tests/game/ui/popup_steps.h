#pragma once
// The popup tests read the controller's popup events in the fixture's call log, beside the stand-ins'
// verbs, as "OnPopupShown", "OnPopupClosed <name>", "OnLastPopupClosed" and "OnChangedScreen <name>".
#include <string>
#include <vector>

#include "game/ui/ui_screen_controller.h"
#include "tests/game/ui/screen_fixture.h"

namespace ScreenTesting {

inline void RecordPopupEvents(UIScreenController& controller) {
    const engine::Object* owner = &controller;
    controller.OnPopupShown.Add(owner, [] { CallLog().push_back("OnPopupShown"); });
    controller.OnPopupClosed.Add(
        owner, [](const std::string& name) { CallLog().push_back("OnPopupClosed " + name); });
    controller.OnLastPopupClosed.Add(owner, [] { CallLog().push_back("OnLastPopupClosed"); });
    controller.OnChangedScreen.Add(
        owner, [](const std::string& name) { CallLog().push_back("OnChangedScreen " + name); });
}

// The calls logged since the last take, without the one-time loading calls and the background panel, so
// a sequence reads as the steps of the verbs; the log is then cleared.
inline std::vector<std::string> TakeSteps() {
    std::vector<std::string> steps;
    for (const std::string& call : CallLog())
        if (!call.ends_with(".Init") && !call.starts_with("NotebookPanel.")) steps.push_back(call);
    CallLog().clear();
    return steps;
}

}  // namespace ScreenTesting
