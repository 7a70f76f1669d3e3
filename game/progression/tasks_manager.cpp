/*
 * Counts game events towards the missions of the player's current set and moves the player on when
 * all of them are finished. PlayerDidThis offers an event to each mission, Advance works out the
 * new progress, Complete announces a finished mission, and FinishSet with TurnOver installs the
 * next set. Set number and lasting progress live in the profile; counts for the present run live
 * in currentRunProgress_, which exists only during a run. Listeners and nested reports can change
 * the set at almost any step, so methods call RefreshCaches again before they trust the cached
 * missions and templates.
 */
#include "game/progression/tasks_manager.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/transform.h"
#include "engine/util/format.h"
#include "game/progression/player_info.h"
#include "game/progression/saturating_add.h"
#include "game/progression/statistics.h"
#include "game/progression/tasks_data.h"
#include "game/progression/tasks_manager_services.h"
#include "game/startup/strings.h"

namespace {

bool IsTaskIndex(int k) {
    return k >= 0 && k < TasksManager::kTasksPerSet;
}

// Progress is summed in 64 bits and clamped here, so a count close to the 32-bit limit stops there
// instead of wrapping to a negative value.
std::int32_t ToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The first type of the set that has no template, or nothing.
std::optional<TaskType> TypeWithoutTemplate(const TasksData::TaskSet& set) {
    for (const Task& task : set) {
        if (!TasksData::FindTemplate(task.type)) return task.type;
    }
    return std::nullopt;
}

}  // namespace

TasksManager& TasksManager::Instance() {
    static std::unique_ptr<TasksManager> instance;
    static const int resetHook = engine::Singletons::Register([] { instance.reset(); });
    (void)resetHook;
    if (!instance) {
        instance = std::make_unique<TasksManager>(Token{});
        // After publishing, so that handlers of the profile's events may already ask for the manager.
        instance->TakeProfile();
    }
    return *instance;
}

// Joins both lists into one, story sets first, so one index covers them: with 20 story and 5
// repeatable sets, 0 to 19 are story and 20 to 24 repeat. The two counts hold only the sets that
// were kept, and the rest of the class works out the borders from them.
TasksManager::TasksManager(Token) {
    const auto add = [this](const std::vector<TasksData::TaskSet>& sets, std::string_view kind) {
        int kept = 0;
        for (std::size_t i = 0; i < sets.size(); ++i) {
            if (const std::optional<TaskType> missing = TypeWithoutTemplate(sets[i])) {
                engine::Log::Error("Missions: " + std::string(kind) + " set " + std::to_string(i) +
                                   " left out: the mission kind " + std::string(engine::EnumName(*missing)) +
                                   " has no template");
                continue;
            }
            tasks_.push_back(sets[i]);
            ++kept;
        }
        return kept;
    };
    storyCount_ = add(TasksData::singleuseTasks(), "story");
    repeatableCount_ = add(TasksData::repeatableTasks(), "repeatable");
}

TasksManager::~TasksManager() = default;

// Brings the stored profile in line with the loaded sets. The order matters: first a valid set
// number, then progress within each goal, and only then the test for a set that is already
// finished.
void TasksManager::TakeProfile() {
    playerinfo_ = &PlayerInfo::Instance();
    if (tasks_.empty()) {
        engine::Log::Error("Missions: there are no mission sets; nothing will be counted");
        return;
    }
    if (repeatableCount_ == 0) {
        engine::Log::Error("Missions: there are no repeatable sets; the last set will be played again");
    }
    const std::int32_t stored = playerinfo_->currentTaskSet();
    if (stored < 0) {
        InstallSet(0);
    } else if (stored >= taskSetCount()) {
        // Past every set the files hold now: carry on where the cycle of repeatable sets starts.
        const std::int32_t next = repeatableCount_ > 0 ? storyCount_ : taskSetCount() - 1;
        engine::Log::Warning("Missions: the stored set " + std::to_string(stored) + " is past the " +
                             std::to_string(taskSetCount()) + " sets; continuing at set " +
                             std::to_string(next) + " with fresh progress");
        InstallSet(next);
    }
    ValidateLoadedProgress();
    FinishInterruptedTurnover();
}

