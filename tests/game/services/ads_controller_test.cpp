// The ads controller on a recording ad client: the ads-off switch, the interstitial frequency counter,
// the rewarded video's callbacks and what each reward id grants.
#include "game/services/ads_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/util/random.h"
#include "game/progression/free_reward_manager.h"
#include "game/progression/reward_random.h"
#include "game/run/game.h"
#include "game/run/save_me_manager.h"
#include "game/services/watch_free_view_system.h"
#include "game/ui/ui_screen_controller.h"
#include "tests/support/game_test_scene.h"
#include "tests/support/recording_ad_client.h"

namespace {

using testing_ads::AdLoadResult;
using testing_ads::RecordingAdClient;

// Runs the real ADSController against an ad client that records calls and answers loads only when
// told to. A test queues load results, delivers them, shows an ad, plays its callbacks and then
// reads the controller's state, the client's calls and the log. The two table tests go further and
// follow a watched video into the game's pause, the volume, the free rewards and the continue
// offer. Much of that state is shared by the whole process, so the fixture puts it back after each
// test.
constexpr float kFrame = 1.0f / 60.0f;

// A run controller without its neighbours: pausing is the real one, the head start is recorded.
class RecordingGame : public Game {
  public:
    void Awake() override {}
    void Start() override {}
    void Update() override {}
    void Megaheadstart() override { ++headStarts; }
    int headStarts = 0;
};

// Counts and collects popup requests instead of carrying them out, so taking a reward can be
// checked without any screens.
class RecordingScreens : public UIScreenController {
  public:
    void PushPopup(const std::string& popupName) override { pushed.push_back(popupName); }
    void ClosePopup(engine::GameObject* /*go*/) override { ++closed; }
    std::vector<std::string> pushed;
    int closed = 0;
};

GameTesting::GameTestSceneOptions AdsScene() {
    GameTesting::GameTestSceneOptions options;
    options.resources = ZARVO_ASSETS_DIR "/Resources";
    options.preferences = true;
    return options;
}

class AdsControllerTest : public ::testing::Test {
  protected:
    // Must come before a controller is added, because the controller's start already talks to the
    // current client.
    void SetUp() override { engine::AdClient::SetCurrent(client_); }
    void TearDown() override {
        engine::AdClient::SetCurrent(nullptr);
        // The table test hands over the address of a local random source, which no longer exists
        // by now, so the pointer has to be cleared.
        RewardRandom::SetSource(nullptr);
        SaveMeManager::ResetSaveMeForNewRun();
        // A paused run leaves the time scale at 0, which would freeze the tests that follow.
        engine::Time::SetTimeScale(1.0f);
    }

    // The controller as a scene has it, started; `noAds` is what "key_no_ads" holds (unset: absent).
    ADSController& MakeAds(std::optional<int> noAds) {
        // With no value the key is not written at all, which is a case of its own: absent is not
        // the same as 0.
        if (noAds) engine::PlayerPrefs::SetInt(ADSController::kNoAdsKey, *noAds);
        ADSController* ads = world().CreateGameObject("Ads")->AddComponent<ADSController>();
        // One frame lets the controller's Start run; that is where the client is initialised and
        // the first ads are requested.
        world().Step(kFrame);
        return *ads;
    }
    ADSController& MakeAdsOn() { return MakeAds(0); }

    RecordingAdClient& client() { return *client_; }
    engine::World& world() { return scene_.world(); }
    engine::LogCapture& log() { return scene_.log(); }
    int LogCount(const std::string& text) const {
        // Compares whole messages, so a longer line that merely contains the text is not counted.
        int count = 0;
        for (const engine::LogEntry& entry : scene_.log().entries()) count += entry.message == text ? 1 : 0;
        return count;
    }

