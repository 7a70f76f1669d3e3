#pragma once
// The HUD's power-up bars and slide-in offers from tests/data/hud_bars (the template "Prefabs/hud/HudParts"
// under "UI Root/Screens"), beside what they reach in the scene: a small HUD with only its multiplier label
// (its component switched off, so it draws and steps nothing of its own), a recording screen controller, a
// run controller without frame work that records its head starts, and the jetpack state. Frames are
// stepped by a headless runner at 60 per second; taps go through the real input system.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/runtime/headless.h"
#include "engine/scene/template.h"
#include "engine/ui/driver.h"
#include "engine/ui/label.h"
#include "game/progression/mission_reports.h"
#include "game/progression/upgrades.h"
#include "game/run/flypack.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/ui/ingame_screen.h"
#include "game/ui/slidein_powerup_helper.h"
#include "game/ui/ui_powerup_handler.h"
#include "tests/game/ui/buttons_fixture.h"
#include "tests/support/game_test_scene.h"

namespace HudBarsTesting {

// A run controller without frame work; the head starts it is asked for are counted.
class HeadstartGame : public Game {
  public:
    int headstarts = 0;
    void Awake() override {}
    void Start() override {}
    void Update() override {}
    void Megaheadstart() override { ++headstarts; }
};

struct MissionReport {
    TaskTarget target;
    int amount;
    bool operator==(const MissionReport&) const = default;
};

inline GameTesting::GameTestSceneOptions HudBarsContent() {
    GameTesting::GameTestSceneOptions options;
    options.resources = std::filesystem::path(ZARVO_TEST_DATA_DIR) / "hud_bars" / "Resources";
    return options;
}

class HudBarsTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    // The HUD's own golden yellow, changed on this HUD so that a colour taken from it shows.
    static constexpr engine::Color kHudOriginalColor{1.0f, 0.5f, 0.0f, 1.0f};

    void SetUp() override {
        ASSERT_TRUE(Upgrades::LoadFile());
        MissionReports::SetRecorder([this](TaskTarget target, std::int32_t amount, int) {
            reports.push_back({target, amount});
        });
        controller = ButtonsTesting::AddRecordingScreens(world(), false);
        game = world().CreateGameObject("Game")->AddComponent<HeadstartGame>();
        flypack = world().CreateGameObject("Flypack")->AddComponent<Flypack>();
        MakeHud();
        const auto parts = engine::Template::Load("Prefabs/hud/HudParts");
        ASSERT_NE(parts, nullptr);
        partsObject = engine::InstantiateTemplate(world(), *parts, controller->screenParent);
        bars = partsObject->GetComponentInChildren<UIPowerupHandler>();
        offers = partsObject->GetComponentInChildren<SlideinPowerupHelper>();
        ASSERT_NE(bars, nullptr);
        ASSERT_NE(offers, nullptr);
        headless.Step(1);
    }
    void TearDown() override { MissionReports::SetRecorder({}); }

    void Frames(int count) { headless.Step(count); }
    // Whole frames covering `seconds` of game time at the current time scale of 1.
    void Seconds(float seconds) { headless.Step(static_cast<int>(seconds / kFrame + 0.5f)); }
    void Tap(const std::string& path) {
        const engine::ui::DriveResult result = driver.Tap(path);
        ASSERT_TRUE(result.ok) << result.message;
    }

    engine::ui::Label& MultiplierLabel() { return *hud->multiplierLabel.get(); }
    engine::World& world() { return scene.world(); }
    engine::LogCapture& log() { return scene.log(); }

    GameTesting::GameTestScene scene{HudBarsContent()};
    ButtonsTesting::RecordingController* controller = nullptr;
    HeadstartGame* game = nullptr;
    Flypack* flypack = nullptr;
    IngameScreen* hud = nullptr;
    engine::GameObject* partsObject = nullptr;
    UIPowerupHandler* bars = nullptr;
    SlideinPowerupHelper* offers = nullptr;
    std::vector<MissionReport> reports;
    engine::Headless headless{world()};
    engine::ui::Driver driver{headless};

  private:
    void MakeHud() {
        engine::GameObject* root = world().CreateUnderConstruction("IngameUI", controller->screenParent);
        engine::GameObject* labelObject = world().CreateUnderConstruction("Multiplier", root->transform());
        auto* label = labelObject->AddComponent<engine::ui::Label>();
        label->text = "x1";
        label->color = kHudOriginalColor;
        hud = root->AddComponent<IngameScreen>();
        hud->multiplierLabel.Reset(label);
        hud->MULTIPLIER_LABEL_ORIGINAL_COLOR = kHudOriginalColor;
        hud->SetEnabled(false);
        world().FinishConstruction(*root);
    }
};

}  // namespace HudBarsTesting