// Does only the part of FinishSet that was left undone: it turns the set over and reports
// ReachTaskSet, but queues no box and does not raise onTaskSetComplete.
void TasksManager::FinishInterruptedTurnover() {
    if (!RefreshCaches()) return;
    for (int k = 0; k < kTasksPerSet; ++k) {
        if (!IsFinished(k)) return;
    }
    // Written by a build that saved while the set turned over, before the next set was in place. A box the
    // set earned was queued by that very save, so only the turnover itself is finished here.
    const std::int32_t finished = playerinfo_->currentTaskSet();
    TurnOver(finished);
    engine::Log::Warning("Missions: every mission of the stored set " + std::to_string(finished) +
                         " is finished; play goes on at set " +
                         std::to_string(playerinfo_->currentTaskSet()));
    PlayerDidThis(TaskTarget::ReachTaskSet, 1, -1);
}

void TasksManager::ValidateLoadedProgress() {
    if (!RefreshCaches()) return;
    for (int k = 0; k < kTasksPerSet; ++k) {
        const std::int32_t saved = SavedProgress(k);
        // For a goal of 10, a stored -3 becomes 0 and a stored 14 becomes 10, which still reads as
        // finished.
        const std::int32_t mended = std::clamp(saved, 0, combinedArray_[k].aim);
        if (mended == saved) continue;
        engine::Log::Warning("Missions: the stored progress " + std::to_string(saved) + " of mission " +
                             std::to_string(k) + " is outside 0 to its goal " +
                             std::to_string(combinedArray_[k].aim) + "; using " + std::to_string(mended));
        SetSavedProgress(k, mended);
    }
}

// Starts the given set with zero progress, including when it is the one already being played. The
// index must be valid, as it is not checked here.
void TasksManager::InstallSet(std::int32_t set) {
    const auto count = static_cast<std::int32_t>(tasks_[static_cast<std::size_t>(set)].size());
    if (set == playerinfo_->currentTaskSet()) {
        // The profile keeps the progress of an unchanged set, so start it over here.
        for (int k = 0; k < count; ++k) playerinfo_->SetCurrentTaskProgress(k, 0);
        return;
    }
    playerinfo_->InitCurrentTaskSet(set, count, true);
}

// Makes the cached missions and templates match the profile's set, and returns false when nothing
// can be counted. The copy is made only when the set number differs from the cached one, so
// calling this before each use costs little.
bool TasksManager::RefreshCaches() {
    if (!playerinfo_ || tasks_.empty()) return false;
    const std::int32_t set = playerinfo_->currentTaskSet();
    if (set < 0 || set >= taskSetCount()) {
        // Remembers the bad number so that it is logged once and not again with every game event.
        if (reportedBadSet_ != set) {
            reportedBadSet_ = set;
            engine::Log::Error("Missions: the profile's set " + std::to_string(set) + " is not one of the " +
                               std::to_string(taskSetCount()) + " sets; nothing is counted");
        }
        return false;
    }
    if (cachedSet_ == set) return true;
    const std::vector<Task>& missions = tasks_[static_cast<std::size_t>(set)];
    for (int k = 0; k < kTasksPerSet; ++k) {
        combinedArray_[k] = missions[static_cast<std::size_t>(k)];
        if (const TaskTemplate* found = TasksData::FindTemplate(combinedArray_[k].type)) {
            templates_[k] = *found;
        } else {
            // Only when the templates were read again after the set list was built.
            engine::Log::Error("Missions: the mission kind " +
                               std::string(engine::EnumName(combinedArray_[k].type)) +
                               " has no template; it counts nothing");
            // The default template has the target none, so events reported with a real target pass
            // this mission by.
            templates_[k] = TaskTemplate{};
        }
    }
    cachedSet_ = set;
    return true;
}

std::int32_t TasksManager::SavedProgress(int k) const {
    return playerinfo_->GetCurrentTaskProgress(k);
}

void TasksManager::SetSavedProgress(int k, std::int64_t value) {
    playerinfo_->SetCurrentTaskProgress(k, ToInt32(std::max<std::int64_t>(value, 0)));
}

// The goal comes from the cache, so RefreshCaches must have succeeded for the current set first.
// Goals are at least 1, so a mission at 0 is never finished.
bool TasksManager::IsFinished(int k) const {
    return SavedProgress(k) >= combinedArray_[k].aim;
}

