/*
 * Reads the mission files into one shared set of tables and hands out const views of them. A set
 * file is unpacked level by level, LoadSetFile to ParseSet to ParseMission, and an error found
 * deep down travels back up as text that gains its position on the way and is logged once. One bad
 * mission drops its whole set, while one bad template drops only itself. LoadFiles has to run
 * before TasksManager is first asked for, since the manager copies the sets into its own list when
 * it is built.
 */
#include "game/progression/tasks_data.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/device/resources.h"
#include "engine/util/json.h"
#include "game/progression/design_table_reader.h"
#include "game/progression/tasks_manager.h"
#include "game/progression/upgrade.h"

namespace {

// The manager indexes a set by mission position without checking its size, so each loaded set must
// hold at least as many missions as the manager plays.
constexpr std::size_t kMissionsRead = 3;
constexpr std::string_view kMissingFile = "The file is not exist.";

struct Tables {
    std::map<TaskType, TaskTemplate> templates;
    std::vector<TasksData::TaskSet> story;
    std::vector<TasksData::TaskSet> repeatable;
};

// The tables live in a function static, made on first use together with the hook that empties them
// on a singleton reset. The hook also takes back the price source, which would otherwise go on
// asking for a mission manager after its data was gone.
Tables& State() {
    static Tables tables;
    static const int resetHook = engine::Singletons::Register([] {
        tables = Tables{};
        Upgrade::SetPriceLevelSource(nullptr);
    });
    (void)resetHook;
    return tables;
}

// Asked for at each price lookup rather than stored, so the level follows the player's current
// set. The call builds the mission manager if it does not exist yet; with no sets loaded the
// current set is -1.
Upgrade::PriceLevel MissionPriceLevel() {
    TasksManager& missions = TasksManager::Instance();
    return {missions.currentTaskSet(), missions.taskSetStoryCount()};
}

// Gives the mission, or nothing with the reason in error. The caller adds the mission's position
// to that reason, so the texts here do not name it.
std::optional<Task> ParseMission(const engine::OrderedJson& value, std::string_view where,
                                 std::string& error) {
    const std::optional<engine::OrderedJson> mission = DesignTableReader::ParseRowText(value, error);
    if (!mission) return std::nullopt;
    if (!mission->is_object()) {
        error = "the mission text is not a JSON object";
        return std::nullopt;
    }
    Task task;
    DesignTableReader::RowReader reader(*mission);
    reader.EnumName("type", task.type);
    reader.Int32("goal", task.aim);
    if (!reader.ok()) {
        error = reader.error();
        return std::nullopt;
    }
    if (task.type == TaskType::none) {
        error = "the mission has no \"type\"";
        return std::nullopt;
    }
    // A goal of 0 or less would read as finished before anything was done.
    if (task.aim < 1) {
        error = "the mission's \"goal\" is " + std::to_string(task.aim) + ", not a positive integer";
        return std::nullopt;
    }
    // Comes after the checks, so a mission that is refused gets only its error and no extra
    // warnings about unread members.
    DesignTableReader::WarnUnreadMembers(reader, where);
    return task;
}

std::optional<TasksData::TaskSet> ParseSet(const engine::OrderedJson& value, std::string_view where,
                                           std::string& error) {
    const std::optional<engine::OrderedJson> missions = DesignTableReader::ParseRowText(value, error);
    if (!missions) return std::nullopt;
    if (!missions->is_array()) {
        error = "the set text is not a JSON array";
        return std::nullopt;
    }
    // Fewer than three missions refuses the set; with five, missions 0 to 2 are read and the other
    // two are passed over unchecked.
    if (missions->size() < kMissionsRead) {
        error = "a set needs three missions, this one has " + std::to_string(missions->size());
        return std::nullopt;
    }
    TasksData::TaskSet set;
    for (std::size_t i = 0; i < kMissionsRead; ++i) {
        const std::string missionWhere = std::string(where) + ", mission " + std::to_string(i);
        std::optional<Task> task = ParseMission((*missions)[i], missionWhere, error);
        if (!task) {
            // Builds the log text from the inside out: a goal of 0 in the second mission arrives
            // as "mission 1: the mission's "goal" is 0, not a positive integer", and LoadSetFile
            // puts the file and set number in front.
            error = "mission " + std::to_string(i) + ": " + error;
            return std::nullopt;
        }
        set.push_back(*task);
    }
    return set;
}

// A file that cannot be read gives an empty list, which LoadFiles stores as it is; unlike the
// templates, earlier sets are not kept.
std::vector<TasksData::TaskSet> LoadSetFile(std::string_view resource) {
    const std::optional<std::string> text = engine::Resources::LoadText(resource);
    if (!text) {
        engine::Log::Error(std::string(kMissingFile));
        return {};
    }
    const std::string name(resource);
    std::string parseError;
    const std::optional<engine::OrderedJson> document = engine::ParseOrderedJson(*text, &parseError);
    // The parse error stays empty when the text is valid JSON of the wrong shape, so the log line
    // adds it only when there is one.
    if (!document || !document->is_array()) {
        engine::Log::Error("Missions: \"" + name + "\" is not a JSON array" +
                           (parseError.empty() ? std::string() : ": " + parseError) + "; it gives no sets");
        return {};
    }
    std::vector<TasksData::TaskSet> sets;
    for (std::size_t i = 0; i < document->size(); ++i) {
        const std::string where = "Missions: \"" + name + "\" set " + std::to_string(i);
        std::string error;
        std::optional<TasksData::TaskSet> set = ParseSet((*document)[i], where, error);
        if (!set) {
            engine::Log::Error(where + " left out: " + error);
            // Leaving a set out moves the later ones down: if set 4 is dropped, set 5 of the file
            // becomes index 4 of the list, while the log uses the file's numbering.
            continue;
        }
        sets.push_back(std::move(*set));
    }
    return sets;
}

std::optional<TaskTemplate> ParseTemplate(const engine::OrderedJson& value, std::string_view where,
                                          std::string& error) {
    const std::optional<engine::OrderedJson> row = DesignTableReader::ParseRowText(value, error);
    if (!row) return std::nullopt;
    if (!row->is_object()) {
        error = "the template text is not a JSON object";
        return std::nullopt;
    }
    TaskTemplate result;
    DesignTableReader::RowReader reader(*row);
    reader.EnumName("description", result.description);
    reader.EnumName("descriptionSingle", result.descriptionSingle);
    reader.EnumName("ultraShortDescription", result.ultraShortDescription);
    reader.EnumName("ultraShortDescriptionSingle", result.ultraShortDescriptionSingle);
    reader.EnumName("taskTarget", result.taskTarget);
    reader.Bool("singleRun", result.singleRun);
    reader.Bool("completeIfLess", result.completeIfLess);
    reader.Bool("completeIfEqual", result.completeIfEqual);
    if (!reader.ok()) {
        error = reader.error();
        return std::nullopt;
    }
    DesignTableReader::WarnUnreadMembers(reader, where);
    return result;
}

void LoadTemplates() {
    const std::string name(TasksData::kTemplatesResource);
    const std::optional<std::string> text = engine::Resources::LoadText(name);
    if (!text) {
        engine::Log::Error(std::string(kMissingFile));
        return;
    }
    std::string parseError;
    const std::optional<engine::OrderedJson> document = engine::ParseOrderedJson(*text, &parseError);
    if (!document || !document->is_object()) {
        engine::Log::Error("Missions: \"" + name + "\" is not a JSON object" +
                           (parseError.empty() ? std::string() : ": " + parseError) +
                           "; the templates stay as they were");
        return;
    }
    // Collected in a local map and moved into the tables only at the end, so the early returns
    // above leave the previous templates untouched.
    std::map<TaskType, TaskTemplate> templates;
    for (const auto& [key, value] : document->items()) {
        const std::string where = "Missions: \"" + name + "\" template \"" + key + "\"";
        const std::optional<TaskType> type = engine::EnumParse<TaskType>(key);
        if (!type) {
            engine::Log::Error(where + " left out: no mission kind of that name");
            continue;
        }
        std::string error;
        std::optional<TaskTemplate> parsed = ParseTemplate(value, where, error);
        if (!parsed) {
            engine::Log::Error(where + " left out: " + error);
            continue;
        }
        // If two keys name the same kind, the later one that reads replaces the earlier.
        templates.insert_or_assign(*type, *parsed);
    }
    State().templates = std::move(templates);
}

}  // namespace

const std::map<TaskType, TaskTemplate>& TasksData::taskTemplates() {
    return State().templates;
}

const std::vector<TasksData::TaskSet>& TasksData::singleuseTasks() {
    return State().story;
}

const std::vector<TasksData::TaskSet>& TasksData::repeatableTasks() {
    return State().repeatable;
}

// The pointer leads into the shared map, so it holds only until the templates are loaded again or
// the singletons are reset; copy the template to keep it longer.
const TaskTemplate* TasksData::FindTemplate(TaskType type) {
    const auto& templates = State().templates;
    const auto it = templates.find(type);
    return it == templates.end() ? nullptr : &it->second;
}

void TasksData::LoadFiles() {
    Tables& tables = State();
    tables.repeatable = LoadSetFile(kRepeatableResource);
    tables.story = LoadSetFile(kStorylineResource);
    LoadTemplates();
    // Set last, because the first price lookup may build the mission manager, which needs the sets
    // and templates in place.
    Upgrade::SetPriceLevelSource(&MissionPriceLevel);
}
