#pragma once
// The mission data read once at start-up from "Text/Task/": the template of each mission kind, the story
// sets played once in order and the repeatable sets cycled after them.
#include <map>
#include <string_view>
#include <vector>

#include "game/progression/task.h"

class TasksData {
  public:
    TasksData() = delete;

    // The first three missions of a set; the rest of a longer set is not read.
    using TaskSet = std::vector<Task>;

    static constexpr std::string_view kTemplatesResource = "Text/Task/taskTemplates";
    static constexpr std::string_view kStorylineResource = "Text/Task/storylineTasks";
    static constexpr std::string_view kRepeatableResource = "Text/Task/repeatableTasks";

    static const std::map<TaskType, TaskTemplate>& taskTemplates();
    static const std::vector<TaskSet>& singleuseTasks();
    static const std::vector<TaskSet>& repeatableTasks();
    // The kind's template, or nullptr.
    static const TaskTemplate* FindTemplate(TaskType type);

    // Reads the repeatable sets, then the story sets, then the templates, and from then on prices follow
    // the player's mission set. A missing set file gives no sets; a set that does not read is logged and
    // left out. A template file that is missing or not a JSON object leaves the templates as they were;
    // a template that does not read is logged and left out.
    static void LoadFiles();
};