// Reports one event to all missions of the set. taskToIgnore leaves out one position; -1 matches
// none.
void TasksManager::PlayerDidThis(TaskTarget myTask, std::int32_t magnitude, int taskToIgnore) {
    for (int k = 0; k < kTasksPerSet; ++k) {
        // Read afresh at each position: a completion may have moved on to the next set.
        if (!RefreshCaches()) return;
        if (k == taskToIgnore) continue;
        // A copy, because Advance can complete the set and refill templates_ while the rule is
        // still in use.
        const TaskTemplate rule = templates_[k];
        // Advance relies on this check: it writes the run count of a single-run mission without
        // testing that a run is on.
        if (rule.singleRun && !inRun()) continue;
        if (rule.taskTarget != myTask) continue;
        Advance(k, combinedArray_[k], rule, myTask, magnitude);
    }
}

// Adds the report to the mission's count and applies the template's rule. In each branch the saved
// progress is written before Complete is called, because Complete looks at the saved values to
// decide whether the whole set is done.
void TasksManager::Advance(int k, const Task& task, const TaskTemplate& rule, TaskTarget myTask,
                           std::int32_t magnitude) {
    // Read at once, since task refers to the cache, which a completion may refill with the next
    // set.
    const std::int32_t aim = task.aim;
    const std::int32_t saved = SavedProgress(k);
    const bool counting = inRun();
    std::int64_t base = saved;
    // An unfinished single-run mission counts from this run's tally. A finished one keeps its
    // saved value as base, so it cannot complete a second time.
    if (rule.singleRun && counting && base < aim) base = (*currentRunProgress_)[k];
    const std::int64_t p = base + magnitude;

    if (rule.completeIfLess) {
        // A finished mission is never finished again.
        if (saved >= aim) return;
        if (p <= aim) {
            // Must come before Complete: if the set turns over in there, the run counts are zeroed
            // for the next set, and a later write would put the old count back.
            if (rule.singleRun && counting) (*currentRunProgress_)[k] = ToInt32(p);
            SetSavedProgress(k, aim);
            Complete(k, 1.0f);
        } else if (rule.singleRun) {
            (*currentRunProgress_)[k] = ToInt32(p);
        }
        // Saving a value past the aim would make the mission read as finished.
        return;
    }
    if (rule.completeIfEqual) {
        if (saved >= aim) return;
        // For this target the report is itself the total: with a goal of 50, a report of 50
        // completes and 51 does not. Other targets compare base plus report. A miss stores
        // nothing.
        const std::int64_t compared = myTask == TaskTarget::GetExactlyAmountOfCoins ? magnitude : p;
        if (compared == aim) {
            SetSavedProgress(k, aim);
            Complete(k, 1.0f);
        }
        return;
    }
    // With a goal of 10, a run count of 7 and a report of 5, p is 12: 10 is saved and the mission
    // completes. The next report starts from the saved 10, so it saves 10 again without
    // completing.
    if (p >= aim) {
        SetSavedProgress(k, aim);
        if (base < aim) Complete(k, 1.0f);
        return;
    }
    // Only the run count moves, so an unfinished attempt leaves nothing behind in the profile when
    // the run ends.
    if (rule.singleRun) {
        (*currentRunProgress_)[k] = ToInt32(p);
        return;
    }
    if (counting) (*currentRunProgress_)[k] = ToInt32(p);
    SetSavedProgress(k, p);
}

// Announces one finished mission, adds it to the statistics and finishes the set if it was the
// last one open. Callers must already have saved the mission's progress at its goal. A factor
// other than 1 does nothing.
void TasksManager::Complete(int task, float completedFactor, bool /*sendEvenIfInRun*/) {
    if (completedFactor != 1.0f) return;
    if (!IsTaskIndex(task)) {
        engine::Log::Error("TasksManager.Complete: there is no mission " + std::to_string(task));
        return;
    }
    if (!RefreshCaches()) return;
    const Task mission = combinedArray_[task];
    if (!onTaskComplete.empty()) {
        const TaskTemplate& rule = templates_[task];
        const LanguageKey key =
            mission.aim == 1 ? rule.ultraShortDescriptionSingle : rule.ultraShortDescription;
        // The text's buffer is kept from one completion to the next; one reported while this one's
        // listeners run takes a new one.
        std::string text = std::move(completedText_);
        engine::FormatTo(text, Strings::Get(key), mission.aim);
        onTaskComplete.Invoke(text);
        completedText_ = std::move(text);
    }
    Statistics& stats = playerinfo_->stats();
    stats.Set(Statistics::Stat::TaskCompleted, SaturatingAdd(stats.Get(Statistics::Stat::TaskCompleted), 1));
    // The text listeners and the statistic's handlers may have changed the set, so the check below
    // needs fresh caches.
    if (!RefreshCaches()) return;
    for (int k = 0; k < kTasksPerSet; ++k) {
        if (!IsFinished(k)) return;
    }
    FinishSet();
}