  private:
    GameTesting::GameTestScene scene_{AdsScene()};
    std::shared_ptr<RecordingAdClient> client_ = std::make_shared<RecordingAdClient>();
};

// Goes through the values the key can hold. A missing key acts like a stored 1 and turns ads off,
// while 0, 2 and -1 all leave them on.
TEST_F(AdsControllerTest, OnlyAStoredOneSwitchesAdsOff) {
    const struct {
        std::optional<int> stored;
        bool noAds;
    } cases[] = {{std::nullopt, true}, {1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        // Removes the value of the row before, which would otherwise still be there for a row that
        // stores none.
        engine::PlayerPrefs::DeleteAll();
        ADSController& ads = MakeAds(c.stored);
        EXPECT_EQ(ads.isNoAds, c.noAds);
        world().Destroy(ads.gameObject());
        // Destroy takes effect with the next step, so the old controller is gone before the next
        // row adds its own.
        world().Step(kFrame);
    }
}

TEST_F(AdsControllerTest, AdsOffTouchesOnlyTheInitialisationYetCountsAndRecords) {
    ADSController& ads = MakeAds(std::nullopt);
    int rewardedCalls = 0;
    ads.ShowInterstitial();
    ads.ShowInterstitial();
    ads.ShowInterstitial();
    // With ads off nothing is shown and neither callback runs, but the id and the tag are still
    // stored, as the checks below read.
    ads.ShowRewardBasedVideo(
        4, "double", [&](bool) { ++rewardedCalls; }, [] {});

    EXPECT_FALSE(ads.IsRewardLoaded());
    EXPECT_EQ(client().calls, (std::vector<std::string>{"Initialize placeholder-app-id"}));
    EXPECT_EQ(LogCount("Show Interstitial"), 3);
    // The counter runs even with ads off: the second call starts it over, and the third leaves it
    // at 1.
    EXPECT_EQ(ads.currentCount, 1);
    EXPECT_EQ(ads.rewardedId, 4);
    EXPECT_EQ(ads.rewardedTag, "double");
    EXPECT_FALSE(ads.rewarded);
    EXPECT_EQ(rewardedCalls, 0);
}

TEST_F(AdsControllerTest, StartRequestsBothKindsWithTheSettingsUnits) {
    MakeAdsOn();
    // One ordered list of all calls: initialisation comes before any ad object, and each kind is
    // created before it is asked to load.
    EXPECT_EQ(client().calls, (std::vector<std::string>{"Initialize placeholder-app-id", "RewardBasedVideo",
                                                        "CreateInterstitial placeholder-interstitial-unit",
                                                        "Interstitial LoadAd placeholder-interstitial-unit",
                                                        "Video LoadAd placeholder-rewarded-unit"}));
}

TEST_F(AdsControllerTest, ALoadedInterstitialShowsOnTheSecondOfThreeCalls) {
    client().interstitialLoads.Push(AdLoadResult::Loaded());
    ADSController& ads = MakeAdsOn();
    // Loads answer only here. Until the delivery the state stays at Loading, whatever result has
    // been queued.
    client().DeliverLoads();
    ASSERT_EQ(ads.interstitialState, AdsState::Loaded);

    std::vector<int> shownAfter;
    for (int call = 1; call <= 3; ++call) {
        // Cleared before each call, so a recorded show can be tied to the number of the call that
        // caused it.
        client().calls.clear();
        ads.ShowInterstitial();
        for (const std::string& c : client().calls)
            if (c == "Interstitial Show") shownAfter.push_back(call);
    }
    EXPECT_EQ(shownAfter, (std::vector<int>{2}));
    EXPECT_EQ(ads.currentCount, 1);
    // Showing uses the ad up, so the state falls back to None and a new load is needed before
    // another can be shown.
    EXPECT_EQ(ads.interstitialState, AdsState::None);
}

TEST_F(AdsControllerTest, AClosedInterstitialLoadsANewOne) {
    // Two results are queued: the first answers the load made at start, the second the load that
    // follows the close.
    client().interstitialLoads.Push(AdLoadResult::Loaded());
    client().interstitialLoads.Push(AdLoadResult::Failed("no fill"));
    ADSController& ads = MakeAdsOn();
    client().DeliverLoads();
    ads.ShowInterstitial();
    // The first call only counts; this second one shows the ad.
    ads.ShowInterstitial();
    testing_ads::RecordingInterstitial* shown = client().interstitial();
    shown->PlayClosed();

    EXPECT_NE(client().interstitial(), nullptr);
    // The close itself asks for the next ad. It is Loading until the delivery, and the queued "no
    // fill" then turns it into Error.
    EXPECT_EQ(ads.interstitialState, AdsState::Loading);
    client().DeliverLoads();
    EXPECT_EQ(ads.interstitialState, AdsState::Error);
    EXPECT_EQ(LogCount("Interstitial: Đã đóng"), 1);
    EXPECT_EQ(LogCount("Interstitial: Load lỗi"), 1);
}

TEST_F(AdsControllerTest, TheCallerHearsFalseOnLoadsTrueOnTheRewardAndNothingAfterTheClose) {
    ADSController& ads = MakeAdsOn();
    std::vector<bool> heard;
    int closes = 0;
    // Nothing is loaded yet, so this call only leaves its callbacks behind. They hear false when
    // the video arrives.
    ads.ShowRewardBasedVideo(
        5, "", [&](bool watched) { heard.push_back(watched); }, [&] { ++closes; });
    client().videoLoads.Push(AdLoadResult::Loaded());
    client().DeliverLoads();
    ASSERT_TRUE(ads.IsRewardLoaded());

    ads.ShowRewardBasedVideo(5, "", nullptr, nullptr);  // the stored callbacks stay
    client().video().PlayWatched();
    // The close has dropped the callbacks. If they were still held, this new load would add a
    // second false to the list.
    client().videoLoads.Push(AdLoadResult::Loaded());
    client().DeliverLoads();

    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(ads.rewarded);
    EXPECT_TRUE(ads.IsRewardLoaded());
}

TEST_F(AdsControllerTest, ARewardAfterTheCloseStillGrantsByTheStoredId) {
    ADSController& ads = MakeAdsOn();
    client().videoLoads.Push(AdLoadResult::Loaded());
    client().DeliverLoads();
    std::vector<bool> heard;
    ads.ShowRewardBasedVideo(
        6, "", [&](bool watched) { heard.push_back(watched); }, nullptr);
    // Raises the events one by one to get the unusual order, the close ahead of the reward. The
    // caller's callback is gone by then, but the id 6 is still stored and decides the grant.
    client().video().OnAdOpening.Invoke();
    client().video().OnAdClosed.Invoke();
    client().video().OnAdRewarded.Invoke();

    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(log().Contains(",Id:6,tag:"));
}

// The continue offer's clock asks this: a phone stops the game under the video, the stand-in does not.
TEST_F(AdsControllerTest, ARewardedVideoShowsFromItsShowUntilItCloses) {
    ADSController& ads = MakeAdsOn();
    ads.ShowRewardBasedVideo(3, "", nullptr, nullptr);
    EXPECT_FALSE(ads.IsRewardShowing()) << "nothing was loaded to show";
    client().videoLoads.Push(AdLoadResult::Loaded());
    client().DeliverLoads();
    ads.ShowRewardBasedVideo(3, "", nullptr, nullptr);
    EXPECT_TRUE(ads.IsRewardShowing());
    // The reward comes while the video is still on screen, so it must not end the showing; the
    // close does.
    client().video().OnAdRewarded.Invoke();
    EXPECT_TRUE(ads.IsRewardShowing());
    client().video().OnAdClosed.Invoke();
    EXPECT_FALSE(ads.IsRewardShowing());
}

TEST_F(AdsControllerTest, AFailedVideoLoadLogsTheMessageAndStaysUnloaded) {
    client().videoLoads.Push(AdLoadResult::Failed("no fill"));
    ADSController& ads = MakeAdsOn();
    std::vector<bool> heard;
    // Asked for while the load is still open. The callback hears false after a failure just as
    // after a success, so false means "not watched" and says nothing about the load.
    ads.ShowRewardBasedVideo(
        2, "", [&](bool watched) { heard.push_back(watched); }, nullptr);
    client().DeliverLoads();

    EXPECT_EQ(ads.rewardState, AdsState::Error);
    EXPECT_FALSE(ads.IsRewardLoaded());
    EXPECT_EQ(heard, (std::vector<bool>{false}));
    std::vector<std::string> lines;
    for (const engine::LogEntry& entry : log().entries()) lines.push_back(entry.message);
    const auto failed = std::find(lines.begin(), lines.end(), "Reward Based Video: Load lỗi");
    // Stops the test when the line is missing; only a found line makes the step to the one after
    // it valid.
    ASSERT_NE(failed, lines.end());
    ASSERT_NE(failed + 1, lines.end());
    // The client's reason has to be the very next entry, directly after the line that reports the
    // failure.
    EXPECT_EQ(*(failed + 1), "no fill");
}

// What a watched video grants, by reward id, in a run that an ad paused as the screens do.
TEST_F(AdsControllerTest, EachRewardIdGrantsWhatTheTableSays) {
    // Each row is one watched video and everything it may change, so a value that should stay
    // untouched is checked as well. Id 0 appears twice because a random draw picks its reward: 0.2
    // gives 300 coins, 0.7 gives 2 keys.
    const struct {
        int id;
        const char* tag;
        std::optional<double> draw;
        FreeRewardType offered;
        int offeredNum;
        bool popupClosedByTaking;
        int price;  // of the next continue
        int headStarts;
        bool resumed;      // the ad's pause ended and the volume came back
        int cooldownSlot;  // the free-video slot that taking the reward starts; -1: none
    } cases[] = {
        {-1, "", std::nullopt, FreeRewardType::notset, 0, false, 1, 0, false, -1},
        {0, "", 0.2, FreeRewardType::viewcoins, 300, true, 1, 0, true, -1},
        {0, "", 0.7, FreeRewardType::viewkeys, 2, true, 1, 0, true, -1},
        {1, "", std::nullopt, FreeRewardType::viewkeys, 2, false, 1, 0, true, 1},
        {2, "", std::nullopt, FreeRewardType::viewcoins, 300, false, 1, 0, true, 2},
        {3, "", std::nullopt, FreeRewardType::notset, 0, false, 2, 0, true, -1},
        {4, "", std::nullopt, FreeRewardType::notset, 0, false, 1, 0, true, -1},
        {5, "", std::nullopt, FreeRewardType::notset, 0, false, 1, 0, true, -1},
        {6, "", std::nullopt, FreeRewardType::notset, 0, false, 1, 0, true, -1},
        {7, "video1", std::nullopt, FreeRewardType::notset, 0, false, 1, 1, true, -1},
        {12, "", std::nullopt, FreeRewardType::notset, 0, false, 1, 0, true, -1},
    };
    RecordingScreens& screens = *world().CreateGameObject("UI")->AddComponent<RecordingScreens>();
    RecordingGame& game = *world().CreateGameObject("Game")->AddComponent<RecordingGame>();
    ADSController& ads = MakeAdsOn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        SCOPED_TRACE(c.draw.value_or(-1));
        FreeRewardManager* rewards = FreeRewardManager::Instance();
        ASSERT_NE(rewards, nullptr);
        // Clears the offer of the row before. Without it the row for id 3, which expects no offer,
        // would still see the 300 coins of id 2.
        rewards->SetFreeRewardType(FreeRewardType::notset, nullptr);
        SaveMeManager::ResetSaveMeForNewRun();
        // Id 3 takes the continue, so an offer has to be open for it. Taking it closes the offer
        // and raises the next price from 1 to 2.
        if (c.id == 3) SaveMeManager::OpenOffer();
        screens.closed = 0;
        engine::ScriptedRandom random;
        if (c.draw) random.Push(*c.draw);
        RewardRandom::SetSource(&random);
        game.TriggerPause(true, true);  // the video's pause: touch reading on hold, time stopped
        // Set against what a resume leaves behind, so that false afterwards shows the resume took
        // place.
        game.ingameTouchDetection = true;
        game.isInVideoPowerups = true;
        game.headStarts = 0;
        // A volume that differs from the full 1.0, so the checks can tell a restored volume from
        // an untouched one.
        engine::AudioListener::SetVolume(0.25f);

        // Playing a video uses it up, so each row needs a result of its own.
        client().videoLoads.Push(AdLoadResult::Loaded());
        client().DeliverLoads();
        ASSERT_TRUE(ads.IsRewardLoaded());
        ads.ShowRewardBasedVideo(c.id, c.tag, nullptr, nullptr);
        client().video().PlayWatched();

        EXPECT_TRUE(log().Contains(",Id:" + std::to_string(c.id) + ",tag:" + c.tag));
        const FreeRewardPopupData& data = rewards->GetRewardPopupData();
        EXPECT_EQ(data.rewardType, c.offered);
        EXPECT_EQ(data.num, c.offeredNum);
        if (c.popupClosedByTaking) {
            ASSERT_TRUE(data.getCallback);
            // Taking the reward runs the stored callback, and the callback is what closes the
            // popup; watching the video alone does not.
            data.getCallback();
            EXPECT_EQ(screens.closed, 1);
        }
        if (c.cooldownSlot >= 0) {
            WatchFreeViewSystem& slots = WatchFreeViewSystem::Instance();
            // Watching only makes the offer. The slot starts to cool down when the callback takes
            // the reward, so it is read once before and once after that call.
            EXPECT_TRUE(slots.IsCoolingDownOver(c.cooldownSlot))
                << "the slot started before the reward was taken";
            ASSERT_TRUE(data.getCallback);
            data.getCallback();
            EXPECT_FALSE(slots.IsCoolingDownOver(c.cooldownSlot));
        }
        EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), c.price);
        if (c.id == 3) {
            EXPECT_FALSE(SaveMeManager::IsOfferOpen()) << "the continue was taken";
        }
        EXPECT_EQ(game.headStarts, c.headStarts);
        // Set to true before the video; only the head start clears it, so the other rows must
        // still find it true.
        EXPECT_EQ(game.isInVideoPowerups, c.headStarts == 0);
        EXPECT_EQ(engine::Time::timeScale(), c.resumed ? 1.0f : 0.0f);
        EXPECT_EQ(game.ingameTouchDetection, !c.resumed);
        EXPECT_FLOAT_EQ(engine::AudioListener::volume(), c.resumed ? 1.0f : 0.25f);
        // A scripted draw that is left over would mean the reward was chosen without it. Rows that
        // script none start and end at 0.
        EXPECT_EQ(random.remaining(), 0u);
    }
}

