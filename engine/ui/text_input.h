#pragma once
// A text field: selected by a tap, it shows its value with a caret in its label (markup never read),
// takes typed text up to `characterLimit` code points (0: any), Backspace removes the last whole code
// point, Return submits once and Escape restores the value it had when selected. While selected, or in
// the frame Escape cancelled it, the back key is not seen (BackKeyDown), and the input system's text input
// is on: typed text reaches the field and keys make no swipes.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine::ui {

class Label;

class TextInput : public Behaviour {
    ENGINE_MESSAGES(TextInput, Behaviour, OnSelect)
  public:
    Ref<Label> label;
    int characterLimit = 0;
    std::string caret = "|";

    Event<TextInput*> onChange;
    Event<TextInput*> onSubmit;
    Event<TextInput*> onCancel;

    const std::string& value() const { return value_; }
    void SetValue(std::string_view utf8);
    bool selected() const { return selected_; }
    void Select(bool on);
    // Adds text (UTF-8) at the end, as far as the limit allows; ignored unless selected. Text typed on
    // the keyboard comes from the input system each frame.
    void InsertText(std::string_view utf8);

    void OnSelect(bool on) { Select(on); }
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    void Show() const;
    std::string value_;
    std::string before_;
    bool selected_ = false;
};

}  // namespace engine::ui
