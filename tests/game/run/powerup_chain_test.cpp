// Power-ups one after another in a played run of the main scene: the track draws only the test's chunks
// (tests/data/powerup_chain), so the run meets a coin magnet, a double score and a jetpack in its lane, and
// spring shoes soon after the landing. The runner flies at its cruising height through its coin trail,
// lands, dodges what the landing chunk holds with a swipe, bounces through the coin rows, lands again, and
// the magnet and the double score run on throughout: their timers stand still while it flies or bounces
// and count down again once it is back on foot.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "content_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/device/resources.h"
#include "engine/scene/template.h"
#include "game/progression/player_info.h"
#include "game/run/active_prop.h"
#include "game/run/character_attachment_collection.h"
#include "game/run/flypack.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/running.h"
#include "game/run/spring_jump.h"
#include "game/runner/character.h"
#include "game/runner/coin_magnet.h"
#include "game/runner/score_multiplier.h"
#include "game/track/environment_set.h"
#include "game/track/in_air_coins_manager.h"
#include "game/track/track.h"
#include "game/track/track_piece.h"
#include "game/track/track_piece_controller.h"
#include "tests/support/temp_folder.h"

namespace ContentTesting {
namespace {

namespace fs = std::filesystem;

// `packaged` with `overlay` laid over it, as links under `to`: a folder that both hold is merged entry by
// entry, and a file of the overlay replaces the packaged one.
void LinkOverlay(const fs::path& packaged, const fs::path& overlay, const fs::path& to) {
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(packaged)) {
        const fs::path over = overlay / entry.path().filename();
        if (entry.is_directory() && fs::is_directory(over))
            LinkOverlay(entry.path(), over, to / entry.path().filename());
        else if (!fs::exists(over))
            fs::create_symlink(entry.path(), to / entry.path().filename());
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(overlay))
        if (!fs::exists(to / entry.path().filename()))
            fs::create_symlink(entry.path(), to / entry.path().filename());
}

class PowerupChainTest : public SeededContentFixture {
  protected:
    void SetUp() override {
        SeededContentFixture::SetUp();
        LinkOverlay(fs::path(ZARVO_ASSETS_DIR) / "Resources",
                    fs::path(ZARVO_TEST_DATA_DIR) / "powerup_chain" / "Resources", resources_ / "Resources");
        engine::Resources::SetFolder(resources_ / "Resources");
        engine::Template::ClearCache();
    }

    // The shipped chunks stay in the scene (the flight's jetpack chunks and its landing chunk among them),
    // but the draw only ever picks the test's.
    bool LayOnlyTheTestChunks() {
        Track* track = Track::Instance();
        if (!track) {
            ADD_FAILURE() << "the scene has no track";
            return false;
        }
        for (const auto* list :
             {&TrackPieceController::TrackPieces(), &TrackPieceController::TrainTrackPieces(),
              &TrackPieceController::SpecialTrackPieces()})
            for (const engine::Ref<TrackPiece>& piece : *list)
                if (piece) piece->probability = 0;
        for (const char* path : {"Prefabs/Test/PowerupChain/Start", "Prefabs/Test/PowerupChain/Springs"}) {
            auto chunk = engine::Template::Load(path);
            if (!chunk) {
                ADD_FAILURE() << path << " does not load:\n" << Complaints();
                return false;
            }
            engine::InstantiateTemplate(world(), *chunk, track->transform());
        }
        return true;
    }

    // Steps until `done` holds, at most `maxFrames`; whether it held.
    bool FramesUntil(const std::function<bool()>& done, int maxFrames) {
        for (int frame = 0; frame < maxFrames && !done(); ++frame) Frames(1);
        return done();
    }

    // A swipe of touch 0 across the middle of the screen, as a finger gives it.
    void Swipe(glm::vec2 delta) {
        constexpr glm::vec2 kCentre{270.0f, 480.0f};
        Touch(kCentre, kCentre + delta);
    }

    // Into a free lane when the landing chunk's jump barrier stands in the runner's.
    void DodgeTheLandingBarrier() {
        Track* track = Track::Instance();
        Character* runner = Character::Instance();
        engine::Transform* barrier = track->jetpackLandingPiece
                                         ? track->jetpackLandingPiece->transform()->Find("Obstacles/Jump")
                                         : nullptr;
        ASSERT_NE(barrier, nullptr) << "the landing chunk has no jump barrier";
        const float offset = barrier->position().x - track->GetPosition(0.0f, 0.0f).x;
        const int barrierLane = static_cast<int>(std::lround(offset / track->trackSpacing));
        if (barrierLane != runner->trackIndex) return;
        Swipe({runner->trackIndex > 0 ? -150.0f : 150.0f, 0.0f});
        ASSERT_TRUE(FramesUntil([&] { return runner->trackIndex != barrierLane; }, 60))
            << "the swipe did not take the runner out of the barrier's lane";
    }

