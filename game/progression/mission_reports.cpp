/*
 * Sends each report either to the installed recorder or, when the slot is empty, to TasksManager,
 * never to both. The slot is looked up on every call, so SetRecorder takes effect from the next
 * report.
 */
#include "game/progression/mission_reports.h"

#include "game/progression/tasks_manager.h"

namespace MissionReports {
namespace {

Recorder& Slot() {
    static Recorder recorder;
    return recorder;
}

}  // namespace

void PlayerDidThis(TaskTarget target, std::int32_t amount, int taskToIgnore) {
    if (const Recorder& recorder = Slot()) {
        recorder(target, amount, taskToIgnore);
        return;
    }
    TasksManager::Instance().PlayerDidThis(target, amount, taskToIgnore);
}

void SetRecorder(Recorder recorder) {
    Slot() = std::move(recorder);
}

}  // namespace MissionReports
