// Clip events: delivered by name to the object's components, once per pass, including at a loop's wrap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/engine/anim/anim_test_support.h"

namespace {

using engine::AnimationEvent;
using engine::AnimationEventArgument;
using engine::WrapMode;
using engine::test::RampX;

class Listener : public engine::Behaviour {
    ENGINE_MESSAGES(Listener, engine::Behaviour, A, B, C, Count, Tell, Named)
  public:
    std::vector<std::string> heard;
    int step = 0;
    void A(const AnimationEvent& e) { heard.push_back("A" + std::to_string(step) + " " + e.clipName); }
    void B(const AnimationEvent&) { heard.push_back("B" + std::to_string(step)); }
    void C(const AnimationEvent&) { heard.push_back("C" + std::to_string(step)); }
    void Count(int n) { heard.push_back("Count " + std::to_string(n)); }
    void Tell() { heard.push_back("Tell"); }
    void Named(const std::string& text) { heard.push_back("Named " + text); }
};

AnimationEvent EventAt(float time, const char* name) {
    AnimationEvent e;
    e.time = time;
    e.functionName = name;
    return e;
}

class AnimationEventsTest : public ::testing::Test, protected engine::test::FigureFixture {
  protected:
    AnimationEventsTest() { listener = figure->AddComponent<Listener>(); }
    // Plays `clip` in steps of `dt`, numbering the steps for the listener.
    void PlaySteps(int steps, float dt) {
        for (int i = 1; i <= steps; ++i) {
            listener->step = i;
            anim->Advance(dt);
        }
    }
    Listener* listener = nullptr;
};

TEST_F(AnimationEventsTest, FireOncePerPassInEveryWrapMode) {
    struct Case {
        WrapMode mode;
        std::vector<std::string> expected;  // event and the step it fired in, over 2.5 s in steps of 0.25
    };
    const Case cases[] = {
        {WrapMode::Once, {"A1 walk", "B2", "C4"}},
        {WrapMode::ClampForever, {"A1 walk", "B2", "C4"}},
        // At the wrap the end of one pass and the start of the next are both passed.
        {WrapMode::Loop, {"A1 walk", "B2", "C4", "A4 walk", "B6", "C8", "A8 walk", "B10"}},
        // A turning point is one moment: its event fires once there.
        {WrapMode::PingPong, {"A1 walk", "B2", "C4", "B6", "A8 walk", "B10"}},
    };
    for (const Case& c : cases) {
        auto clip = RampX("walk", 1.0f, c.mode);
        clip->SetEvents({EventAt(0.0f, "A"), EventAt(0.5f, "B"), EventAt(1.0f, "C")});
        anim->AddClip(clip);
        listener->heard.clear();
        anim->Play("walk");
        PlaySteps(10, 0.25f);
        EXPECT_EQ(listener->heard, c.expected) << engine::EnumName(c.mode);
        anim->RemoveClip("walk");
    }
}

TEST_F(AnimationEventsTest, PlayingBackwardsMeetsTheEventsInReverse) {
    struct Case {
        WrapMode mode;
        std::vector<std::string> expected;  // from 0.75 down to -0.5 in steps of 0.25
    };
    const Case cases[] = {
        {WrapMode::Loop, {"B1", "A3 walk", "C3", "B5"}},
        {WrapMode::PingPong, {"B1", "A3 walk", "B5"}},
    };
    for (const Case& c : cases) {
        auto clip = RampX("walk", 1.0f, c.mode);
        clip->SetEvents({EventAt(0.0f, "A"), EventAt(0.5f, "B"), EventAt(1.0f, "C")});
        anim->AddClip(clip);
        engine::AnimationState* s = anim->GetState("walk");
        s->SetSpeed(-1.0f);
        s->SetTime(0.75f);
        listener->heard.clear();
        anim->Play("walk");
        PlaySteps(5, 0.25f);
        EXPECT_EQ(listener->heard, c.expected) << engine::EnumName(c.mode);
        anim->RemoveClip("walk");
    }
}

TEST_F(AnimationEventsTest, OneLongStepFiresEveryPassItCrosses) {
    auto clip = RampX("walk", 1.0f, WrapMode::Loop);
    clip->AddEvent(EventAt(0.5f, "B"));
    anim->AddClip(clip);
    anim->Play("walk");
    PlaySteps(1, 3.2f);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"B1", "B1", "B1"}));
}

