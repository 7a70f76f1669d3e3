// Weak handles, events and named messages around destroyed objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

// Counts what reaches it by three routes: events through member pointers, messages by name, and
// timed calls by name. The names must be listed in ENGINE_MESSAGES; Hit is not, and is used
// through events alone. Hit and OnAdd feed the same total.
struct Counter : engine::Behaviour {
    void Hit(int amount) { total += amount; }
    void OnPing() { ++pings; }
    void OnAdd(int amount) { total += amount; }
    void Tick() { ++ticks; }
    int total = 0;
    int pings = 0;
    int ticks = 0;
    ENGINE_MESSAGES(Counter, engine::Behaviour, OnPing, OnAdd, Tick)
};

// Names Counter as its base in the macro, so messages listed there, such as OnAdd, still reach a
// Derived.
struct Derived : Counter {
    void OnOnlyDerived() { ++derived; }
    int derived = 0;
    ENGINE_MESSAGES(Derived, Counter, OnOnlyDerived)
};

class RefEventTest : public ::testing::Test {
  protected:
    engine::World world;
};

TEST_F(RefEventTest, RefReadsNullAfterDestroy) {
    auto* go = world.CreateGameObject("a");
    auto* c = go->AddComponent<Counter>();
    engine::Ref<Counter> ref(c);
    engine::Ref<engine::GameObject> goRef(go);
    engine::Ref<engine::Component> base = ref;
    EXPECT_TRUE(ref && goRef && base);
    // The handles must read null from here on, although the object is freed only by the Step
    // below.
    engine::Destroy(go);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(base);
    world.Step(0.01f);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(RefEventTest, EventSkipsAndDropsDestroyedSubscriber) {
    engine::Event<int> event;
    auto* alive = world.CreateGameObject("alive")->AddComponent<Counter>();
    auto* doomed = world.CreateGameObject("doomed")->AddComponent<Counter>();
    event.Add(alive, &Counter::Hit);
    event.Add(doomed, &Counter::Hit);
    // The first argument ties the lambda to doomed, as it does for a member function, so
    // destroying doomed ends this subscription too and its captured pointer is not used again.
    event.Add(doomed, [doomed](int) { doomed->total += 100; });
    event.Invoke(1);
    EXPECT_EQ(doomed->total, 101);
    engine::Destroy(doomed->gameObject());
    event.Invoke(2);
    EXPECT_EQ(alive->total, 3);
    EXPECT_EQ(event.count(), 1u);
    world.Step(0.01f);  // memory freed; the event must not touch it
    event.Invoke(3);
    EXPECT_EQ(alive->total, 6);
}

TEST_F(RefEventTest, EventRemoveByIdentityAndSnapshotDuringInvoke) {
    engine::Event<> event;
    auto* c = world.CreateGameObject("a")->AddComponent<Counter>();
    event.Add(c, &Counter::Tick);
    event.Add(c, &Counter::OnPing);
    // A subscriber added during the call waits for the next one.
    auto handle = event.Add([&] { event.Add(c, &Counter::Tick); });
    event.Invoke();
    EXPECT_EQ(c->ticks, 1);
    // Left in place, it would add yet another Tick on the next Invoke. Tick is now subscribed
    // twice and duplicates are kept, so ticks goes from 1 to 3.
    event.Remove(handle);
    event.Remove(c, &Counter::OnPing);
    event.Invoke();
    EXPECT_EQ(c->ticks, 3);
    EXPECT_EQ(c->pings, 1);
}

TEST_F(RefEventTest, EventChangedAndCalledAgainFromInsideItsOwnCall) {
    // Each call walks the subscribers it began with; a call from inside one walks those of that moment.
    engine::Event<int> event;
    std::vector<std::string> calls;
    auto note = [&calls](const char* name) {
        return [&calls, name](int depth) { calls.push_back(name + std::to_string(depth)); };
    };
    // Declared ahead of the first subscriber, which captures it by reference; the real handle is
    // filled in below, before the first Invoke.
    engine::Event<int>::Handle removed = 0;
    event.Add([&](int depth) {
        calls.push_back("a" + std::to_string(depth));
        // Ends the recursion: only a call at depth 0 edits the list and calls again.
        if (depth > 0) return;
        event.Remove(removed);
        event.Add(note("added"));
        event.Invoke(1);
    });
    removed = event.Add(note("removed"));
    event.Add(note("kept"));
    event.Invoke(0);
    // The inner call starts after the edits, so it reaches "added" and not "removed". The outer
    // call still walks its first list, which gives removed0 and no added0.
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "a1", "kept1", "added1", "removed0", "kept0"}));
    calls.clear();
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "kept1", "added1"}));
}

