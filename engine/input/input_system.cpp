#include "engine/input/input_system.h"

#include <algorithm>

namespace engine {
namespace {
InputSystem* gCurrent = nullptr;

// Keys that make a swipe of touch 0, so the game is playable from the keyboard.
bool SwipeDirectionOf(KeyCode key, glm::vec2& out) {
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
    if (gCurrent == this) gCurrent = nullptr;
}

InputSystem* InputSystem::Current() {
    World* w = World::Current();
    if (!w) return nullptr;
    if (gCurrent && &gCurrent->world_ == w) return gCurrent;
    return w->FindSystem<InputSystem>();
}

void InputSystem::SetScreenSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

void InputSystem::StartSwipe(glm::vec2 direction) {
    if (pointerDown_ || !swipePath_.empty()) return;
    glm::vec2 start(width_ * 0.5f, height_ * 0.5f);
    float length = 0.2f * static_cast<float>(std::min(width_, height_));
    swipePath_ = {start, start + direction * (length * 0.5f), start + direction * length,
                  start + direction * length};
}

void InputSystem::OnFrameBegin(World& world) {
    down_.reset();
    up_.reset();
    mouseDown_ = {};
    mouseUp_ = {};
    bool began = false;
    bool ended = pendingEnd_;
    pendingEnd_ = false;

    while (!queue_.empty()) {
        InputEvent e = queue_.front();
        queue_.pop_front();
        switch (e.kind) {
            case InputEvent::Kind::PointerDown:
                mousePosition_ = e.position;
                if (e.button >= 0 && e.button < 3) {
                    mouseHeld_[static_cast<std::size_t>(e.button)] = true;
                    mouseDown_[static_cast<std::size_t>(e.button)] = true;
                }
                if (e.button == 0 && !pointerDown_) {
                    pointerDown_ = true;
                    began = true;
                    pointerPosition_ = pointerLastFrame_ = e.position;
                    swipePath_.clear();
                }
                break;
            case InputEvent::Kind::PointerMove:
                mousePosition_ = e.position;
                if (pointerDown_) pointerPosition_ = e.position;
                break;
            case InputEvent::Kind::PointerUp:
                mousePosition_ = e.position;
                if (e.button >= 0 && e.button < 3) {
                    mouseHeld_[static_cast<std::size_t>(e.button)] = false;
                    mouseUp_[static_cast<std::size_t>(e.button)] = true;
                }
                if (e.button == 0 && pointerDown_) {
                    pointerDown_ = false;
                    pointerPosition_ = e.position;
                    // A tap inside one frame still shows its Began; it ends in the next frame.
                    if (began)
                        pendingEnd_ = true;
                    else
                        ended = true;
                }
                break;
            case InputEvent::Kind::KeyDown: {
                auto i = Index(e.key);
                if (!held_[i]) down_[i] = true;
                held_[i] = true;
                glm::vec2 dir;
                if (SwipeDirectionOf(e.key, dir)) StartSwipe(dir);
                break;
            }
            case InputEvent::Kind::KeyUp: {
                auto i = Index(e.key);
                if (held_[i]) up_[i] = true;
                held_[i] = false;
                break;
            }
            case InputEvent::Kind::FocusLost:
                world.SetApplicationFocused(false);
                break;
            case InputEvent::Kind::FocusGained:
                world.SetApplicationFocused(true);
                break;
            case InputEvent::Kind::Minimised:
                world.SetApplicationPaused(true);
                break;
            case InputEvent::Kind::Restored:
                world.SetApplicationPaused(false);
                break;
            case InputEvent::Kind::QuitRequested:
                world.Quit();
                break;
        }
    }

    touches_.clear();
    float dt = world.time().unscaledDeltaTime;
    if (began || pointerDown_ || ended || pendingEnd_) {
        Touch t;
        t.position = pointerPosition_;
        t.deltaPosition = began ? glm::vec2(0.0f) : pointerPosition_ - pointerLastFrame_;
        t.deltaTime = dt;
        if (began)
            t.phase = TouchPhase::Began;
        else if (ended)
            t.phase = TouchPhase::Ended;
        else
            t.phase = (t.deltaPosition.x != 0 || t.deltaPosition.y != 0) ? TouchPhase::Moved
                                                                         : TouchPhase::Stationary;
        touches_.push_back(t);
        pointerLastFrame_ = pointerPosition_;
    } else if (!swipePath_.empty()) {
        Touch t;
        bool first = swipeStep_ == 0;
        t.position = swipePath_.front();
        swipePath_.pop_front();
        t.deltaPosition = first ? glm::vec2(0.0f) : t.position - swipeLast_;
        t.deltaTime = dt;
        t.phase = first ? TouchPhase::Began : (swipePath_.empty() ? TouchPhase::Ended : TouchPhase::Moved);
        swipeLast_ = t.position;
        swipeStep_ = swipePath_.empty() ? 0 : swipeStep_ + 1;
        touches_.push_back(t);
    }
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
    if (index < 0 || index >= static_cast<int>(all.size())) return {};
    return all[static_cast<std::size_t>(index)];
}
const std::vector<Touch>& Input::touches() {
    InputSystem* s = InputSystem::Current();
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
    if (World::Current()) World::Current()->GetSystem<InputSystem>().SetAcceleration(value);
}

}  // namespace engine
