// A warm event call takes nothing from the heap, whatever its subscribers, also after a nested call or a
// call a subscriber ended by throwing; a first call to a few subscribers takes nothing either, and a method
// subscription takes only the subscription itself, and an event's first two no list; many subscriptions
// share a few blocks from the heap.
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "tests/engine/allocations/allocations_made.h"

namespace {

using engine::test::AllocationsMade;

struct Listener : engine::Behaviour {
    void OnScore(int amount) { total += amount; }
    void Activate() { ++total; }
    int total = 0;
};

class EventAllocationTest : public ::testing::Test {
  protected:
    // Every kind of subscriber in turn: a method, a callback tied to an object, and a free callback whose
    // captures are too large for std::function to keep inline.
    void Subscribe(int subscribers) {
        for (int i = 0; i < subscribers; ++i) {
            auto* listener = world.CreateGameObject("listener")->AddComponent<Listener>();
            listeners.push_back(listener);
            if (i % 3 == 0) event.Add(listener, &Listener::OnScore);
            if (i % 3 == 1) event.Add(listener, [listener](int amount) { listener->total += amount; });
            if (i % 3 == 2)
                event.Add(
                    [this, listener, &scale = scale](int amount) { listener->total += amount * scale; });
        }
    }
    int Total() const {
        int total = 0;
        for (const Listener* listener : listeners) total += listener->total;
        return total;
    }

    engine::World world;
    engine::Event<int> event;
    std::vector<Listener*> listeners;
    int scale = 1;
};

TEST_F(EventAllocationTest, WarmCallAllocatesNothing) {
    for (int subscribers : {1, 3, 64}) {
        SCOPED_TRACE(subscribers);
        event.Clear();
        listeners.clear();
        Subscribe(subscribers);
        event.Invoke(1);
        AllocationsMade made;
        event.Invoke(1);
        event.Invoke(1);
        EXPECT_EQ(made.count(), 0u);
        EXPECT_EQ(Total(), 3 * subscribers);
    }
}

TEST_F(EventAllocationTest, CallAfterANestedCallAllocatesNothing) {
    Subscribe(4);
    bool nest = true;
    event.Add([&](int) {
        if (std::exchange(nest, false)) event.Invoke(10);
    });
    event.Invoke(1);
    ASSERT_EQ(Total(), 4 * 11);
    AllocationsMade made;
    event.Invoke(1);
    EXPECT_EQ(made.count(), 0u);
    EXPECT_EQ(Total(), 4 * 12);
}

TEST_F(EventAllocationTest, CallEndedByAThrowingSubscriberLeavesTheEventWhole) {
    Subscribe(4);
    bool fail = false;
    event.Add([&](int) {
        if (std::exchange(fail, false)) throw std::runtime_error("subscriber broke");
    });
    event.Invoke(1);
    fail = true;
    EXPECT_THROW(event.Invoke(1), std::runtime_error);
    AllocationsMade made;
    event.Invoke(1);
    EXPECT_EQ(made.count(), 0u);
    EXPECT_EQ(Total(), 4 * 3);
    EXPECT_EQ(event.count(), 5u);
}

TEST_F(EventAllocationTest, FirstCallsToAFewSubscribersAllocateNothing) {
    // An object's own events (a chunk object's activation) are first called in the middle of a run.
    for (int subscribers : {1, 3}) {
        SCOPED_TRACE(subscribers);
        event.Clear();
        listeners.clear();
        Subscribe(subscribers);
        bool nest = true;
        event.Add([&](int) {
            if (std::exchange(nest, false)) event.Invoke(10);
        });
        AllocationsMade made;
        event.Invoke(1);
        EXPECT_EQ(made.count(), 0u);
        EXPECT_EQ(Total(), 11 * subscribers);
    }
}

// Objects subscribe their methods when they first wake, often in the middle of a run: with room in the
// list, a method subscription takes one block (the subscription the snapshots share), also for a class whose
// engine base is not its first, and calls the method it was given on its owner.
TEST_F(EventAllocationTest, AMethodSubscriptionTakesOneBlock) {
    struct Counter {
        int counted = 0;
    };
    struct Scorer : Counter, Listener {
        void Double(int amount) { total += 2 * amount; }
    };
    Subscribe(1);
    event.Add(listeners[0], &Listener::OnScore);
    event.Remove(listeners[0], &Listener::OnScore);  // the list keeps its room
    auto* scorer = world.CreateGameObject("scorer")->AddComponent<Scorer>();
    listeners.push_back(scorer);

    AllocationsMade made;
    event.Add(scorer, &Scorer::Double);
    EXPECT_LE(made.count(), 1u);
    event.Invoke(5);
    EXPECT_EQ(scorer->total, 10);
    EXPECT_EQ(Total(), 15);
}

// An object's own event (a chunk object's activation) gets its first subscribers when they wake: the first
// two take a block each and no list.
TEST_F(EventAllocationTest, TheFirstTwoSubscriptionsTakeNoList) {
    Subscribe(2);
    engine::Event<> activated;
    AllocationsMade made;
    activated.Add(listeners[0], &Listener::Activate);
    activated.Add(listeners[1], &Listener::Activate);
    EXPECT_LE(made.count(), 2u);
    activated.Invoke();
    EXPECT_EQ(Total(), 2);
}

// Objects waking one after another in a run subscribe to their own events: the subscriptions share chunks
// of blocks, so hundreds of them take only a few from the heap, and as many made again after they were
// dropped take none.
TEST_F(EventAllocationTest, ManySubscriptionsShareAFewBlocksFromTheHeap) {
    Subscribe(1);
    constexpr std::size_t kEvents = 600;
    std::vector<engine::Event<>> events(kEvents);
    {
        AllocationsMade made;
        for (engine::Event<>& activated : events) activated.Add(listeners[0], &Listener::Activate);
        EXPECT_LE(made.count(), kEvents / 20);
    }
    for (engine::Event<>& activated : events) activated.Clear();
    {
        AllocationsMade made;
        for (engine::Event<>& activated : events) activated.Add(listeners[0], &Listener::Activate);
        EXPECT_EQ(made.count(), 0u);
    }
    for (engine::Event<>& activated : events) activated.Invoke();
    EXPECT_EQ(Total(), static_cast<int>(kEvents));
}

}  // namespace
