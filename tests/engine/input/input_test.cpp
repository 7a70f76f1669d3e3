// SDL events become the frame's touches, keys and application events.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/sdl_input.h"
#include "tests/engine/input/sdl_events.h"

namespace {

using engine::TouchPhase;

using input_test::Key;
using input_test::Mouse;
using input_test::Window;

// Drives a world without a window: SDL events are translated by hand, queued in the input system
// and read back through the static Input calls after a step.
class InputTest : public ::testing::Test {
  protected:
    void Feed(std::initializer_list<SDL_Event> events) {
        std::vector<engine::InputEvent> out;
        // 960 is the window height used to turn SDL's downward y into upward y, so a y of 800
        // becomes 160.
        for (const auto& e : events) engine::TranslateSdlEvent(e, 960, 1.0f, out);
        for (const auto& e : out) input.Push(e);
    }
    // One frame; returns touch 0's phase or -1 without a touch.
    int Frame() {
        world.Step(1.0f / 60);
        return engine::Input::touchCount() ? static_cast<int>(engine::Input::GetTouch(0).phase) : -1;
    }
    engine::World world;
    // Bound to a system inside the world, so it has to be declared after it: members are
    // initialised in declaration order.
    engine::InputSystem& input = world.GetSystem<engine::InputSystem>();
};

TEST_F(InputTest, MouseDragIsTouchZeroWithPhasesAndFlippedY) {
    struct Step {
        std::vector<SDL_Event> events;
        int phase;
    };
    // One entry per frame. An empty list still steps the world, which gives Stationary while the
    // button is held and no touch once Ended has been shown.
    std::vector<Step> script = {
        {{Mouse(SDL_MOUSEBUTTONDOWN, 100, 900)}, static_cast<int>(TouchPhase::Began)},
        {{Mouse(SDL_MOUSEMOTION, 100, 800)}, static_cast<int>(TouchPhase::Moved)},
        {{}, static_cast<int>(TouchPhase::Stationary)},
        {{Mouse(SDL_MOUSEBUTTONUP, 100, 800)}, static_cast<int>(TouchPhase::Ended)},
        {{}, -1},
    };
    for (std::size_t i = 0; i < script.size(); ++i) {
        for (const auto& e : script[i].events) Feed({e});
        EXPECT_EQ(Frame(), script[i].phase) << "frame " << i;
        if (i == 1) {
            auto t = engine::Input::GetTouch(0);
            EXPECT_FLOAT_EQ(t.position.y, 160.0f);       // 960 - 800
            EXPECT_FLOAT_EQ(t.deltaPosition.y, 100.0f);  // dragged upwards on screen
        }
    }
}

// Press and release arrive together, yet the touch shows one phase per frame: Ended waits for the
// second frame, while GetMouseButtonUp already reports the release in the first.
TEST_F(InputTest, TapWithinOneFrameStillBeginsThenEnds) {
    Feed({Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), Mouse(SDL_MOUSEBUTTONUP, 10, 10)});
    EXPECT_EQ(Frame(), static_cast<int>(TouchPhase::Began));
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
    EXPECT_EQ(Frame(), static_cast<int>(TouchPhase::Ended));
    EXPECT_EQ(Frame(), -1);
}

TEST_F(InputTest, ArrowKeysAndWasdMakeShortSwipes) {
    struct Case {
        SDL_Keycode key;
        glm::vec2 direction;
    };
    for (Case c :
         {Case{SDLK_UP, {0, 1}}, Case{SDLK_s, {0, -1}}, Case{SDLK_LEFT, {-1, 0}}, Case{SDLK_d, {1, 0}}}) {
        // The key is released in the same frame as it is pressed, so the swipe has to play out
        // over the following frames by itself.
        Feed({Key(SDL_KEYDOWN, c.key), Key(SDL_KEYUP, c.key)});
        std::vector<int> phases;
        glm::vec2 travelled(0.0f);
        // Six frames for a four-frame swipe: the last two must show no touch, or the list of
        // phases would come out too long.
        for (int i = 0; i < 6; ++i) {
            int phase = Frame();
            if (phase >= 0) {
                phases.push_back(phase);
                travelled += engine::Input::GetTouch(0).deltaPosition;
            }
        }
        // Began, Moved, Moved, Ended.
        EXPECT_EQ(phases, (std::vector<int>{0, 1, 1, 3})) << "key " << c.key;
        EXPECT_GT(glm::dot(travelled, c.direction), 50.0f) << "key " << c.key;
        // Swapping x and y of an axis direction gives a perpendicular one: for left, (-1, 0)
        // becomes (0, -1), so this checks that the swipe has no sideways drift.
        EXPECT_NEAR(glm::dot(travelled, glm::vec2(c.direction.y, c.direction.x)), 0.0f, 1e-3f);
    }
}

TEST_F(InputTest, KeysDownHeldUpAndEscapeAsBack) {
    Feed({Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_F5)});
    Frame();
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::F5));
    Frame();
    // GetKeyDown holds only for the frame of the press; GetKey stays true until the release.
    EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::Escape));
    Feed({Key(SDL_KEYUP, SDLK_ESCAPE)});
    Frame();
    EXPECT_TRUE(engine::Input::GetKeyUp(engine::KeyCode::Escape));
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Escape));
    EXPECT_EQ(engine::Input::acceleration(), glm::vec3(0.0f));
}

// Writes all callbacks into one list, so a test can check their order across the different kinds
// and not just that each was called.
struct AppListener : engine::Behaviour {
    void OnApplicationFocus(bool f) override { events.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { events.push_back(p ? "pause" : "resume"); }
    void OnApplicationQuit() override { events.push_back("quit"); }
    std::vector<std::string> events;
};

TEST_F(InputTest, WindowEventsReachComponents) {
    auto* listener = world.CreateGameObject("l")->AddComponent<AppListener>();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // All five events are fed before a single step, so the listener must hear them within one
    // frame and in the order they were pushed.
    Feed({Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED),
          Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_FOCUS_GAINED), quit});
    Frame();
    EXPECT_EQ(listener->events, (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}));
    EXPECT_TRUE(world.quitRequested());
}

}  // namespace
