// A text field in a real window: SDL events pushed into it are drained as the windowed game does (each
// frame pumps the window's events into the input system, then steps the world). The platform's text
// input is on only while the field is selected, its UTF-8 text reaches the field, and letters and arrows
// typed into it make no swipes of touch 0.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/singletons.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/window_input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/gl_window.h"
#include "engine/render/screen.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_space.h"
#include "tests/engine/input/sdl_events.h"

namespace engine::ui {
namespace {

using input_test::Key;
using input_test::Mouse;
using input_test::Text;

// Only the events a test pushes reach the queue: the display's own focus, pointer and text events would
// make the rows flaky.
bool gPushing = false;
int OnlyPushedEvents(void*, SDL_Event*) {
    return gPushing ? 1 : 0;
}

struct Watcher : Behaviour {
    std::string touches;  // touch 0 in each frame: its phase's initial, '.' without a touch
    int backs = 0;
    void Update() override {
        touches += Input::touchCount() ? "BMSEC"[static_cast<int>(Input::GetTouch(0).phase)] : '.';
        backs += BackKeyDown() ? 1 : 0;
    }
};

class TextInputWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "DISPLAY is not set: the window text input tests need an X display";
        Singletons::ResetAll();
        window = CreateGlWindow({"text input test", 540, 960, false, false});
        ASSERT_TRUE(window) << "no window on this display";
        SDL_SetEventFilter(&OnlyPushedEvents, nullptr);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        world = std::make_unique<World>();
        listener = ConnectWindowInput(*window, world->GetSystem<InputSystem>());

        GameObject* rootObject = world->CreateGameObject("UI Root");
        rootObject->AddComponent<UiRoot>();
        GameObject* cameraObject = world->CreateGameObject("Camera", rootObject->transform());
        cameraObject->transform()->SetLocalPosition({0, 0, -100});
        camera = cameraObject->AddComponent<Camera>();
        cameraObject->AddComponent<UiCamera>();
        GameObject* nameObject = world->CreateGameObject("Name", rootObject->transform());
        label = nameObject->AddComponent<Label>();
        label->width = 300;
        label->height = 40;
        label->resizeCollider = true;
        collider = nameObject->AddComponent<BoxCollider>();
        field = nameObject->AddComponent<TextInput>();
        field->label = Ref<Label>(label);
        field->characterLimit = 6;
        field->onSubmit.Add([this](TextInput*) { ++submits; });
        field->onCancel.Add([this](TextInput*) { ++cancels; });
        watcher = world->CreateGameObject("Watcher")->AddComponent<Watcher>();
        Frame();
    }
    void TearDown() override {
        SDL_SetEventFilter(nullptr, nullptr);
        if (window && listener >= 0) window->RemoveEventListener(listener);
        world.reset();
        window.reset();
        Singletons::ResetAll();
    }

    void Push(SDL_Event event) {
        Uint32 id = SDL_GetWindowID(window->handle());
        if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) event.key.windowID = id;
        if (event.type == SDL_TEXTINPUT) event.text.windowID = id;
        gPushing = true;
        SDL_PushEvent(&event);
        gPushing = false;
    }
    void PushKey(SDL_Keycode sym) {
        Push(Key(SDL_KEYDOWN, sym));
        Push(Key(SDL_KEYUP, sym));
    }
    void Frame() {
        window->PumpEvents();
        world->Step(1.0f / 60);
    }
    // A click on the field, in window coordinates (y down).
    void ClickField() {
        glm::vec3 at = camera->WorldToScreenPoint(collider->bounds().center);
        int x = static_cast<int>(at.x), y = Screen::height() - static_cast<int>(at.y);
        Push(Mouse(SDL_MOUSEBUTTONDOWN, x, y));
        Frame();
        Push(Mouse(SDL_MOUSEBUTTONUP, x, y));
        Frame();
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<World> world;
    int listener = -1;
    Camera* camera = nullptr;
    BoxCollider* collider = nullptr;
    Label* label = nullptr;
    TextInput* field = nullptr;
    Watcher* watcher = nullptr;
    int submits = 0, cancels = 0;
};

TEST_F(TextInputWindowTest, TypedTextReachesTheSelectedFieldAndNothingElse) {
    EXPECT_FALSE(SDL_IsTextInputActive());
    Push(Text("no"));  // before the field is selected: dropped
    Frame();
    ClickField();
    ASSERT_TRUE(field->selected());
    EXPECT_TRUE(SDL_IsTextInputActive());
    watcher->touches.clear();

    // What a keyboard sends for "Zoë", then the letters and arrows a runner would swipe with.
    Push(Key(SDL_KEYDOWN, SDLK_z));
    Push(Text("Z"));
    Push(Key(SDL_KEYUP, SDLK_z));
    Frame();
    Push(Text("o\xC3\xAB"));
    Frame();
    for (SDL_Keycode sym : {SDLK_w, SDLK_a, SDLK_UP, SDLK_LEFT}) {
        Push(Key(SDL_KEYDOWN, sym));
        if (sym == SDLK_w || sym == SDLK_a) Push(Text(sym == SDLK_w ? "w" : "a"));
        Push(Key(SDL_KEYUP, sym));
        Frame();
    }
    Push(Text("\xE6\x97\xA5\xE6\x9C\xAC"));  // two letters of three bytes: the limit takes one
    Frame();
    EXPECT_EQ(field->value(),
              "Zo\xC3\xAB"
              "wa\xE6\x97\xA5");
    PushKey(SDLK_BACKSPACE);
    Frame();
    PushKey(SDLK_BACKSPACE);
    Frame();
    PushKey(SDLK_BACKSPACE);
    Frame();
    PushKey(SDLK_BACKSPACE);
    Frame();
    EXPECT_EQ(field->value(), "Zo");  // the three-byte letter and the two-byte one went whole

    for (int i = 0; i < 4; ++i) Frame();  // time for a swipe to show, had one begun
    EXPECT_EQ(watcher->touches, std::string(watcher->touches.size(), '.'));

    PushKey(SDLK_RETURN);
    Frame();
    PushKey(SDLK_RETURN);  // no longer selected: no second submit
    Frame();
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_FALSE(field->selected());
    EXPECT_FALSE(SDL_IsTextInputActive());
    EXPECT_EQ(label->text, "Zo");

    watcher->touches.clear();
    PushKey(SDLK_UP);  // the field let go: an arrow swipes again
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(watcher->touches, "BMME.");
}

TEST_F(TextInputWindowTest, EscapeOnlyCancelsTheEdit) {
    field->SetValue("Ann");
    ClickField();
    Push(Text("ika"));
    Frame();
    EXPECT_EQ(field->value(), "Annika");
    PushKey(SDLK_ESCAPE);
    Frame();
    EXPECT_EQ(field->value(), "Ann");
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(watcher->backs, 0);
    EXPECT_FALSE(SDL_IsTextInputActive());
    PushKey(SDLK_ESCAPE);  // nothing being typed: the back key
    Frame();
    EXPECT_EQ(watcher->backs, 1);
}

}  // namespace
}  // namespace engine::ui
