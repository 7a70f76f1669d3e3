// The desktop ad stand-in played frame by frame on the headless world's real-time clock (which follows
// the frame time, whatever the time scale), closed by taps through the input system.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/headless.h"
#include "engine/ui/ad_stand_in.h"
#include "engine/ui/ad_stand_in_view.h"
#include "engine/ui/button.h"
#include "engine/ui/driver.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "ui_test_support.h"

namespace engine::ui {
namespace {

// Plays rewarded video, interstitial and banner ads from AdStandIn by stepping a headless world,
// and taps objects by path through Driver. Ad events append their names to one list, so a test can
// compare the whole sequence, including what must not appear. Loading takes some frames, so a test
// requests an ad, steps until it is loaded and only then shows it. Singletons outlive a single
// test and are therefore reset on both sides of each one.
constexpr const char* kClose = "_AdStandIn/Ad Panel/Close";
// Counted in frames, at 60 to the second. It serves both as the cap for RunUntil and as a wait
// long enough for anything still pending to happen.
constexpr int kTenSeconds = 600;

class AdStandInTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Singletons::ResetAll();
        Screen::SetSize(1080, 1920);
    }
    void TearDown() override { Singletons::ResetAll(); }

    double realTime() const { return world.time().realtimeSinceStartup; }
    // The name is captured by value because the listener runs long after this call's argument is
    // gone.
    void Record(Event<>& event, const std::string& name) {
        event.Add([this, name] { events.push_back(name); });
    }
    // Call it before LoadAd, or the "loaded" event may be missed. A failure is recorded with its
    // reason, so it breaks the comparison and shows why.
    void RecordVideo() {
        IRewardBasedVideoAd& video = client.RewardBasedVideo();
        Record(video.OnAdLoaded, "loaded");
        Record(video.OnAdOpening, "opened");
        Record(video.OnAdStarted, "started");
        Record(video.OnAdRewarded, "rewarded");
        Record(video.OnAdClosed, "closed");
        Record(video.OnAdLeavingApplication, "left");
        video.OnAdFailedToLoad.Add([this](const std::string& why) { events.push_back("failed " + why); });
    }
    // Loads the video and shows it once loaded.
    void LoadAndShowVideo() {
        IRewardBasedVideoAd& video = client.RewardBasedVideo();
        video.LoadAd(AdRequest{}, "unit");
        // RunUntil returns the number of frames it used; reaching the cap means that the video
        // never loaded.
        ASSERT_LT(headless.RunUntil([&] { return video.IsLoaded(); }, kTenSeconds), kTenSeconds);
        video.Show();
        shownAt = realTime();
    }
    bool Contains(const std::string& name) const {
        return std::find(events.begin(), events.end(), name) != events.end();
    }

    // The order of these members matters: headless takes world and driver takes headless, so each
    // must be declared after the one it is built on.
    World world;
    Headless headless{world};
    Driver driver{headless};
    AdStandIn client;
    std::vector<std::string> events;
    double shownAt = 0;
};

// The parameter is the time scale. At 0 the game clock stands still, so the countdown can only
// finish if it follows real time.
class WatchedVideo : public AdStandInTest, public ::testing::WithParamInterface<float> {};

TEST_P(WatchedVideo, CountsDownOnRealTimeThenRewardsAndCloses) {
    world.time().timeScale = GetParam();
    // An unusual volume, so that the last check can tell a restored value from a default one.
    world.GetSystem<AudioSystem>().SetListenerVolume(0.25f);
    RecordVideo();
    LoadAndShowVideo();
    // If no reward comes, the difference below stays negative and the 5.0 check fails.
    double rewardedAt = -1;
    client.RewardBasedVideo().OnAdRewarded.Add([&] { rewardedAt = realTime(); });

    headless.RunUntil([&] { return Contains("closed"); }, kTenSeconds);

    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opened", "started", "rewarded", "closed"}));
    EXPECT_GE(rewardedAt - shownAt, 5.0);
    // The 0.1 s of leeway is about 6 frames at 60 per second.
    EXPECT_LT(rewardedAt - shownAt, 5.1);
    EXPECT_FALSE(AdStandInView::InCurrentWorld().fullScreenShown());
    // Showing a video uses it up; another LoadAd is needed before the next Show.
    EXPECT_FALSE(client.RewardBasedVideo().IsLoaded());
    EXPECT_FLOAT_EQ(world.GetSystem<AudioSystem>().listenerVolume(), 0.25f);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, WatchedVideo, ::testing::Values(1.0f, 0.0f));

TEST_F(AdStandInTest, VideoClosedEarlyRaisesClosedOnlyAndTheNextOneLoadsAfterTheClose) {
    RecordVideo();
    IRewardBasedVideoAd& video = client.RewardBasedVideo();
    // As the ads controller does: the close requests the next video.
    video.OnAdClosed.Add([&] { video.LoadAd(AdRequest{}, "unit"); });
    LoadAndShowVideo();
    // One second in, well before the reward at five, so closing now must not record "rewarded".
    headless.Step(60);
    ASSERT_TRUE(AdStandInView::InCurrentWorld().fullScreenShown());
    const DriveResult tap = driver.Tap(kClose);
    ASSERT_TRUE(tap.ok) << tap.message;
    EXPECT_FALSE(AdStandInView::InCurrentWorld().fullScreenShown());
    // The close has already requested the next video, but loading takes frames, so it can't be
    // ready yet.
    EXPECT_FALSE(video.IsLoaded());

    headless.Step(kTenSeconds);

    // The second "loaded" comes after "closed" and belongs to the video requested by the close
    // handler.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opened", "started", "closed", "loaded"}));
    EXPECT_TRUE(video.IsLoaded());
}

