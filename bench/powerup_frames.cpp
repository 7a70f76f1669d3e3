// The whole game's frame while a power-up state flies or bounces the runner: "Merge" from the packaged
// resources on the null back-ends, a run started with a tap on the front screen's start button, then coin
// magnet, score multiplier and helmet on (their timers kept topped up, as fresh pickups would) and the
// track laying ahead as the state moves on. After each landing the runner takes the next jetpack or spring
// shoes as the next pickup would, after a second on foot with the autoplayer steering.
//
// BM_JetpackCruiseFrame counts the cruise frames of jetpack flights (not the take-off and its camera
// blend, not the landing): coins of the in-air trail are caught, some by the magnet. The same flights'
// frames that catch no coin (no coin collected, none taken by the magnet's volume) are
// BM_JetpackCruiseFrameCatchingNoCoin. BM_SpringBounceFrame counts the frames of spring-shoe bounces
// between their first frame and the landing. The counted frames follow a first minute of the state's
// frames. Each reports the median, 99.9th percentile and worst frame, the median of its logic alone
// (everything before the drawing), the heap allocations per counted frame and how many counted frames
// allocated.
//
// With POWERUP_FRAMES_ALLOCATION_STACKS=1 in the environment it also takes the call stack of every
// allocation in the counted frames and prints the distinct stacks, most frequent first (timings are then
// not comparable).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "bench/support/frame_times.h"
#include "bench/support/measured_frame.h"
#include "bench/support/sandbox.h"
#include "engine/core/world.h"
#include "engine/input/input_event.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/runtime/headless.h"
#include "engine/scene/scene_manager.h"
#include "engine/util/random.h"
#include "game/progression/player_info.h"
#include "game/run/autoplayer.h"
#include "game/run/flypack.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/running.h"
#include "game/run/spring_jump.h"
#include "game/run/start_button.h"
#include "game/runner/character.h"
#include "game/runner/coin_magnet.h"
#include "game/runner/hhelmet.h"
#include "game/runner/score_multiplier.h"
#include "game/track/coin.h"
#include "game/track/on_trigger_object.h"
#include "game/track/track_random.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCountedFrames = 60 * 60;
// A first minute of the state's frames is not counted: pools, lists and caches meet their sizes in it.
constexpr int kWarmFrames = 60 * 60;
// The intro, take-offs, landings and the frames that catch a coin are not counted; this bounds them.
constexpr int kFrameLimit = (kWarmFrames + kCountedFrames) * 4;
// Between a landing and the next take-off; a bounce's coins go back 100 units past its end.
constexpr int kOnFootFrames = 60;
// Timers are put back to this whenever they fall below a second.
constexpr float kPowerupSeconds = 30.0f;

bool WantsStacks() {
    const char* value = std::getenv("POWERUP_FRAMES_ALLOCATION_STACKS");
    return value && std::string_view(value) != "0" && std::string_view(value) != "";
}

enum class Kind { Cruise, CruiseCatchingNoCoin, Bounce };

// Takes the time once every system has done its late-frame work, just before the drawing: made after the
// scene's systems, it is the last of them.
class LogicEnd : public engine::WorldSystem {
  public:
    explicit LogicEnd(engine::World&) {}
    void OnLateFrame(engine::World&) override { at = std::chrono::steady_clock::now(); }
    std::chrono::steady_clock::time_point at;
};

// One frame as the counters see it.
struct FrameRecord {
    double micros = 0.0;
    double logicMicros = 0.0;  // up to the drawing
    std::size_t allocations = 0;
    bool caughtCoin = false;
};

// "Merge" with a run in progress and the three timed power-ups on.
class PowerupRun {
  public:
    PowerupRun() : headless_(world_, {kFrame, 7}), trackRandom_(7) { TrackRandom::SetSource(&trackRandom_); }
    ~PowerupRun() { TrackRandom::SetSource(nullptr); }
    PowerupRun(const PowerupRun&) = delete;
    PowerupRun& operator=(const PowerupRun&) = delete;

