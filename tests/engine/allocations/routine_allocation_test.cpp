// A warm routine's whole life (made, started or stepped by hand, each kind of wait, ended) takes nothing
// from the heap once routines of its size have run before.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "tests/engine/allocations/allocations_made.h"

namespace {

using engine::Routine;
using engine::test::AllocationsMade;

struct Sums {
    double a = 1, b = 2, c = 3;
};

Routine NextFrame() {
    co_await engine::NextFrame();
}
Routine Parent() {
    co_await NextFrame();
}
Routine Timed() {
    co_await engine::WaitForSeconds(0.02);
    co_await engine::WaitForSecondsRealtime(0.02);
}
Routine EndOfFrame() {
    co_await engine::EndOfFrame();
}
// Captures more than a std::function keeps inline.
Routine Predicates(const Sums& sums) {
    int asked = 0;
    const double least = 0;
    co_await engine::WaitUntil(
        [&sums, &asked, least] { return ++asked > 1 && sums.a + sums.b + sums.c > least; });
    co_await engine::WaitWhile(
        [&sums, &asked, least] { return ++asked < 4 && sums.a + sums.b + sums.c > least; });
}
Routine AwaitsStarted(engine::Behaviour& host) {
    co_await host.StartCoroutine(NextFrame());
}

class RoutineAllocationTest : public ::testing::Test {
  protected:
    // Runs one life of the routine `make` makes, started on the host or stepped by hand; false if it has
    // not ended within a few frames.
    bool Life(const std::function<Routine()>& make, bool byHand) {
        int frames = 0;
        if (byHand) {
            Routine routine = make();
            while (routine.MoveNext() && frames++ < 8) world.Step(0.016f);
        } else {
            engine::Coroutine started = host->StartCoroutine(make());
            while (started.running() && frames++ < 8) world.Step(0.016f);
        }
        return frames <= 8;
    }

    engine::World world;
    engine::Behaviour* host = world.CreateGameObject("host")->AddComponent<engine::Behaviour>();
    Sums sums;
};

TEST_F(RoutineAllocationTest, WarmLifeAllocatesNothing) {
    struct Case {
        const char* name;
        std::function<Routine()> make;
        bool byHand;
    };
    const Case cases[] = {
        {"next frame", NextFrame, false},
        {"next frame, by hand", NextFrame, true},
        {"nested child", Parent, false},
        {"nested child, by hand", Parent, true},
        {"game and real seconds", Timed, false},
        {"end of frame", EndOfFrame, false},
        {"predicates", [this] { return Predicates(sums); }, false},
        {"predicates, by hand", [this] { return Predicates(sums); }, true},
        {"another started routine", [this] { return AwaitsStarted(*host); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Life(c.make, c.byHand));
        ASSERT_TRUE(Life(c.make, c.byHand));
        AllocationsMade made;
        const bool ended = Life(c.make, c.byHand);
        EXPECT_EQ(made.count(), 0u);
        EXPECT_TRUE(ended);
        EXPECT_EQ(world.routineCount(), 0u);
    }
}

}  // namespace
