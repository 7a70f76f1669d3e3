#pragma once
// Shared pieces of the daily word and daily login tests: answers of the daily-quests server, recording
// slide-ins, and a profile with a writable resources folder and a world to run components in.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "game/popups/ui_slide_in_task_set_helper.h"
#include "game/popups/ui_slider_in_controller.h"
#include "game/progression/task_target.h"
#include "player_info_fixture.h"

namespace DailyTesting {

inline constexpr std::string_view kSalt = "TestSaltForTheDailyQuestsServer01234567890";

// An answer whose checksum is right for `key` and `salt`, digested here the way the server does.
std::string AnswerFor(std::string_view key, std::string_view word, std::string_view expireSeconds,
                      std::string_view salt = kSalt);

class RecordingSlideIns : public UISliderInController {
  public:
    void QueueSlideIn(SlideIn slideIn) override { queued.push_back(std::move(slideIn)); }
    std::vector<SlideIn> queued;
};

class RecordingRewardNotice : public UISlideInTaskSetHelper {
  public:
    struct Amount {
        bool keys;
        std::int32_t amount;
        friend bool operator==(const Amount&, const Amount&) = default;
    };
    void NewKeyAmount(std::int32_t amount) override { amounts.push_back({true, amount}); }
    void NewCoinAmount(std::int32_t amount) override { amounts.push_back({false, amount}); }
    std::vector<Amount> amounts;
};

struct MissionReport {
    TaskTarget target;
    std::int32_t amount;
    int taskToIgnore;
    friend bool operator==(const MissionReport&, const MissionReport&) = default;
};

// The profile fixture with a writable copy of its resources folder, a world holding the slide-in
// controller and its reward notice (both recording), and the missions' reports recorded.
class DailyFixture : public ProfileTesting::PlayerInfoFixture {
  protected:
    void SetUp() override;
    void TearDown() override;

    void WriteResource(std::string_view path, std::string_view text);
    // Rows as JSON object texts; loads the table.
    void LoadRewardTable(const std::vector<std::string>& rows);
    void WriteServices(std::string_view address, std::string_view salt = kSalt);

    // A process started afresh on an empty save folder: no profile file, singletons reset, new recorders.
    void StartOver();

    // Steps frames (sleeping a little between them, for answers from other threads) until `done` holds.
    bool StepUntil(const std::function<bool()>& done, int frames = 5000);

    engine::World& world() { return *world_; }
    RecordingSlideIns& slideIns() { return *slideIns_; }
    RecordingRewardNotice& rewardNotice() { return *rewardNotice_; }
    std::vector<UISliderInController::SlideInType> QueuedTypes() const;

    std::vector<MissionReport> missionReports;

  private:
    void AddSlideIns();

    std::filesystem::path resources_;
    std::unique_ptr<engine::World> world_;
    RecordingSlideIns* slideIns_ = nullptr;
    RecordingRewardNotice* rewardNotice_ = nullptr;
};

}  // namespace DailyTesting