// The head-start video starts from a run the HUD paused itself, not from an ad's pause: only its own reward
// ends that pause; the others leave the run paused and give the volume back.
TEST_F(AdsControllerTest, OnlyTheHeadStartRewardEndsTheRunsOwnPause) {
    // Id 7 ends the pause, starts the head start and restores the volume. Ids 4 and 6 restore the
    // volume from 0.25 to 1.0 but leave the time scale at 0. Id -1 changes none of these.
    const struct {
        int id;
        const char* tag;
        bool unpaused;
        bool volumeBack;
    } cases[] = {
        {7, "video1", true, true}, {4, "", false, true}, {6, "", false, true}, {-1, "", false, false}};
    world().CreateGameObject("UI")->AddComponent<RecordingScreens>();
    RecordingGame& game = *world().CreateGameObject("Game")->AddComponent<RecordingGame>();
    ADSController& ads = MakeAdsOn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Differs from the pause in the table test above by the second argument, and that
        // difference is why ids 4 and 6 resume there and not here.
        game.TriggerPause(true, false);
        game.isInVideoPowerups = true;
        game.headStarts = 0;
        engine::AudioListener::SetVolume(0.25f);

        client().videoLoads.Push(AdLoadResult::Loaded());
        client().DeliverLoads();
        ads.ShowRewardBasedVideo(c.id, c.tag, nullptr, nullptr);
        client().video().PlayWatched();

        // The pause flag and the time scale are checked separately, since a run that is marked as
        // resumed while its time stands still would be stuck.
        EXPECT_EQ(game.isPaused(), !c.unpaused);
        EXPECT_EQ(engine::Time::timeScale(), c.unpaused ? 1.0f : 0.0f);
        EXPECT_EQ(game.headStarts, c.unpaused ? 1 : 0);
        EXPECT_EQ(game.isInVideoPowerups, !c.unpaused);
        EXPECT_FLOAT_EQ(engine::AudioListener::volume(), c.volumeBack ? 1.0f : 0.25f);
    }
}

}  // namespace
