// In which frame, and in which pass, a wait is over: every wait kind begun in every pass of the frame.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace {

using engine::Routine;

enum class Pass { Update, Routine, LateUpdate, EndOfFrame };
enum class Kind { NextFrame, GameSeconds, RealSeconds, Until, While, Nested, EndOfFrame };

const char* PassName(Pass pass) {
    constexpr std::array names{"Update", "a routine", "LateUpdate", "end of frame"};
    return names[static_cast<std::size_t>(pass)];
}

// Where a wait ended, counted from the frame it began in.
struct Resume {
    std::int64_t frames = -1;
    bool atEndOfFrame = false;
    bool operator==(const Resume&) const = default;
};

const engine::TimeState& Clock() {
    return engine::World::Get().time();
}

Routine OneFrame() {
    co_await engine::NextFrame();
}

Routine Probe(Kind kind, Pass pass, Resume& out) {
    // Reach the pass the wait should begin in; Update and LateUpdate start this routine there.
    if (pass == Pass::Routine) co_await engine::NextFrame();
    if (pass == Pass::EndOfFrame) co_await engine::EndOfFrame();
    const std::int64_t begun = Clock().frameCount;
    // Predicates that are not over when the wait begins and are over when next asked.
    int asked = 0;
    switch (kind) {
        case Kind::NextFrame:
            co_await engine::NextFrame();
            break;
        case Kind::GameSeconds:
            co_await engine::WaitForSeconds(0.01);
            break;
        case Kind::RealSeconds:
            co_await engine::WaitForSecondsRealtime(0.01);
            break;
        case Kind::Until:
            co_await engine::WaitUntil([&asked] { return ++asked > 1; });
            break;
        case Kind::While:
            co_await engine::WaitWhile([&asked] { return ++asked == 1; });
            break;
        case Kind::Nested:
            co_await OneFrame();
            break;
        case Kind::EndOfFrame:
            co_await engine::EndOfFrame();
            break;
    }
    out = {Clock().frameCount - begun, Clock().inEndOfFrame};
}

// Starts the probe once, from its first Update or LateUpdate.
class Starter : public engine::Behaviour {
  public:
    void Update() override {
        if (pass != Pass::LateUpdate) StartOnce();
    }
    void LateUpdate() override {
        if (pass == Pass::LateUpdate) StartOnce();
    }
    void StartOnce() {
        if (started) return;
        started = true;
        StartCoroutine(Probe(kind, pass, resume));
    }
    Kind kind = Kind::NextFrame;
    Pass pass = Pass::Update;
    Resume resume;
    bool started = false;
};

TEST(RoutineWaitTiming, EachWaitKindBegunInEachPass) {
    constexpr Resume kNextFramePass{1, false};
    constexpr Resume kThisEndOfFrame{0, true};
    constexpr Resume kNextEndOfFrame{1, true};
    struct Row {
        Kind kind;
        const char* name;
        // By the pass the wait began in: Update, a routine, LateUpdate, end of frame.
        std::array<Resume, 4> resumes;
    };
    const Row rows[] = {
        {Kind::NextFrame, "next frame", {kNextFramePass, kNextFramePass, kNextFramePass, kNextFramePass}},
        {Kind::GameSeconds, "game seconds", {kNextFramePass, kNextFramePass, kNextFramePass, kNextFramePass}},
        {Kind::RealSeconds, "real seconds", {kNextFramePass, kNextFramePass, kNextFramePass, kNextFramePass}},
        {Kind::Until, "until", {kNextFramePass, kNextFramePass, kNextFramePass, kNextFramePass}},
        {Kind::While, "while", {kNextFramePass, kNextFramePass, kNextFramePass, kNextFramePass}},
        {Kind::Nested, "nested routine", {kNextFramePass, kNextFramePass, kNextFramePass, kNextFramePass}},
        {Kind::EndOfFrame,
         "end of frame",
         {kThisEndOfFrame, kThisEndOfFrame, kThisEndOfFrame, kNextEndOfFrame}},
    };
    for (const Row& row : rows) {
        for (Pass pass : {Pass::Update, Pass::Routine, Pass::LateUpdate, Pass::EndOfFrame}) {
            SCOPED_TRACE(std::string(row.name) + " begun in " + PassName(pass));
            engine::World world;
            auto* starter = world.CreateGameObject("starter")->AddComponent<Starter>();
            starter->kind = row.kind;
            starter->pass = pass;
            for (int frame = 0; frame < 5; ++frame) world.Step(0.02f);
            EXPECT_EQ(starter->resume, row.resumes[static_cast<std::size_t>(pass)])
                << "resumed " << starter->resume.frames << " frame(s) later"
                << (starter->resume.atEndOfFrame ? ", at the end of the frame" : ", in the routine pass");
        }
    }
}

}  // namespace
