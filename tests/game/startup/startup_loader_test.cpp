/*
 * Covers LoadScene, which fills a bar while the main scene loads and sets the class-wide flag
 * finished once both the load and a minimum wait are over. BarFill is checked alone as a formula;
 * the other tests build a loader in the fixture's world, step it frame by frame and compare the
 * bar, the flag and the loader's removal. The scenes are small files written for each test, so the
 * load itself takes only a few frames.
 */
#include "game/startup/load_scene.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "startup_fixture.h"

namespace {

using StartupTesting::StartupFixture;

// With x = progress + seconds / wait, the fill is 0.2 * x up to x = 1.2 and 0.95 * x - 0.9 beyond
// it, clamped to 0..1. Progress 1 after 2.5 of 5 seconds gives x = 1.5 and a fill of 0.525. A wait
// of zero or less counts the time share as 1, so progress 0.5 also gives x = 1.5.
TEST(LoaderBarTest, FillFollowsTheTwoPiecesAndStaysInRange) {
    struct Case {
        float progress, seconds, wait, fill;
    };
    const Case cases[] = {
        {0, 0, 5, 0},          {1, 0, 5, 0.2f},  {1, 1, 5, 0.24f},  // the pieces meet at x = 1.2
        {1, 2.5f, 5, 0.525f},  {1, 5, 5, 1},     {0.9f, 0, 5, 0.18f},
        {1, 10, 5, 1},         {0.9f, 60, 5, 1},  // a slow load: clamped, never past full
        {-1, 0, 5, 0},         {1, 0, 0, 1},     {0.5f, 0, 0, 0.525f},  // no minimum wait
        {0.5f, 3, -2, 0.525f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(LoadScene::BarFill(c.progress, c.seconds, c.wait), c.fill, 1e-5f)
            << c.progress << " " << c.seconds << " " << c.wait;
}

class LoaderTest : public StartupFixture {
  protected:
    void SetUp() override {
        StartupFixture::SetUp();
        // Both files are on disk before SetFolder points the scene manager at them. MainThing is
        // the object whose presence later proves that Merge was loaded.
        WriteFile(scenesFolder() / "build.yaml", "scenes:\n  - Loader\n  - Merge\n");
        WriteFile(scenesFolder() / "Merge.yaml", "objects:\n  - name: MainThing\n");
        engine::SceneManager::SetFolder(scenesFolder());
    }

    // A loader as the scene builds it: the bar and the splash on children.
    LoadScene* MakeLoader(float wait) {
        // Built under construction so that the loader wakes only in FinishConstruction, with its
        // slider, background and wait already assigned.
        engine::GameObject* root = world().CreateUnderConstruction("Loader", nullptr);
        engine::GameObject* bar = world().CreateUnderConstruction("Bar", root->transform());
        engine::GameObject* splash = world().CreateUnderConstruction("Splash", root->transform());
        auto* loader = root->AddComponent<LoadScene>();
        loader->slider = bar->AddComponent<engine::ui::Slider>();
        loader->background = splash->AddComponent<engine::ui::Image>();
        loader->background->SetTexture(std::make_shared<engine::Texture2D>(4, 8));
        // A leftover value for the wake to clear; a bar already at zero would prove nothing.
        loader->slider->SetValue(0.7f);
        loader->wait = wait;
        world().FinishConstruction(*root);
        return loader;
    }
};

TEST_F(LoaderTest, BarMovesUntilLoadAndWaitAreDoneThenTheLoaderGoes) {
    LoadScene* loader = MakeLoader(5);
    // The raw loader pointer dangles once the loader is destroyed, while a Ref then tests false,
    // which the end of the test relies on.
    engine::Ref<LoadScene> ref(loader);
    engine::Ref<engine::ui::Slider> bar(loader->slider.get());
    engine::Ref<engine::ui::Image> splash(loader->background.get());
    EXPECT_EQ(bar->value(), 0.0f);  // cleared on wake
    // A second owner of the splash image, so that the use count drops to exactly 1 when the widget
    // releases its share.
    std::shared_ptr<const engine::Texture> image = splash->texture();

    int finishedFrame = -1;
    int loadDoneFrame = -1;
    for (int frame = 1; frame <= 60 && finishedFrame < 0; ++frame) {
        // Taken before the step, because the step adds its own frame time and may also complete
        // the load.
        const bool doneBefore = loader->ao.isDone();
        const float secondsBefore = loader->loadingTime;
        world().Step(kFrame);
        if (LoadScene::finished) {
            finishedFrame = frame;
            // Set in the first frame in which both hold, never earlier.
            EXPECT_TRUE(loader->ao.isDone());
            EXPECT_GE(secondsBefore, 5.0f);
            break;
        }
        if (loader->ao.isDone() && loadDoneFrame < 0) loadDoneFrame = frame;
        // The time the frame saw, before its own frame time was added.
        const float t = loader->loadingTime - kFrame;
        EXPECT_FLOAT_EQ(t, secondsBefore);
        EXPECT_NEAR(bar->value(), LoadScene::BarFill(loader->progress, t, 5), 1e-6f) << frame;
        if (doneBefore) {
            EXPECT_EQ(loader->progress, 1.0f);
            // With the load done x is 1 + t / 5, so the change of slope at x = 1.2 falls at t = 1.
            EXPECT_NEAR(bar->value(), t <= 1 ? 0.2f * (1 + t / 5) : 0.95f * (1 + t / 5) - 0.9f, 1e-5f)
                << frame;
        }
    }
    ASSERT_GT(loadDoneFrame, 0);
    // The load ends long before the five seconds are up, so the wait alone decides the finishing
    // frame.
    EXPECT_LT(loadDoneFrame, 10);
    // 40 frames of 0.125 s make 5 s; the 41st frame sees them.
    EXPECT_EQ(finishedFrame, 41);
    EXPECT_EQ(loader->Progress(), 1.0f);
    ASSERT_NE(world().Find("MainThing"), nullptr);  // the main scene is there, on top of the loader
    EXPECT_EQ(world().activeSceneIndex(), 0);

    world().Step(kFrame);
    EXPECT_FALSE(ref);  // one frame later the loader is gone with its splash
    EXPECT_EQ(world().Find("Loader"), nullptr);
    EXPECT_EQ(image.use_count(), 1);  // the splash let go of its image
    EXPECT_TRUE(LoadScene::finished);
}

TEST_F(LoaderTest, WithoutMinimumWaitTheLoadAloneDecides) {
    for (float wait : {0.0f, -3.0f}) {
        // The flag outlives a loader; without this reset the second round would skip its loop.
        LoadScene::ResetForTests();
        LoadScene* loader = MakeLoader(wait);
        int frames = 0;
        while (!LoadScene::finished && frames < 20) {
            world().Step(kFrame);
            ++frames;
            EXPECT_TRUE(!LoadScene::finished || loader->ao.isDone());
        }
        EXPECT_TRUE(LoadScene::finished) << wait;
        EXPECT_LT(frames, 10) << wait;
        EXPECT_GE(loader->slider->value(), 0.0f);
        EXPECT_LE(loader->slider->value(), 1.0f);
        // Gives the finished loader the one frame it needs to go before the next round builds
        // another. The slider is read above for the same reason.
        world().Step(kFrame);
    }
}

// Merge is dropped from the build list, so the load has nothing to bring in. The loader must still
// keep its one second wait and then finish, leaving an error that names the scene.
TEST_F(LoaderTest, MissingMainSceneStillFinishesAfterTheWait) {
    WriteFile(scenesFolder() / "build.yaml", "scenes:\n  - Loader\n");
    LoadScene* loader = MakeLoader(1);
    ASSERT_TRUE(StepUntil([] { return LoadScene::finished; }, 20));
    EXPECT_GE(loader->loadingTime, 1.0f);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Merge"));
}

}  // namespace
