#include "engine/device/ad_client.h"

#include <gtest/gtest.h>

#include "tests/support/recording_ad_client.h"

namespace {

using testing_ads::AdLoadResult;
using testing_ads::RecordingAdClient;

TEST(AdClient, TheInstalledClientIsCurrentUntilReplaced) {
    auto client = std::make_shared<RecordingAdClient>();
    engine::AdClient::SetCurrent(client);
    EXPECT_EQ(engine::AdClient::Current(), client.get());
    engine::AdClient::SetCurrent(nullptr);
    EXPECT_EQ(engine::AdClient::Current(), nullptr);
}

// Holders rely on a load never ending inside the load call, and on a failure carrying its message.
TEST(RecordingAdClient, ScriptedLoadsEndOnlyWhenDelivered) {
    RecordingAdClient client;
    client.videoLoads.Push(AdLoadResult::Failed("no fill"));
    client.videoLoads.Push(AdLoadResult::Loaded());
    std::vector<std::string> seen;
    client.video().OnAdLoaded.Add([&] { seen.push_back("loaded"); });
    client.video().OnAdFailedToLoad.Add([&](const std::string& why) { seen.push_back("failed " + why); });

    client.video().LoadAd({}, "unit");
    EXPECT_TRUE(seen.empty());
    client.DeliverLoads();
    client.DeliverLoads();  // nothing pending: nothing more
    client.video().LoadAd({}, "unit");
    client.DeliverLoads();
    client.video().LoadAd({}, "unit");  // nothing scripted: stays pending
    client.DeliverLoads();

    EXPECT_EQ(seen, (std::vector<std::string>{"failed no fill", "loaded"}));
    EXPECT_TRUE(client.video().IsLoaded());  // the one loaded before
    EXPECT_TRUE(client.video().load.pending);
}

TEST(RecordingAdClient, ForgetsAnInterstitialOnceItsHolderDropsIt) {
    RecordingAdClient client;
    client.interstitialLoads.Push(AdLoadResult::Loaded());
    auto first = client.CreateInterstitial("unit");
    first->LoadAd({});
    first.reset();
    EXPECT_EQ(client.interstitial(), nullptr);
    client.DeliverLoads();  // must not reach the destroyed object
    auto second = client.CreateInterstitial("unit");
    EXPECT_EQ(client.interstitial(), second.get());
}

}  // namespace

namespace {

// A client replaced while the controller still holds its interstitial.
TEST(RecordingAdClient, HandsOutObjectsThatOutliveIt) {
    auto client = std::make_unique<testing_ads::RecordingAdClient>();
    std::unique_ptr<engine::IInterstitialAd> kept = client->CreateInterstitial("unit");
    engine::IRewardBasedVideoAd* video = &client->RewardBasedVideo();
    client.reset();
    kept->LoadAd({});
    EXPECT_FALSE(kept->IsLoaded());
    (void)video;
    kept.reset();
}

}  // namespace
