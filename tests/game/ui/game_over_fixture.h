#pragma once
// The game-over screen "GameoverUI" of tests/data/gameover (the real GameOverScreen with its labels, bottom
// bar, double-coins button and tap catcher) in the screens' scene, with a run controller, a notice queue,
// run statistics the test scripts, mission reports recorded, a network and a recording ad client.
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/ui/driver.h"
#include "engine/ui/label.h"
#include "game/popups/ui_slider_in_controller.h"
#include "game/run/game_stats.h"
#include "game/ui/game_over_screen.h"
#include "tests/game/ui/screen_fixture.h"
#include "tests/support/recording_ad_client.h"

namespace GameOverTesting {

// Statistics whose score the test sets; their own mission reports go nowhere.
class ScriptedStats final : public GameStats {
  public:
    void SetScore(int value) { score_ = value; }
    void ReportTask(TaskTarget, int) override {}
};

class GameOverFixture : public ScreenTesting::ScreenFixture {
  protected:
    static constexpr const char* kScreen = "UI Root/Screens/GameoverUI";
    static constexpr const char* kDoubleButton = "UI Root/Screens/GameoverUI/DoubleCoins";

    void SetUp() override;
    void TearDown() override;

    // The run's numbers before it ends: its score, its coins and the multiplier base (the mission set + 1).
    void EndRun(int score, int coins, int rawMultiplier = 3);
    // The framework's game over, as the run controller's delayed game over calls it.
    void GameOver() { controller->GameOverTriggered(); }
    // The celebration closes itself, as its own close does.
    void CloseCelebration();
    // Steps frames until `seconds` of game time have passed.
    void Seconds(float seconds);
    // A rewarded video ready on the ad client.
    void LoadVideo();

    GameOverScreen& screen();
    std::string ScoreText();
    std::string CoinText();
    engine::ui::Label& CoinLabel();
    float FootY();
    bool CatcherOn();
    // The double-coins button shown, and tappable.
    bool DoubleShown();
    bool DoubleTappable();

    // The reports made since the last take, as "GetExactlyAmountOfCoins 50".
    std::vector<std::string> TakeReports();

    engine::ui::DriveResult Tap(const std::string& path) { return driver_->Tap(path); }

    ScriptedStats* stats = nullptr;
    std::shared_ptr<testing_ads::RecordingAdClient> adClient;
    UISliderInController* notices = nullptr;

  private:
    std::vector<std::string> reports_;
    std::unique_ptr<engine::ui::Driver> driver_;
};

}  // namespace GameOverTesting
