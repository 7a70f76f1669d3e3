// SDL events pushed into a real window and drained as the windowed game does: each frame pumps the
// window's events into the input system, then steps the world. Touch 0 is read as the game reads swipes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/window_input.h"
#include "engine/render/gl_window.h"
#include "tests/engine/input/sdl_events.h"

namespace {

using engine::TouchPhase;
using input_test::Key;
using input_test::Mouse;
using input_test::Window;

// Only the events a test pushes reach the queue: the display's own focus and pointer events (other test
// windows open on the same display) would make the tables flaky.
bool gPushing = false;
int OnlyPushedEvents(void*, SDL_Event*) {
    return gPushing ? 1 : 0;
}

// The game's reading of touch 0: a swipe starts at Began; Moved, Ended or Canceled far enough from the
// start gives its direction (ties go up, down, left, right), and one touch gives at most one swipe.
class SwipeReader {
  public:
    void Read(const engine::Touch& touch) {
        if (touch.phase == TouchPhase::Began) {
            start_ = touch.position;
            reading_ = true;
            return;
        }
        if (!reading_ || touch.phase == TouchPhase::Stationary) return;
        glm::vec2 d = touch.position - start_;
        if (glm::length(d) < kMinPixels) return;
        const std::pair<char, glm::vec2> directions[] = {
            {'U', {0, 1}}, {'D', {0, -1}}, {'L', {-1, 0}}, {'R', {1, 0}}};
        float best = 0;
        char result = 0;
        for (const auto& [name, axis] : directions)
            if (float along = glm::dot(d, axis); along > best) {
                best = along;
                result = name;
            }
        if (result) {
            swipes_ += result;
            reading_ = false;
        }
    }
    const std::string& swipes() const { return swipes_; }

  private:
    static constexpr float kMinPixels = 30;
    glm::vec2 start_{0.0f};
    bool reading_ = false;
    std::string swipes_;
};

char PhaseLetter(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return 'B';
        case TouchPhase::Moved:
            return 'M';
        case TouchPhase::Stationary:
            return 'S';
        case TouchPhase::Ended:
            return 'E';
        case TouchPhase::Canceled:
            return 'C';
    }
    return '?';
}

struct AppListener : engine::Behaviour {
    void OnApplicationPause(bool p) override { events.push_back(p ? "pause" : "resume"); }
    std::vector<std::string> events;
};

class WindowInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "DISPLAY is not set: the window input tests need an X display";
        window = engine::CreateGlWindow({"input test", 540, 960, false, false});
        ASSERT_TRUE(window) << "no window on this display";
        SDL_SetEventFilter(&OnlyPushedEvents, nullptr);
        Restart();
    }
    void TearDown() override {
        SDL_SetEventFilter(nullptr, nullptr);
        world.reset();
        window.reset();
        engine::Singletons::ResetAll();
    }

    // A fresh world on the same window, for the next row of a table.
    void Restart() {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        if (listener >= 0) window->RemoveEventListener(listener);
        world.reset();
        world = std::make_unique<engine::World>();
        listener = engine::ConnectWindowInput(*window, world->GetSystem<engine::InputSystem>());
        reader = {};
    }

    void Push(SDL_Event event) {
        if (event.type == SDL_WINDOWEVENT)
            event.window.windowID = SDL_GetWindowID(window->handle());
        else if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP)
            event.key.windowID = SDL_GetWindowID(window->handle());
        gPushing = true;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        gPushing = false;
    }
    // One frame as the windowed game runs it; returns touch 0's phase letter, '.' without a touch.
    char Frame() {
        window->PumpEvents();
        world->Step(1.0f / 60);
        if (engine::Input::touchCount() == 0) return '.';
        engine::Touch touch = engine::Input::GetTouch(0);
        reader.Read(touch);
        return PhaseLetter(touch.phase);
    }

    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::World> world;
    int listener = -1;
    SwipeReader reader;
};

// Window coordinates (y down) of the 540 x 960 window's middle, where key swipes start too.
constexpr int kX = 270, kY = 480;

struct PressRow {
    const char* name;
    std::vector<std::vector<SDL_Event>> frames;  // pushed before each frame; later frames push nothing
    std::string phases;  // touch 0 in each frame: its phase's initial, or '.' without a touch
    std::string swipes;  // as the game reads them
};

