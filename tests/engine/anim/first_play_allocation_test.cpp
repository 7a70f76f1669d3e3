// A clip that plays for the first time long after its player was set up (a rare stumble in the tenth
// minute of a run) binds its paths then, but into storage made when the clip was added: that frame takes
// nothing from the heap. Its paths are still looked up on that first play.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animated_properties.h"
#include "tests/engine/anim/anim_test_support.h"
#include "tests/support/allocation_counter.h"

namespace {

using engine::AnimationCurve;
using engine::ClipProperty;
using engine::WrapMode;
using test_support::AllocationCounter;

constexpr int kBones = 24;
constexpr float kFrame = 1.0f / 60.0f;

struct Glow : engine::Behaviour {
    float intensity = 0.0f;
};

class FirstPlayAllocationTest : public ::testing::Test, protected engine::test::FigureFixture {
  protected:
    void SetUp() override {
        engine::RegisterAnimatedFloat<Glow>("intensity", [](Glow& g, float v) { g.intensity = v; });
        engine::Transform* parent = arm;
        for (int i = 0; i < kBones; ++i) {
            parent = world.CreateGameObject("Bone" + std::to_string(i), parent)->transform();
            paths.push_back((paths.empty() ? std::string("Hips/Spine/Arm") : paths.back()) + "/Bone" +
                            std::to_string(i));
        }
        glow = world.CreateGameObject("Lamp", figure->transform())->AddComponent<Glow>();
        anim->AddClip(Driving("idle", 0, 4));
        anim->AddClip(Driving("wide", 0, kBones));
        anim->AddClip(Driving("tail", kBones / 2, kBones));
        auto pulse = std::make_shared<engine::AnimationClip>("pulse");
        pulse->SetFloatCurve("Lamp", "Glow", "intensity", AnimationCurve::Linear(0, 2, 1, 4));
        pulse->SetFloatCurve("", "", "blink", AnimationCurve::Linear(0, 0, 1, 1));
        pulse->SetLength(1);
        anim->AddClip(pulse);
        anim->Play("idle");
        anim->Advance(kFrame);
    }

    // Moves and turns the bones [first, last) over a second.
    std::shared_ptr<engine::AnimationClip> Driving(const std::string& name, int first, int last) {
        auto clip = std::make_shared<engine::AnimationClip>(name);
        for (int i = first; i < last; ++i) {
            const std::string& path = paths[static_cast<std::size_t>(i)];
            clip->SetCurve(path, ClipProperty::PositionX, AnimationCurve::Linear(0, 0, 1, 1.0f + i));
            clip->SetCurve(path, ClipProperty::PositionY, AnimationCurve::Linear(0, 0, 1, 2.0f));
            clip->SetCurve(path, ClipProperty::EulerZ, AnimationCurve::Linear(0, 0, 1, 30.0f));
        }
        clip->SetLength(1);
        clip->SetWrapMode(WrapMode::Loop);
        return clip;
    }

    std::vector<std::string> paths;
    Glow* glow = nullptr;
};

TEST_F(FirstPlayAllocationTest, FirstPlaysAllocateNothing) {
    struct Case {
        const char* name;
        std::function<void(engine::Animation&)> start;
    };
    const Case cases[] = {
        {"a clip driving bones no clip drove yet", [](engine::Animation& a) { a.Play("wide"); }},
        {"a cross-fade into a clip not played yet", [](engine::Animation& a) { a.CrossFade("tail", 0.3f); }},
        {"float channels and a component's property", [](engine::Animation& a) { a.Play("pulse"); }},
        {"every clip again after the hierarchy was rebound",
         [](engine::Animation& a) {
             a.Rebind();
             a.Play("wide");
             a.Blend("idle", 0.5f, 0.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllocationCounter made;
        c.start(*anim);
        anim->Advance(kFrame);
        anim->Advance(kFrame);
        EXPECT_EQ(made.count(), 0u);
    }
    EXPECT_GT(glow->intensity, 0.0f) << "the float clip was mixed";
}

TEST_F(FirstPlayAllocationTest, PathsAreLookedUpOnTheFirstPlay) {
    auto clip = std::make_shared<engine::AnimationClip>("late");
    clip->SetCurve("Hips/Tail", ClipProperty::PositionX, AnimationCurve::Constant(0, 1, 7.0f));
    clip->SetLength(1);
    anim->AddClip(clip);
    // The transform the clip names joins the figure after the clip was added.
    engine::Transform* tail = world.CreateGameObject("Tail", hips)->transform();
    anim->Play("late");
    anim->Advance(kFrame);
    EXPECT_FLOAT_EQ(x(tail), 7.0f);
}

}  // namespace
