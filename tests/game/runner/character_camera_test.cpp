// The camera rig places itself after every frame where the runner states put it, shaken, and measures
// its forward speed.
#include <gtest/gtest.h>

#include <memory>

#include <glm/geometric.hpp>

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/util/random.h"
#include "game/runner/character_camera.h"

namespace {

constexpr float kFrame = 0.02f;

// Writes the rig's position and target in its frame step, as a runner state does.
class Writer : public engine::Behaviour {
  public:
    // Must be set before the first frame, because Update writes through it without a check.
    CharacterCamera* rig = nullptr;
    glm::vec3 position{0.0f};
    glm::vec3 target{0.0f};
    float forwardPerFrame = 0.0f;
    void Update() override {
        // Advanced before the copy, so the rig gets this frame's place. Position and target move
        // by the same amount, which leaves the viewing direction unchanged.
        position.z += forwardPerFrame;
        target.z += forwardPerFrame;
        rig->position = position;
        rig->target = target;
    }
};

class CharacterCameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Singletons::ResetAll();
        engine::Log::SetConsoleEnabled(false);
        // A fixed seed makes the random shake offsets repeat from run to run.
        engine::Random::InitState(7);
        world_ = std::make_unique<engine::World>();
        engine::GameObject* parent = world_->CreateGameObject("Rig");
        // The animation sits on the parent, not on the camera's own object, and the first test
        // expects the rig to find it there.
        animation = parent->AddComponent<engine::Animation>();
        engine::GameObject* object = world_->CreateGameObject("Main Camera", parent->transform());
        // Set before the rig is added, because lastZ is expected to hold this -12 before a single
        // frame has run.
        object->transform()->SetPosition({0.0f, 5.0f, -12.0f});
        object->AddComponent<engine::Camera>();
        rig = object->AddComponent<CharacterCamera>();
        writer = world_->CreateGameObject("State")->AddComponent<Writer>();
        writer->rig = rig;
        writer->position = {3.0f, 33.0f, -33.0f};
        writer->target = {3.0f, 20.0f, 0.0f};
    }
    void TearDown() override {
        world_.reset();
        engine::Log::SetConsoleEnabled(true);
        engine::Singletons::ResetAll();
    }
    void Frame(float seconds = kFrame) { world_->Step(seconds); }

    // Where the camera stands and looks, relative to where it was asked to.
    void ExpectPlacedAt(const glm::vec3& offset) {
        engine::Transform* placed = rig->transform();
        // The offset is added to the position and to the target, so it cancels out of the
        // direction: a shake shifts the view but never turns it.
        const glm::vec3 position = writer->position + offset;
        EXPECT_NEAR(glm::distance(placed->position(), position), 0.0f, 1e-4f);
        const glm::vec3 toTarget = glm::normalize(writer->target + offset - position);
        EXPECT_NEAR(glm::dot(placed->forward(), toTarget), 1.0f, 1e-5f);
    }

    std::unique_ptr<engine::World> world_;
    engine::Animation* animation = nullptr;
    CharacterCamera* rig = nullptr;
    Writer* writer = nullptr;
};

TEST_F(CharacterCameraTest, AfterEveryFrameItStandsAtThePositionLookingAtTheTarget) {
    EXPECT_FLOAT_EQ(rig->lastZ, -12.0f);
    EXPECT_EQ(rig->Camera(), rig->GetComponent<engine::Camera>());
    EXPECT_EQ(rig->Animation(), animation);
    EXPECT_EQ(CharacterCamera::Instance(), rig);
    for (int frame = 0; frame < 3; ++frame) {
        // The target's x stays at 3, so moving only the position changes both the place and the
        // direction on each pass.
        writer->position.x = static_cast<float>(frame);
        Frame();
        ExpectPlacedAt(glm::vec3(0.0f));
    }
}

TEST_F(CharacterCameraTest, ItMeasuresItsForwardSpeedAndAFrameOfNoLengthGivesNone) {
    writer->forwardPerFrame = 3.0f;
    // The first frame includes the jump from the starting z of -12 to -30. Only the second
    // measures the steady motion, 3 units in 0.02 s, or 150 per second.
    Frame();
    Frame();
    EXPECT_NEAR(rig->speed, 3.0f / kFrame, 1e-2f);
    EXPECT_FLOAT_EQ(rig->lastZ, writer->position.z);
    writer->forwardPerFrame = 0.0f;
    // No distance in no time: a plain division here would be 0 / 0.
    Frame(0.0f);
    EXPECT_EQ(rig->speed, 0.0f);
    writer->forwardPerFrame = 2.0f;
    // Now 2 units in no time, where a plain division would give infinity; the speed must still
    // read 0.
    Frame(0.0f);
    EXPECT_EQ(rig->speed, 0.0f);
}

TEST_F(CharacterCameraTest, AShakeMovesPositionAndTargetTogetherThenSettlesAfterAThirdOfASecond) {
    Frame();
    rig->Shake();
    bool moved = false;
    // Fourteen frames are 0.28 s, inside the third of a second. The three frames run afterwards
    // make 0.34 s, just past it, so the shake must have settled by then.
    for (int frame = 0; frame < 14; ++frame) {
        Frame();
        // One random offset may happen to be tiny, so movement in a single frame out of the
        // fourteen is enough.
        moved = moved || glm::length(rig->shake) > 0.0f;
        ExpectPlacedAt(rig->shake);
    }
    EXPECT_TRUE(moved);
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_EQ(rig->shake, glm::vec3(0.0f));
    ExpectPlacedAt(glm::vec3(0.0f));
}

TEST_F(CharacterCameraTest, AOneFrameShakeStaysUntilReset) {
    Frame();
    rig->Shake(20.0f);
    // Read before another frame runs, so the call itself must have set the offset. The length
    // check below allows at most 20 x 0.02 = 0.4 units, and later frames must leave the value
    // alone.
    const glm::vec3 shake = rig->shake;
    EXPECT_LE(glm::length(shake), 20.0f * kFrame + 1e-5f);
    Frame();
    Frame();
    EXPECT_EQ(rig->shake, shake);
    ExpectPlacedAt(shake);
    rig->ResetShake();
    Frame();
    ExpectPlacedAt(glm::vec3(0.0f));
}

}  // namespace
