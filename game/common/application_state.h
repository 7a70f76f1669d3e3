#pragma once
// A persistent tracker of the application's focus, pause and quitting, readable from anywhere.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Zarvo::Common {

class ApplicationState final : public engine::Behaviour {
  public:
    // The one tracker, created on first use on its own object that survives scene loads. Nothing once
    // quitting has begun and the tracker is gone. Throws std::logic_error "Can only be used in play mode"
    // while no world runs.
    static ApplicationState* instance();
    static bool hasFocus();
    static bool isPaused();
    // True from the moment the application starts quitting.
    static bool isQuitting();

    // Raised when the tracker hears of the change.
    static engine::Event<>& focused();
    static engine::Event<>& unfocused();
    static engine::Event<>& paused();
    static engine::Event<>& resumed();
    static engine::Event<>& quit();

    static void LogWarning(std::string_view msg);

    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

  private:
    bool focus_ = true;
    bool pause_ = false;
};

}  // namespace Zarvo::Common
