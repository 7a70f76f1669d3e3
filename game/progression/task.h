#pragma once
// The mission records: one mission of a set, the template of its kind, and what the screens are shown.
#include <cstdint>

#include "game/progression/task_target.h"
#include "game/progression/task_type.h"
#include "game/startup/language_key.h"

// One mission of a set.
struct Task {
    TaskType type = TaskType::none;
    // The goal; "goal" in the mission files.
    std::int32_t aim = 0;
};

// How a mission kind counts and how it is worded.
struct TaskTemplate {
    // The open mission's text, formatted with the aim and the amount still to go; the Single forms are for
    // an aim of 1.
    LanguageKey description = LanguageKey::NULL_;
    LanguageKey descriptionSingle = LanguageKey::NULL_;
    // The finished mission's text, formatted with the aim.
    LanguageKey ultraShortDescription = LanguageKey::NULL_;
    LanguageKey ultraShortDescriptionSingle = LanguageKey::NULL_;
    TaskTarget taskTarget = TaskTarget::none;
    // Progress only counts within one run.
    bool singleRun = false;
    // Completes when a reported value stays at or below the aim.
    bool completeIfLess = false;
    // Completes when a reported value equals the aim exactly.
    bool completeIfEqual = false;
};

// A current mission as the screens show it.
struct TaskInfo {
    Task task;
    TaskTemplate taskTemplate;
    std::int32_t progress = 0;
    bool complete = false;
};
