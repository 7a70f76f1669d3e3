// Ten minutes of an endless run on a fixture catalogue, frame by frame: a head start at the beginning, a
// flight later, the speed ramp from 110 to 220, and the environment changes of the schedule.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/track/randomizer_hold.h"
#include "game/track/track_random.h"
#include "track_fixture.h"

namespace TrackTesting {
namespace {

// Supplies a catalogue large enough for a whole run, with chunks whose contents depend on the
// environment and the start and end pieces for its changes.
class TrackLongRunTest : public TrackFixture {
  protected:
    // Gives the randomizer four children, one for each environment number from 0 to 3, and ties it
    // to the chunk it sits in. It runs as a build callback, after the TrackPiece was added to the
    // root, so the lookup finds it.
    void WithHold(engine::GameObject& root) {
        engine::GameObject& hold = Child(root, "Hold", {0, 0, 5});
        auto* randomizer = hold.AddComponent<RandomizerHold>();
        for (int e = 0; e < 4; ++e)
            randomizer->children.emplace_back(&Child(hold, "Env" + std::to_string(e)));
        randomizer->tp.Reset(root.GetComponent<TrackPiece>());
    }
    void MakeCatalogue(Track& track) {
        auto hold = [this](engine::GameObject& root) { WithHold(root); };
        // Lengths go from 100 to 290 in steps of 10, and the probabilities repeat 1, 2, 3.
        for (int i = 0; i < 20; ++i)
            MakeChunk("Normal" + std::to_string(i), {.zSize = 100.0f + 10.0f * i, .probability = 1 + i % 3},
                      hold);
        for (int i = 0; i < 14; ++i)
            MakeChunk("Train" + std::to_string(i), {.zSize = 250, .isTrain = true}, hold);
        // Forty chunks of 500 make 20000, enough for the head start of 19000 without running out.
        for (int i = 0; i < 40; ++i) {
            MakeJetpackChunk("Jet" + std::to_string(i), 500);
            MakeJetpackChunk("TrainJet" + std::to_string(i), 500, true);
        }
        // Landing, start and end pieces are noRandom: the track reaches them through these
        // references, not by a draw.
        track.jetpackLandingPiece.Reset(&MakeChunk("Landing", {.zSize = 100, .noRandom = true}));
        track.trainJetpackLandingPiece.Reset(&MakeChunk("TrainLanding", {.zSize = 100, .noRandom = true}));
        for (int e = 0; e < 4; ++e) {
            const std::string n = std::to_string(e);
            track.pairs.push_back({e, &MakeChunk("Start" + n, {.zSize = 60, .noRandom = true}),
                                   &MakeChunk("End" + n, {.zSize = 60, .noRandom = true})});
        }
        track.trainpairs.push_back({0, &MakeChunk("TrainStart0", {.zSize = 60, .noRandom = true}),
                                    &MakeChunk("TrainEnd0", {.zSize = 60, .noRandom = true})});
    }
};

TEST_F(TrackLongRunTest, TheTrackStaysLaidAheadWithoutRepeatsAndChangesEnvironmentInTableOrder) {
    for (std::uint32_t seed : {3u, 11u, 2026u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TearDown();
        SetUp();
        engine::RandomGenerator generator(seed);
        TrackRandom::SetSource(&generator);
        Track& track = MakeTrack();
        MakeCatalogue(track);
        track.Restart();
        const EnvironmentSet& schedule = EnvironmentSet::Active();

        constexpr float kStep = 1.0f / 60.0f;
        constexpr int kFrames = 60 * 60 * 10;
        std::vector<int> changes;
        float z = 0.0f;
        for (int frame = 0; frame < kFrames; ++frame) {
            // The speed rises evenly from 110 to 220, on average 165, so 600 seconds cover about
            // 99000 units.
            z += (110.0f + 110.0f * static_cast<float>(frame) / kFrames) * kStep;
            // The head start comes after one second and the second flight after four minutes, both
            // before that frame's ordinary laying.
            if (frame == 60) track.LayJetpackPieces(z, 19000.0f);
            if (frame == 60 * 60 * 4) track.LayJetpackPieces(z, 4000.0f);
            track.LayTrackPieces(z);
            world().Step(kStep);
            ASSERT_GE(track.trackPieceZ, z + track.aheadDistance) << "frame " << frame;
            // Notes an environment when it differs from the last one noted, and skips negative
            // indices.
            if (schedule.curIndex >= 0 && (changes.empty() || changes.back() != schedule.curIndex))
                changes.push_back(schedule.curIndex);
        }
        std::set<const TrackPiece*> laid;
        for (const engine::Ref<TrackPiece>& piece : track.ActiveTrackPieces())
            EXPECT_TRUE(laid.insert(piece.get()).second) << piece->gameObject()->name() << " laid twice";
        // The streamed message is evaluated on failure alone, so front() is not called on an empty
        // log.
        EXPECT_EQ(log().entries().size(), 0u) << log().entries().front().message;

        // The environments follow the table from the run's start position, one entry per zone.
        ASSERT_GE(changes.size(), 4u) << "about 100000 units of ground, less the flights";
        // The table position wraps at 20: with a startIndex of 9, change 0 reads entry 18 and
        // change 2 reads entry 0.
        for (std::size_t i = 0; i < changes.size(); ++i)
            EXPECT_EQ(changes[i], schedule.randomIndices[(2 * schedule.startIndex + i) % 20])
                << "change " << i;
        TrackRandom::SetSource(&random());
    }
}

}  // namespace
}  // namespace TrackTesting