    // Loads the scene, taps start and waits for the runner on foot, then takes the three power-ups; the
    // reason on failure.
    std::optional<std::string> Start() {
        PlayerInfo::Instance().SetTutorialCompleted(true);
        if (!engine::SceneManager::Current().LoadScene("Merge")) return "Merge does not load";
        std::optional<glm::vec2> start;
        for (int frame = 0; frame < 900 && !(start = FrontScreenStartButtonPoint()); ++frame)
            headless_.Step();
        if (!start) return "the front screen never showed";
        Tap(*start);
        game_ = Game::Instance();
        for (int frame = 0; frame < 600 && !OnFoot(); ++frame) headless_.Step();
        if (!OnFoot()) return "the run never started";
        CharacterAttachmentCollection& attachments = game_->Attachment();
        magnet_ = attachments.CoinMagnet();
        multiplier_ = attachments.ScoreMultiplier();
        helmet_ = attachments.HHelmet();
        if (!magnet_ || !multiplier_ || !helmet_) return "the scene lacks a timed power-up";
        Autoplayer::Create(world_);
        for (CharacterAttachment* attachment : Attachments()) attachments.Add(*attachment);
        headless_.Step();
        const Character* runner = Character::Instance();
        OnTriggerObject* volume = runner ? runner->coinMagnetCollider.get() : nullptr;
        if (!volume) return "the runner has no magnet volume";
        logicEnd_ = &world_.GetSystem<LogicEnd>();
        // Heard after the magnet's own handler, which switches off the collider of a coin it takes.
        volume->OnEnter.Add([this](engine::Collider& other) {
            if (other.GetComponent<Coin>() && !other.enabled()) ++coinsTakenByMagnet_;
        });
        return std::nullopt;
    }

    // Steps frames until `count` of `kind` have been timed; false when the frame limit came first.
    bool Record(Kind kind, int count, std::vector<FrameRecord>& out, bool stacks) {
        out.reserve(static_cast<std::size_t>(count));
        const bool bounce = kind == Kind::Bounce;
        for (int frame = 0; frame < kFrameLimit && static_cast<int>(out.size()) < count; ++frame) {
            if (game_->isDead) return false;
            const bool restarted = KeepPowerupsOn();
            if (OnFoot() && ++onFootFrames_ > kOnFootFrames) TakeNext(bounce);
            const bool countable = !restarted && InSteadyState(bounce);
            const bool warm = steadyFrames_ >= kWarmFrames;
            if (countable && warm && stacks) {
                bench::HoldAllocationTraces();
                bench::ArmAllocationTraces(std::numeric_limits<std::size_t>::max(),
                                           static_cast<long>(out.size()));
            }
            const int coinsBefore = GameStats::Instance().coins();
            const int takenBefore = coinsTakenByMagnet_;
            const bench::MeasuredFrame measured = bench::MeasureFrame([&] { headless_.Step(); });
            ++framesInState_;
            // The landing frame hands over to Running; it is not a frame of the state.
            const bool counted = countable && InSteadyState(bounce);
            if (counted) ++steadyFrames_;
            FrameRecord record;
            record.micros = measured.micros;
            record.logicMicros =
                std::chrono::duration<double, std::micro>(logicEnd_->at - measured.start).count();
            record.allocations = measured.allocations;
            record.caughtCoin =
                GameStats::Instance().coins() != coinsBefore || coinsTakenByMagnet_ != takenBefore;
            const bool kept = counted && warm && !(kind == Kind::CruiseCatchingNoCoin && record.caughtCoin);
            if (stacks) bench::SettleAllocationTraces(kept);
            if (kept) out.push_back(record);
        }
        return static_cast<int>(out.size()) >= count;
    }

    int takes() const { return takes_; }
    int coinsTakenByMagnet() const { return coinsTakenByMagnet_; }

  private:
    std::vector<CharacterAttachment*> Attachments() const { return {magnet_, multiplier_, helmet_}; }

    bool OnFoot() const {
        return game_ && game_->GetRunning() && game_->GetCharacterState() == game_->GetRunning();
    }

    void Tap(glm::vec2 at) {
        auto& input = world_.GetSystem<engine::InputSystem>();
        engine::InputEvent event;
        event.kind = engine::InputEvent::Kind::PointerDown;
        event.position = at;
        input.Push(event);
        headless_.Step();
        event.kind = engine::InputEvent::Kind::PointerUp;
        input.Push(event);
        headless_.Step();
    }

