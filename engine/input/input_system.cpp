/*
 * Turns the events queued since the last frame into touch, key and mouse state that holds until
 * the next one. OnFrameBegin clears the per-frame edges, drains the queue in order through
 * ApplyPointer, ApplyKey and ApplyWindow, then asks PrimaryTouch for this frame's touch. Held keys
 * and buttons, the pointer position and the acceleration carry over between frames. The static
 * Input functions read the current world's InputSystem and answer with empty values when there is
 * none.
 */
#include "engine/input/input_system.h"

namespace engine {
namespace {
InputSystem* gCurrent = nullptr;

// Keys that make a swipe of touch 0, so the game is playable from the keyboard.
bool SwipeDirectionOf(KeyCode key, glm::vec2& out) {
    // Unit directions with y up, matching the screen's bottom-left origin; out is left alone for
    // other keys.
    switch (key) {
        case KeyCode::UpArrow:
        case KeyCode::W:
            out = {0, 1};
            return true;
        case KeyCode::DownArrow:
        case KeyCode::S:
            out = {0, -1};
            return true;
        case KeyCode::LeftArrow:
        case KeyCode::A:
            out = {-1, 0};
            return true;
        case KeyCode::RightArrow:
        case KeyCode::D:
            out = {1, 0};
            return true;
        default:
            return false;
    }
}
}  // namespace

InputSystem::InputSystem(World& world) : world_(world) {
    gCurrent = this;
}

InputSystem::~InputSystem() {
    // A newer system may have registered itself since, and its pointer must survive the end of
    // this one.
    if (gCurrent == this) gCurrent = nullptr;
}

InputSystem* InputSystem::Current() {
    World* w = World::Current();
    if (!w) return nullptr;
    // The shortcut may belong to a world that is not the current one; then the current world is
    // searched instead.
    if (gCurrent && &gCurrent->world_ == w) return gCurrent;
    return w->FindSystem<InputSystem>();
}

void InputSystem::SetTextInput(bool on) {
    // The handler is told of changes only, not of repeated calls with the same value.
    if (on == textInput_) return;
    textInput_ = on;
    if (textInputHandler_) textInputHandler_(on);
}

void InputSystem::SetTextInputHandler(std::function<void(bool on)> handler) {
    textInputHandler_ = std::move(handler);
    // A handler set late learns the present state at once.
    if (textInputHandler_) textInputHandler_(textInput_);
}

void InputSystem::OnFrameBegin(World& world) {
    typed_.clear();
    // Edges last one frame; held_ is kept, as only key events change it.
    down_.reset();
    up_.reset();
    mouseDown_ = {};
    mouseUp_ = {};
    while (!queue_.empty()) {
        // Copied, because the queue entry is gone after the pop.
        InputEvent e = queue_.front();
        queue_.pop_front();
        switch (e.kind) {
            case InputEvent::Kind::PointerDown:
            case InputEvent::Kind::PointerMove:
            case InputEvent::Kind::PointerUp:
                ApplyPointer(e);
                break;
            case InputEvent::Kind::KeyDown:
            case InputEvent::Kind::KeyUp:
                ApplyKey(e);
                break;
            case InputEvent::Kind::Text:
                if (textInput_) typed_ += e.text;
                break;
            default:
                ApplyWindow(e, world);
                break;
        }
    }
    // Runs once per frame and after the drain, so a press drained just now can already show as
    // Began.
    touches_.clear();
    if (auto touch = primary_.NextFrame(world.time().unscaledDeltaTime)) touches_.push_back(*touch);
}

void InputSystem::ApplyPointer(const InputEvent& e) {
    mousePosition_ = e.position;
    bool button = e.button >= 0 && e.button < 3;
    // Usable as an index only where button is true.
    auto b = static_cast<std::size_t>(e.button);
    switch (e.kind) {
        case InputEvent::Kind::PointerDown:
            // A press and release drained in one frame leave mouseDown_ and mouseUp_ both set and
            // mouseHeld_ clear, so a fast click is still seen. An idle touch shows a left click as
            // Began, then as Ended a frame later.
            if (button) mouseHeld_[b] = mouseDown_[b] = true;
            if (e.button == 0) primary_.Press(e.position);
            break;
        case InputEvent::Kind::PointerUp:
            // A release after a cancelled press is no tap.
            if (button) {
                if (mouseHeld_[b]) mouseUp_[b] = true;
                mouseHeld_[b] = false;
            }
            // Sent even after a cancelled press; PrimaryTouch ignores a release when the mouse
            // does not hold the touch.
            if (e.button == 0) primary_.Release(e.position);
            break;
        default:
            primary_.Move(e.position);
            break;
    }
}

void InputSystem::ApplyKey(const InputEvent& e) {
    auto i = Index(e.key);
    if (e.kind == InputEvent::Kind::KeyUp) {
        // A release of a key that was not held leaves no edge.
        if (held_[i]) up_[i] = true;
        held_[i] = false;
        return;
    }
    // A repeated KeyDown for a held key sets no new edge and adds no second '\b'.
    if (!held_[i]) {
        down_[i] = true;
        if (textInput_ && e.key == KeyCode::Backspace) typed_ += '\b';
    }
    held_[i] = true;
    // Letters and arrows typed into a text field are no swipes.
    glm::vec2 direction;
    if (!textInput_ && SwipeDirectionOf(e.key, direction)) primary_.Swipe(direction);
}

void InputSystem::ApplyWindow(const InputEvent& e, World& world) {
    switch (e.kind) {
        case InputEvent::Kind::FocusLost:
            CancelPress();
            world.SetApplicationFocused(false);
            break;
        case InputEvent::Kind::FocusGained:
            world.SetApplicationFocused(true);
            break;
        case InputEvent::Kind::Minimised:
            CancelPress();
            // Pause and resume stay paired: Minimised, Minimised, Restored pauses once and resumes
            // once.
            if (!minimised_) world.SetApplicationPaused(true);
            minimised_ = true;
            break;
        case InputEvent::Kind::Restored:
        case InputEvent::Kind::Maximised:
            // Un-maximising is no resume; coming back from minimised, restored or maximised, is.
            if (minimised_) world.SetApplicationPaused(false);
            minimised_ = false;
            break;
        case InputEvent::Kind::QuitRequested:
            world.Quit();
            break;
        default:
            break;
    }
}

void InputSystem::CancelPress() {
    // The button comes up over another window: forget it without a release, which would read as a tap.
    mouseHeld_ = {};
    primary_.Cancel();
}

// ---- engine::Input ---------------------------------------------------------------------------------------

namespace {
const std::vector<Touch>& NoTouches() {
    static const std::vector<Touch> none;
    return none;
}
}  // namespace

int Input::touchCount() {
    return static_cast<int>(touches().size());
}
Touch Input::GetTouch(int index) {
    const auto& all = touches();
    // A bad index yields a default Touch, whose phase is Began, so check touchCount first.
    if (index < 0 || index >= static_cast<int>(all.size())) return {};
    return all[static_cast<std::size_t>(index)];
}
const std::vector<Touch>& Input::touches() {
    InputSystem* s = InputSystem::Current();
    // The system's vector is refilled at the next OnFrameBegin; copy a Touch to keep it longer.
    return s ? s->touches() : NoTouches();
}
bool Input::GetKey(KeyCode key) {
    InputSystem* s = InputSystem::Current();
    return s && s->key(key);
}
bool Input::GetKeyDown(KeyCode key) {
    InputSystem* s = InputSystem::Current();
    return s && s->keyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    InputSystem* s = InputSystem::Current();
    return s && s->keyUp(key);
}
bool Input::GetMouseButton(int button) {
    InputSystem* s = InputSystem::Current();
    return s && s->mouse(button);
}
bool Input::GetMouseButtonDown(int button) {
    InputSystem* s = InputSystem::Current();
    return s && s->mouseDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    InputSystem* s = InputSystem::Current();
    return s && s->mouseUp(button);
}
glm::vec2 Input::mousePosition() {
    InputSystem* s = InputSystem::Current();
    return s ? s->mousePosition() : glm::vec2(0.0f);
}
glm::vec3 Input::acceleration() {
    InputSystem* s = InputSystem::Current();
    return s ? s->acceleration() : glm::vec3(0.0f);
}
void Input::SetAcceleration(const glm::vec3& value) {
    // Without a current world the value is dropped; otherwise it stays until set again.
    if (World::Current()) World::Current()->GetSystem<InputSystem>().SetAcceleration(value);
}

}  // namespace engine