TEST_F(AdStandInTest, PanelTakesEveryTapAwayFromTheGameBehindIt) {
    GameObject* gameUi = world.CreateGameObject("Game UI");
    gameUi->AddComponent<UiRoot>();
    GameObject* cameraObject = world.CreateGameObject("Camera", gameUi->transform());
    cameraObject->transform()->SetLocalPosition({0, 0, -100});
    cameraObject->AddComponent<Camera>();
    cameraObject->AddComponent<UiCamera>();
    GameObject* behind = world.CreateGameObject("Behind", gameUi->transform());
    auto* widget = behind->AddComponent<testing::Solid>();
    widget->width = 2000;
    widget->height = 2000;
    behind->AddComponent<BoxCollider>();
    widget->resizeCollider = true;
    int clicks = 0;
    behind->AddComponent<Button>()->onClickEvent.Add([&](Button*) { ++clicks; });
    // Gives the new objects a frame to start before the first tap.
    headless.Step(1);
    // Shows that the tap reaches the button while no ad is up; without this, the missed tap below
    // would prove nothing.
    ASSERT_TRUE(driver.Tap("Game UI/Behind").ok);
    ASSERT_EQ(clicks, 1);

    LoadAndShowVideo();
    headless.Step(1);
    // The button still exists, but the panel lies in front, so the driver reports failure and the
    // click count stays at 1.
    EXPECT_FALSE(driver.Tap("Game UI/Behind").ok);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(driver.Tap("_AdStandIn/Ad Panel").ok) << "the backdrop takes the tap";
    EXPECT_TRUE(AdStandInView::InCurrentWorld().fullScreenShown()) << "and nothing closes";
}

TEST_F(AdStandInTest, VideoShowsOnlyOnceLoaded) {
    RecordVideo();
    IRewardBasedVideoAd& video = client.RewardBasedVideo();
    // Nothing is loaded, so this does nothing. The long wait shows that the request isn't
    // remembered and played later either.
    video.Show();
    headless.Step(kTenSeconds);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(AdStandInView::InCurrentWorld().fullScreenShown());
}

TEST_F(AdStandInTest, InterstitialCanBeClosedOnlyAfterTwoSecondsAndMayBeReplacedFromItsClose) {
    std::unique_ptr<IInterstitialAd> interstitial = client.CreateInterstitial("unit");
    Record(interstitial->OnAdLoaded, "loaded");
    Record(interstitial->OnAdOpening, "opened");
    // As the ads controller does: the close replaces the interstitial with a new one.
    interstitial->OnAdClosed.Add([&] {
        events.push_back("closed");
        // Assigning here destroys the old ad while its own OnAdClosed is still being raised. The
        // captured reference means the test's variable then holds the new ad.
        interstitial = client.CreateInterstitial("unit");
        interstitial->LoadAd(AdRequest{});
    });
    interstitial->LoadAd(AdRequest{});
    ASSERT_LT(headless.RunUntil([&] { return interstitial->IsLoaded(); }, kTenSeconds), kTenSeconds);
    interstitial->Show();
    const double shown = realTime();

    // The two waits sit on either side of the 2 s limit: at 1.9 s the tap must fail, and just past
    // 2.0 s it must work.
    headless.RunUntil([&] { return realTime() - shown >= 1.9; }, kTenSeconds);
    EXPECT_FALSE(driver.Tap(kClose).ok) << "closable before 2 s";
    headless.RunUntil([&] { return realTime() - shown >= 2.0; }, kTenSeconds);
    // One more frame lets the view react to the time reached.
    headless.Step(1);
    const DriveResult tap = driver.Tap(kClose);
    ASSERT_TRUE(tap.ok) << tap.message;
    headless.Step(kTenSeconds);

    // The replacement has no listeners, so its own loading adds no second "loaded".
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opened", "closed"}));
    EXPECT_FALSE(AdStandInView::InCurrentWorld().fullScreenShown());
    EXPECT_TRUE(interstitial->IsLoaded()) << "the replacement loads";
}

TEST_F(AdStandInTest, BannerIsAStripShownOnceLoadedAndHidden) {
    std::unique_ptr<IBannerView> banner =
        client.CreateBannerView("unit", AdSize::SmartBanner, AdPosition::Top);
    Record(banner->OnAdLoaded, "loaded");
    banner->LoadAd(AdRequest{});
    // 60 frames, one second, which is enough for the banner to load.
    headless.Step(kTenSeconds / 10);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded"}));
    // Nothing called Show: a banner appears by itself once loaded.
    EXPECT_TRUE(AdStandInView::InCurrentWorld().bannerShown());
    banner->Hide();
    EXPECT_FALSE(AdStandInView::InCurrentWorld().bannerShown());
    banner->Show();
    EXPECT_TRUE(AdStandInView::InCurrentWorld().bannerShown());
    // Shown again just before, so it is the destruction of the banner object that removes the
    // strip here, not the earlier Hide.
    banner.reset();
    EXPECT_FALSE(AdStandInView::InCurrentWorld().bannerShown());
}

}  // namespace
}  // namespace engine::ui
