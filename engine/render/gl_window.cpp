/*
 * Opens an SDL window with an OpenGL 3.3 core context and passes its events on to listeners.
 * CreateGlWindow does every step that can fail and undoes the earlier ones on failure, so GlWindow
 * starts with a working window and context and owns both. PumpEvents handles closing and resizing
 * itself before listeners see an event. Size and dpi are cached in the window and copied to Screen
 * by RefreshScreen, so both follow display changes only when events are pumped or full screen is
 * toggled.
 */
#include "engine/render/gl_window.h"

#include <SDL.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// Used when the display does not say (virtual displays often do not).
constexpr float kFallbackDpi = 96;

class GlWindow final : public Window {
  public:
    // Takes ownership of both handles and of one reference to SDL's video subsystem, which the
    // caller has already started.
    GlWindow(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {
        fullscreen_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        RefreshScreen();
        SetCurrent(this);
    }
    // The reverse of creation: the context goes before its window, and the video subsystem last.
    ~GlWindow() override {
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* handle() const override { return window_; }

    void PumpEvents() override {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            // Only a flag is set; the window stays open until its owner destroys it.
            if (event.type == SDL_QUIT) closeRequested_ = true;
            if (event.type == SDL_WINDOWEVENT) {
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
                // Runs before the listeners, so they already see the new size and dpi.
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
                    RefreshScreen();
            }
            // A snapshot, so a listener may add or remove listeners.
            auto listeners = listeners_;
            for (auto& [id, listener] : listeners)
                if (IsListening(id)) listener(event);
        }
    }

    // Ids count up from 1 and are not reused after removal, so an old id cannot remove a newer
    // listener.
    int AddEventListener(EventListener listener) override {
        listeners_.emplace_back(nextId_, std::move(listener));
        return nextId_++;
    }
    void RemoveEventListener(int id) override {
        // An unknown id removes nothing.
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    bool closeRequested() const override { return closeRequested_; }

    void ToggleFullscreen() override {
        fullscreen_ = !fullscreen_;
        if (SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            Log::Warning(std::string("Full screen could not be switched: ") + SDL_GetError());
            // The switch failed, so the flag returns to the mode the window is still in.
            fullscreen_ = !fullscreen_;
        }
        RefreshScreen();
    }
    bool fullscreen() const override { return fullscreen_; }

    int drawableWidth() const override { return width_; }
    int drawableHeight() const override { return height_; }
    float dpi() const override { return dpi_; }

    void SwapBuffers() override { SDL_GL_SwapWindow(window_); }

  private:
    bool IsListening(int id) const {
        return std::any_of(listeners_.begin(), listeners_.end(),
                           [id](const auto& e) { return e.first == id; });
    }

    void RefreshScreen() {
        // Asks for pixels, not window units: on a high-density display a window 800 units wide may
        // be 1600 pixels across.
        SDL_GL_GetDrawableSize(window_, &width_, &height_);
        float ddpi = 0;
        int display = SDL_GetWindowDisplayIndex(window_);
        // A failed lookup and a reported dpi of 0 or less both end in the fallback, so dpi_ stays
        // positive.
        if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0 || ddpi <= 0)
            ddpi = kFallbackDpi;
        dpi_ = ddpi;
        Screen::SetSize(width_, height_);
        Screen::SetDpi(dpi_);
    }

    SDL_Window* window_;
    SDL_GLContext context_;
    std::vector<std::pair<int, EventListener>> listeners_;
    int nextId_ = 1;
    int width_ = 0;
    int height_ = 0;
    float dpi_ = kFallbackDpi;
    bool fullscreen_ = false;
    bool closeRequested_ = false;
};

}  // namespace

// Returns null, with the reason logged, when video, window or context cannot be had.
std::unique_ptr<Window> CreateGlWindow(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("No window: SDL video could not start: ") + SDL_GetError());
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A width or height of 0 or less is raised to 1.
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(1, options.width), std::max(1, options.height), flags);
    if (!window) {
        Log::Error(std::string("No window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        Log::Error(std::string("No OpenGL 3.3 core context: ") + SDL_GetError());
        // The window and the video subsystem are released by hand here, as no GlWindow exists yet
        // to do it.
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The swap interval applies to the current context, so the context is made current first.
    SDL_GL_MakeCurrent(window, context);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    return std::make_unique<GlWindow>(window, context);
}

}  // namespace engine
