// The prize tables of the mystery boxes, resource "Text/Chest": a JSON array with one JSON string per box
// type, each holding a JSON array of JSON strings, each holding one prize object.
#include <charconv>
#include <string>

#include "engine/core/log.h"
#include "engine/device/files.h"
#include "game/progression/chest.h"
#include "game/progression/design_table_reader.h"

namespace {

constexpr std::string_view kResource = "Text/Chest";
constexpr std::string_view kFile = "Resources/Text/Chest.txt";

// The outer index is the Chest::Type value. The loader, the writer and prizeTables() share this
// one table, which is empty until a load succeeds.
std::vector<std::vector<Chest::PrizeEntry>>& Tables() {
    static std::vector<std::vector<Chest::PrizeEntry>> tables;
    return tables;
}

// Index 1 gives "Super"; an index whose Type value has no name gives its number, such as "#3", so
// surplus tables can still be named in the log.
std::string TableName(std::size_t index) {
    const std::string_view name = engine::EnumName(static_cast<Chest::Type>(index));
    return name.empty() ? "#" + std::to_string(index) : std::string(name);
}

// Why a row would give no prize, or empty when it gives one.
std::string PrizeProblem(const Chest::PrizeEntry& entry) {
    switch (entry.itemType) {
        case CelebrationRewardType::coins:
        case CelebrationRewardType::keys:
            break;
        case CelebrationRewardType::powerup:
            // Only what the player keeps in stock can be paid out.
            if (entry.propType != PropType::headstart2000 && entry.propType != PropType::scorebooster) {
                return "a power-up prize needs \"powerupType\" headstart2000 or scorebooster";
            }
            break;
        default:
            return "\"itemType\" must be coins, keys or powerup";
    }
    // Keeps a drawn amount at 1 or more. A bad "max" is no reason to refuse the row, as the amount
    // then falls back to "min".
    if (entry.min < 1) return "\"min\" must be at least 1";
    return {};
}

// A bad row is logged and left out without ending the table. Rows are drawn by weight, not known
// by position, so the ones after it can move up.
std::optional<Chest::PrizeEntry> ParsePrize(const engine::OrderedJson& value, const std::string& where) {
    std::string error;
    const std::optional<engine::OrderedJson> row = DesignTableReader::ParseRowText(value, error);
    if (row && !row->is_object()) error = "the row text is not a JSON object";
    // One test covers both failures. It relies on ParseRowText setting `error` whenever it returns
    // nothing, because `*row` is read below without another check.
    if (!error.empty()) {
        engine::Log::Error(where + " left out: " + error);
        return std::nullopt;
    }
    Chest::PrizeEntry entry;
    DesignTableReader::RowReader reader(*row);
    std::string powerupNote;
    reader.EnumName("itemType", entry.itemType);
    reader.DecimalText("weight", entry.weight);
    reader.Int32("min", entry.min);
    reader.Int32("max", entry.max);
    // An unknown name becomes _notset plus a note. That is harmless for coins or keys, but
    // PrizeProblem refuses it for a power-up prize.
    reader.EnumNameOr("powerupType", entry.propType, PropType::_notset, powerupNote);
    if (!reader.ok()) {
        engine::Log::Error(where + " left out: " + reader.error());
        return std::nullopt;
    }
    if (const std::string problem = PrizeProblem(entry); !problem.empty()) {
        // The note takes the place of the problem because, after an unknown power-up name,
        // PrizeProblem sees just _notset and cannot tell what the row held.
        engine::Log::Error(where + " left out: " + (powerupNote.empty() ? problem : powerupNote));
        return std::nullopt;
    }
    if (!powerupNote.empty()) engine::Log::Warning(where + ": " + powerupNote);
    // With "min" 5 and "max" 3 the prize is 5. Equal values also give a fixed amount but are a
    // normal way to write one, so they cause no warning.
    if (entry.max < entry.min) {
        engine::Log::Warning(where + ": \"max\" is below \"min\"; the prize is always " +
                             std::to_string(entry.min));
    }
    DesignTableReader::WarnUnreadMembers(reader, where);
    return entry;
}

// Returns an empty table on failure, not nothing, so that the caller can keep the slot of this box
// type.
std::vector<Chest::PrizeEntry> ParseTable(const engine::OrderedJson& value, std::size_t index) {
    const std::string where = std::string(kResource) + ": table " + TableName(index);
    std::vector<Chest::PrizeEntry> table;
    std::string error;
    const std::optional<engine::OrderedJson> rows = DesignTableReader::ParseRowText(value, error);
    if (rows && !rows->is_array()) error = "the table text is not a JSON array";
    if (!error.empty()) {
        engine::Log::Error(where + " gives no prizes: " + error);
        return table;
    }
    for (std::size_t i = 0; i < rows->size(); ++i) {
        if (auto entry = ParsePrize((*rows)[i], where + ", row " + std::to_string(i)))
            table.push_back(*entry);
    }
    // The total is just a check: rows of weight 0 stay in the table. A table with no rows left has
    // a total of 0 and is reported here too.
    float total = 0.0f;
    for (const Chest::PrizeEntry& entry : table) total += entry.weight;
    if (total <= 0.0f) engine::Log::Error(where + " has no prize with a weight above 0");
    return table;
}

std::string DecimalText(float value) {
    char buffer[64];
    // The fixed format without a precision writes the fewest digits that read back as the same
    // float, and no exponent: 0.00001 stays "0.00001". The longest such text of a float fits the
    // buffer.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}

}  // namespace

const std::vector<std::vector<Chest::PrizeEntry>>& Chest::prizeTables() {
    return Tables();
}

bool Chest::LoadFile() {
    // Both loads run before the results are combined; a direct `&&` of the calls would skip the
    // symbol weights whenever the prize tables failed.
    const bool prizes = LoadPrizeTables();
    const bool symbols = LoadCharacterSymbolWeight();
    return prizes && symbols;
}

bool Chest::LoadPrizeTables() {
    const std::optional<engine::OrderedJson> document = DesignTableReader::LoadDocument(kResource);
    if (!document) return false;
    if (!document->is_array() || document->empty()) {
        engine::Log::Error(
            "Design table \"Text/Chest\" is not a non-empty JSON array; the prize tables are unchanged");
        return false;
    }
    std::vector<std::vector<PrizeEntry>> tables;
    // A table that cannot be read still takes its place as an empty one. Dropping it would shift
    // the later tables to the wrong box types.
    for (std::size_t i = 0; i < document->size(); ++i) tables.push_back(ParseTable((*document)[i], i));
    const std::size_t types = engine::EnumCount<Type>();
    // With two tables in the file, i starts at 2 and the Mini table is reported. The vector is not
    // padded, so its size must be checked before it is indexed by type.
    for (std::size_t i = tables.size(); i < types; ++i) {
        engine::Log::Error(std::string(kResource) + ": table " + TableName(i) +
                           " is missing; that box gives no prizes");
    }
    // The surplus tables stay in memory, and SavePrizeTables writes them out again.
    if (tables.size() > types) {
        engine::Log::Warning(std::string(kResource) + " has " + std::to_string(tables.size()) +
                             " tables; the ones past " + TableName(types - 1) + " belong to no box");
    }
    Tables() = std::move(tables);
    return true;
}

// Writes the tables as they are in memory, so rows the loader left out are missing from the new
// file. Before a successful load this writes an empty array, which LoadPrizeTables refuses.
bool Chest::SavePrizeTables(const std::filesystem::path& dataFolder) {
    engine::OrderedJson document = engine::OrderedJson::array();
    for (const std::vector<PrizeEntry>& table : Tables()) {
        engine::OrderedJson rows = engine::OrderedJson::array();
        for (const PrizeEntry& entry : table) {
            engine::OrderedJson row;
            row["itemType"] = std::string(engine::EnumName(entry.itemType));
            // The weight is written as text because ParsePrize reads it with DecimalText, while
            // "min" and "max" are plain numbers for Int32.
            row["weight"] = DecimalText(entry.weight);
            row["min"] = entry.min;
            row["max"] = entry.max;
            row["powerupType"] = std::string(engine::EnumName(entry.propType));
            // Each level is dumped to a string before it goes into the next, giving the nested
            // form that ParseTable and ParsePrize unwrap with ParseRowText.
            rows.push_back(row.dump());
        }
        document.push_back(rows.dump());
    }
    const std::filesystem::path file = dataFolder / kFile;
    std::string error;
    // The folder must exist first; if it cannot be made, no write is tried. The indent of 4
    // affects just the outer array, as the tables inside are already single strings.
    if (!engine::Files::CreateFolder(file.parent_path()) ||
        !engine::Files::WriteAllBytes(file, document.dump(4), &error)) {
        engine::Log::Error("Could not write " + file.string() + ": " + error);
        return false;
    }
    return true;
}
