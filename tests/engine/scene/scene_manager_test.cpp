// Scenes: the build list, loads that span frames, and what a load that is not additive keeps.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "scene_test_support.h"
#include "scene_test_types.h"

namespace scene_test {
namespace {

using engine::AsyncOperation;
using engine::GameObject;
using engine::SceneManager;

// Drives the world's SceneManager through immediate loads and through loads that advance as the
// test steps the world. The constants are positions in the build list, and the same numbers index
// world.scenes() and mark which scene an object belongs to. Probe counters show when a scene's
// objects woke, while Find shows when they became visible by name. An immediate load has taken
// effect when the call returns; an async one needs further steps until isDone.
constexpr int kLoader = 0;
constexpr int kMain = 1;
constexpr float kFrame = 1.0f / 60.0f;

class SceneManagerTest : public SceneDataTest {
  protected:
    SceneManager& scenes() { return world.GetSystem<SceneManager>(); }

    // Probes of the main scene, built or not.
    std::vector<Probe*> MainProbes() const {
        // Passing true brings in objects that are inactive or still being built, and the scene
        // number then keeps out probes that belong elsewhere.
        std::vector<Probe*> out;
        for (Probe* p : world.FindObjectsOfType<Probe>(true))
            if (p->gameObject()->scene() == kMain) out.push_back(p);
        return out;
    }
};

TEST_F(SceneManagerTest, ReadsTheBuildList) {
    EXPECT_EQ(scenes().sceneCountInBuildSettings(), 3);
    // Asserted because the checks below index the list.
    ASSERT_EQ(world.scenes().size(), 3u);
    EXPECT_EQ(world.scenes()[kMain].name, "Main");
    EXPECT_EQ(world.scenes()[kMain].path, "Scenes/Main.yaml");
    EXPECT_EQ(world.scenes()[kMain].buildIndex, kMain);
}

TEST_F(SceneManagerTest, AsyncLoadReportsProgressAndWakesOnlyWhenDone) {
    // Loaded first so that there is an active scene which the additive load must leave alone.
    ASSERT_TRUE(scenes().LoadScene("Loader"));
    // A small budget forces the load to span frames: 7 objects at 2 per frame need at least 4
    // steps, so the checks inside the loop see a half-built scene.
    scenes().SetObjectsPerFrame(2);
    AsyncOperation load = scenes().LoadSceneAsync("Main", true);
    EXPECT_FALSE(load.isDone());  // never within the call

    // Holds the previous frame's progress; it may stand still between frames but must not fall.
    float last = 0;
    int frames = 0;
    // The cap keeps a load that never finishes from hanging the test; the ASSERT after the loop
    // then reports it.
    while (!load.isDone() && frames < 100) {
        EXPECT_LT(load.progress(), 1.0f);
        EXPECT_GE(load.progress(), last);
        last = load.progress();
        for (Probe* p : MainProbes()) EXPECT_EQ(p->awakeCount, 0);
        EXPECT_EQ(world.Find("World"), nullptr);  // a half-built scene is not found
        world.Step(kFrame);
        ++frames;
    }
    ASSERT_TRUE(load.isDone());
    EXPECT_GT(frames, 3);  // 7 objects, 2 units of work per frame
    EXPECT_FLOAT_EQ(load.progress(), 1.0f);

    std::vector<Probe*> probes = MainProbes();
    EXPECT_EQ(probes.size(), 3u);  // Ground, Sun, and the placed coin's Glow
    // Active probes woke exactly once, and one under an inactive object is built but still waits
    // for its Awake.
    for (Probe* p : probes) EXPECT_EQ(p->awakeCount, p->gameObject()->activeInHierarchy() ? 1 : 0);

    GameObject* worldRoot = world.Find("World");
    ASSERT_NE(worldRoot, nullptr);
    EXPECT_EQ(worldRoot->scene(), kMain);
    EXPECT_EQ(At(worldRoot, "Ground")->scene(), kMain);
    // Scene paths start with a root's name.
    EXPECT_EQ(worldRoot->GetComponent<Coin>()->glow.get(), world.Find("Sky/Sun"));

    // Additive: the loader stays and stays active.
    EXPECT_NE(world.Find("LoaderRoot"), nullptr);
    EXPECT_EQ(scenes().GetActiveScene().buildIndex, kLoader);
    EXPECT_TRUE(world.scenes()[kMain].loaded);
    EXPECT_TRUE(world.scenes()[kLoader].loaded);
}

TEST_F(SceneManagerTest, HeldActivationStopsAtNineTenths) {
    AsyncOperation load = scenes().LoadSceneAsync("Main", true);
    // Set before the first step. A load never finishes within the call that starts it, so the hold
    // is in time.
    load.SetAllowSceneActivation(false);
    for (int i = 0; i < 10; ++i) world.Step(kFrame);
    EXPECT_FALSE(load.isDone());
    // Ten steps build the whole scene, and progress then rests at 0.9 because only the activation
    // is left.
    EXPECT_FLOAT_EQ(load.progress(), 0.9f);
    for (Probe* p : MainProbes()) EXPECT_EQ(p->awakeCount, 0);

    load.SetAllowSceneActivation(true);
    // Everything is already built, so a single step is enough to activate it.
    world.Step(kFrame);
    EXPECT_TRUE(load.isDone());
    EXPECT_NE(world.Find("Sky/Sun"), nullptr);
}

TEST_F(SceneManagerTest, LoadThatIsNotAdditiveKeepsOnlyDontDestroyOnLoad) {
    ASSERT_TRUE(scenes().LoadScene(kLoader));
    GameObject* loaderRoot = world.Find("LoaderRoot");
    ASSERT_NE(loaderRoot, nullptr);
    EXPECT_EQ(loaderRoot->scene(), kLoader);
    GameObject* keeper = world.CreateGameObject("Keeper");
    // Never passed to DontDestroyOnLoad itself; it survives because its parent does.
    GameObject* keeperChild = world.CreateGameObject("Child", keeper->transform());
    world.DontDestroyOnLoad(keeper);
    GameObject* loose = world.CreateGameObject("Loose");  // made at run time: belongs to the active scene
    EXPECT_EQ(loose->scene(), kLoader);

    ASSERT_TRUE(scenes().LoadScene("Main"));
    // Destroyed objects stay in memory until the end of the frame, so these raw pointers can still
    // be read here. After the Step below, loaderRoot and loose must not be touched, which is why
    // the old scene is then looked up by name.
    EXPECT_TRUE(loaderRoot->destroyed());
    EXPECT_TRUE(loose->destroyed());
    EXPECT_FALSE(keeper->destroyed());
    EXPECT_FALSE(keeperChild->destroyed());
    EXPECT_EQ(scenes().GetActiveScene().buildIndex, kMain);
    EXPECT_EQ(scenes().GetActiveScene().name, "Main");
    EXPECT_FALSE(world.scenes()[kLoader].loaded);

    world.Step(kFrame);  // the old scene's objects are freed at the frame's end
    EXPECT_EQ(world.Find("LoaderRoot"), nullptr);
    EXPECT_EQ(world.Find("Keeper"), keeper);
    EXPECT_NE(world.Find("World"), nullptr);
}

TEST_F(SceneManagerTest, AsyncLoadThatIsNotAdditiveReplacesTheSceneWhenDone) {
    ASSERT_TRUE(scenes().LoadScene(kLoader));
    // A Ref, not a raw pointer: the object is freed during the steps below, and the Ref then tests
    // false.
    engine::Ref<GameObject> loaderRoot(world.Find("LoaderRoot"));
    AsyncOperation load = scenes().LoadSceneAsync(kMain);
    world.Step(kFrame);
    EXPECT_TRUE(loaderRoot);  // still showing while the next scene builds
    while (!load.isDone()) world.Step(kFrame);
    EXPECT_FALSE(loaderRoot);
    EXPECT_EQ(scenes().GetActiveScene().buildIndex, kMain);
}

TEST_F(SceneManagerTest, UnknownOrBrokenScenesFailCleanly) {
    engine::Log::SetConsoleEnabled(false);
    engine::LogCapture log;
    EXPECT_FALSE(scenes().LoadScene("Nowhere"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Scene 'Nowhere' couldn't be loaded"));
    // The build list has three scenes, so index 7 is out of range.
    EXPECT_FALSE(scenes().LoadScene(7));

    EXPECT_FALSE(scenes().LoadScene("Broken"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Scenes/Broken.yaml: Root: Coin.glow: broken reference 'Sun': no such object"));
    AsyncOperation load = scenes().LoadSceneAsync("Broken");
    world.Step(kFrame);
    EXPECT_TRUE(load.isDone());  // a loader waiting on it is not left hanging
    EXPECT_TRUE(scenes().LoadSceneAsync("Nowhere").isDone());
    engine::Log::SetConsoleEnabled(true);
    // The failed loads left none of their partly built objects in the world.
    EXPECT_TRUE(world.objects().empty());
}

}  // namespace
}  // namespace scene_test
