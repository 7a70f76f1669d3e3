// The free-video offers: their cooldown slots on a fake clock, the free-keys menu button, the gift-video
// popup (both tapped through the input system), the in-run video button and the HUD's head-start allowance.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/device/http.h"
#include "engine/device/player_prefs.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/headless.h"
#include "engine/ui/driver.h"
#include "engine/ui/label.h"
#include "engine/ui/spring_position.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "engine/util/clock.h"
#include "game/popups/ui_slider_in_controller.h"
#include "game/run/game.h"
#include "game/services/ads_controller.h"
#include "game/services/video_power_allowance.h"
#include "game/services/video_power_button.h"
#include "game/services/watch_free_view_popup.h"
#include "game/services/watch_free_view_system.h"
#include "tests/game/ui/buttons_fixture.h"
#include "tests/support/game_test_scene.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

// The result of FromParts is dereferenced directly, so the parts have to form a real calendar
// date. Callers treat the result as UTC.
DateTime At(int year, int month, int day, int hour, int minute = 0) {
    return *DateTime::FromParts(year, month, day, hour, minute);
}

TimeSpan Hours(double hours) {
    return TimeSpan::FromSeconds(hours * 3600);
}

// Installs a fake clock for the test's life; the singletons start fresh, so every slot is over.
class FakeClockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Singletons::ResetAll();
        engine::Clock::SetSource(clock);
    }
    // The clock source is global, so it has to be put back here or later tests would go on reading
    // this fixture's frozen time. The second reset drops the cooldowns started during the test.
    void TearDown() override {
        engine::Clock::ResetSource();
        engine::Singletons::ResetAll();
    }

    // Shared with the engine's clock, so moving it through this pointer changes what the code
    // under test reads. Each test gets a new one, standing at 00:30 UTC.
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(At(2026, 3, 29, 0, 30));
};

using CooldownTest = FakeClockTest;

struct Zone {
    const char* name;
    double utcOffsetHours;
};
// From the 00:30 UTC start, the two zones behind UTC are still on the previous local day (17:30
// and 15:00 on 28 March), so a cooldown that mixed local and UTC time would show up here.
constexpr Zone kZones[] = {
    {"UTC", 0}, {"behind UTC", -7}, {"half-hour ahead", 5.5}, {"half-hour behind", -9.5}};

TEST_F(CooldownTest, RunsThreeMinutesAndReadsTheSameInEveryZone) {
    struct Step {
        double secondsAfterStart;
        bool over;
        const char* shown;  // null once over
    };
    // The remaining time is cut down to whole seconds: 0.5 s in leaves 179.5, shown as 02:59, and
    // 179.9 s in leaves 0.1, shown as 00:00. The end itself is exclusive, so at exactly 180 s the
    // slot is still cooling down.
    const Step steps[] = {{0, false, "03:00"},     {0.5, false, "02:59"}, {60, false, "02:00"},
                          {179.9, false, "00:00"}, {180, false, "00:00"}, {180.001, true, nullptr}};
    for (const Zone& zone : kZones) {
        SCOPED_TRACE(zone.name);
        // Drops the wait that the previous zone left in slot 1. The instance is fetched after
        // this, so the reference belongs to the fresh state.
        engine::Singletons::ResetAll();
        const DateTime start = At(2026, 3, 29, 0, 30);
        clock->SetUtcNow(start);
        clock->SetUtcOffset(Hours(zone.utcOffsetHours));
        WatchFreeViewSystem& cooldowns = WatchFreeViewSystem::Instance();
        for (int slot = 0; slot < WatchFreeViewSystem::kSlotCount; ++slot)
            EXPECT_TRUE(cooldowns.IsCoolingDownOver(slot)) << "fresh slot " << slot;

        cooldowns.SetFreeTime(1);
        for (const Step& step : steps) {
            SCOPED_TRACE(step.secondsAfterStart);
            // Counted from the start and not from the previous step, so the offsets in the table
            // do not add up.
            clock->SetUtcNow(start + TimeSpan::FromSeconds(step.secondsAfterStart));
            EXPECT_EQ(cooldowns.IsCoolingDownOver(1), step.over);
            if (step.shown) {
                EXPECT_EQ(cooldowns.GetCoolingDownTime(1), step.shown);
            }
            EXPECT_TRUE(cooldowns.IsCoolingDownOver(2)) << "the other slots stay over";
        }
    }
}

