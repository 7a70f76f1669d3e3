#pragma once
// Missions on small mission files written by the test and read through the real loader, a fresh profile on
// a temporary folder, the shipped English texts, and recording fakes for the screens, the reward queue and
// the runner.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/util/clock.h"
#include "game/progression/player_info.h"
#include "game/progression/task.h"
#include "game/progression/tasks_manager.h"
#include "game/progression/tasks_manager_services.h"
#include "resource_folder_fixture.h"

namespace MissionsTesting {

class RecordingServices final : public TasksManagerServices {
  public:
    std::string topScreen;
    int sameLaneSeconds = 0;
    int superChests = 0;
    int celebrations = 0;
    // Whether a run was being counted at each celebration request.
    std::vector<bool> inRunAtCelebration;

    std::string TopScreenName() override { return topScreen; }
    void QueueChestCelebration() override;
    void AddSuperChestToUnlock() override { ++superChests; }
    int SecondsInSameLane() override { return sameLaneSeconds; }
};

// A mission kind as the template file describes it; `textBase` names its string-table keys
// ("TASK_JUMP" gives "TASK_JUMP_DESCRIPTION", ...), empty for none.
struct Kind {
    Kind(TaskType type, TaskTarget target, bool singleRun = false, bool completeIfLess = false,
         bool completeIfEqual = false, std::string textBase = {})
        : type(type),
          target(target),
          singleRun(singleRun),
          completeIfLess(completeIfLess),
          completeIfEqual(completeIfEqual),
          textBase(std::move(textBase)) {}

    TaskType type = TaskType::none;
    TaskTarget target = TaskTarget::none;
    bool singleRun = false;
    bool completeIfLess = false;
    bool completeIfEqual = false;
    std::string textBase;
};

using MissionSet = std::vector<Task>;

class MissionsFixture : public ProgressionTesting::ResourceFolderFixture {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The mission files in their packaged format.
    static std::string TemplatesText(const std::vector<Kind>& kinds);
    static std::string SetsText(const std::vector<MissionSet>& sets);
    void WriteMissions(const std::vector<Kind>& kinds, const std::vector<MissionSet>& story,
                       const std::vector<MissionSet>& repeatable);
    // Writes the files and reads them as the game does at start-up.
    void LoadMissions(const std::vector<Kind>& kinds, const std::vector<MissionSet>& story,
                      const std::vector<MissionSet>& repeatable);

    // Forgets every singleton as a new process would (the saved profile and the files stay), then reads
    // the mission files again.
    void Restart();

    PlayerInfo& Profile() { return PlayerInfo::Instance(); }
    TasksManager& Missions() { return TasksManager::Instance(); }
    RecordingServices& services() { return *services_; }
    engine::LogCapture& log() { return *log_; }

    std::int32_t Saved(int k) { return Profile().GetCurrentTaskProgress(k); }
    // Subscribes to both completion events (creating the manager).
    void Record();
    const std::vector<std::string>& completions() const { return completions_; }
    int setCompletions() const { return setCompletions_; }

  private:
    // Forgets every singleton and installs fresh recording services.
    void InstallServices();

    std::filesystem::path persistent_;
    std::shared_ptr<engine::FakeClock> clock_;
    std::unique_ptr<engine::LogCapture> log_;
    RecordingServices* services_ = nullptr;
    std::vector<std::string> completions_;
    int setCompletions_ = 0;
};

}  // namespace MissionsTesting
