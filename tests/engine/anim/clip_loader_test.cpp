// Clip files: what a well-formed file gives, and how each kind of damage is reported and left out.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/clip_loader.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/device/resources.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::AnimationEventArgument;
using engine::ClipProperty;
using engine::LogCapture;
using engine::LogLevel;
using engine::WrapMode;

// Each form a curve or key can take appears once: a two-number key, a four-number key with its
// slopes, a key written as a map, a curve bound by path, by component and by channel. There is no
// length field, and the events are out of time order, so the test can check what the loader works
// out for itself.
const char* const kRunClip = R"(
name: run
frameRate: 30
wrapMode: Loop
curves:
  - path: Hips
    property: localPosition.y
    keys:
      - [0, 0]
      - [0.4, 0.2, 0, 0]
      - {time: 0.8, value: 0, in: 0, out: 0}
  - path: Hips/Spine
    property: localEulerAngles.z
    postWrapMode: PingPong
    keys: [[0, -5, 0, .inf], [0.8, 5, 0, 0]]
  - {path: Lamp, component: Light, property: intensity, keys: [[0, 1], [0.8, 0]]}
  - {channel: blink, keys: [[0, 0], [0.1, 1]]}
events:
  - {time: 0.2, function: Footstep}
  - {time: 0.6, function: PlaySound, int: 2}
  - {time: 0.7, function: Flash, float: 0.5, argument: event, requireReceiver: false}
  - {time: 0.1, function: Say, string: hello}
)";

TEST(ClipLoaderTest, ReadsAWholeClip) {
    LogCapture log;
    auto clip = engine::ParseAnimationClip(kRunClip, "run.yaml");
    ASSERT_TRUE(clip);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(clip->name(), "run");
    EXPECT_FLOAT_EQ(clip->frameRate(), 30.0f);
    EXPECT_EQ(clip->wrapMode(), WrapMode::Loop);
    EXPECT_FLOAT_EQ(clip->length(), 0.8f);  // the last key

    // ASSERT, not EXPECT, because the lines below index into the vector and would read past its
    // end if a curve were missing.
    ASSERT_EQ(clip->transformCurves().size(), 2u);
    const auto& y = clip->transformCurves()[0];
    EXPECT_EQ(y.path, "Hips");
    EXPECT_EQ(y.property, ClipProperty::PositionY);
    ASSERT_EQ(y.curve.length(), 3);
    // The first key gives only time and value, so its slope comes from its neighbour: (0.2 - 0) /
    // (0.4 - 0) = 0.5.
    EXPECT_FLOAT_EQ(y.curve[0].outTangent, 0.5f);  // automatic: the slope to the next key
    const auto& z = clip->transformCurves()[1];
    EXPECT_EQ(z.property, ClipProperty::EulerZ);
    EXPECT_EQ(z.curve.postWrapMode(), WrapMode::PingPong);
    // The key at 0 leaves with slope .inf, so the curve stays at -5 until the key at 0.8 instead
    // of moving towards 5; time 0.5 lies inside that span.
    EXPECT_FLOAT_EQ(z.curve.Evaluate(0.5f), -5.0f);  // the infinite slope holds

    // An entry with a component or a channel lands here instead of among the transform curves, and
    // file order is kept within the list. A channel has no component, which reads back as an empty
    // string.
    ASSERT_EQ(clip->floatCurves().size(), 2u);
    EXPECT_EQ(clip->floatCurves()[0].component, "Light");
    EXPECT_EQ(clip->floatCurves()[0].property, "intensity");
    EXPECT_EQ(clip->floatCurves()[1].component, "");
    EXPECT_EQ(clip->floatCurves()[1].property, "blink");

    // Events in time order; one parameter is what the handler receives.
    ASSERT_EQ(clip->events().size(), 4u);
    // Say stands last in the file but has the earliest time, 0.1, so it comes first, followed by
    // Footstep at 0.2, PlaySound at 0.6 and Flash at 0.7.
    EXPECT_EQ(clip->events()[0].functionName, "Say");
    EXPECT_EQ(clip->events()[0].argument, AnimationEventArgument::String);
    // Footstep names no parameter, so its handler is given the event itself.
    EXPECT_EQ(clip->events()[1].argument, AnimationEventArgument::Event);
    EXPECT_EQ(clip->events()[2].intParameter, 2);
    EXPECT_EQ(clip->events()[2].argument, AnimationEventArgument::Int);
    EXPECT_EQ(clip->events()[2].messageOptions, engine::SendMessageOptions::RequireReceiver);
    // Flash carries a float, which alone would choose the parameter as the int does for PlaySound;
    // the explicit argument field wins, and the float is still stored on the event.
    EXPECT_EQ(clip->events()[3].argument, AnimationEventArgument::Event);
    EXPECT_FLOAT_EQ(clip->events()[3].floatParameter, 0.5f);
    EXPECT_EQ(clip->events()[3].messageOptions, engine::SendMessageOptions::DontRequireReceiver);
}

