/*
 * Reads the two design tables into process-wide containers and answers lookups from them.
 * LoadRides fills the map that the lookups by name use; LoadOrder then fills the separate display
 * order, because a map sorts by name. Every name in the order is checked against the rides, so the
 * rides have to be loaded first. A bad row is logged and left out without failing the load.
 */
#include "game/progression/moto_data.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "game/progression/design_table_reader.h"

namespace {

using RideTable = std::map<std::string, MotoData, std::less<>>;

// One table for the process, created on first use. Find and motos() give access to this very
// object, so a pointer to a row is no longer valid once a later load has cleared the table.
RideTable& Rides() {
    static RideTable rides;
    return rides;
}

std::vector<std::string>& Order() {
    static std::vector<std::string> order;
    return order;
}

// Returns a ride only when all checks pass; otherwise nothing, with the reason in `error` for the
// caller to log.
std::optional<MotoData> ParseRide(const engine::OrderedJson& value, std::string_view where,
                                  std::string& error) {
    const std::optional<engine::OrderedJson> row = DesignTableReader::ParseRowText(value, error);
    if (!row) return std::nullopt;
    if (!row->is_object()) {
        error = "the row text is not a JSON object";
        return std::nullopt;
    }
    MotoData ride;
    // Read as a plain number and cast only after the membership check, so a ride never holds an
    // undefined unlock type. The members are 0 to 2, so a 3 makes the row fail.
    std::int32_t unlockNumber = static_cast<std::int32_t>(ride.unlockType);
    DesignTableReader::RowReader reader(*row);
    reader.String("name", ride.name);
    reader.Int32("unlockType", unlockNumber);
    reader.Int32("price", ride.price);
    if (reader.ok() && !engine::IsEnumMember<MotoData::UnlockType>(unlockNumber))
        reader.Fail("\"unlockType\" " + std::to_string(unlockNumber) + " is no MotoData.UnlockType");
    // Checked only while the reader is still ok, so an earlier failure remains the one reported.
    if (reader.ok() && ride.price < 0) reader.Fail("\"price\" is negative");
    if (!reader.ok()) {
        error = reader.error();
        return std::nullopt;
    }
    DesignTableReader::WarnUnreadMembers(reader, where);
    ride.unlockType = static_cast<MotoData::UnlockType>(unlockNumber);
    return ride;
}

// The reward record's text form separates its parts with "," and records with ";".
bool IsStorableName(std::string_view name) {
    // A name with a separator in it would be split in the wrong place when a reward record is read
    // back.
    return !name.empty() && name.find_first_of(",;") == std::string_view::npos;
}

bool LoadRides() {
    const std::optional<engine::OrderedJson> document = DesignTableReader::LoadDocument("Text/Motos");
    if (!document) return false;
    if (!document->is_object() || document->empty()) {
        engine::Log::Error("Design table \"Text/Motos\" is not a JSON object with rides");
        return false;
    }
    RideTable& rides = Rides();
    // Cleared only once the document has proved usable, so a failed read keeps the earlier rides.
    // From here on the result is true, even if every row is skipped.
    rides.clear();
    for (const auto& [key, value] : document->items()) {
        if (!IsStorableName(key)) {
            engine::Log::Error("Text/Motos: ride \"" + key +
                               "\" skipped: a ride name is not empty and holds no \",\" or \";\"");
            continue;
        }
        std::string error;
        std::optional<MotoData> ride = ParseRide(value, "Text/Motos: ride \"" + key + "\"", error);
        if (!ride) {
            engine::Log::Error("Text/Motos: ride \"" + key + "\" skipped: " + error);
            continue;
        }
        rides.insert_or_assign(key, std::move(*ride));
    }
    return true;
}

bool LoadOrder() {
    const std::optional<engine::OrderedJson> document = DesignTableReader::LoadDocument("Text/MotoOrder");
    if (!document) return false;
    if (!document->is_array() || document->empty()) {
        engine::Log::Error("Design table \"Text/MotoOrder\" is not a JSON array with ride names");
        return false;
    }
    std::vector<std::string>& order = Order();
    order.clear();
    for (const engine::OrderedJson& entry : *document) {
        if (!entry.is_string()) {
            engine::Log::Error("Text/MotoOrder: entry " + entry.dump() + " skipped: not a ride name");
            continue;
        }
        const std::string& name = entry.get_ref<const std::string&>();
        // Keeps the order free of unknown and repeated names, so each position stands for one
        // existing ride. With only A and B loaded, the list A, C, B, A becomes A, B, and B has
        // index 1.
        if (!Rides().contains(name)) {
            engine::Log::Error("Text/MotoOrder: \"" + name + "\" skipped: no ride of that name");
        } else if (std::find(order.begin(), order.end(), name) != order.end()) {
            engine::Log::Error("Text/MotoOrder: \"" + name + "\" skipped: listed twice");
        } else {
            order.push_back(name);
        }
    }
    return true;
}

}  // namespace

const std::map<std::string, MotoData, std::less<>>& MotoDatas::motos() {
    return Rides();
}

const std::vector<std::string>& MotoDatas::orders() {
    return Order();
}

const MotoData* MotoDatas::Find(std::string_view name) {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto it = Rides().find(name);
    return it == Rides().end() ? nullptr : &it->second;
}

int MotoDatas::GetIndexOfMoto(std::string_view name) {
    const auto it = std::find(Order().begin(), Order().end(), name);
    return it == Order().end() ? -1 : static_cast<int>(it - Order().begin());
}

bool MotoDatas::Load() {
    // The order is not read when the rides fail, since its names could not be checked against the
    // new table.
    return LoadRides() && LoadOrder();
}