// A wait spanning a daylight-saving change still ends three minutes later, whichever way the change goes.
TEST_F(CooldownTest, ZoneChangeDuringAWaitNeitherStretchesNorCutsIt) {
    for (double shift : {-1.0, 1.0}) {
        SCOPED_TRACE(shift);
        engine::Singletons::ResetAll();
        clock->SetUtcOffset(Hours(2));
        WatchFreeViewSystem& cooldowns = WatchFreeViewSystem::Instance();
        cooldowns.SetFreeTime(2);
        // Only the offset moves; UTC stands still. A wait measured in local time would be an hour
        // off: with -1 it would last 63 minutes, with +1 it would be over at once. Here 60 s in
        // leaves 120 s, and 121 s more passes the end by one second.
        clock->SetUtcOffset(Hours(2 + shift));
        clock->Advance(TimeSpan::FromSeconds(60));
        EXPECT_FALSE(cooldowns.IsCoolingDownOver(2));
        EXPECT_EQ(cooldowns.GetCoolingDownTime(2), "02:00");
        clock->Advance(TimeSpan::FromSeconds(121));
        EXPECT_TRUE(cooldowns.IsCoolingDownOver(2));
    }
}

// What the offers asked of the ads controller: the reward ids of the videos started.
class ScriptedAds : public ADSController {
  public:
    // The answer to IsRewardLoaded; a test sets it before the tap.
    bool videoLoaded = false;
    std::vector<int> videosShown;
    std::vector<std::string> tags;

    bool IsRewardLoaded() const override { return videoLoaded; }
    // Both callbacks are dropped, so a started video neither finishes nor grants anything. The
    // tests see only that it was asked for, with the id and tag stored at the same index of the
    // two lists.
    void ShowRewardBasedVideo(int rewardedId, const std::string& tag, std::function<void(bool)>,
                              std::function<void()>) override {
        videosShown.push_back(rewardedId);
        tags.push_back(tag);
    }
};

class RecordingSlider : public UISliderInController {
  public:
    std::vector<std::string> notices;  // "<type>:<payload>"
    // Does not pass the notice on to the base class, so nothing enters the real queue and repeats
    // are kept. A missing video, for example, is recorded as "ErrorMessage:Net Error.".
    void QueueSlideIn(SlideIn slideIn) override {
        notices.push_back(std::string(engine::EnumName(slideIn.type())) + ":" + slideIn.payload());
    }
};

// Shared by the scenes in this group. Preferences are switched on because the allowance tests read
// stored values back through PlayerPrefs.
GameTesting::GameTestSceneOptions FreeVideoContent() {
    GameTesting::GameTestSceneOptions options;
    options.resources = std::filesystem::path(ZARVO_TEST_DATA_DIR) / "free_video" / "Resources";
    options.preferences = true;
    return options;
}

constexpr const char* kFreeKeys = "UI Root/Screens/Menu/FreeKeys";
// The game-over screen has its own copy of the button, so a tap has to name the one on the screen
// that is on top.
constexpr const char* kGameOverFreeKeys = "UI Root/Screens/GameoverUI/FreeKeys";
constexpr const char* kCooldownLabel = "UI Root/Screens/Menu/FreeKeys/Cooldown";
constexpr const char* kGiftVideo = "UI Root/Popups/WatchVideoPopup/GiftVideo";

// The menu "Menu" with the free-keys button under a recording screen controller, the gift popup loadable,
// a scripted ads controller, a recording notice queue and a run controller without frame work.
class FreeVideoScene : public FakeClockTest {
  protected:
    using Call = ButtonsTesting::Call;

