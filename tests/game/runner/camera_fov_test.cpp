// The camera's field-of-view pulse: out and back within its time, exactly to where it began, and a
// second pulse asked for meanwhile is dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/runner/character_camera.h"

namespace {

// Step length in seconds, so a 0.8 s pulse takes 40 steps and reaches its middle after 20.
constexpr float kFrame = 0.02f;

class CameraFovTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Singletons::ResetAll();
        engine::Log::SetConsoleEnabled(false);
        world_ = std::make_unique<engine::World>();
        engine::GameObject* object = world_->CreateGameObject("Main Camera");
        lens = object->AddComponent<engine::Camera>();
        // Not a round figure, so that an end computed by interpolation would show.
        lens->SetFieldOfView(47.3f);
        rig = object->AddComponent<CharacterCamera>();
    }
    void TearDown() override {
        world_.reset();
        engine::Log::SetConsoleEnabled(true);
        engine::Singletons::ResetAll();
    }
    // The field of view after each frame, for `seconds`.
    std::vector<float> Run(float seconds) {
        std::vector<float> seen;
        // The 1e-4 margin keeps rounding in the summed time from adding a frame: 0.2 s gives 10
        // samples. Each is read after its step, so element i is the view at (i + 1) x 0.02 s.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) {
            world_->Step(kFrame);
            seen.push_back(lens->fieldOfView());
        }
        return seen;
    }

    std::unique_ptr<engine::World> world_;
    engine::Camera* lens = nullptr;
    CharacterCamera* rig = nullptr;
};

TEST_F(CameraFovTest, APulseWidensToItsScaleHalfWayAndEndsExactlyWhereItBegan) {
    rig->FOVGip(0.8f, 1.2f);
    EXPECT_TRUE(rig->fovGipping);
    // Five frames more than the pulse lasts, so the last samples show the value it settles on.
    const std::vector<float> seen = Run(0.9f);
    const auto widest = std::max_element(seen.begin(), seen.end());
    EXPECT_NEAR(*widest, 47.3f * 1.2f, 0.1f);
    EXPECT_NEAR(static_cast<float>(widest - seen.begin() + 1) * kFrame, 0.4f, 2.0f * kFrame);
    // The end of a range is exclusive, so widest + 1 keeps the peak in the rise; the fall below
    // starts from the same peak.
    EXPECT_TRUE(std::is_sorted(seen.begin(), widest + 1));
    EXPECT_TRUE(std::is_sorted(widest, seen.end(), std::greater<>()));
    EXPECT_EQ(seen.back(), 47.3f);
    EXPECT_FALSE(rig->fovGipping);
}

TEST_F(CameraFovTest, APulseAskedForWhileOneRunsIsDroppedAndALaterOneRuns) {
    rig->FOVGip(0.8f, 1.2f);
    // Ten frames in, the first pulse still has 0.6 s to go, which the next run of 0.7 s covers.
    Run(0.2f);
    rig->FOVGip(0.2f, 2.0f);
    const std::vector<float> seen = Run(0.7f);
    // Had the second pulse been taken up, the view would head for 47.3 x 2 = 94.6, far above this
    // bound of about 56.8.
    EXPECT_LE(*std::max_element(seen.begin(), seen.end()), 47.3f * 1.2f + 1e-3f);
    EXPECT_EQ(seen.back(), 47.3f);

    rig->FOVGip(0.2f, 2.0f);
    const std::vector<float> again = Run(0.3f);
    EXPECT_GT(*std::max_element(again.begin(), again.end()), 47.3f * 1.5f);
    EXPECT_EQ(again.back(), 47.3f);
}

}  // namespace
