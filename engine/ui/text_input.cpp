/*
 * Edits a UTF-8 string from the input system's typed text while selected, and mirrors it in a
 * label. Edits change value_, then call Show, then raise onChange. Select takes and releases the
 * focus and keeps a copy of the value for Escape to restore. Cuts and deletions fall between code
 * points, so no character is left half removed.
 */
#include "engine/ui/text_input.h"

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/utf8.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

ENGINE_FIELDS(TextInput, label, characterLimit, caret);

namespace {

std::size_t CodePoints(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++n) NextCodePoint(text, i);
    return n;
}

// The byte where the last code point starts.
std::size_t LastCodePointStart(std::string_view text) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < text.size();) {
        last = i;
        NextCodePoint(text, i);
    }
    return last;
}

}  // namespace

void TextInput::Start() {
    // The label's text becomes the value unless one was set earlier; no change event is raised for
    // it.
    if (value_.empty() && label) value_ = label->text;
    Show();
}

void TextInput::Show() const {
    if (Label* l = label.get()) {
        l->supportEncoding = false;
        l->text = selected_ ? value_ + caret : value_;
    }
}

void TextInput::SetValue(std::string_view utf8) {
    std::string next(utf8);
    if (characterLimit > 0 && CodePoints(next) > static_cast<std::size_t>(characterLimit)) {
        std::size_t i = 0;
        // Walks to the byte after the last allowed code point. With a limit of 3, "añbc" is cut at
        // byte 4, because ñ takes two bytes.
        for (int n = 0; n < characterLimit; ++n) NextCodePoint(next, i);
        next.resize(i);
    }
    if (next == value_) return;
    value_ = std::move(next);
    Show();
    onChange(this);
}

void TextInput::Select(bool on) {
    // Selecting twice must not replace the copy Escape restores with a half edited value.
    if (on == selected_) return;
    selected_ = on;
    UiSystem& system = UiSystem::Of(world());
    if (on) {
        before_ = value_;
        system.SetFocusedInput(this);
    } else {
        // Another field may hold the focus by now, and it must keep it.
        if (system.focusedInput() == this) system.SetFocusedInput(nullptr);
        system.events().ForgetSelected(*gameObject());
    }
    Show();
}

void TextInput::InsertText(std::string_view utf8) {
    if (!selected_ || utf8.empty()) return;
    const std::size_t before = value_.size();
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t start = i;
        NextCodePoint(utf8, i);
        // Text that does not fit whole is still taken up to the limit.
        if (characterLimit > 0 && CodePoints(value_) >= static_cast<std::size_t>(characterLimit)) break;
        value_.append(utf8, start, i - start);
    }
    if (value_.size() == before) return;
    Show();
    onChange(this);
}

void TextInput::Update() {
    if (!selected_) return;
    const InputSystem* input = world().FindSystem<InputSystem>();
    if (!input) return;
    // Text and Backspace presses in the order they were typed.
    std::string_view typed = input->typedText();
    while (!typed.empty()) {
        std::size_t backspace = typed.find('\b');
        // Without a backspace this takes all the rest. Typing "ab", Backspace, "c" arrives as one
        // string and ends as "ac".
        InsertText(typed.substr(0, backspace));
        if (backspace == std::string_view::npos) break;
        if (!value_.empty()) {
            value_.resize(LastCodePointStart(value_));
            Show();
            onChange(this);
        }
        typed.remove_prefix(backspace + 1);
    }
    if (input->keyDown(KeyCode::Return)) {
        // Deselected first, so a submit handler sees the label without its caret and may select
        // the field again.
        Select(false);
        onSubmit(this);
    } else if (input->keyDown(KeyCode::Escape)) {
        UiSystem::Of(world()).TakeEscapeThisFrame();
        // Restored before deselecting, whose Show then draws the old value. Handlers hear onCancel
        // here, not onChange.
        value_ = before_;
        Select(false);
        onCancel(this);
    }
}

void TextInput::OnDisable() {
    Select(false);
}

}  // namespace engine::ui
