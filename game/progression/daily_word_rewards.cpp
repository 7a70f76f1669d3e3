// The streak reward table "Text/dailyword": a JSON list of texts, each one reward row as a JSON object.
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/device/files.h"
#include "engine/util/json.h"
#include "game/progression/daily_word.h"
#include "game/progression/design_table_reader.h"

namespace {

// The loaded rows with the flag that limits the empty-table error to one log. Keeping both in one
// object lets a successful load replace them together.
struct RewardTable {
    std::vector<DailyWord::DailyWordReward> rows;
    bool emptyReported = false;
};

// A function-local static, so the table is built on first use whatever the initialization order of
// other files.
RewardTable& Table() {
    static RewardTable table;
    return table;
}

// A member name of E, or `fallback` with "Parse Error." logged after the row's text.
template <engine::TableEnum E>
E NameOrDefault(const engine::OrderedJson& row, const char* member, E fallback, std::string_view rowText) {
    const auto it = row.find(member);
    // An absent member takes the fallback silently; the warning is for a member that is present
    // but is no text or names no member.
    if (it == row.end()) return fallback;
    if (it->is_string()) {
        if (const auto value = engine::EnumParse<E>(it->get<std::string>())) return *value;
    }
    engine::Log::Warning(std::string(rowText) + "Parse Error.");
    return fallback;
}

}  // namespace

std::optional<DailyWord::DailyWordReward> DailyWord::DailyWordReward::Parse(std::string_view json) {
    const std::optional<engine::OrderedJson> row = engine::ParseOrderedJson(json);
    if (!row || !row->is_object()) {
        engine::Log::Warning("DailyWord: the reward row " + std::string(json) +
                             " is not a JSON object; it is left out");
        return std::nullopt;
    }
    DailyWordReward reward;
    reward.type = NameOrDefault(*row, "type", DailyWordRewardType::Coins, json);
    // A row without "Amount" is kept with the default 0, so it still takes up a day of the streak.
    if (const auto amount = row->find("Amount"); amount != row->end()) {
        // A value written as 5.0 is stored as floating point and fails the integer test;
        // 3000000000 passes that test but is above the int32 maximum. Either one drops the row.
        const bool whole = amount->is_number_integer() &&
                           amount->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                           amount->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
        if (!whole) {
            engine::Log::Warning("DailyWord: the reward row " + std::string(json) +
                                 " has an \"Amount\" that is not a whole number; it is left out");
            return std::nullopt;
        }
        reward.Amount = amount->get<std::int32_t>();
    }
    reward.mysteryBoxType = NameOrDefault(*row, "mysteryBoxType", Chest::Type::Normal, json);
    return reward;
}

std::string DailyWord::DailyWordReward::ToJson(const DailyWordReward& reward) {
    engine::OrderedJson row = engine::OrderedJson::object();
    row["type"] = std::string(engine::EnumName(reward.type));
    row["Amount"] = reward.Amount;
    row["mysteryBoxType"] = std::string(engine::EnumName(reward.mysteryBoxType));
    return row.dump();
}

// The span views the stored vector, which a successful LoadFile replaces, so do not hold it across
// a reload.
std::span<const DailyWord::DailyWordReward> DailyWord::REWARDS() {
    return Table().rows;
}

bool DailyWord::LoadFile() {
    const std::optional<engine::OrderedJson> document = DesignTableReader::LoadDocument(kRewardResource);
    if (!document) return false;
    if (!document->is_array()) {
        engine::Log::Error("DailyWord: \"" + std::string(kRewardResource) + "\" is not a JSON list");
        return false;
    }
    std::vector<DailyWordReward> rows;
    for (const engine::OrderedJson& element : *document) {
        // A row that is left out closes the gap: if the second of three texts cannot be read, the
        // third becomes the reward of day 2.
        if (!element.is_string()) {
            engine::Log::Warning("DailyWord: the reward row " + element.dump() +
                                 " is not a text; it is left out");
            continue;
        }
        if (auto reward = DailyWordReward::Parse(element.get<std::string>())) rows.push_back(*reward);
    }
    // Replaced only after the whole list is read. A list whose rows were all left out still gets
    // here, so the result is true with an empty table, and the cleared flag lets the empty-table
    // error be logged again.
    Table() = RewardTable{std::move(rows), false};
    return true;
}

bool DailyWord::SaveFile(const std::filesystem::path& dataFolder) {
    if (Table().rows.empty()) return false;
    engine::OrderedJson document = engine::OrderedJson::array();
    // Each row is added as a string that holds JSON, not as a nested object, because LoadFile
    // skips elements that are not text.
    for (const DailyWordReward& row : Table().rows) document.push_back(DailyWordReward::ToJson(row));
    const std::filesystem::path file = dataFolder / "Resources" / "Text" / "dailyword.txt";
    // With an error code the directory call does not throw on failure; the result of the write
    // below decides what is returned.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::string error;
    if (!engine::Files::WriteAllBytes(file, document.dump(4) + "\n", &error)) {
        engine::Log::Error("DailyWord: could not write " + file.string() + ": " + error);
        return false;
    }
    return true;
}

DailyWord::DailyWordReward DailyWord::GetRewardForDay(int dayIndex) {
    RewardTable& table = Table();
    // The empty table must leave before `last` is computed, since size() - 1 would wrap to a huge
    // index.
    if (table.rows.empty()) {
        if (!table.emptyReported) {
            engine::Log::Error("DailyWord: the reward table \"" + std::string(kRewardResource) +
                               "\" has no rows; a streak day pays 0 coins");
            table.emptyReported = true;
        }
        return DailyWordReward{};
    }
    const std::size_t last = table.rows.size() - 1;
    // Negative days become 0 before the cast, which would otherwise turn -1 into a huge index and
    // pick the last row. With 5 rows, dayIndex 2 gives row 2 and dayIndex 9 gives row 4.
    const std::size_t index = dayIndex < 0 ? 0 : static_cast<std::size_t>(dayIndex);
    return table.rows[index < last ? index : last];
}
