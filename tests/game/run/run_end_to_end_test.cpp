// One whole run as a player plays it: "Merge" from the packaged resources (the mission files replaced by a
// set of {EarnCoin, Jump, Roll}), the tutorial done, the generated track on a fixed seed. A tap on the
// front screen's start button starts the run; the autoplayer then plays it with touch-0 swipes: lane
// changes, jumps over jump barriers, rolls under roll barriers, one swipe into the track's edge after the
// start's stumble is over, and, once it has done all of that, no more dodging, so the run ends against
// what comes. The game-over screen then shows; its home button brings the front screen back, whose start
// button starts the next run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../progression/missions_fixture.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/device/files.h"
#include "engine/device/player_prefs.h"
#include "engine/device/resources.h"
#include "engine/input/input_event.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material_field.h"
#include "engine/runtime/headless.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"
#include "engine/util/enum_table.h"
#include "engine/util/random.h"
#include "fatal_hit.h"
#include "game/progression/player_info.h"
#include "game/progression/tasks_data.h"
#include "game/progression/tasks_manager.h"
#include "game/run/autoplayer.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/running.h"
#include "game/run/start_button.h"
#include "game/runner/character.h"
#include "game/startup/layers.h"
#include "game/track/track_random.h"
#include "game/ui/game_over_screen.h"
#include "game/ui/ui_screen_controller.h"
#include "tests/game/popups/celebration_taps.h"
#include "tests/game/run/screen_points.h"
#include "tests/support/game_test_scene.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using MissionsTesting::Kind;
using MissionsTesting::MissionSet;

// The mission files' writers of the missions tests.
struct MissionFiles : MissionsTesting::MissionsFixture {
    using MissionsFixture::SetsText;
    using MissionsFixture::TemplatesText;
};

constexpr float kFrame = 1.0f / 60.0f;
// Far out of reach, so no mission finishes (and turns the set over) during the run.
constexpr int kAim = 1000000;

// What the run came to when the controller raised OnGameOver.
struct GameOver {
    bool raised = false;
    int score = 0;
    int coins = 0;
    float meters = 0.0f;
    int jumps = 0;
    int rolls = 0;
    int jumpBarrier = 0;
    int dodgeBarrier = 0;
    int scoringPickups = 0;
    int multiplier = 0;
    float runnerZ = 0.0f;
    BasePlayer::CriticalHitType hit = BasePlayer::CriticalHitType::None;
    std::string hitTag;
    float runSeconds = 0.0f;
    int missionProgress[3] = {0, 0, 0};
};

struct Stumble {
    std::string collider;
    bool whileStumbling = false;
    float runSeconds = 0.0f;
};

class RunEndToEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteResources();
        GameTesting::GameTestSceneOptions options = GameTesting::ShippedContent();
        options.resources = resources_.path() / "Resources";
        options.preferences = true;
        scene_.emplace(options);
        GameTesting::LoadRunnerTables();
        headless_ = std::make_unique<engine::Headless>(scene_->world(), engine::HeadlessOptions{kFrame, 7});
        TrackRandom::SetSource(&trackRandom_);
    }

    void TearDown() override {
        headless_.reset();
        TrackRandom::SetSource(nullptr);
        scene_.reset();
    }

    // The packaged resources, linked entry by entry, except the mission files, which are the test's.
    void WriteResources() {
        const fs::path packaged = fs::path(ZARVO_ASSETS_DIR) / "Resources";
        const fs::path missions = fs::path(TasksData::kTemplatesResource).parent_path();
        LinkExcept(packaged, resources_.path() / "Resources", missions);
        const std::vector<Kind> kinds = {{TaskType::EarnCoin, TaskTarget::EarnCoin},
                                         {TaskType::Jump, TaskTarget::Jump},
                                         {TaskType::Roll, TaskTarget::Roll}};
        const std::vector<MissionSet> sets = {
            {{TaskType::EarnCoin, kAim}, {TaskType::Jump, kAim}, {TaskType::Roll, kAim}}};
        Write(TasksData::kTemplatesResource, MissionFiles::TemplatesText(kinds));
        Write(TasksData::kStorylineResource, MissionFiles::SetsText(sets));
        Write(TasksData::kRepeatableResource, MissionFiles::SetsText(sets));
    }

    // Mirrors `from` into `to` with links, going down only along `keepOut`, whose own folder stays empty.
    static void LinkExcept(const fs::path& from, const fs::path& to, const fs::path& keepOut) {
        fs::create_directories(to);
        auto part = keepOut.begin();
        if (part == keepOut.end()) return;
        const fs::path rest = fs::relative(keepOut, *part);
        for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
            const fs::path name = entry.path().filename();
            if (name == *part) {
                if (rest != ".")
                    LinkExcept(entry.path(), to / name, rest);
                else
                    fs::create_directories(to / name);
            } else {
                fs::create_symlink(entry.path(), to / name);
            }
        }
    }

    void Write(std::string_view resource, const std::string& text) {
        std::ofstream(resources_.path() / "Resources" / (std::string(resource) + ".txt"), std::ios::binary)
            << text;
    }

    void Frames(int count) { headless_->Step(count); }

    // Steps until `done` holds, at most `seconds` of game time; whether it came to hold.
    bool FramesUntil(const std::function<bool()>& done, float seconds) {
        const int most = static_cast<int>(seconds / kFrame);
        for (int i = 0; i < most; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    // Taps the front screen's start button once it shows (after the camera's intro pan); whether it showed.
    bool TapStart() {
        std::optional<glm::vec2> at;
        if (!FramesUntil([&] { return (at = FrontScreenStartButtonPoint()).has_value(); }, 15.0f))
            return false;
        Tap(*at);
        return true;
    }

    // Touch 0 down and up at `at`, a frame each.
    void Tap(glm::vec2 at) {
        auto& input = scene_->world().GetSystem<engine::InputSystem>();
        engine::InputEvent event;
        event.kind = engine::InputEvent::Kind::PointerDown;
        event.position = at;
        input.Push(event);
        Frames(1);
        event.kind = engine::InputEvent::Kind::PointerUp;
        input.Push(event);
        Frames(1);
    }

    static bool Running(const Game& game) {
        return game.IsInGame.Value() && game.GetRunning() && game.GetCharacterState() == game.GetRunning();
    }

    // Errors of the run, but for the celebration popup the game-over screen asks for after completed
    // missions: its template is not packaged yet, and a missing popup is logged and closed.
    std::string Complaints() const {
        std::string out;
        for (const engine::LogEntry& entry : scene_->log().entries())
            if (entry.level == engine::LogLevel::Error &&
                entry.message.find("CelebrationPopup") == std::string::npos)
                out += entry.message + "\n";
        return out;
    }

    // The packaged resources with the test's own mission files beside them.
    engine::test::TempFolder resources_;
    std::optional<GameTesting::GameTestScene> scene_;
    std::unique_ptr<engine::Headless> headless_;
    engine::RandomGenerator trackRandom_{7};
};

int ScoringPickups(const GameStats& stats) {
    return stats.helmetPickups() + stats.flypackPickups() + stats.coinMagnetsPickups() +
           stats.doubleMultiplierPickups() + stats.chestPickups() + stats.letterPickups();
}

TEST_F(RunEndToEndTest, AutoplayedRunEndsWithItsFiguresInTheStatisticsAndTheMissions) {
    PlayerInfo::Instance().SetTutorialCompleted(true);
    ASSERT_TRUE(engine::SceneManager::Current().LoadScene("Merge")) << Complaints();
    Frames(1);
    Game* game = Game::Instance();
    Character* runner = Character::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(runner, nullptr);

    // The edge swipe waits for the start's stumble to be over (its decay and a margin).
    AutoplayerOptions options;
    options.edgeStumbleAfter = runner->stumbleDecayTime + 2.0f;
    Autoplayer* autoplayer = Autoplayer::Create(scene_->world(), options);

    bool introStarted = false;
    game->OnIntroRun.Add([&] { introStarted = true; });
    std::vector<Stumble> stumbles;
    runner->OnStumble.Add([&](BasePlayer::StumbleType, BasePlayer::StumbleHorizontalHit,
                              BasePlayer::StumbleVerticalHit, const std::string& collider) {
        stumbles.push_back({collider, runner->IsStumbling(), autoplayer->report().runSeconds});
    });
    std::vector<Character::ObstacleType> passed;
    runner->OnPassedObstacle.Add([&](Character::ObstacleType type) { passed.push_back(type); });
    GameOver over;
    game->OnGameOver.Add([&](GameStats& stats) {
        over.raised = true;
        over.score = stats.score();
        over.coins = stats.coins();
        over.meters = stats.meters;
        over.jumps = stats.jumps();
        over.rolls = stats.rolls();
        over.jumpBarrier = stats.jumpBarrier();
        over.dodgeBarrier = stats.dodgeBarrier();
        over.scoringPickups = ScoringPickups(stats);
        over.multiplier = PlayerInfo::Instance().scoreMultiplier();
        over.runnerZ = runner->position().z;
        over.hit = game->type;
        over.hitTag = runner->lastHitTag;
        over.runSeconds = autoplayer->report().runSeconds;
        for (int k = 0; k < 3; ++k)
            over.missionProgress[k] = TasksManager::Instance().GetTaskInfo(k).progress;
    });

    ASSERT_TRUE(FramesUntil([&] { return game->IsInTopMenu.Value(); }, 10.0f)) << "menu staging not reached";
    EXPECT_FALSE(game->IsInGame.Value());
    ASSERT_TRUE(TapStart()) << "the front screen never showed";
    ASSERT_TRUE(FramesUntil([&] { return game->IsInGame.Value(); }, 1.0f))
        << "the start button started no run";
    EXPECT_TRUE(TasksManager::Instance().inRun());
    ASSERT_TRUE(FramesUntil([&] { return Running(*game); }, 10.0f)) << "the intro never handed over";
    EXPECT_TRUE(introStarted);
    // The run's one death ends it: no continue is offered.
    ContentTesting::SpendEveryContinue();

    // Once it has shown every move, it stops dodging.
    const auto everyMoveShown = [&] {
        const GameStats& stats = GameStats::Instance();
        const AutoplayerReport& report = autoplayer->report();
        return report.laneChanges > 0 && report.edgeStumbles > 0 && stats.jumpBarrier() > 0 &&
               stats.dodgeBarrier() > 0 && stats.coins() > 0;
    };
    ASSERT_TRUE(FramesUntil([&] { return everyMoveShown() || over.raised; }, 120.0f))
        << "after 120 s: " << autoplayer->report().laneChanges << " lane changes, "
        << autoplayer->report().edgeStumbles << " edge swipes";
    ASSERT_FALSE(over.raised) << "the run ended before the autoplayer had shown every move\n" << Complaints();
    autoplayer->options.stopDodgingAfter = autoplayer->report().runSeconds;
    ASSERT_TRUE(FramesUntil([&] { return over.raised; }, 60.0f)) << "no fatal hit without dodging";

    // The moves, seen by the runner.
    EXPECT_GT(autoplayer->report().laneChanges, 0);
    EXPECT_NE(std::find(passed.begin(), passed.end(), Character::ObstacleType::JumpBarrier), passed.end());
    EXPECT_NE(std::find(passed.begin(), passed.end(), Character::ObstacleType::RollBarrier), passed.end());
    const auto edge = std::find_if(stumbles.begin(), stumbles.end(),
                                   [](const Stumble& stumble) { return stumble.collider == "side"; });
    ASSERT_NE(edge, stumbles.end()) << "no stumble at the track's edge";
    EXPECT_FALSE(edge->whileStumbling) << "the edge stumble came while still stumbling";
    EXPECT_GE(edge->runSeconds, options.edgeStumbleAfter);

    // The end: head-on into a barrier.
    EXPECT_EQ(over.hit, BasePlayer::CriticalHitType::HitObstacle);
    // The statistics hear the fatal hit after the controller has handed over.
    EXPECT_EQ(GameStats::Instance().barrierHit(), 1) << "ended by " << engine::EnumName(over.hit) << " on \""
                                                     << over.hitTag << "\" after " << over.runSeconds << " s";
    EXPECT_TRUE(game->isDead);

    // The figures.
    EXPECT_GE(over.jumpBarrier, 1);
    EXPECT_GE(over.dodgeBarrier, 1);
    EXPECT_GT(over.coins, 0);
    EXPECT_EQ(over.meters, std::nearbyint(over.runnerZ / game->distancePerMeter)) << "z " << over.runnerZ;
    EXPECT_EQ(over.score,
              static_cast<int>(over.meters) * over.multiplier + 30 * over.multiplier * over.scoringPickups)
        << over.scoringPickups << " scoring pickups, multiplier " << over.multiplier;
    EXPECT_EQ(over.missionProgress[0], over.coins);
    EXPECT_EQ(over.missionProgress[1], over.jumps);
    EXPECT_EQ(over.missionProgress[2], over.rolls);
    EXPECT_GT(over.jumps, 0);
    EXPECT_GT(over.rolls, 0);

    // The game-over screen closes the run, after the celebration of the run's first high score; once its
    // count-up is over, its home button brings the front screen back, and the front screen's start button
    // starts the next run.
    ASSERT_TRUE(
        FramesUntil([] { return UIScreenController::Instance()->GetTopScreenName() == "GameoverUI"; }, 15.0f))
        << "no game-over screen after the run";
    ASSERT_TRUE(ContentTesting::TapThroughTheCelebration(
        [this] { Frames(1); }, [this](glm::vec2 at) { Tap(at); }, static_cast<int>(40.0f / kFrame)))
        << "the celebration did not close";
    std::optional<glm::vec2> home;
    ASSERT_TRUE(FramesUntil(
        [&] {
            const auto* over = dynamic_cast<const GameOverScreen*>(
                UIScreenController::Instance()->GetScreenFromCache("GameoverUI"));
            home = ContentTesting::ShownScreenPoint("GameoverUI", "FootSlot/Foot/Home");
            return over && !over->IsCountingUpCoins() && !over->ClickCatcherBox->enabled() && home;
        },
        15.0f))
        << "the game-over screen did not come up and count up after the run";
    Tap(*home);
    ASSERT_TRUE(TapStart()) << "the front screen did not come back after the run";
    EXPECT_TRUE(FramesUntil([&] { return game->IsInGame.Value() && !game->isDead; }, 1.0f))
        << "no second run";
    EXPECT_EQ(Complaints(), "");
}

}  // namespace
