#pragma once
// A fresh profile on a temporary persistent folder with the small tables of tests/data/boxes, the English
// texts, a clock and preferences of its own, scripted random draws and a record of the mission reports.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/util/clock.h"
#include "engine/util/random.h"
#include "game/progression/player_info.h"
#include "game/progression/task_target.h"
#include "game/ui/buy_button_ingame.h"
#include "game/ui/character_screen_manager.h"
#include "game/ui/moto_select_button.h"
#include "game/ui/ui_screen_controller.h"

namespace BoxesTesting {

struct Report {
    TaskTarget target;
    std::int32_t amount;
    int taskToIgnore;
    friend bool operator==(const Report&, const Report&) = default;
};
void PrintTo(const Report& report, std::ostream* out);

// Recording stand-ins for the screens that purchases and rewards answer.
class RecordingScreens : public UIScreenController {
  public:
    void PushPopup(const std::string& popupName) override { pushed.push_back(popupName); }
    std::vector<std::string> pushed;
};

class RecordingBuyButton : public BuyButtonIngame {
  public:
    void PurchaseSuccessful() override { answers.push_back("success"); }
    void PurchaseFailure() override { answers.push_back("failure"); }
    std::vector<std::string> answers;
};

class RecordingCharacterScreen : public CharacterScreenManager {
  public:
    void CharacterPurchaseSuccessful(Characters::CharacterType runner, int themeIndex) override {
        answers.push_back("success " + std::string(engine::EnumName(runner)) + " " +
                          std::to_string(themeIndex));
    }
    void CharacterPurchaseFailure() override { answers.push_back("failure"); }
    std::vector<std::string> answers;
};

class RecordingMotoButton : public MotoSelectButton {
  public:
    void PurchaseMotoSuccess() override { answers.push_back("success"); }
    void PurchaseMotoFailure() override { answers.push_back("failure"); }
    std::vector<std::string> answers;
};

// Monday 2024-03-04 12:00:00 UTC; the local zone is UTC.
engine::DateTime StartTime();

class BoxesSpendingFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    PlayerInfo& Profile() { return PlayerInfo::Instance(); }
    // Loads the prize tables from `json`, the text of a "Text/Chest" resource.
    void LoadPrizeTables(std::string_view json);
    // A "Text/Chest" text from one table text per box type.
    static std::string ChestResource(const std::vector<std::string>& tables);
    // One table text holding the given prize objects.
    static std::string Table(const std::vector<std::string>& prizes);
    static std::string Prize(std::string_view itemType, std::string_view weight, int min, int max,
                             std::string_view powerupType = "_notset");
    // Story-set position of the missions, for prices that rise with it.
    static void SetMissionSet(std::int32_t set, std::int32_t storySets);

    // A component on a new object of the test's world.
    template <class T>
    T& Add(const char* name) {
        return *world_.CreateGameObject(name)->AddComponent<T>();
    }

    engine::World& world() { return world_; }
    engine::ScriptedRandom& random() { return random_; }
    engine::FakeClock& clock() { return *clock_; }
    engine::LogCapture& log() { return *log_; }
    std::vector<Report>& reports() { return reports_; }

  private:
    engine::World world_;
    std::filesystem::path folder_;
    std::shared_ptr<engine::FakeClock> clock_;
    std::unique_ptr<engine::LogCapture> log_;
    engine::ScriptedRandom random_;
    std::vector<Report> reports_;
};

}  // namespace BoxesTesting