TEST_F(AnimationEventsTest, HandlersReceiveTheArgumentTheEventNames) {
    auto clip = RampX("walk", 1.0f);
    AnimationEvent count = EventAt(0.1f, "Count");
    count.intParameter = 3;
    count.argument = AnimationEventArgument::Int;
    AnimationEvent tell = EventAt(0.2f, "Tell");
    tell.argument = AnimationEventArgument::None;
    AnimationEvent named = EventAt(0.3f, "Named");
    named.stringParameter = "left";
    named.argument = AnimationEventArgument::String;
    AnimationEvent whole = EventAt(0.4f, "A");
    whole.intParameter = 9;  // the handler takes the event and reads what it wants
    // A handler without a parameter takes any event.
    AnimationEvent any = EventAt(0.5f, "Tell");
    clip->SetEvents({count, tell, named, whole, any});
    anim->AddClip(clip, "walkState");
    anim->Play("walkState");
    PlaySteps(1, 0.6f);
    EXPECT_EQ(listener->heard,
              (std::vector<std::string>{"Count 3", "Tell", "Named left", "A1 walk", "Tell"}));
}

TEST_F(AnimationEventsTest, MissingReceiverIsAnErrorOnlyWhenRequired) {
    auto clip = RampX("walk", 1.0f);
    AnimationEvent optional = EventAt(0.1f, "Nobody");
    optional.messageOptions = engine::SendMessageOptions::DontRequireReceiver;
    clip->SetEvents({optional, EventAt(0.2f, "NoOne")});
    anim->AddClip(clip);
    anim->Play("walk");
    engine::LogCapture log;
    engine::Log::SetConsoleEnabled(false);
    PlaySteps(1, 0.5f);
    engine::Log::SetConsoleEnabled(true);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoOne"));
}

TEST_F(AnimationEventsTest, NoEventsFromSamplingMovingTheTimeOrSilentClips) {
    auto clip = RampX("walk", 1.0f, WrapMode::Loop);
    clip->SetEvents({EventAt(0.5f, "B")});
    anim->AddClip(clip);
    anim->Play("walk");
    engine::AnimationState* s = anim->GetState("walk");
    s->SetTime(0.6f);  // jumping over the event does not fire it
    anim->Sample();
    PlaySteps(1, 0.1f);
    EXPECT_TRUE(listener->heard.empty());

    s->SetWeight(0.0f);  // playing but silent
    PlaySteps(1, 1.0f);
    EXPECT_TRUE(listener->heard.empty());

    // An event exactly where the time was put fires on the next step.
    s->SetWeight(1.0f);
    s->SetTime(0.5f);
    PlaySteps(1, 0.1f);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"B1"}));
}

class Restarter : public engine::Behaviour {
    ENGINE_MESSAGES(Restarter, engine::Behaviour, Land)
  public:
    void Land() {
        auto* a = GetComponent<engine::Animation>();
        a->RemoveClip("jump");  // the clip that raised the event goes away mid-delivery
        a->Play("run");
    }
};

TEST_F(AnimationEventsTest, HandlersMayChangeThePlayer) {
    figure->AddComponent<Restarter>();
    auto jump = RampX("jump", 0.5f);
    jump->SetEvents({EventAt(0.2f, "Land"), EventAt(0.3f, "B")});
    anim->AddClip(jump);
    anim->AddClip(RampX("run", 2.0f, WrapMode::Loop));
    anim->Play("jump");
    PlaySteps(1, 0.4f);
    EXPECT_EQ(anim->GetState("jump"), nullptr);
    EXPECT_TRUE(anim->IsPlaying("run"));
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"B1"}));  // already passed, still delivered
}

// Reads the event it was handed after advancing the player again from inside the handler.
class Reentrant : public engine::Behaviour {
    ENGINE_MESSAGES(Reentrant, engine::Behaviour, Read)
  public:
    std::vector<std::string> heard;
    void Read(const AnimationEvent& e) {
        if (!inside_) {
            inside_ = true;
            GetComponent<engine::Animation>()->Advance(0.3f);
            inside_ = false;
        }
        heard.push_back(e.stringParameter + " " + std::to_string(e.intParameter) + " " + e.stateName);
    }

  private:
    bool inside_ = false;
};

TEST_F(AnimationEventsTest, EachHandlerKeepsItsOwnEventWhenTheyNest) {
    auto* reader = figure->AddComponent<Reentrant>();
    auto clip = RampX("walk", 1.0f, WrapMode::Loop);
    AnimationEvent first = EventAt(0.1f, "Read");
    first.stringParameter = "a parameter too long to sit inside the string";
    first.intParameter = 1;
    AnimationEvent second = EventAt(0.4f, "Read");
    second.intParameter = 2;
    clip->SetEvents({first, second});
    anim->AddClip(clip, "walkState");
    anim->Play("walkState");
    anim->Advance(0.2f);   // the first fires; its handler's advance fires the second
    anim->Advance(0.65f);  // the next pass's first, after the wrap: the kept event is filled anew
    const std::string longText = first.stringParameter;
    EXPECT_EQ(reader->heard, (std::vector<std::string>{" 2 walkState", longText + " 1 walkState",
                                                       " 2 walkState", longText + " 1 walkState"}));
}

}  // namespace