TEST(ClipLoaderTest, DamagedEntriesAreReportedWithTheirFieldAndLeftOut) {
    struct Case {
        const char* what;
        const char* yaml;
        const char* error;  // part of the one error line, after "bad.yaml: "
        // Counts show how far the damage reaches: a curve that loses one key of several still
        // counts, while one whose only key is bad does not.
        int curves;         // transform curves that still load
        int events;
    };
    // Indexes in the expected messages are positions in the file, counted from 0. In the curve
    // with keys [0, 1], [x, 2], [1, 3] the middle one is reported as keys[1], and the curve still
    // loads.
    const Case cases[] = {
        {"unknown top-level field", "name: x\nspeed: 2\ncurves: [{property: localScale.x, keys: [[0, 1]]}]",
         "speed: unknown field", 1, 0},
        {"unknown property", "curves: [{property: localPosition.q, keys: [[0, 1]]}]",
         "curves[0].property: unknown transform property 'localPosition.q'", 0, 0},
        {"key that is not a number", "curves: [{property: localPosition.x, keys: [[0, 1], [x, 2], [1, 3]]}]",
         "curves[0].keys[1].time: expected a number", 1, 0},
        {"second key at the same time", "curves: [{property: localPosition.x, keys: [[0, 1], [0, 2]]}]",
         "curves[0].keys[1].time: a key already stands at time 0", 1, 0},
        {"key of the wrong shape", "curves: [{property: localPosition.x, keys: [[0, 1, 2]]}]",
         "curves[0].keys[0]: expected [time, value]", 0, 0},
        {"one slope without the other",
         "curves: [{property: localPosition.x, keys: [{time: 0, value: 1, in: 0}]}]",
         "curves[0].keys[0]: give both slopes", 0, 0},
        {"curve without keys", "curves: [{property: localPosition.x}]", "curves[0]: a curve needs keys", 0,
         0},
        {"unknown wrap mode", "wrapMode: Bounce\ncurves: [{property: localScale.y, keys: [[0, 1]]}]",
         "wrapMode: unknown value 'Bounce'", 1, 0},
        {"negative length", "length: -1\ncurves: [{property: localScale.y, keys: [[0, 1]]}]",
         "length: expected 0 or more", 1, 0},
        {"event without a function", "length: 1\nevents: [{time: 0.5}, {time: 0.2, function: Step}]",
         "events[0]: an event needs a time and a function", 0, 1},
        {"event int that is not whole", "length: 1\nevents: [{time: 0.5, function: Step, int: 1.5}]",
         "events[0].int: expected a whole number", 0, 0},
        {"unknown event argument", "length: 1\nevents: [{time: 0.5, function: Step, argument: vector}]",
         "events[0].argument: expected event, none, int, float or string", 0, 0},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so an error logged by one case cannot satisfy the check of the
        // next.
        LogCapture log;
        // The errors are expected, so they are kept off the console; the capture still receives
        // them. The switch is a static call that outlasts the case, so it is turned back on before
        // the ASSERT below, which leaves the test on failure.
        engine::Log::SetConsoleEnabled(false);
        auto clip = engine::ParseAnimationClip(c.yaml, "bad.yaml");
        engine::Log::SetConsoleEnabled(true);
        ASSERT_TRUE(clip) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("bad.yaml: ") + c.error)) << c.what;
        EXPECT_EQ(static_cast<int>(clip->transformCurves().size()), c.curves) << c.what;
        EXPECT_EQ(static_cast<int>(clip->events().size()), c.events) << c.what;
    }
}