TEST_F(RefEventTest, MessagesReachHandlersUpwardsAndBroadcast) {
    engine::LogCapture log;
    engine::Log::SetConsoleEnabled(false);
    auto* root = world.CreateGameObject("root");
    auto* rc = root->AddComponent<Counter>();
    auto* child = world.CreateGameObject("child", root->transform());
    auto* cc = child->AddComponent<Derived>();

    child->SendMessage("OnAdd", 5);
    EXPECT_EQ(cc->total, 5);
    child->SendMessage("OnOnlyDerived");
    EXPECT_EQ(cc->derived, 1);
    child->SendMessageUpwards("OnPing");
    EXPECT_EQ(cc->pings + rc->pings, 2);
    // Root gets 2 and the child goes from 5 to 7, which makes 9.
    root->BroadcastMessage("OnAdd", 2);
    EXPECT_EQ(rc->total + cc->total, 9);

    child->SendMessage("Nobody", {}, engine::SendMessageOptions::DontRequireReceiver);
    EXPECT_FALSE(log.Contains("no receiver"));
    child->SendMessage("Nobody");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SendMessage Nobody has no receiver!"));
    // The handler takes an int, so the mismatch is logged as an error and the handler does not
    // run: the total stays 7.
    child->SendMessage("OnAdd", std::string("wrong type"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "wrong type"));
    EXPECT_EQ(cc->total, 7);
    // EXPECT goes on after a failure, so the console setting is put back even when a check above
    // fails.
    engine::Log::SetConsoleEnabled(true);
}

TEST_F(RefEventTest, InvokeAndInvokeRepeatingOnGameTime) {
    auto* c = world.CreateGameObject("a")->AddComponent<Counter>();
    c->Invoke("OnPing", 0.05f);
    c->InvokeRepeating("Tick", 0.0f, 0.1f);
    EXPECT_TRUE(c->IsInvoking("Tick"));
    for (int i = 0; i < 30; ++i) world.Step(0.01f);  // 0.30 s
    EXPECT_EQ(c->pings, 1);
    EXPECT_EQ(c->ticks, 3);  // at 0.0x, 0.1x, 0.2x
    c->CancelInvoke("Tick");
    for (int i = 0; i < 30; ++i) world.Step(0.01f);
    EXPECT_EQ(c->ticks, 3);
    EXPECT_FALSE(c->IsInvoking("Tick"));
}

TEST_F(RefEventTest, TransformHierarchyKeepsWorldPoseWhenAsked) {
    auto* parent = world.CreateGameObject("p");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    auto* child = world.CreateGameObject("c");
    child->transform()->SetPosition({10, 0, 4});
    child->transform()->SetParent(parent->transform(), true);
    glm::vec3 p = child->transform()->position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, 4, 1e-4);
    // Yaw 90 turns forward (+z) to +x.
    glm::vec3 f = parent->transform()->forward();
    EXPECT_NEAR(f.x, 1, 1e-5);
    // The point lies 4 along world z from the parent. Yaw 90 turns the parent's +x to world -z, so
    // that is -4 along its x, and the scale of 2 makes it (-2, 0, 0).
    glm::vec3 local = parent->transform()->InverseTransformPoint({10, 0, 4});
    glm::vec3 back = parent->transform()->TransformPoint(local);
    EXPECT_NEAR(glm::distance(back, glm::vec3(10, 0, 4)), 0, 1e-4);
    glm::vec3 e = engine::QuaternionToEuler(engine::EulerToQuaternion({30, 45, 60}));
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.y, 45, 1e-3);
    EXPECT_NEAR(e.z, 60, 1e-3);
    // With false the child keeps its local position, so (-2, 0, 0) now becomes its world position.
    child->transform()->SetParent(nullptr, false);
    EXPECT_NEAR(glm::distance(child->transform()->position(), local), 0, 1e-4);
}

struct Popup : engine::Behaviour {
    // The event lives inside the behaviour, so destroying the popup destroys the event as well,
    // even in the middle of its Invoke.
    engine::Event<int> onClose;
};

TEST_F(RefEventTest, EventDestroyedDuringItsOwnInvoke) {
    // The popup is destroyed by a close subscriber, in the call itself or in a call made from inside it.
    for (bool fromNestedCall : {false, true}) {
        SCOPED_TRACE(fromNestedCall ? "from a nested call" : "from the call");
        auto* popup = world.CreateGameObject("popup")->AddComponent<Popup>();
        int later = 0, tiedToPopup = 0;
        popup->onClose.Add([&](int depth) {
            if (fromNestedCall && depth == 0)
                popup->onClose.Invoke(1);
            else
                world.DestroyImmediate(popup->gameObject());
        });
        popup->onClose.Add([&](int) { ++later; });
        popup->onClose.Add(popup, [&](int) { ++tiedToPopup; });
        // popup dangles once this returns, so the checks read the local counters. From the call
        // itself, later is reached once; from the nested call, the inner and the outer walk each
        // reach it, which gives 2.
        popup->onClose.Invoke(0);
        // Every call still reaches the rest of its snapshot, except subscribers of the destroyed popup.
        EXPECT_EQ(later, fromNestedCall ? 2 : 1);
        EXPECT_EQ(tiedToPopup, 0);
    }
}

}  // namespace
