#include <SDL.h>

#include <chrono>
#include <thread>

#include "app/ads_option.h"
#include "app/prepared_profile.h"
#include "app/runs.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/device/player_prefs.h"
#include "engine/input/input_system.h"
#include "engine/input/window_input.h"
#include "engine/render/gl_backend.h"
#include "engine/render/gl_window.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "game/startup/layers.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSinceStart() {
    static const Clock::time_point start = Clock::now();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// F11 switches full screen; everything else is the input system's.
void ConnectFullscreenKey(engine::Window& window) {
    window.AddEventListener([&window](const SDL_Event& event) {
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
            window.ToggleFullscreen();
    });
}

}  // namespace

int RunWindowed(const AppOptions& options) {
    // The window outlives the world and its drawing back-end.
    std::unique_ptr<engine::Window> window = engine::CreateGlWindow();
    if (!window) {
        engine::Log::Error("No window could be opened; run with --headless instead");
        return 1;
    }
    engine::AudioSystem::SetUseDevice(true);
    engine::Device::SetTargetFrameRate(60);
    engine::World world;
    world.SetRealtimeSource(&SecondsSinceStart);
    auto& render = world.GetSystem<engine::RenderSystem>();
    render.SetBackend(engine::CreateGlBackend(*window));
    auto& input = world.GetSystem<engine::InputSystem>();
    input.SetScreenSize(window->drawableWidth(), window->drawableHeight());
    ConnectFullscreenKey(*window);
    engine::ConnectWindowInput(*window, input);
    PrepareAds(options);
    PrepareProfile(options);
    // Scenes name layers, so the game's layer names must be known before the first one loads.
    Layers::RegisterLayerNames();
    if (!engine::SceneManager::Current().LoadScene(0)) return 1;
    AddTrackPreview(options, world);

    Clock::time_point last = Clock::now();
    for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        Clock::time_point frameStart = Clock::now();
        window->PumpEvents();
        // A closed window and the game's own quit (the quit popup) end alike.
        if ((window->closeRequested() || engine::Device::quitRequested()) && !world.quitRequested())
            world.Quit();
        if (world.quitRequested()) break;
        if (!options.screenshot.empty() && options.frames >= 0 && frame == options.frames - 1)
            render.RequestCapture(options.screenshot, 1);
        float dt = std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        world.Step(frame == 0 ? 1.0f / 60 : dt);
        int target = engine::Device::targetFrameRate();
        if (target > 0)
            std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1000000 / target));
    }
    if (!options.screenshot.empty() && options.frames < 0) {
        render.RequestCapture(options.screenshot, 1);
        world.Step(1.0f / 60);
    }
    // Preferences written during the run (the starter copy, settings) reach the disk at exit.
    engine::PlayerPrefs::Save();
    return 0;
}
