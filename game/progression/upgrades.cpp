/*
 * Loads the upgrade table from its JSON resource and serves lookups by PropType. LoadFile turns
 * each key into a PropType and each value into an Upgrade through ParseRow, collecting the rows in
 * a local map that replaces the shared one at the end. Until a load succeeds, lookups find
 * nothing.
 */
#include "game/progression/upgrades.h"

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "game/progression/design_table_reader.h"

namespace {

constexpr std::string_view kResource = "Text/Upgrades";

std::map<PropType, Upgrade>& Table() {
    static std::map<PropType, Upgrade> table;
    return table;
}

// Returns nullopt with the reason in `error`, leaving LoadFile to log it with the row's key. A row
// is taken whole or not at all, since the partly filled Upgrade is local.
std::optional<Upgrade> ParseRow(const engine::OrderedJson& value, std::string_view where,
                                std::string& error) {
    const std::optional<engine::OrderedJson> row = DesignTableReader::ParseRowText(value, error);
    if (!row) return std::nullopt;
    if (!row->is_object()) {
        error = "the row text is not a JSON object";
        return std::nullopt;
    }
    Upgrade upgrade;
    DesignTableReader::RowReader reader(*row);
    reader.EnumName("name", upgrade.name);
    reader.EnumName("nameTwoLines", upgrade.nameTwoLines);
    reader.EnumName("description", upgrade.description);
    reader.EnumName("mysteryBoxDescription", upgrade.mysteryBoxDescription);
    reader.Int32("numberOfTiers", upgrade.numberOfTiers);
    reader.DecimalListText("durations", upgrade.durations);
    reader.DecimalText("speed", upgrade.speed);
    reader.DecimalText("landSpeed", upgrade.landSpeed);
    reader.Int32("spawnProbability", upgrade.spawnProbability);
    reader.Int32("minimumMeters", upgrade.minimumMeters);
    reader.Int32("coinmagnetRange", upgrade.coinmagnetRange);
    reader.IntegerListText("pricesRaw", upgrade.pricesRaw);
    reader.Int32("levelPriceMultiplyer", upgrade.levelPriceMultiplyer);
    reader.String("iconName", upgrade.iconName);
    reader.Int32("weight", upgrade.weight);
    // The reader is checked once after all the reads, so a failure it reports for any member
    // rejects the row.
    if (!reader.ok()) {
        error = reader.error();
        return std::nullopt;
    }
    // Runs after the last read, because a member counts as unread until the reader has been asked
    // for it. It does not reject the row.
    DesignTableReader::WarnUnreadMembers(reader, where);
    return upgrade;
}

}  // namespace

const std::map<PropType, Upgrade>& Upgrades::upgrades() {
    return Table();
}

const Upgrade* Upgrades::Find(PropType type) {
    const auto it = Table().find(type);
    return it == Table().end() ? nullptr : &it->second;
}

bool Upgrades::LoadFile() {
    const std::optional<engine::OrderedJson> document = DesignTableReader::LoadDocument(kResource);
    if (!document) return false;
    if (!document->is_object()) {
        engine::Log::Error("Design table \"Text/Upgrades\" is not a JSON object");
        return false;
    }
    // Filled apart from the shared table, so rows dropped from the resource do not survive a
    // reload.
    std::map<PropType, Upgrade> table;
    for (const auto& [key, value] : document->items()) {
        const std::optional<PropType> type = engine::EnumParse<PropType>(key);
        if (!type) {
            engine::Log::Error("Text/Upgrades: row \"" + key + "\" skipped: no PropType of that name");
            continue;
        }
        std::string error;
        std::optional<Upgrade> upgrade = ParseRow(value, "Text/Upgrades: row \"" + key + "\"", error);
        if (!upgrade) {
            engine::Log::Error("Text/Upgrades: row \"" + key + "\" skipped: " + error);
            continue;
        }
        // If two keys parse to the same PropType, the later row replaces the earlier one.
        table.insert_or_assign(*type, std::move(*upgrade));
    }
    // Pointers from an earlier Find do not survive this replacement, so callers must look rows up
    // again after a reload. Success is reported even if every row was skipped, which leaves the
    // table empty.
    Table() = std::move(table);
    return true;
}
