// Routine frames are recycled: a frame handed out again must never be one a live routine still holds, and a
// frame may be made on one thread and freed on another, or after the thread that made it has ended.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace {

using engine::Routine;

class Host : public engine::Behaviour {};

// Keeps `Bytes` of its own in its frame, stamped with `id`, and reports each frame whether they are intact.
template <std::size_t Bytes>
Routine Keeps(int id, int frames, std::vector<int>& broken) {
    std::array<unsigned char, Bytes> mine;
    mine.fill(static_cast<unsigned char>(id));
    for (int i = 0; i < frames; ++i) {
        co_await engine::NextFrame();
        for (unsigned char b : mine)
            if (b != static_cast<unsigned char>(id)) {
                broken.push_back(id);
                break;
            }
    }
}

Routine Start(int id, int frames, std::vector<int>& broken) {
    switch (id % 4) {
        case 0:
            return Keeps<16>(id, frames, broken);
        case 1:
            return Keeps<200>(id, frames, broken);
        case 2:
            return Keeps<3000>(id, frames, broken);
        default:
            return Keeps<6000>(id, frames, broken);  // beyond the kept sizes
    }
}

TEST(RoutineFrameTest, FramesFreedInAnyOrderAreNeverSharedByLiveRoutines) {
    engine::World world;
    Host* host = world.CreateGameObject("host")->AddComponent<Host>();
    std::vector<int> broken;
    // Routines of four frame sizes with staggered lengths end in an interleaved order, and new ones start
    // every frame into the frames just freed.
    int next = 0;
    for (int frame = 0; frame < 40; ++frame) {
        for (int k = 0; k < 6; ++k, ++next) host->StartCoroutine(Start(next, 1 + (next * 7) % 11, broken));
        world.Step(0.016f);
    }
    for (int frame = 0; frame < 12; ++frame) world.Step(0.016f);
    EXPECT_TRUE(broken.empty()) << broken.size() << " routines found their frame overwritten";
    EXPECT_EQ(world.routineCount(), 0u);
}

TEST(RoutineFrameTest, FrameMadeOnOneThreadIsFreedOnAnother) {
    std::vector<int> broken;
    // Made on a thread that then ends: freed here, after that thread's kept frames are gone.
    Routine madeElsewhere;
    std::thread([&] {
        madeElsewhere = Keeps<200>(1, 1, broken);
        Routine freedThere = Keeps<200>(2, 1, broken);
    }).join();
    EXPECT_TRUE(madeElsewhere.valid());
    madeElsewhere = Routine();
    // Made here, freed on a thread that then ends.
    Routine madeHere = Keeps<3000>(3, 1, broken);
    std::thread([&] { Routine taken = std::move(madeHere); }).join();
    Routine again = Keeps<3000>(4, 1, broken);
    EXPECT_TRUE(again.valid());
    EXPECT_TRUE(broken.empty());
}

}  // namespace
