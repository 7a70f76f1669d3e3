// The shipped tutorial: the lessons of the tutorial chunk in the main scene (a volume across the track for
// each move, a checkpoint before each, the end last), the guiding arrow under the main camera, and its
// texture as the generator draws it today.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/run/game.h"
#include "game/run/tutorial.h"
#include "game/track/track.h"
#include "game/track/track_piece.h"
#include "tests/game/run/content_fixture.h"

namespace ContentTesting {
namespace {

using TutorialContentTest = ContentFixture;

// Walks the lesson volumes in the order the chunk lists them and carries the last position along,
// so one pass checks order, checkpoints and the end.
TEST_F(TutorialContentTest, TheChunkTeachesEachMoveAfterACheckpointAndEndsTheTutorialLast) {
    ASSERT_TRUE(LoadMerge());
    EXPECT_EQ(Complaints(), "");
    Track* track = Game::Instance() ? Game::Instance()->track.get() : nullptr;
    ASSERT_TRUE(track && track->tutorialTrackPiece);
    TrackPiece& chunk = *track->tutorialTrackPiece;
    // Positions are taken relative to the chunk's start so that they compare with the checkpoints'
    // Z and with zSize.
    const float start = chunk.transform()->position().z;

    const std::vector<Tutorial*> volumes = chunk.gameObject()->GetComponentsInChildren<Tutorial>(true);
    ASSERT_GE(volumes.size(), 6u) << "left, right, jump, roll, mixed and the end";
    std::set<float> angles;
    std::set<std::string> texts;
    // Below zero, so that a first checkpoint right at the chunk's start still counts.
    float lastZ = -1.0f;
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        const Tutorial& volume = *volumes[i];
        SCOPED_TRACE(volume.gameObject()->name());
        const float z = volume.transform()->position().z - start;
        EXPECT_GT(z, lastZ) << "lessons in running order";
        EXPECT_TRUE(volume.displayText && !volume.text.empty());
        // Inserting into a set reports false for a text already there, which is how a repeated
        // lesson shows up.
        EXPECT_TRUE(texts.insert(volume.text).second) << "each lesson says something of its own";
        if (volume.displayMesh) {
            angles.insert(volume.meshDir);
            EXPECT_GT(volume.time, 0.0f);
        }
        EXPECT_EQ(volume.endTutorial, i + 1 == volumes.size()) << "only the last one ends the tutorial";

        // A checkpoint between the last lesson and this one, so a hit never sends the runner back past
        // a lesson it has not had.
        bool checkpoint = false;
        // Both bounds are strict: between lessons at 100 and 200 a checkpoint at 150 will do, one
        // at 100 will not.
        for (const TrackCheckPoint& point : chunk.CheckPoints) checkpoint |= point.Z > lastZ && point.Z < z;
        EXPECT_TRUE(checkpoint) << "no checkpoint before the lesson at " << z;
        lastZ = z;

        const auto* box = volume.GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger);
        // Lanes 0 and 2 are the outer ones; the box must reach 4 units past the centre of each, so
        // that no lane leads round a lesson.
        EXPECT_LE(box->bounds().min().x, track->GetPosition(track->GetTrackX(0), 0).x - 4.0f) << "all lanes";
        EXPECT_GE(box->bounds().max().x, track->GetPosition(track->GetTrackX(2), 0).x + 4.0f) << "all lanes";
        // The far edge is the position plus the box's centre offset and half its depth: 500, 0 and
        // 20 give 510, which must lie inside the chunk.
        EXPECT_LT(z + box->center.z + box->size.z / 2, chunk.zSize);
    }
    // The sets must match exactly, so a missing direction fails as much as a stray angle; repeated
    // angles merge.
    EXPECT_EQ(angles, (std::set<float>{-90.0f, 0.0f, 90.0f, 180.0f})) << "an arrow each way";
}

TEST_F(TutorialContentTest, TheMainCameraCarriesTheHiddenArrowWithItsTexture) {
    ASSERT_TRUE(LoadMerge());
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    engine::Transform* arrow = camera->transform()->Find("Arrow");
    ASSERT_NE(arrow, nullptr);
    // The arrow's own flag is read, so a hidden parent would not satisfy this.
    EXPECT_FALSE(arrow->gameObject()->activeSelf()) << "hidden until a lesson shows it";
    const engine::Renderer* renderer = arrow->gameObject()->GetComponentInChildren<engine::Renderer>(true);
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    EXPECT_NE(renderer->sharedMaterial()->mainTexture(), nullptr);
    EXPECT_EQ(Complaints(), "");
}

TEST(TutorialArrowArtTest, TheCheckedInTextureIsWhatTheGeneratorDrawsToday) {
    const std::filesystem::path script =
        std::filesystem::path(ZARVO_ASSETS_DIR).parent_path() / "tools/atlas/arrow_art.py";
    // The quotes keep a path with spaces in one piece, -B stops Python from writing bytecode
    // files, and error output still reaches the test log.
    const std::string command = "python3 -B '" + script.string() + "' --check > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace
}  // namespace ContentTesting
