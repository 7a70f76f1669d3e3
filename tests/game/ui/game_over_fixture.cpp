/*
 * Builds the scene and process-wide doubles for game-over tests and puts the shared state back
 * afterwards. SetUp installs scripted statistics, a report recorder, an ad client and a forced
 * network state before the scene is made, then runs one frame. Tests set the run's numbers with
 * EndRun before triggering game over, step the clock, and read the screen through small getters.
 * Some tests call TearDown and SetUp again for each table row, so the pair has to work repeatedly
 * on one fixture object.
 */
#include "tests/game/ui/game_over_fixture.h"

#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/device/ad_client.h"
#include "engine/device/http.h"
#include "engine/device/resources.h"
#include "engine/util/enum_table.h"
#include "game/popups/settings_popup.h"
#include "game/progression/mission_reports.h"
#include "game/progression/player_info.h"
#include "game/startup/strings.h"

namespace GameOverTesting {

void GameOverFixture::SetUp() {
    ScreenFixture::SetUp();
    // The string table is process state: read from this folder here, and forgotten again afterwards.
    Strings::ResetForTests();
    engine::Resources::SetFolder(std::filesystem::path(ZARVO_TEST_DATA_DIR) / "gameover" / "Resources");
    auto scripted = std::make_unique<ScriptedStats>();
    // Ownership moves to GameStats on the next line, so the raw pointer is taken first.
    stats = scripted.get();
    GameStats::Replace(std::move(scripted));
    MissionReports::SetRecorder([this](TaskTarget target, std::int32_t amount, int) {
        reports_.push_back(std::string(engine::EnumName(target)) + " " + std::to_string(amount));
    });
    adClient = std::make_shared<testing_ads::RecordingAdClient>();
    engine::AdClient::SetCurrent(adClient);
    engine::Http::SetNetworkReachableForTests(true);

    MakeScene(ScreenTesting::WithGame());
    // Ads on: the controller takes the client's video when it starts in the first frame.
    ads->isNoAds = false;
    notices = world().CreateGameObject("Notices")->AddComponent<UISliderInController>();
    driver_ = std::make_unique<engine::ui::Driver>(headless());
    Frame();
}

// The driver goes before the base scene it was built on. The recorder captures this fixture, so it
// must be cleared before the fixture dies.
void GameOverFixture::TearDown() {
    driver_.reset();
    ScreenFixture::TearDown();
    engine::AdClient::SetCurrent(nullptr);
    engine::Http::SetNetworkReachableForTests(std::nullopt);
    MissionReports::SetRecorder(nullptr);
    SettingsPopup::IsInGameOver = false;
    Strings::ResetForTests();
}

void GameOverFixture::EndRun(int score, int coins, int rawMultiplier) {
    // A base of 3 is passed as mission set 2.
    PlayerInfo::Instance().InitCurrentTaskSet(rawMultiplier - 1, 3, false);
    stats->SetScore(score);
    stats->SetCoins(coins);
}

void GameOverFixture::CloseCelebration() {
    // A failed assertion leaves this helper, not the calling test.
    ASSERT_FALSE(controller->popupQueue().empty());
    ASSERT_EQ(controller->popupQueue().front(), "CelebrationPopup");
    controller->ClosePopup(nullptr);
}

void GameOverFixture::Seconds(float seconds) {
    // Whole frames are stepped, so the clock may end slightly past the target; zero seconds steps
    // none.
    const float until = engine::Time::time() + seconds;
    while (engine::Time::time() < until) Frame();
}

void GameOverFixture::LoadVideo() {
    adClient->videoLoads.Push(testing_ads::AdLoadResult::Loaded());
    adClient->DeliverLoads();
    ASSERT_TRUE(ads->IsRewardLoaded());
}

GameOverScreen& GameOverFixture::screen() {
    auto* shown = Cached<GameOverScreen>("GameoverUI");
    EXPECT_NE(shown, nullptr) << LoggedErrors();
    return *shown;
}

std::string GameOverFixture::ScoreText() {
    return screen().scoreLabel->text;
}

std::string GameOverFixture::CoinText() {
    return CoinLabel().text;
}

engine::ui::Label& GameOverFixture::CoinLabel() {
    return *screen().collectedCoinLabel;
}

float GameOverFixture::FootY() {
    return screen().foot->localPosition().y;
}

bool GameOverFixture::CatcherOn() {
    return screen().ClickCatcherBox->enabled();
}

bool GameOverFixture::DoubleShown() {
    return screen().doubleBtnBox->gameObject()->activeSelf();
}

bool GameOverFixture::DoubleTappable() {
    // After a watched video the button stays shown but its collider is off.
    return DoubleShown() && screen().doubleBtnBox->enabled();
}

std::vector<std::string> GameOverFixture::TakeReports() {
    std::vector<std::string> taken;
    // The swap empties the list. SetUp does not clear it, so untaken reports carry into the next
    // table row.
    taken.swap(reports_);
    return taken;
}

}  // namespace GameOverTesting