TEST_F(WindowInputTest, EveryPressIsOneWholeTouchInOrder) {
    const SDL_Event down = Mouse(SDL_MOUSEBUTTONDOWN, kX, kY), up = Mouse(SDL_MOUSEBUTTONUP, kX, kY);
    auto keyPress = [](SDL_Keycode sym) {
        return std::vector<SDL_Event>{Key(SDL_KEYDOWN, sym), Key(SDL_KEYUP, sym)};
    };
    auto join = [](std::vector<SDL_Event> a, const std::vector<SDL_Event>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<PressRow> rows = {
        {"two keys in one frame", {join(keyPress(SDLK_LEFT), keyPress(SDLK_UP))}, "BMMEBMME.", "LU"},
        {"the same key on consecutive frames", {keyPress(SDLK_d), keyPress(SDLK_d)}, "BMMEBMME.", "RR"},
        {"a held key",
         {{Key(SDL_KEYDOWN, SDLK_RIGHT)},
          {Key(SDL_KEYDOWN, SDLK_RIGHT, true)},
          {Key(SDL_KEYDOWN, SDLK_RIGHT, true)},
          {Key(SDL_KEYDOWN, SDLK_RIGHT, true)},
          {Key(SDL_KEYDOWN, SDLK_RIGHT, true)},
          {Key(SDL_KEYUP, SDLK_RIGHT)}},
         "BMME...",
         "R"},
        {"a tap in one frame, a press on the next", {{down, up}, {down}, {}, {up}}, "BEBE.", ""},
        {"release and press in one frame", {{down}, {}, {up, down}, {}, {up}}, "BSEBE.", ""},
        {"down, up, down in one frame", {{down, up, down}, {}, {}, {}}, "BEBS", ""},
        {"a whole swipe in one frame",
         {{down, Mouse(SDL_MOUSEMOTION, kX, kY - 100), Mouse(SDL_MOUSEBUTTONUP, kX, kY - 100)}},
         "BE.",
         "U"},
        {"an arrow after a click cut a key swipe short",
         {keyPress(SDLK_LEFT), {}, {down}, {up}, keyPress(SDLK_RIGHT)},
         "BMCBEBMME.",
         "LR"},
    };
    for (const PressRow& row : rows) {
        SCOPED_TRACE(row.name);
        Restart();
        std::string phases;
        for (std::size_t frame = 0; frame < row.phases.size(); ++frame) {
            if (frame < row.frames.size())
                for (const SDL_Event& e : row.frames[frame]) Push(e);
            phases += Frame();
        }
        EXPECT_EQ(phases, row.phases);
        EXPECT_EQ(reader.swipes(), row.swipes);
    }
}

TEST_F(WindowInputTest, FocusLossAndMinimisingCancelATouchInProgress) {
    struct Row {
        const char* name;
        Uint8 leave, back;
    };
    for (Row row : {Row{"focus lost", SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                    Row{"minimised", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}}) {
        SCOPED_TRACE(row.name);
        Restart();
        std::string phases;
        Push(Mouse(SDL_MOUSEBUTTONDOWN, kX, kY));
        phases += Frame();
        Push(Mouse(SDL_MOUSEMOTION, kX, kY - 10));
        phases += Frame();
        Push(Window(row.leave));  // the button comes up over another window
        phases += Frame();
        EXPECT_FALSE(engine::Input::GetMouseButton(0));
        Push(Window(row.back));
        Push(Mouse(SDL_MOUSEMOTION, kX, kY - 200));
        phases += Frame();
        Push(Mouse(SDL_MOUSEBUTTONUP, kX, kY - 200));  // a late release changes nothing
        phases += Frame();
        EXPECT_FALSE(engine::Input::GetMouseButtonUp(0));
        EXPECT_EQ(phases, "BMC..");
        EXPECT_EQ(reader.swipes(), "");

        // The next press is a touch of its own.
        Push(Mouse(SDL_MOUSEBUTTONDOWN, kX, kY));
        phases = Frame();
        Push(Mouse(SDL_MOUSEMOTION, kX + 100, kY));
        phases += Frame();
        EXPECT_EQ(phases, "BM");
        EXPECT_EQ(reader.swipes(), "R");
    }
}

TEST_F(WindowInputTest, FocusLossEndsAKeySwipeAndDropsTheWaitingOnes) {
    Push(Key(SDL_KEYDOWN, SDLK_UP));
    Push(Key(SDL_KEYUP, SDLK_UP));
    Push(Key(SDL_KEYDOWN, SDLK_DOWN));
    Push(Key(SDL_KEYUP, SDLK_DOWN));
    std::string phases;
    phases += Frame();
    phases += Frame();
    Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    for (int i = 0; i < 6; ++i) phases += Frame();
    EXPECT_EQ(phases, "BMC.....");
    EXPECT_EQ(reader.swipes(), "U");
}

TEST_F(WindowInputTest, OnlyComingBackFromMinimisedResumes) {
    struct Row {
        const char* name;
        std::vector<Uint8> events;
        std::vector<std::string> heard;
    };
    const std::vector<Row> rows = {
        {"maximise, restore", {SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_RESTORED}, {}},
        {"minimise, restore", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, {"pause", "resume"}},
        {"minimise, back maximised",
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED},
         {"pause", "resume"}},
        {"maximise, minimise, back maximised, restore",
         {SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED,
          SDL_WINDOWEVENT_RESTORED},
         {"pause", "resume"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Restart();
        auto* listener = world->CreateGameObject("listener")->AddComponent<AppListener>();
        for (Uint8 what : row.events) {
            Push(Window(what));
            Frame();
        }
        EXPECT_EQ(listener->events, row.heard);
    }
}

}  // namespace
