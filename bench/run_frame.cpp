// The whole game's frame while a run is in progress: "Merge" from the packaged resources on the null
// back-ends, the tutorial done, the autoplayer running at 1/60 s frames for ten minutes of running. A death
// starts the next run as a player would: a tap on the game-over screen's home button, then one on the front
// screen's start button. Only frames that
// begin with the on-foot state current count. Reports the median, 99.9th percentile and worst frame, and the
// heap allocations of the counted frames after the first minute of running: how many, and in how many frames.
//
// With RUN_FRAME_ALLOCATION_STACKS=1 in the environment it also takes the call stack of every allocation in
// those frames and prints the distinct stacks, most frequent first, with the first and last counted frame
// each came from (the timings of that run are not comparable: a stack costs a few microseconds).
//
// With RUN_FRAME_WORST=N it prints the N slowest counted frames: their place among the counted frames and in
// their run, time and allocations. The game is seeded, so a frame slow in every run is slow for a reason.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "bench/support/frame_times.h"
#include "bench/support/measured_frame.h"
#include "bench/support/sandbox.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/files.h"
#include "engine/device/player_prefs.h"
#include "engine/device/resources.h"
#include "engine/input/input_event.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material_field.h"
#include "engine/runtime/headless.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_camera.h"
#include "engine/util/random.h"
#include "game/popups/celebration_popup.h"
#include "game/progression/player_info.h"
#include "game/run/autoplayer.h"
#include "game/run/game.h"
#include "game/run/running.h"
#include "game/run/save_me_manager.h"
#include "game/run/start_button.h"
#include "game/startup/layers.h"
#include "game/track/track_random.h"
#include "game/ui/ui_screen_controller.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRunningFrames = 60 * 60 * 10;
constexpr int kWarmFrames = 60 * 60;
// Menu staging, the intro and the hand-over after each death are not counted; this bounds them.
constexpr int kFrameLimit = kRunningFrames * 3;

bool Running(const Game* game) {
    return game && game->IsInGame.Value() && game->GetRunning() &&
           game->GetCharacterState() == game->GetRunning();
}

// Where the celebration over the game-over screen (a run's new high score, a box picked up) takes its
// next tap: its continue prompt anywhere, a waiting box on its open area; none while it plays on its own.
std::optional<glm::vec2> CelebrationTapPoint() {
    if (!UIScreenController::isInstanced()) return std::nullopt;
    const UIScreenController* controller = UIScreenController::Instance();
    if (controller->IsPopupQueueEmpty() || controller->popupQueue().front() != "CelebrationPopup")
        return std::nullopt;
    const auto* popup =
        dynamic_cast<const CelebrationPopup*>(controller->GetScreenFromCache("CelebrationPopup"));
    const engine::Camera* camera = controller->uiCamera ? controller->uiCamera->camera() : nullptr;
    if (!popup || !popup->isActive() || !camera) return std::nullopt;
    const engine::GameObject* at = nullptr;
    if (popup->waitingForInput()) {
        at = popup->gameObject();
    } else if (const engine::GameObject* open = popup->openButton.get()) {
        const auto* area = open->GetComponent<engine::BoxCollider>();
        if (area && area->enabled() && popup->boxOf(popup->currentReward())) at = open;
    }
    if (!at) return std::nullopt;
    const glm::vec3 point = camera->WorldToScreenPoint(at->transform()->position());
    return glm::vec2(point.x, point.y);
}

int WorstFramesWanted() {
    const char* value = std::getenv("RUN_FRAME_WORST");
    return value ? std::max(0, std::atoi(value)) : 0;
}

void PrintWorstFrames(const std::vector<double>& micros, const std::vector<int>& runOf,
                      const std::vector<int>& frameOfRun, const std::vector<std::size_t>& allocations,
                      const std::vector<bool>& fatal, int count) {
    std::vector<std::size_t> order(micros.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    const auto shown = std::min<std::size_t>(static_cast<std::size_t>(count), order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown), order.end(),
                      [&](std::size_t a, std::size_t b) { return micros[a] > micros[b]; });
    std::fprintf(stderr, "slowest counted frames: index run frame_of_run us allocations\n");
    for (std::size_t k = 0; k < shown; ++k) {
        const std::size_t i = order[k];
        std::fprintf(stderr, "  %6zu %3d %6d %9.1f %4zu%s\n", i, runOf[i], frameOfRun[i], micros[i],
                     allocations[i], fatal[i] ? " fatal" : "");
    }
}

bool WantsStacks() {
    const char* value = std::getenv("RUN_FRAME_ALLOCATION_STACKS");
    return value && std::string_view(value) != "0" && std::string_view(value) != "";
}

// Taps through the celebration over the game-over screen, then its home button once it is ready, and the
// front screen's start button once each time menu staging shows it: down in one frame, up in the next,
// where it went down.
class MenuPlayer {
  public:
    explicit MenuPlayer(engine::World& world) : input_(world.GetSystem<engine::InputSystem>()) {}

