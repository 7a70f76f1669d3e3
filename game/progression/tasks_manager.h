#pragma once
// The mission runner: the three missions of the player's current set, their progress and completion, the
// turnover to the next set and the per-run count of single-run missions. One per process, created on first
// use. The set position and the saved progress live in the profile.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "game/progression/task.h"

class PlayerInfo;

namespace engine {
class Transform;
}

class TasksManager {
    struct Token {
        explicit Token() = default;
    };

  public:
    static constexpr int kTasksPerSet = 3;
    static constexpr std::string_view kPauseScreenName = "PauseUI";

    static TasksManager& Instance();
    explicit TasksManager(Token);
    ~TasksManager();
    TasksManager(const TasksManager&) = delete;
    TasksManager& operator=(const TasksManager&) = delete;

    // Raised after the next set is in place. The manager posts ReachTaskSet itself, once per finished set,
    // so subscribers must not post it again.
    engine::Event<> onTaskSetComplete;
    // Raised with the finished mission's text, formatted with its aim.
    engine::Event<const std::string&> onTaskComplete;

    // Counts `magnitude` of `myTask` for every current mission that counts it, except the one at
    // `taskToIgnore` (0 to 2; -1 skips none). Single-run missions count only while a run is counted.
    void PlayerDidThis(TaskTarget myTask, std::int32_t magnitude, int taskToIgnore = -1);
    // Restarts from 0 every unfinished current mission that counts `myTask`.
    void RemoveProgressForThis(TaskTarget myTask);
    // Restarts one unfinished mission from 0; a finished one stays finished.
    void ResetProgressForTaskIndex(int index);
    // Finishes mission `taskNumber` (0 to 2) at once; an already finished mission is left alone.
    void SkipTask(int taskNumber);
    // Acts only when `completedFactor` is exactly 1.
    void Complete(int task, float completedFactor, bool sendEvenIfInRun = false);

    // Whether a run is being counted. Turning it on starts a fresh run count; turning it off finishes the
    // run's "at or below" missions (unless ending from the pause screen) and drops the count.
    bool inRun() const { return currentRunProgress_.has_value(); }
    void SetInRun(bool value);

    // The profile's set; -1 while there are no sets.
    std::int32_t currentTaskSet() const;
    // Jumps to a set (clamped to the list), with fresh progress; no box, no count of finished sets.
    void SetCurrentTaskSet(std::int32_t value);
    int taskSetStoryCount() const { return storyCount_; }
    int taskSetCount() const { return static_cast<int>(tasks_.size()); }

    std::array<TaskInfo, kTasksPerSet> GetTaskInfo();
    // A default record (not complete) for a position outside 0 to 2 or while there are no sets.
    TaskInfo GetTaskInfo(int taskNumber);
    // Whether the first current mission that counts `target` is unfinished; false when none counts it.
    bool IsTaskTargetActive(TaskTarget target);
    // Restarts the missions of coins taken without touching the ground once the runner is down.
    void OnChangeIsCharacterOnGround(const engine::Transform& transform);

  private:
    using RunProgress = std::array<std::int32_t, kTasksPerSet>;

    void TakeProfile();
    void ValidateLoadedProgress();
    // A stored set whose missions are all finished is turned over now.
    void FinishInterruptedTurnover();
    void InstallSet(std::int32_t set);
    // Fills the mission and template caches for the profile's set; false when there is no valid set.
    bool RefreshCaches();
    void Advance(int k, const Task& task, const TaskTemplate& rule, TaskTarget myTask,
                 std::int32_t magnitude);
    void FinishSet();
    // Counts the finished set and installs the one after it (the first repeatable set after the last).
    void TurnOver(std::int32_t finished);
    std::int32_t SavedProgress(int k) const;
    void SetSavedProgress(int k, std::int64_t value);
    bool IsFinished(int k) const;

    PlayerInfo* playerinfo_ = nullptr;
    std::vector<std::vector<Task>> tasks_;
    int storyCount_ = 0;
    int repeatableCount_ = 0;

    std::array<Task, kTasksPerSet> combinedArray_{};
    std::array<TaskTemplate, kTasksPerSet> templates_{};
    // The set both caches were filled for.
    std::int32_t cachedSet_ = -1;
    std::optional<RunProgress> currentRunProgress_;
    std::string completedText_;  // the last completion's text, kept for its buffer

    // Faults that would otherwise be logged on every report.
    std::int32_t reportedBadSet_ = -1;
    bool reportedNoRepeatables_ = false;
};