    engine::test::TempFolder resources_;
};

TEST_F(PowerupChainTest, AJetpackThenSpringShoesFlyBounceAndLandWhileMagnetAndDoubleScoreRunOn) {
    ASSERT_TRUE(LoadMerge());
    ASSERT_TRUE(LayOnlyTheTestChunks());
    Game* game = Game::Instance();
    Character* runner = Character::Instance();
    Track* track = Track::Instance();
    Flypack* flypack = Flypack::Instance();
    SpringJump* spring = SpringJump::Instance();
    ASSERT_TRUE(game && runner && track && flypack && spring);
    CoinMagnet* magnet = game->Attachment().CoinMagnet();
    ScoreMultiplier* multiplier = game->Attachment().ScoreMultiplier();
    ASSERT_TRUE(magnet && multiplier);
    int hangtimes = 0;
    float bounceStartZ = 0.0f;
    float bounceSpeed = 0.0f;
    spring->OnStart.Add(spring, [&, runner, game] {
        bounceStartZ = runner->z;
        bounceSpeed = game->CurrentSpeed();
    });
    spring->OnHangtime.Add(spring, [&hangtimes] { ++hangtimes; });
    ASSERT_TRUE(StartRunFromTheFrontScreen());
    ASSERT_FALSE(track->ActiveTrackPieces().empty());
    ASSERT_EQ(track->ActiveTrackPieces().front()->gameObject()->name(), "ChainStart");
    ASSERT_EQ(runner->trackIndex, 1) << "the pickups lie in the middle lane";
    GameStats& stats = GameStats::Instance();
    PlayerInfo& profile = PlayerInfo::Instance();

    // On foot: the magnet, then the double score.
    ASSERT_TRUE(FramesUntil([&] { return magnet->IsActive(); }, 600)) << "no magnet at z " << runner->z;
    ASSERT_TRUE(FramesUntil([&] { return profile.doubleScore(); }, 600))
        << "no double score at z " << runner->z;
    ASSERT_TRUE(magnet->Powerup && multiplier->Powerup);
    const std::shared_ptr<ActiveProp> magnetTimer = magnet->Powerup;
    const std::shared_ptr<ActiveProp> multiplierTimer = multiplier->Powerup;
    {
        const float before = magnetTimer->timeLeft;
        Frames(1);
        EXPECT_NEAR(magnetTimer->timeLeft, before - kFrame, 1e-4f) << "the magnet's timer runs on foot";
    }

    // The jetpack in the runner's lane.
    float levelSpeed = game->CurrentLevelSpeed();
    for (int frame = 0; frame < 600 && !game->IsInFlypackMode(); ++frame) {
        levelSpeed = game->CurrentLevelSpeed();
        Frames(1);
    }
    ASSERT_TRUE(game->IsInFlypackMode()) << "the runner never took the jetpack, at z " << runner->z;
    ASSERT_TRUE(flypack->isActive);
    const float magnetInFlight = magnetTimer->timeLeft;
    const float multiplierInFlight = multiplierTimer->timeLeft;
    ASSERT_GT(magnetInFlight, 0.0f);
    ASSERT_TRUE(flypack->Powerup);
    const std::shared_ptr<ActiveProp> jetpackTimer = flypack->Powerup;
    EXPECT_NEAR(flypack->flypackSpeed, flypack->speedup * levelSpeed, 0.01f * levelSpeed);
    const float cruiseStart = flypack->LandingTime() - flypack->extendedFlyDuration;
    ASSERT_GT(flypack->extendedFlyDuration, 1.0f);

    // The take-off, then the cruise at the flight's height and speed through the coin trail.
    const float jetpackAtTakeOff = jetpackTimer->timeLeft;
    ASSERT_TRUE(FramesUntil([&] { return engine::Time::time() > cruiseStart + kFrame; }, 600));
    const float jetpackInCruise = jetpackTimer->timeLeft;
    EXPECT_LT(jetpackInCruise, jetpackAtTakeOff) << "the jetpack's own timer counts down in flight";
    const int coinsAtCruiseStart = stats.coins();
    int cruiseFrames = 0;
    for (; cruiseFrames < 60 * 30 && game->IsInFlypackMode(); ++cruiseFrames) {
        const float below = track->GetPosition(runner->x, runner->z).y;
        ASSERT_NEAR(runner->position().y - below, flypack->flyHeight, 1e-2f) << "at z " << runner->z;
        ASSERT_FLOAT_EQ(game->CurrentSpeed(), flypack->flypackSpeed);
        ASSERT_EQ(magnetTimer->timeLeft, magnetInFlight) << "the magnet's timer ran in flight";
        ASSERT_EQ(multiplierTimer->timeLeft, multiplierInFlight) << "the double score's timer ran in flight";
        ASSERT_TRUE(magnet->IsActive() && !magnet->IsPaused());
        ASSERT_TRUE(profile.doubleScore());
        Frames(1);
    }
    EXPECT_FLOAT_EQ(flypack->flyHeight, 95.0f);
    EXPECT_GT(cruiseFrames, 60);
    EXPECT_GT(stats.coins(), coinsAtCruiseStart) << "no in-air coin was taken in the cruise";
    EXPECT_GT(stats.coinsWithFlypack(), 0);
    const InAirCoinsManager* trail = world().FindObjectOfType<InAirCoinsManager>();
    ASSERT_NE(trail, nullptr);
    EXPECT_TRUE(trail->coins().empty()) << "the landing gives the trail's coins back";

    // Landed on foot: the magnet and the double score count down again.
    ASSERT_EQ(game->GetCharacterState(), game->GetRunning());
    EXPECT_FALSE(flypack->isActive);
    EXPECT_EQ(runner->verticalSpeed, 0.0f);
    EXPECT_FALSE(EnvironmentSet::Active().willTrain) << "the test's chunks are not train chunks";
    {
        const float magnetLanded = magnetTimer->timeLeft;
        const float multiplierLanded = multiplierTimer->timeLeft;
        EXPECT_LT(magnetLanded, magnetInFlight);
        Frames(10);
        EXPECT_NEAR(magnetTimer->timeLeft, magnetLanded - 10 * kFrame, 1e-3f);
        EXPECT_NEAR(multiplierTimer->timeLeft, multiplierLanded - 10 * kFrame, 1e-3f);
        EXPECT_TRUE(magnet->IsActive() && !magnet->IsPaused() && profile.doubleScore());
    }
    ASSERT_TRUE(FramesUntil([&] { return runner->IsGrounded.Value(); }, 240)) << "the runner never came down";
    DodgeTheLandingBarrier();
    if (HasFatalFailure()) return;

    // The spring shoes after the landing chunk: one bounce.
    ASSERT_TRUE(FramesUntil([&] { return game->IsInSpringJumpMode() || game->isDead; }, 600))
        << "the runner never took the spring shoes, at z " << runner->z;
    ASSERT_FALSE(game->isDead);
    EXPECT_TRUE(spring->isActive);
    const int coinsAtBounceStart = stats.coins();
    const float magnetInBounce = magnetTimer->timeLeft;
    const float multiplierInBounce = multiplierTimer->timeLeft;
    ASSERT_GT(magnetInBounce, 0.0f) << "the magnet ran out before the bounce";
    int bounceFrames = 0;
    for (; bounceFrames < 60 * 20 && game->IsInSpringJumpMode(); ++bounceFrames) {
        ASSERT_EQ(magnetTimer->timeLeft, magnetInBounce) << "the magnet's timer ran in the bounce";
        ASSERT_EQ(multiplierTimer->timeLeft, multiplierInBounce)
            << "the double score's timer ran in the bounce";
        ASSERT_TRUE(magnet->IsActive() && !magnet->IsPaused());
        ASSERT_TRUE(profile.doubleScore());
        Frames(1);
    }
    EXPECT_GT(bounceFrames, 60);
    EXPECT_EQ(hangtimes, 1);
    EXPECT_GT(stats.coins(), coinsAtBounceStart) << "no coin of the bounce's rows was taken";
    ASSERT_EQ(game->GetCharacterState(), game->GetRunning());
    EXPECT_FALSE(spring->isActive);
    // The landing frame is the first whose step starts at the bounce's end.
    EXPECT_GE(runner->z, bounceStartZ + spring->jumpDistance);
    EXPECT_LT(runner->z, bounceStartZ + spring->jumpDistance + bounceSpeed * kFrame + 0.01f);
    EXPECT_TRUE(game->GetRunning()->transitionFromPogostick);

    // Back on foot once more, the timers run on from where they stood.
    {
        const float magnetLanded = magnetTimer->timeLeft;
        EXPECT_LT(magnetLanded, magnetInBounce);
        EXPECT_GT(magnetLanded, magnetInBounce - 2 * kFrame);
        Frames(10);
        EXPECT_NEAR(magnetTimer->timeLeft, magnetLanded - 10 * kFrame, 1e-3f);
        EXPECT_LT(multiplierTimer->timeLeft, multiplierInBounce);
        EXPECT_TRUE(magnet->IsActive() && !magnet->IsPaused() && profile.doubleScore());
    }
    ASSERT_TRUE(FramesUntil([&] { return runner->IsGrounded.Value() || game->isDead; }, 240));
    EXPECT_FALSE(game->isDead);
    EXPECT_TRUE(runner->IsGrounded.Value());
    EXPECT_EQ(Complaints(), "");
}

}  // namespace
}  // namespace ContentTesting