// Damage to a single field still yields a clip; here the text as a whole is unusable, either
// because the YAML does not parse or because its root is a list instead of a map, and the result
// is empty.
TEST(ClipLoaderTest, TextThatIsNotAClipGivesNoClip) {
    struct Case {
        const char* yaml;
        const char* error;
    };
    const Case cases[] = {
        {"curves: [unclosed", "bad.yaml: line"},
        {"- just\n- a list\n", "bad.yaml: expected a map of clip fields"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        engine::Log::SetConsoleEnabled(false);
        // EXPECT lets the test run on after a failure, so the console is switched on again either
        // way.
        EXPECT_FALSE(engine::ParseAnimationClip(c.yaml, "bad.yaml")) << c.yaml;
        engine::Log::SetConsoleEnabled(true);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.yaml;
    }
}

// The event at time 2 lies past the length of 1 but is kept, and the report is a warning, not an
// error.
TEST(ClipLoaderTest, EventsBeyondTheLengthAreWarnedAbout) {
    LogCapture log;
    auto clip = engine::ParseAnimationClip("length: 1\nevents: [{time: 2, function: Late}]", "late.yaml");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->events().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "late.yaml: event 'Late'"));
}

// Points the resource folder at a temporary one holding a single clip file. Folder and clip cache
// are shared by the whole process, so both are reset after each test as well as before.
class ClipResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // An ofstream does not create missing folders, so this has to come first. The stream on
        // the next line is a temporary, closed at the end of its statement, which puts the text on
        // disk before any load.
        std::filesystem::create_directories(folder / "Animations/Runner");
        std::ofstream(folder / "Animations/Runner/Jump.yaml") << "wrapMode: Once\nlength: 0.5\n";
        engine::Resources::SetFolder(folder.path());
        engine::ClearAnimationClipCache();
    }
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the resources let go of the
        // folder while it still exists.
        engine::Resources::SetFolder({});
        engine::ClearAnimationClipCache();
    }
    engine::test::TempFolder folder;
};

TEST_F(ClipResourcesTest, LoadsByResourcePathOnceAndNamesTheClipAfterItsFile) {
    auto clip = engine::LoadAnimationClip("animations/runner/jump");  // another case still loads
    ASSERT_TRUE(clip);
    // The file has no name field, so the name comes from the file, in the file's own case and not
    // that of the request.
    EXPECT_EQ(clip->name(), "Jump");
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    // Shared: the same clip object for every caller until the cache is cleared.
    EXPECT_EQ(engine::LoadAnimationClip("Animations/Runner/Jump"), clip);
    // The clip cache is dropped with the other singletons. The old clip is still held here, so the
    // newly loaded one cannot reuse its address and the comparison is meaningful.
    engine::Singletons::ResetAll();
    EXPECT_NE(engine::LoadAnimationClip("Animations/Runner/Jump"), clip);
}

TEST_F(ClipResourcesTest, MissingFileIsAnError) {
    LogCapture log;
    engine::Log::SetConsoleEnabled(false);
    EXPECT_FALSE(engine::LoadAnimationClip("Animations/Runner/Fly"));
    engine::Log::SetConsoleEnabled(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Animation clip not found: 'Animations/Runner/Fly'"));
}

}  // namespace