    // Tops up the timers; an attachment that ended (a crash the helmet took) is taken again. True when one
    // was, so the coming frame runs its start and is not counted.
    bool KeepPowerupsOn() {
        bool restarted = false;
        for (CharacterAttachment* attachment : Attachments()) {
            if (!game_->Attachment().IsActive(*attachment) || !attachment->IsActive()) {
                game_->Attachment().Add(*attachment);
                restarted = true;
            } else if (attachment->Powerup && attachment->Powerup->timeLeft < 1.0f) {
                attachment->Powerup->timeLeft = kPowerupSeconds;
            }
        }
        return restarted;
    }

    void TakeNext(bool bounce) {
        if (bounce)
            game_->PickupPogostick(true);
        else
            game_->PickupFlypack();
        framesInState_ = 0;
        onFootFrames_ = 0;
        ++takes_;
    }

    // A cruise once the take-off and its camera blend are over, or a bounce after its first frame.
    bool InSteadyState(bool bounce) const {
        if (bounce) {
            const SpringJump* spring = game_->GetSpringJump();
            return spring && spring->isActive && game_->IsInSpringJumpMode() && framesInState_ > 1;
        }
        const Flypack* flypack = game_->GetJetpack();
        if (!flypack || !flypack->isActive || !game_->IsInFlypackMode()) return false;
        const int takeOffFrames = static_cast<int>(std::ceil(flypack->flyAheadDuration / kFrame));
        return framesInState_ > takeOffFrames + 2;
    }

    engine::World world_;
    engine::Headless headless_;
    engine::RandomGenerator trackRandom_;
    Game* game_ = nullptr;
    CoinMagnet* magnet_ = nullptr;
    ScoreMultiplier* multiplier_ = nullptr;
    HHelmet* helmet_ = nullptr;
    LogicEnd* logicEnd_ = nullptr;
    int framesInState_ = 0;
    int onFootFrames_ = 0;
    int steadyFrames_ = 0;
    int takes_ = 0;
    int coinsTakenByMagnet_ = 0;
};

void Measure(benchmark::State& state, Kind kind) {
    const bool stacks = WantsStacks();
    for (auto _ : state) {
        bench::Sandbox sandbox;
        if (!sandbox.ok()) {
            state.SkipWithError("no temporary folder");
            return;
        }
        PowerupRun run;
        if (const std::optional<std::string> failed = run.Start()) {
            state.SkipWithError(failed->c_str());
            return;
        }
        if (stacks) bench::WarmAllocationTracer();
        std::vector<FrameRecord> frames;
        if (!run.Record(kind, kCountedFrames, frames, stacks)) {
            state.SkipWithError("the runner died or the frames ran out before a minute was counted");
            return;
        }
        std::vector<double> micros;
        micros.reserve(frames.size());
        std::vector<double> logicMicros;
        logicMicros.reserve(frames.size());
        std::size_t allocations = 0;
        std::size_t framesAllocating = 0;
        std::size_t framesCatching = 0;
        for (const FrameRecord& frame : frames) {
            micros.push_back(frame.micros);
            logicMicros.push_back(frame.logicMicros);
            allocations += frame.allocations;
            if (frame.allocations > 0) ++framesAllocating;
            if (frame.caughtCoin) ++framesCatching;
        }
        bench::ReportFrameTimes(state, micros);
        std::sort(logicMicros.begin(), logicMicros.end());
        state.counters["logic_median_us"] = logicMicros[logicMicros.size() / 2];
        state.counters["allocs_per_frame"] =
            static_cast<double>(allocations) / static_cast<double>(frames.size());
        state.counters["frames_allocating"] = static_cast<double>(framesAllocating);
        state.counters["frames_catching_coins"] = static_cast<double>(framesCatching);
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["takes"] = run.takes();
        state.counters["magnet_takes"] = run.coinsTakenByMagnet();
        if (stacks) bench::PrintAllocationTraces(stderr);
    }
}

void BM_JetpackCruiseFrame(benchmark::State& state) {
    Measure(state, Kind::Cruise);
}
BENCHMARK(BM_JetpackCruiseFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_JetpackCruiseFrameCatchingNoCoin(benchmark::State& state) {
    Measure(state, Kind::CruiseCatchingNoCoin);
}
BENCHMARK(BM_JetpackCruiseFrameCatchingNoCoin)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SpringBounceFrame(benchmark::State& state) {
    Measure(state, Kind::Bounce);
}
BENCHMARK(BM_SpringBounceFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