    // The base runs first, so its reset comes before any component is added. Reachability is
    // pinned to true to keep the results independent of the machine's network. The step at the end
    // gives the menu a frame before the first tap.
    void SetUp() override {
        FakeClockTest::SetUp();
        engine::Http::SetNetworkReachableForTests(true);
        controller = ButtonsTesting::AddRecordingScreens(world(), false);
        slider = world().CreateGameObject("Slider")->AddComponent<RecordingSlider>();
        ads = world().CreateGameObject("Ads")->AddComponent<ScriptedAds>();
        game = world().CreateGameObject("Game")->AddComponent<ButtonsTesting::StandInGame>();
        controller->ShowScreen("Menu");
        headless.Step(1);
    }
    void TearDown() override {
        // An empty value takes the override off again; it is global and would otherwise outlast
        // the test.
        engine::Http::SetNetworkReachableForTests(std::nullopt);
        FakeClockTest::TearDown();
    }

    // A failed ASSERT returns from this helper only, so the calling test carries on with its own
    // checks. The driver's message tells why the tap did not land.
    void Tap(const std::string& path) {
        const engine::ui::DriveResult result = driver.Tap(path);
        ASSERT_TRUE(result.ok) << result.message;
    }
    // The label gets its text during a frame, so one is stepped before reading. That step does not
    // move the fake clock: right after SetFreeTime the text is still the full 03:00.
    std::string CooldownText() {
        headless.Step(1);
        return world().Find(kCooldownLabel)->GetComponent<engine::ui::Label>()->text;
    }

    engine::World& world() { return scene.world(); }
    engine::LogCapture& log() { return scene.log(); }

    // Must stay declared before headless and driver. Members are built in declaration order,
    // headless takes its world from the scene and driver takes headless; destruction runs the
    // other way round.
    GameTesting::GameTestScene scene{FreeVideoContent()};
    // The pointers are filled in by SetUp and refer to components that live on objects in the
    // scene's world; nothing here deletes them.
    ButtonsTesting::RecordingController* controller = nullptr;
    RecordingSlider* slider = nullptr;
    ScriptedAds* ads = nullptr;
    ButtonsTesting::StandInGame* game = nullptr;
    engine::Headless headless{world()};
    engine::ui::Driver driver{headless};
};

using FreeKeysButtonTest = FreeVideoScene;