void TasksManager::FinishSet() {
    // Sent while the finished set is still in place. All its missions are at their goal, so this
    // report cannot complete one again and lead back here.
    PlayerDidThis(TaskTarget::TaskSet, 1, -1);
    // Zeroed before the next set is installed, so its single-run missions start from nothing even
    // in the middle of a run.
    if (currentRunProgress_) currentRunProgress_->fill(0);

    const std::int32_t finished = playerinfo_->currentTaskSet();
    TurnOver(finished);
    // Only repeatable sets earn the box. With 20 story sets, finishing set 19 gives 20 > 20 and no
    // box, while finishing set 20 gives 21 > 20 and one box.
    if (finished + 1 > storyCount_) {
        // Queueing the box saves the profile, so it comes once the next set is in place: a file written
        // here must never hold a finished set that was not turned over.
        TasksManagerServices& services = TasksManagerServices::Current();
        services.AddSuperChestToUnlock();
        // During a run the game-over screen shows the celebration later.
        if (!inRun()) services.QueueChestCelebration();
    }
    onTaskSetComplete.Invoke();
    // Sent after the turnover, so it counts for the missions of the new set and can complete one
    // of them straight away.
    PlayerDidThis(TaskTarget::ReachTaskSet, 1, -1);
}

void TasksManager::TurnOver(std::int32_t finished) {
    std::int32_t next = finished + 1;
    if (finished >= taskSetCount() - 1) {
        // Goes back to the first repeatable set: with 20 story and 5 repeatable sets, finishing 24
        // gives 24 - 5 + 1 = 20. With a single repeatable set the result is the same set, whose
        // progress InstallSet then starts over.
        next = repeatableCount_ > 0 ? finished - repeatableCount_ + 1 : finished;
        if (repeatableCount_ == 0 && !reportedNoRepeatables_) {
            reportedNoRepeatables_ = true;
            engine::Log::Error(
                "Missions: the last set is finished and there are no repeatable sets; it starts over");
        }
    }
    playerinfo_->SetTaskCompletedSum(SaturatingAdd(playerinfo_->taskCompletedSum(), 1));
    InstallSet(next);
}

// Finishes an open mission on request. It goes through Complete like a played one, so it counts in
// the statistics and can finish the set.
void TasksManager::SkipTask(int taskNumber) {
    if (!IsTaskIndex(taskNumber)) {
        engine::Log::Error("TasksManager.SkipTask: there is no mission " + std::to_string(taskNumber));
        return;
    }
    if (!RefreshCaches()) return;
    if (IsFinished(taskNumber)) {
        engine::Log::Warning("TasksManager.SkipTask: mission " + std::to_string(taskNumber) +
                             " is already complete; nothing to skip");
        return;
    }
    // Kept to notice whether the report below turned the set over.
    const std::int32_t set = playerinfo_->currentTaskSet();
    PlayerDidThis(TaskTarget::SkipTask, 1, -1);
    // The skip report may itself have finished this mission, and with it the set: a mission of the next
    // set must not be skipped for free.
    if (!RefreshCaches() || playerinfo_->currentTaskSet() != set || IsFinished(taskNumber)) return;
    SetSavedProgress(taskNumber, combinedArray_[taskNumber].aim);
    Complete(taskNumber, 1.0f);
}

void TasksManager::RemoveProgressForThis(TaskTarget myTask) {
    for (int k = 0; k < kTasksPerSet; ++k) {
        if (!RefreshCaches()) return;
        if (templates_[k].taskTarget == myTask) ResetProgressForTaskIndex(k);
    }
}

// Clears both the saved and the run count of an open mission; a finished one keeps its completion.
void TasksManager::ResetProgressForTaskIndex(int index) {
    if (!IsTaskIndex(index)) {
        engine::Log::Error("TasksManager.ResetProgressForTaskIndex: there is no mission " +
                           std::to_string(index));
        return;
    }
    if (!RefreshCaches() || IsFinished(index)) return;
    SetSavedProgress(index, 0);
    if (currentRunProgress_) (*currentRunProgress_)[index] = 0;
}

