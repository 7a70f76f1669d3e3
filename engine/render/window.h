#pragma once
// The game window, as the runtime and the input module see it. This header needs no linking: everything
// is virtual and the current window is a header-only slot, so the input module can use it without
// depending on the drawing library.
//
// Events: the runtime calls PumpEvents() once per frame, before World::Step. It drains SDL's queue with
// SDL_PollEvent and hands every event, in order, to each listener (in the order they were added). The
// window itself only reacts to resizes (Screen follows the drawable size) and to quit / close requests
// (closeRequested() turns true). Everything else - keys, mouse, touch, F11 (call ToggleFullscreen()),
// focus and minimise - is the listeners' business.
#include <functional>

struct SDL_Window;
union SDL_Event;

namespace engine {

class Window {
  public:
    virtual ~Window() {
        if (Current() == this) SetCurrent(nullptr);
    }

    virtual SDL_Window* handle() const = 0;

    virtual void PumpEvents() = 0;
    using EventListener = std::function<void(const SDL_Event&)>;
    // Returns an id for RemoveEventListener. Listeners may add or remove listeners while called.
    virtual int AddEventListener(EventListener listener) = 0;
    virtual void RemoveEventListener(int id) = 0;
    virtual bool closeRequested() const = 0;

    virtual void ToggleFullscreen() = 0;
    virtual bool fullscreen() const = 0;
    // Pixels that can be drawn (the screen's size) and their density.
    virtual int drawableWidth() const = 0;
    virtual int drawableHeight() const = 0;
    virtual float dpi() const = 0;

    // Shows what has been drawn (the GL back-end calls it).
    virtual void SwapBuffers() = 0;

    // The open window; null when there is none (headless).
    static Window* Current() { return Slot(); }

  protected:
    static void SetCurrent(Window* window) { Slot() = window; }

  private:
    static Window*& Slot() {
        static Window* current = nullptr;
        return current;
    }
};

}  // namespace engine