TEST_F(FreeKeysButtonTest, LabelShowsTheSlotOneCooldown) {
    EXPECT_EQ(CooldownText(), "") << "a fresh process has no cooldown";
    WatchFreeViewSystem::Instance().SetFreeTime(1);
    EXPECT_EQ(CooldownText(), "CD 03:00");
    clock->Advance(TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(CooldownText(), "CD 02:59");
    // Together with the half second before, 180.1 s have passed. The label then goes blank, prefix
    // included, and does not stay at "CD 00:00".
    clock->Advance(TimeSpan::FromSeconds(179.6));
    EXPECT_EQ(CooldownText(), "");
}

// The game-over case comes last: the recording controller never takes a screen off the stack.
TEST_F(FreeKeysButtonTest, TapTakesTheFirstPathThatApplies) {
    struct Case {
        const char* name;
        bool coolingDown;
        bool network;
        bool videoLoaded;
        bool gameOverOnTop;
        std::vector<Call> screenCalls;
        std::vector<std::string> notices;
        std::vector<int> videos;
    };
    // The rows show which check wins. With no network the popup is pushed although a video is
    // loaded, and a running cooldown swallows the tap although network and video are both there.
    // Over the game-over screen the missing video gives no notice at all.
    const Case cases[] = {
        {"cooling down", true, true, true, false, {}, {}, {}},
        {"no network", false, false, true, false, {{"PushPopup", "NoNetworkPopup"}}, {}, {}},
        {"no video", false, true, false, false, {}, {"ErrorMessage:Net Error."}, {}},
        {"video ready", false, true, true, false, {}, {}, {1}},
        {"no video over the game-over screen", false, true, false, true, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.coolingDown) WatchFreeViewSystem::Instance().SetFreeTime(1);
        engine::Http::SetNetworkReachableForTests(c.network);
        ads->videoLoaded = c.videoLoaded;
        if (c.gameOverOnTop) controller->ShowScreen("GameoverUI");
        headless.Step(1);
        // Throws away what the setup recorded, such as the ShowScreen above, so that the
        // comparison below sees only what the tap caused.
        controller->TakeCalls();
        slider->notices.clear();
        ads->videosShown.clear();
        ads->tags.clear();

        Tap(c.gameOverOnTop ? kGameOverFreeKeys : kFreeKeys);

        EXPECT_EQ(controller->TakeCalls(), c.screenCalls);
        EXPECT_EQ(slider->notices, c.notices);
        EXPECT_EQ(ads->videosShown, c.videos);
        // The tag is compared only where a video started, since the list is empty in the other
        // rows.
        if (!c.videos.empty()) {
            EXPECT_EQ(ads->tags, std::vector<std::string>{""}) << "no video name";
        }
        // One second past the 180 s wait, so the cooldown begun in the first row is over when the
        // next row taps.
        clock->Advance(TimeSpan::FromSeconds(181));
    }
}

using GiftPopupTest = FreeVideoScene;

// The game-over case comes last: the recording controller never takes a screen off the stack.
TEST_F(GiftPopupTest, TapTakesTheFirstPathThatApplies) {
    struct Case {
        const char* name;
        bool network;
        bool videoLoaded;
        bool gameOverOnTop;
        std::vector<Call> screenCalls;
        std::vector<std::string> notices;
        std::vector<int> videos;
        bool popupStays;
    };
    // A missing video closes the popup along with the error, while a missing network or a started
    // video leaves it queued. Unlike the free-keys button, this one reports the error over the
    // game-over screen too, and it asks for reward id 0 where that button asks for 1.
    const Case cases[] = {
        {"no network", false, true, false, {{"PushPopup", "NoNetworkPopup"}}, {}, {}, true},
        {"no video", true, false, false, {{"ClosePopup", "null"}}, {"ErrorMessage:Net Error."}, {}, false},
        {"video ready", true, true, false, {}, {}, {0}, true},
        {"no video over the game-over screen",
         true,
         false,
         true,
         {{"ClosePopup", "null"}},
         {"ErrorMessage:Net Error."},
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Http::SetNetworkReachableForTests(c.network);
        ads->videoLoaded = c.videoLoaded;
        if (c.gameOverOnTop) controller->ShowScreen("GameoverUI");
        // Queued anew for each row because the end of the loop empties the queue. The step after
        // it gives the popup a frame before its button is tapped.
        controller->QueueQuietly("WatchVideoPopup");
        headless.Step(1);
        controller->TakeCalls();
        slider->notices.clear();
        ads->videosShown.clear();

        Tap(kGiftVideo);

        EXPECT_EQ(controller->TakeCalls(), c.screenCalls);
        EXPECT_EQ(slider->notices, c.notices);
        EXPECT_EQ(ads->videosShown, c.videos);
        EXPECT_EQ(controller->IsPopupAlreadyQueued("WatchVideoPopup"), c.popupStays);

        // Only the screen below for the next case.
        while (!controller->popupQueue().empty()) controller->ClosePopup(nullptr);
    }
}

// The notices the no-video paths queue wait in the one queue; a player tapping an offer again before
// they show gets the same error once.
TEST(NoticeQueueTest, AnErrorOrTipRepeatingTheLastQueuedWaitsOnce) {
    using Type = UISliderInController::SlideInType;
    using Notice = std::pair<Type, std::string>;
    // Only the last queued notice is compared, and only for errors and tips. A "Net Error." after
    // a "Connect Error." is therefore kept, and so are two equal Task notices.
    const struct {
        const char* name;
        std::vector<Notice> queued;
        std::vector<Notice> waiting;
    } cases[] = {
        {"the same error twice",
         {{Type::ErrorMessage, "Net Error."}, {Type::ErrorMessage, "Net Error."}},
         {{Type::ErrorMessage, "Net Error."}}},
        {"another error between",
         {{Type::ErrorMessage, "Net Error."},
          {Type::ErrorMessage, "Connect Error."},
          {Type::ErrorMessage, "Net Error."}},
         {{Type::ErrorMessage, "Net Error."},
          {Type::ErrorMessage, "Connect Error."},
          {Type::ErrorMessage, "Net Error."}}},
        {"the same tip twice",
         {{Type::TopRunTip, "tip"}, {Type::TopRunTip, "tip"}},
         {{Type::TopRunTip, "tip"}}},
        {"other kinds repeat", {{Type::Task, ""}, {Type::Task, ""}}, {{Type::Task, ""}, {Type::Task, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so the queue starts empty.
        GameTesting::GameTestScene scene{FreeVideoContent()};
        auto* notices = scene.world().CreateGameObject("Notices")->AddComponent<UISliderInController>();
        // Held, as over the game-over screen: every notice waits in the queue.
        UISliderInController::SetStop(true);
        for (const Notice& notice : c.queued)
            notices->QueueSlideIn(UISliderInController::SlideIn(notice.first, notice.second));
        // Reduced to type and payload, the two parts that the table spells out.
        std::vector<Notice> waiting;
        for (const UISliderInController::SlideIn& notice : notices->queued())
            waiting.emplace_back(notice.type(), notice.payload());
        EXPECT_EQ(waiting, c.waiting);
    }
}

class VideoPowerButtonTest : public FreeVideoScene {
  protected:
    // The collider goes on before the button, so it is already there when the button is added. The
    // speed of 3 comes back as the spring's strength in the first test.
    void SetUp() override {
        FreeVideoScene::SetUp();
        engine::GameObject* object = world().CreateGameObject("VideoPower");
        collider = object->AddComponent<engine::BoxCollider>();
        button = object->AddComponent<VideoPowerButton>();
        game->videoPowerupSpeed = 3;
    }
    // The fixture adds no spring itself; it appears through the button's Show. It is looked up on
    // each call, and before a Show it may be null.
    engine::ui::SpringPosition* Spring() { return button->GetComponent<engine::ui::SpringPosition>(); }

    engine::BoxCollider* collider = nullptr;
    VideoPowerButton* button = nullptr;
};

TEST_F(VideoPowerButtonTest, ShowPlacesItOffScreenAndSpringsItIn) {
    button->Show(VideoPowerButton::kOff, VideoPowerButton::kOn);
    EXPECT_TRUE(collider->enabled());
    // No frame has run since Show, so the button still stands at its starting point and the spring
    // has not moved it yet.
    EXPECT_EQ(button->transform()->localPosition(), VideoPowerButton::kOff);
    ASSERT_NE(Spring(), nullptr);
    EXPECT_EQ(Spring()->target, VideoPowerButton::kOn);
    EXPECT_FLOAT_EQ(Spring()->strength, 3);
}

TEST_F(VideoPowerButtonTest, RunEndAndSaveMePopupSlideItOutUntappable) {
    struct Case {
        const char* name;
        std::function<void()> raise;
    };
    const Case cases[] = {
        {"run ended", [] { Game::OnGameEnded.Invoke(); }},
        {"save-me popup", [this] { controller->OnChangedScreen.Invoke("SaveMePopup"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Showing again for each case turns the collider back on and aims the spring at kOn.
        // Without it the second case would pass on what the first left behind.
        button->Show(VideoPowerButton::kOff, VideoPowerButton::kOn);
        c.raise();
        EXPECT_FALSE(collider->enabled());
        EXPECT_EQ(Spring()->target, VideoPowerButton::kOff);
    }
    // Another screen leaves it alone.
    button->Show(VideoPowerButton::kOff, VideoPowerButton::kOn);
    controller->OnChangedScreen.Invoke("PauseUI");
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(Spring()->target, VideoPowerButton::kOn);
}

TEST_F(VideoPowerButtonTest, ShowingAgainAddsNoRunEndSubscription) {
    // Other objects in the scene may listen to the same event, so the test compares with this
    // count and not with zero.
    const std::size_t before = Game::OnGameEnded.count();
    for (int shows = 0; shows < 3; ++shows) button->Show(VideoPowerButton::kOff, VideoPowerButton::kOn);
    EXPECT_EQ(Game::OnGameEnded.count(), before + 1);
    world().Destroy(button->gameObject());
    // Destroy takes effect with the frame, so a step is needed before the count is read again.
    headless.Step(1);
    EXPECT_EQ(Game::OnGameEnded.count(), before) << "a destroyed button leaves the run's end event";
}

using VideoPowerAllowanceTest = FreeVideoScene;

// A moment a 32-bit float holds exactly, so the stored time has no rounding of its own.
constexpr std::int64_t kFloatExactSeconds = 1'775'000'000 - 1'775'000'000 % 128;

// With nothing stored yet, the missing time of the last offer has to read as a wait that is over.
TEST_F(VideoPowerAllowanceTest, FreshPreferencesAllowTheOffer) {
    EXPECT_FALSE(VideoPowerAllowance::IsDayUsedUp());
    EXPECT_TRUE(VideoPowerAllowance::HasOfferLeft());
    EXPECT_TRUE(VideoPowerAllowance::IsWaitOver());
}

TEST_F(VideoPowerAllowanceTest, WaitIsFourHundredTwentySecondsNotFiveHundredTwelve) {
    // Floats of this size lie 128 apart. 1,775,000,000 leaves 64 when divided by 128, so the
    // moment used is 1,774,999,936. Were the difference taken between floats, it could only be a
    // multiple of 128, and the first one above 420 is 512.
    clock->SetUtcNow(DateTime::FromUnixSeconds(kFloatExactSeconds));
    VideoPowerAllowance::RecordTaken();
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("OnceVideoPowerTime"),
                    static_cast<float>(kFloatExactSeconds));
    // Elapsed time counts in whole seconds and has to exceed 420: 420.9 counts as 420 and still
    // waits, 421 is over. The 511 row fails if the wait stretches to 512.
    const struct {
        double after;
        bool over;
    } steps[] = {{0, false}, {420, false}, {420.9, false}, {421, true}, {511, true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.after);
        clock->SetUtcNow(DateTime::FromUnixSeconds(kFloatExactSeconds).AddSeconds(step.after));
        EXPECT_EQ(VideoPowerAllowance::IsWaitOver(), step.over);
    }
}

// The weekday is the local one: 23:00 UTC on a Sunday is already Monday two hours east.
TEST_F(VideoPowerAllowanceTest, SecondTapUsesUpTheLocalWeekday) {
    clock->SetUtcNow(At(2026, 3, 29, 23));
    clock->SetUtcOffset(Hours(2));
    VideoPowerAllowance::RecordTaken();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("VidePowerCount"), 1);
    EXPECT_TRUE(VideoPowerAllowance::HasOfferLeft());
    EXPECT_FALSE(VideoPowerAllowance::IsDayUsedUp());

    VideoPowerAllowance::RecordTaken();
    // The second tap sets the count back to zero and stores the weekday's name. From then on it is
    // the stored name, not the count, that marks the day as used up.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("VidePowerCount"), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString("VideoPowerDay"), "Monday");
    EXPECT_TRUE(VideoPowerAllowance::IsDayUsedUp());

    // Local time goes from 01:00 on Monday to 01:00 on Tuesday, so the stored name no longer
    // matches the current day.
    clock->Advance(Hours(24));
    EXPECT_FALSE(VideoPowerAllowance::IsDayUsedUp()) << "Tuesday offers again";
}

}  // namespace