// Starting a run gives each mission a fresh zero count, also when a run was already on. Ending one
// settles the missions that can only be judged at the end, and then drops the counts. Ending with
// no run on does nothing.
void TasksManager::SetInRun(bool value) {
    if (value) {
        currentRunProgress_ = RunProgress{};
        return;
    }
    if (!currentRunProgress_) return;
    TasksManagerServices& services = TasksManagerServices::Current();
    // Leaving from the pause screen does not award the missions for staying below a value.
    if (services.TopScreenName() != kPauseScreenName && RefreshCaches()) {
        const std::int32_t set = playerinfo_->currentTaskSet();
        for (int k = 0; k < kTasksPerSet; ++k) {
            // Once the set has turned over, the next set's run count has just started.
            if (!RefreshCaches() || playerinfo_->currentTaskSet() != set) break;
            const TaskTemplate& rule = templates_[k];
            if (!rule.singleRun || !rule.completeIfLess || IsFinished(k)) continue;
            if ((*currentRunProgress_)[k] >= combinedArray_[k].aim) continue;
            // Such a mission is won by what did not happen: with a goal of 5 and nothing reported,
            // the count is still 0 here and the mission completes.
            SetSavedProgress(k, combinedArray_[k].aim);
            Complete(k, 1.0f);
        }
    }
    // Has to come before the run counts are dropped, because single-run missions ignore reports
    // outside a run.
    PlayerDidThis(TaskTarget::StayInOneLane, services.SecondsInSameLane(), -1);
    // Stretches from different runs must not add up: with a goal of 60, 40 seconds now and 30 in
    // the next run do not make 70.
    RemoveProgressForThis(TaskTarget::StayInOneLane);
    currentRunProgress_.reset();
}

std::int32_t TasksManager::currentTaskSet() const {
    return playerinfo_ && !tasks_.empty() ? playerinfo_->currentTaskSet() : -1;
}

// Jumps straight to a set without counting the old one as finished or queueing a box. With 25
// sets, 99 becomes 24 and -3 becomes 0.
void TasksManager::SetCurrentTaskSet(std::int32_t value) {
    if (!playerinfo_ || tasks_.empty() || value == playerinfo_->currentTaskSet()) return;
    const std::int32_t set = std::clamp(value, 0, taskSetCount() - 1);
    const auto count = static_cast<std::int32_t>(tasks_[static_cast<std::size_t>(set)].size());
    playerinfo_->InitCurrentTaskSet(set, count, true);
}

std::array<TaskInfo, TasksManager::kTasksPerSet> TasksManager::GetTaskInfo() {
    std::array<TaskInfo, kTasksPerSet> infos;
    for (int k = 0; k < kTasksPerSet; ++k) infos[static_cast<std::size_t>(k)] = GetTaskInfo(k);
    return infos;
}

TaskInfo TasksManager::GetTaskInfo(int taskNumber) {
    TaskInfo info;
    if (!IsTaskIndex(taskNumber)) {
        engine::Log::Error("TasksManager.GetTaskInfo: there is no mission " + std::to_string(taskNumber));
        return info;
    }
    if (!RefreshCaches()) return info;
    info.task = combinedArray_[taskNumber];
    info.taskTemplate = templates_[taskNumber];
    info.progress = SavedProgress(taskNumber);
    // Decided from the saved progress before the run count replaces it for display; a finished
    // single-run mission therefore shows its goal and not the count of the present run.
    info.complete = info.progress >= info.task.aim;
    if (!info.complete && info.taskTemplate.singleRun && inRun()) {
        info.progress = (*currentRunProgress_)[taskNumber];
    }
    return info;
}

// The first mission that counts the target decides; with none, or without a valid set, the answer
// is false.
bool TasksManager::IsTaskTargetActive(TaskTarget target) {
    if (!RefreshCaches()) return false;
    for (int k = 0; k < kTasksPerSet; ++k) {
        if (templates_[k].taskTarget == target) return !IsFinished(k);
    }
    return false;
}

void TasksManager::OnChangeIsCharacterOnGround(const engine::Transform& transform) {
    // Only a height below 1 counts as touching the ground, so a landing at height 3 keeps the
    // coins counted so far.
    if (transform.localPosition().y < 1.0f) RemoveProgressForThis(TaskTarget::EarnCoinWithoutTouchingGround);
}