    void BeforeFrame(const Game* game) {
        // Every death is the run's last: no continue is offered, the game-over screen follows.
        if (game && game->IsInGame.Value() && !game->isDead) SaveMeManager::_numberOfUsedKeysInCurrentRun = 8;
        engine::InputEvent event;
        std::optional<glm::vec2> home;
        std::optional<glm::vec2> celebration;
        if (held_) {
            event.kind = engine::InputEvent::Kind::PointerUp;
            event.position = pressedAt_;
            input_.Push(event);
            held_ = false;
        } else if (game && game->isDead && (celebration = CelebrationTapPoint())) {
            Press(*celebration);
        } else if (game && game->isDead && (home = GameOverHomeButtonPoint())) {
            // Looked for only after a death: finding the screens is a search of the whole scene. The menu
            // is staged under the game-over screen.
            Press(*home);
        } else if (game && game->IsInTopMenu.Value()) {
            if (const std::optional<glm::vec2> start = FrontScreenStartButtonPoint()) {
                Press(*start);
                ++presses_;
            }
        }
    }
    int presses() const { return presses_; }

  private:
    void Press(glm::vec2 at) {
        engine::InputEvent event;
        event.kind = engine::InputEvent::Kind::PointerDown;
        event.position = pressedAt_ = at;
        input_.Push(event);
        held_ = true;
    }

    engine::InputSystem& input_;
    bool held_ = false;
    glm::vec2 pressedAt_{0.0f};
    int presses_ = 0;
};

void BM_MergeRunFrame(benchmark::State& state) {
    const bool stacks = WantsStacks();
    const int worstWanted = WorstFramesWanted();
    for (auto _ : state) {
        bench::Sandbox sandbox;
        if (!sandbox.ok()) {
            state.SkipWithError("no temporary folder");
            return;
        }
        engine::World world;
        engine::Headless headless(world, {kFrame, 7});
        engine::RandomGenerator trackRandom(7);
        TrackRandom::SetSource(&trackRandom);
        PlayerInfo::Instance().SetTutorialCompleted(true);
        if (!engine::SceneManager::Current().LoadScene("Merge")) {
            state.SkipWithError("Merge does not load");
            TrackRandom::SetSource(nullptr);
            return;
        }
        Autoplayer* autoplayer = Autoplayer::Create(world);
        MenuPlayer menu(world);
        if (stacks) bench::WarmAllocationTracer();

        std::vector<double> micros;
        micros.reserve(kRunningFrames);
        // Per counted frame: its place in its run, and whether the run ended in it (the fatal hit's frame).
        std::vector<int> frameOfRun;
        frameOfRun.reserve(kRunningFrames);
        std::vector<bool> fatal;
        fatal.reserve(kRunningFrames);
        std::vector<int> runOf;
        runOf.reserve(kRunningFrames);
        std::vector<std::size_t> frameAllocations;
        frameAllocations.reserve(kRunningFrames);
        int runFrame = 0;
        std::size_t warmAllocations = 0;
        std::size_t warmFramesAllocating = 0;
        int runs = 0;
        bool wasRunning = false;
        int frames = 0;
        while (static_cast<int>(micros.size()) < kRunningFrames && frames < kFrameLimit) {
            const Game* game = Game::Instance();
            menu.BeforeFrame(game);
            const bool counted = Running(game);
            if (counted && !wasRunning) {
                ++runs;
                runFrame = 0;
            }
            wasRunning = counted;
            const bool warm = counted && static_cast<int>(micros.size()) >= kWarmFrames;
            if (warm && stacks)
                bench::ArmAllocationTraces(std::numeric_limits<std::size_t>::max(),
                                           static_cast<long>(micros.size()));
            const bench::MeasuredFrame frame = bench::MeasureFrame([&] { headless.Step(); });
            const std::size_t allocations = frame.allocations;
            ++frames;
            if (!counted) continue;
            micros.push_back(frame.micros);
            frameOfRun.push_back(runFrame++);
            fatal.push_back(!Running(Game::Instance()));
            runOf.push_back(runs);
            frameAllocations.push_back(allocations);
            if (warm && allocations > 0) {
                warmAllocations += allocations;
                ++warmFramesAllocating;
            }
        }
        if (static_cast<int>(micros.size()) < kRunningFrames) {
            state.SkipWithError("the runs did not reach ten minutes of running");
            TrackRandom::SetSource(nullptr);
            return;
        }
        bench::ReportFrameTimes(state, micros);
        const auto worst = std::max_element(micros.begin(), micros.end());
        const auto worstAt = static_cast<std::size_t>(worst - micros.begin());
        state.counters["worst_frame_of_run"] = frameOfRun[worstAt];
        state.counters["worst_was_fatal"] = fatal[worstAt] ? 1 : 0;
        double worstSurviving = 0.0;
        for (std::size_t i = 0; i < micros.size(); ++i)
            if (!fatal[i]) worstSurviving = std::max(worstSurviving, micros[i]);
        state.counters["worst_not_fatal_us"] = worstSurviving;
        state.counters["warm_allocations"] = static_cast<double>(warmAllocations);
        state.counters["warm_frames_allocating"] = static_cast<double>(warmFramesAllocating);
        state.counters["runs"] = runs;
        state.counters["jumps_last_run"] = autoplayer->report().jumps;
        if (stacks) bench::PrintAllocationTraces(stderr);
        if (worstWanted > 0)
            PrintWorstFrames(micros, runOf, frameOfRun, frameAllocations, fatal, worstWanted);
        TrackRandom::SetSource(nullptr);
    }
}
BENCHMARK(BM_MergeRunFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
