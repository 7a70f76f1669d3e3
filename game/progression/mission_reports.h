#pragma once
// The mission reports of the purchases and the mystery boxes. They reach TasksManager::PlayerDidThis;
// tests record them instead.
#include <cstdint>
#include <functional>

#include "game/progression/task_target.h"

namespace MissionReports {

using Recorder = std::function<void(TaskTarget target, std::int32_t amount, int taskToIgnore)>;

void PlayerDidThis(TaskTarget target, std::int32_t amount, int taskToIgnore = -1);
// An empty recorder sends the reports to the missions again.
void SetRecorder(Recorder recorder);

}  // namespace MissionReports
