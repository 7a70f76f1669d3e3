// The shipped chunk catalogue, loaded as the game loads it: each chunk's settings and flags, what its
// colliders tell the runner's rules, and the catalogue as a whole at every distance a run reaches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/progression/upgrades.h"
#include "game/run/tutorial.h"
#include "game/track/flag_object.h"
#include "game/track/pickup.h"
#include "game/track/randomizer_hold.h"
#include "game/track/track_object.h"
#include "game/track/track_piece_controller.h"
#include "packaged_track_fixture.h"

namespace TrackContentTesting {
namespace {

using PackagedCatalogueTest = PackagedTrackFixture;

// Slowest forward speed of the endless ramp: the least distance a 10-minute run covers.
constexpr float kSlowestSpeed = 110.0f;
// 600 seconds at 110 make 66,000, the distance up to which the catalogue's windows are tested.
constexpr float kTenMinuteRun = 600.0f * kSlowestSpeed;

bool PartlyJetpack(const TrackPiece& p) {
    // True as soon as one of the two marks is present: an active maximum below zero, or a minimum
    // in the jetpack range. Comparing this with IsJetpack() brings out a chunk that carries a mark
    // without counting as a jetpack chunk.
    return (p.zMaximumActive && p.zMaximum < 0) || p.zMinimum >= TrackPiece::kJetpackMinimumZ;
}

// Everything below `root` (inactive included) of type T.
template <class T>
std::vector<T*> Below(engine::GameObject& root) {
    // Inactive objects have to be included, because parts under flags may be switched off when the
    // test looks.
    return root.GetComponentsInChildren<T>(true);
}

bool UnderFlag(const engine::GameObject& object, const engine::GameObject& chunk) {
    // The walk begins at the object itself and stops before the chunk's root, so a FlagObject on
    // the part counts and one on the root does not.
    for (const engine::Transform* t = object.transform(); t && t->gameObject() != &chunk; t = t->parent())
        if (t->gameObject()->GetComponent<FlagObject>()) return true;
    return false;
}

std::string PathIn(const engine::GameObject& object, const engine::GameObject& chunk) {
    std::string path = object.name();
    // Parents are put in front on the way up: object "c" under "b" in chunk "A" gives "A/b/c". The
    // chunk's own name is added last, which leaves out whatever the chunk hangs under.
    for (const engine::Transform* t = object.transform()->parent(); t && t->gameObject() != &chunk;
         t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return chunk.name() + "/" + path;
}

TEST_F(PackagedCatalogueTest, LoadsWithoutErrorsOrWarnings) {
    ASSERT_NE(LoadTrack(), nullptr);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0);
    // The counts alone would fail without saying why, so each error or warning is reported again
    // with its text.
    for (const auto& entry : log().entries())
        if (entry.level == engine::LogLevel::Error || entry.level == engine::LogLevel::Warning)
            ADD_FAILURE() << entry.message;
}

TEST_F(PackagedCatalogueTest, EveryChunkIsOfOneKindAndLaidSomehow) {
    Track* track = LoadTrack();
    ASSERT_NE(track, nullptr);
    std::set<const TrackPiece*> referenced;
    for (const auto& ref :
         {track->tutorialTrackPiece, track->jetpackLandingPiece, track->trainJetpackLandingPiece})
        referenced.insert(ref.get());
    for (const auto* list : {&track->pairs, &track->trainpairs})
        for (const Track::EnvironmentPair& pair : *list) {
            referenced.insert(pair.startPiece.get());
            referenced.insert(pair.endPiece.get());
        }
    for (const Track::RacePieces& race : track->raceTrackPieces)
        for (const auto& piece : race.pieces) referenced.insert(piece.get());
    // Pair ends and the other references may be unset; the null they leave is removed so that the
    // set holds real chunks only.
    referenced.erase(nullptr);
    ASSERT_NE(track->tutorialTrackPiece, nullptr);
    ASSERT_NE(track->jetpackLandingPiece, nullptr);
    ASSERT_NE(track->trainJetpackLandingPiece, nullptr);
    ASSERT_FALSE(track->pairs.empty());
    // The first environment needs both its start and its end chunk, whereas later pairs may lack
    // one.
    ASSERT_TRUE(track->pairs[0].startPiece && track->pairs[0].endPiece);

    std::set<std::string> names;
    for (TrackPiece* piece : Chunks()) {
        const std::string& name = piece->gameObject()->name();
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert(name).second) << "two chunks share a name";
        EXPECT_GT(piece->zSize, 0.0f);
        // The colliders' test takes this depth as its zero height, so a chunk parked anywhere else
        // would have its tops and bottoms misread there.
        EXPECT_EQ(piece->transform()->position().y, -TrackPiece::kParkDepth) << "authored parked";
        const bool jetpack = piece->IsJetpack();
        EXPECT_EQ(PartlyJetpack(*piece), jetpack) << "half a jetpack chunk";
        EXPECT_FALSE(piece->isSpecial) << "no environment has special chunks yet";
        // The chunks fall into two sets that must not mix: those marked `noRandom` have to be
        // named by a field of the track, and those open to random picks must not be.
        if (piece->noRandom) {
            EXPECT_FALSE(jetpack);
            EXPECT_TRUE(referenced.contains(piece)) << "a by-reference chunk nothing lays";
        } else {
            EXPECT_FALSE(referenced.contains(piece)) << "a catalogue chunk also laid by reference";
            EXPECT_FALSE(piece->isTutorial);
            EXPECT_GT(piece->probability, 0) << "never picked";
            // Jetpack chunks are exempt from the window and length limits, because their windows
            // serve as marks instead of distances in a run.
            if (!jetpack) {
                EXPECT_LE(piece->zMinimum, kTenMinuteRun) << "its window opens after a 10-minute run";
                EXPECT_GE(piece->zSize, 100.0f);
                EXPECT_LE(piece->zSize, 300.0f);
            }
        }
        // Holds in both directions: the tutorial chunk carries the flag, and no other chunk does.
        EXPECT_EQ(piece->isTutorial, piece == track->tutorialTrackPiece.get());
    }
    EXPECT_TRUE(track->tutorialTrackPiece->isTutorial);
    EXPECT_GE(track->tutorialTrackPiece->CheckPoints.size(), 3u) << "a checkpoint before each lesson";
}

TEST_F(PackagedCatalogueTest, ChunkCollidersSayWhatTheRunnersRulesRead) {
    ASSERT_NE(LoadTrack(), nullptr);
    const int obstacle = engine::LayerMask::NameToLayer("Obstacle");
    // Ties the layer's name to its number, so a renumbered layer fails here at once instead of
    // through a flood of collider messages.
    ASSERT_EQ(obstacle, 17);
    const std::set<std::string> passTags = {"JumpBarrier", "JumpHighBarrier", "RollBarrier", "JumpTrain"};
    // These are compared as exact floats, so a measured top is first rounded to three decimals:
    // 28.9996 becomes 29 and is found, 28.9 is not.
    const std::set<float> walkableTops = {0.0f, 10.0f, 29.0f, 35.0f};
    for (TrackPiece* piece : Chunks()) {
        engine::GameObject& chunk = *piece->gameObject();
        SCOPED_TRACE(chunk.name());
        const float start = piece->transform()->position().z;
        // Chunks are measured where they are parked, so heights are taken from the parked level
        // and z from the chunk's start. A bed whose top lies exactly at the parked level reads as
        // top 0.
        const float parkedY = -TrackPiece::kParkDepth;
        // The range starts inside out, so a chunk without walls fails both wall checks after the
        // loop instead of passing unnoticed.
        float wallsFrom = 1e9f, wallsTo = -1e9f;
        std::vector<std::pair<float, float>> ground;  // z ranges of the walkable bed and of water
        for (engine::Collider* collider : Below<engine::Collider>(chunk)) {
            engine::GameObject& object = *collider->gameObject();
            const std::string where = PathIn(object, chunk);
            const engine::Bounds b = collider->bounds();
            const float top = b.max().y - parkedY, bottom = b.min().y - parkedY;
            // Decides most checks below: what may be hidden needs a FlagObject above it, while
            // ground, water and walls must have none.
            const bool flagged = UnderFlag(object, chunk);
            EXPECT_NE(object.layer(), TrackPiece::kAlwaysShownLayer) << where << ": scenery with a collider";
            if (object.layer() == obstacle) {
                if (collider->isTrigger) {
                    if (object.name() == "water") {
                        EXPECT_EQ(object.tag(), "FallIntoWater") << where;
                        EXPECT_FALSE(flagged) << where << ": water is never hidden";
                        EXPECT_LT(top, 0.0f) << where << ": water lies below the planks";
                        // Water counts as ground for the continuity check, since it fills the gaps
                        // between beds.
                        ground.emplace_back(b.min().z - start, b.max().z - start);
                    } else {
                        EXPECT_EQ(object.name(), "bush") << where << ": the only other obstacle trigger";
                        EXPECT_TRUE(flagged) << where;
                    }
                } else if (object.tag() == "HitLeftBoundSide" || object.tag() == "HitRightBoundSide") {
                    // The tag tells the side, and the wall's centre must lie 30 out on that same
                    // side, so swapped tags are caught.
                    const float x = object.tag() == "HitLeftBoundSide" ? -30.0f : 30.0f;
                    EXPECT_FLOAT_EQ(b.center.x, x) << where;
                    EXPECT_FALSE(flagged) << where << ": walls are never hidden";
                    // Walls may come in several pieces; the nearest start and the farthest end are
                    // what is compared with the chunk's length.
                    wallsFrom = std::min(wallsFrom, b.min().z - start);
                    wallsTo = std::max(wallsTo, b.max().z - start);
                } else {
                    EXPECT_TRUE(object.tag() == "HitBarrier" || object.tag() == "HitTrain") << where;
                    EXPECT_TRUE(flagged) << where << ": an obstacle without a FlagObject above it";
                    // Jump barriers are 8 high, roll barriers open below 10, blocks and trains carry a
                    // walkable top.
                    if (object.tag() == "HitBarrier") {
                        // Three shapes pass: a top at 8, an underside at 10, or a top at 9.5. The
                        // tolerance absorbs the float error left after subtracting the parked
                        // depth.
                        EXPECT_TRUE(std::abs(top - 8.0f) < 1e-3f || std::abs(bottom - 10.0f) < 1e-3f ||
                                    std::abs(top - 9.5f) < 1e-3f)
                            << where << " spans " << bottom << ".." << top;
                    }
                }
            } else {
                EXPECT_EQ(object.layer(), 0) << where << ": colliders are on Default or Obstacle";
                if (collider->isTrigger) {
                    // A pickup's sphere is the only other trigger the runner meets.
                    const IPickup* pickup = object.GetComponent<IPickup>();
                    // A solid's top matters to the runner, a trigger's tag or component does. A
                    // trigger must carry a pass tag, belong to a Tutorial, or be the very collider
                    // its pickup names; another trigger on a pickup's object fails.
                    EXPECT_TRUE(passTags.contains(object.tag()) || object.GetComponent<Tutorial>() ||
                                (pickup && pickup->pickupCollider.get() == collider))
                        << where << " tagged " << object.tag();
                } else {
                    // Ramps rise to a walkable top; everything else is flat.
                    EXPECT_TRUE(walkableTops.contains(std::round(top * 1000.0f) / 1000.0f))
                        << where << " has its top at " << top;
                    // Only objects named "Bed" enter the ground's ranges. Ramps and raised tops
                    // are held to the allowed heights but cannot close a gap in the bed.
                    if (object.name() == "Bed") {
                        EXPECT_FALSE(flagged) << where << ": the ground is never hidden";
                        ground.emplace_back(b.min().z - start, b.max().z - start);
                    }
                }
            }
        }
        EXPECT_NEAR(wallsFrom, 0.0f, 1e-3f);
        EXPECT_NEAR(wallsTo, piece->zSize, 1e-3f);
        // The ground, with water in its gaps, runs without a break from the chunk's start to its end.
        std::sort(ground.begin(), ground.end());
        // Sweeps the ranges in order of their start, each having to begin where the last ended:
        // bed 0..90, water 90..120 and bed 120..200 reach 200. An overlap fails just as a gap
        // does, and a chunk with no ground stays at 0 and fails the length check.
        float reached = 0.0f;
        for (const auto& [from, to] : ground) {
            EXPECT_NEAR(from, reached, 1e-3f) << "a break in the ground";
            reached = std::max(reached, to);
        }
        EXPECT_NEAR(reached, piece->zSize, 1e-3f) << "zSize differs from the ground's length";

        for (FlagObject* flag : Below<FlagObject>(chunk))
            EXPECT_NE(flag->gameObject()->layer(), TrackPiece::kAlwaysShownLayer)
                << PathIn(*flag->gameObject(), chunk);
        for (engine::Transform* t : chunk.GetComponentsInChildren<engine::Transform>(true))
            if (t->gameObject()->layer() == TrackPiece::kAlwaysShownLayer) {
                // Checks the rule from the other end: neither a flag itself nor anything below one
                // may sit on the always-shown layer, because that would make it both hideable and
                // always shown.
                EXPECT_FALSE(UnderFlag(*t->gameObject(), chunk)) << PathIn(*t->gameObject(), chunk);
            }
    }
}

TEST_F(PackagedCatalogueTest, HooksAndHoldsAreWhereTheTrackLooksForThem) {
    Track* track = LoadTrack();
    ASSERT_NE(track, nullptr);
    for (TrackPiece* piece : Chunks()) {
        engine::GameObject& chunk = *piece->gameObject();
        SCOPED_TRACE(chunk.name());
        for (TrackObject* hook : Below<TrackObject>(chunk)) {
            // Compares by identity: the hook has to be in its own chunk's list, and an entry for
            // another chunk's hook does not count.
            const bool listed =
                std::any_of(piece->objects.begin(), piece->objects.end(),
                            [&](const engine::Ref<TrackObject>& o) { return o.get() == hook; });
            EXPECT_TRUE(listed) << PathIn(*hook->gameObject(), chunk);
        }
        for (RandomizerHold* hold : Below<RandomizerHold>(chunk)) {
            // The hold's link must lead back to the chunk it sits in, which a part copied from
            // another chunk could get wrong.
            EXPECT_EQ(hold->tp.get(), piece)
                << PathIn(*hold->gameObject(), chunk) << ": a hold needs its chunk";
            // With fewer than two children there would be nothing to choose between.
            EXPECT_GE(hold->children.size(), 2u);
        }
    }
    // End and start chunks are laid from inside a decision: a hold in them would decide again.
    for (const auto* list : {&track->pairs, &track->trainpairs})
        for (const Track::EnvironmentPair& pair : *list)
            for (const auto& piece : {pair.startPiece, pair.endPiece})
                if (piece) {
                    EXPECT_TRUE(Below<RandomizerHold>(*piece->gameObject()).empty())
                        << piece->gameObject()->name();
                }
}

std::size_t ObjectsOn(const engine::World& world) {
    return static_cast<std::size_t>(
        std::count_if(world.objects().begin(), world.objects().end(),
                      [](const std::unique_ptr<engine::GameObject>& o) { return o->activeInHierarchy(); }));
}

TEST_F(PackagedCatalogueTest, AHeadStartSwitchesOnAFewPartsOfEachChunkInItsFrame) {
    // A head start lays a flight's chunks in one frame. The laying pass switches each chunk's objects on
    // four a frame, and one that is off shows all that is on below it: a chunk's scenery is authored so that
    // no early switch shows a whole street of it.
    constexpr std::size_t kOnPerChunkInItsFrame = 20;
    Track* track = LoadTrack();
    ASSERT_NE(track, nullptr);
    track->Restart();
    track->LayTrackPieces(0.0f);
    // Sixty frames let the starting chunks finish switching on; otherwise their late switches
    // would be charged to the head start measured next.
    for (int frame = 0; frame < 60; ++frame) Frame();
    const std::size_t chunksBefore = track->ActiveTrackPieces().size();
    const std::size_t onBefore = ObjectsOn(world());
    // The flight is laid first and the regular laying follows in the same frame, so the single
    // Frame() after them meets the whole load at once.
    track->LayJetpackPieces(0.0f, 19000.0f);
    track->LayTrackPieces(0.0f);
    Frame();
    const std::size_t laid = track->ActiveTrackPieces().size() - chunksBefore;
    ASSERT_GE(laid, 10u) << "the flight's chunks and the landing";
    // The allowance grows with the chunks laid: 12 new ones may bring at most 240 more objects on.
    EXPECT_LE(ObjectsOn(world()) - onBefore, kOnPerChunkInItsFrame * laid);
}

// Sum of the lengths of the chunks of `list` that a pick at `z` may choose.
float OfferedLength(const TrackPieceController::PieceList& list, float z, float* longest) {
    float total = 0.0f;
    for (const auto& piece : list) {
        // A chunk that cannot be picked adds neither to the total nor to the longest length.
        if (!piece || piece->IsJetpack() || piece->probability <= 0) continue;
        *longest = std::max(*longest, piece->zSize);
        // Both ends of the window belong to it. The longest length, by contrast, is taken before
        // this test, so it covers pickable chunks whose window is closed at `z`.
        if (piece->zMinimum <= z && z <= piece->zMaximum) total += piece->zSize;
    }
    return total;
}

TEST_F(PackagedCatalogueTest, BothListsOfferEnoughTrackAtEveryDistanceOfARun) {
    Track* track = LoadTrack();
    ASSERT_NE(track, nullptr);
    // A chunk stays laid from aheadDistance in front of the runner until cleanUpDistance behind; the pick
    // never repeats a laid chunk, so the window must hold more than that, plus the chunk being picked.
    struct List {
        const char* name;
        const TrackPieceController::PieceList& pieces;
    };
    for (const List& list : {List{"normal", TrackPieceController::TrackPieces()},
                             List{"train", TrackPieceController::TrainTrackPieces()}}) {
        SCOPED_TRACE(list.name);
        float longest = 0.0f;
        // Called only for the longest chunk; the total at distance 0 is dropped here and worked
        // out again below.
        OfferedLength(list.pieces, 0.0f, &longest);
        // If 100 stayed laid behind, 400 ahead and the longest chunk were 300, every distance
        // would have to offer more than 800.
        const float needed = track->cleanUpDistance + track->aheadDistance + longest;
        // The offer changes only where a window opens or closes.
        std::vector<float> distances = {0.0f, kTenMinuteRun};
        for (const auto& piece : list.pieces) {
            if (!piece || piece->IsJetpack()) continue;
            distances.push_back(piece->zMinimum);
            // A chunk is still offered exactly at its maximum, so the next larger float is the
            // first distance without it. Testing the maximum itself would miss the drop.
            if (piece->zMaximumActive) distances.push_back(std::nextafter(piece->zMaximum, 1e30f));
        }
        for (float z : distances) {
            // Windows that open or close beyond a ten-minute run are left out.
            if (z > kTenMinuteRun) continue;
            float ignored = 0.0f;
            EXPECT_GT(OfferedLength(list.pieces, z, &ignored), needed) << "at " << z;
        }
    }
}

TEST_F(PackagedCatalogueTest, JetpackChunksEndBothListsAndOutlastTheLongestFlight) {
    ASSERT_TRUE(Upgrades::LoadFile());
    float longestFlight = 0.0f;
    // A flight's length is its duration times its speed: 9.5 s at 2000 gives 19,000. All durations
    // of all rows are tried, so the longest upgrade level sets the bar.
    for (const auto& [type, row] : Upgrades::upgrades())
        for (float duration : row.durations) longestFlight = std::max(longestFlight, duration * row.speed);
    // Without this floor, a table with no flights would give 0 and the length check below would
    // pass with nothing tested.
    ASSERT_GE(longestFlight, 19000.0f) << "the head start";
    ASSERT_NE(LoadTrack(), nullptr);
    for (const auto* list :
         {&TrackPieceController::TrackPieces(), &TrackPieceController::TrainTrackPieces()}) {
        float length = 0.0f;
        // Read from the back, the list is in its tail until the first regular chunk. Regular,
        // jetpack, jetpack passes; in jetpack, regular, jetpack the first one is reported.
        bool tail = true;
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            if (!(*it)->IsJetpack()) {
                tail = false;
                continue;
            }
            EXPECT_TRUE(tail) << (*it)->gameObject()->name() << " stands before a regular chunk";
            length += (*it)->zSize;
            EXPECT_TRUE(Below<engine::Collider>(*(*it)->gameObject()).size() <= 4u)
                << (*it)->gameObject()->name() << ": a flight's chunk carries ground and walls only";
        }
        // The jetpack chunks laid end to end must cover the longest flight, so that no chunk is
        // needed twice.
        EXPECT_GE(length, longestFlight);
    }
}

}  // namespace
}  // namespace TrackContentTesting
