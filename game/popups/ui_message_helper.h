#pragma once
// The centre-message label over the in-run screen: one line shown for two seconds of game time, then
// squashed away. The screen framework hides it when a popup or another screen comes.
#include <string>

#include "engine/core/component.h"
#include "engine/core/messages.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/util/color.h"

namespace engine::ui {
class Label;
}

class UIMessageHelper : public engine::Behaviour {
  public:
    static constexpr float kShownSeconds = 2;
    static constexpr float kSquashSeconds = 0.2f;
    static constexpr float kAfterSquashSeconds = 0.5f;
    static constexpr int kBigFontSize = 60;
    static constexpr int kFontSize = 40;

    engine::Color shownColor = engine::Color::white;

    // Takes the label of its own object, makes it clear and hides the object.
    void Awake() override;

    void ShowMessage(const std::string& message, bool bigText);
    // Hides the label for good until the next message; the message's timing goes on unseen.
    virtual void DisableShowLabel();
    // Hides or shows the label again, unless DisableShowLabel hid it.
    void SetTemporaryHidden(bool hidden);

    engine::ui::Label* label() const { return _label.get(); }
    bool wasPermanentlyHidden() const { return _wasPermanentlyHidden; }

    ENGINE_MESSAGES(UIMessageHelper, engine::Behaviour, SetTemporaryHidden)

  private:
    engine::Routine FadeOut();

    engine::Ref<engine::ui::Label> _label;
    bool _wasPermanentlyHidden = false;
    bool showing_ = false;  // a message's activation must not be undone by the first wake
    engine::Coroutine fading_;
};
