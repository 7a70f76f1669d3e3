/*
 * Reads a race record, a time and a list of timed input nodes, from JSON text or an already parsed
 * object. The text overload parses and delegates to the object overload, which checks each member
 * separately. Bad members are logged and passed over, so a true result means only that the input
 * was a JSON object.
 */
#include "game/race/single_race_handle_data.h"

#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/util/json.h"

namespace PClient {
namespace {

// Upper bound for stored type numbers. OnHalo must stay the last enumerator, or ReadNode would
// reject the types after it.
constexpr int kLastType = static_cast<int>(SingleRaceHandleData::Type::OnHalo);

// Writes `out` only on success, so a caller's old value survives a failed read. Fractions and text
// are refused.
bool ReadInt32(const engine::Json& value, std::int32_t& out) {
    if (!value.is_number_integer()) return false;
    // Unsigned values are compared as unsigned, because a huge one such as 18446744073709551615
    // would become -1 as a signed 64-bit number and pass the range test.
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
        out = static_cast<std::int32_t>(v);
        return true;
    }
    auto v = value.get<std::int64_t>();
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

bool ReadNode(const engine::Json& value, SingleRaceHandleData::Node& out) {
    if (!value.is_object()) return false;
    auto time = value.find("time");
    auto type = value.find("type");
    std::int32_t typeValue = 0;
    // The order matters: each iterator is compared with end before it is dereferenced, and
    // typeValue is range-checked only after it has been read.
    if (time == value.end() || !time->is_number() || type == value.end() || !ReadInt32(*type, typeValue) ||
        typeValue < 0 || typeValue > kLastType)
        return false;
    out.time = time->get<float>();
    out.type = static_cast<SingleRaceHandleData::Type>(typeValue);
    return true;
}

}  // namespace

bool SingleRaceHandleData::Parse(std::string_view json) {
    std::string error;
    std::optional<engine::Json> parsed = engine::ParseJson(json, &error);
    if (!parsed) {
        engine::Log::Warning("Race record is not JSON: " + error);
        return false;
    }
    return Parse(*parsed);
}

bool SingleRaceHandleData::Parse(const engine::Json& object) {
    if (!object.is_object()) {
        engine::Log::Warning("Race record is not a JSON object");
        return false;
    }
    // An absent or unreadable time leaves the member as it was, so parsing into a used object can
    // keep its old time.
    if (auto it = object.find("time"); it != object.end()) {
        if (!ReadInt32(*it, time)) engine::Log::Warning("Race record: \"time\" is not a 32-bit whole number");
    }
    if (auto it = object.find("nodes"); it != object.end()) {
        if (!it->is_array()) {
            engine::Log::Warning("Race record: \"nodes\" is not a list");
        } else {
            // Collected separately and then swapped in whole, so old nodes never mix with new
            // ones. Of three nodes with a bad second one, the first and third remain, in order; an
            // empty list clears the nodes.
            std::vector<Node> read;
            read.reserve(it->size());
            for (std::size_t i = 0; i < it->size(); ++i) {
                Node node;
                if (ReadNode((*it)[i], node))
                    read.push_back(node);
                else
                    engine::Log::Warning("Race record: node " + std::to_string(i) +
                                         " does not read; left out");
            }
            nodes = std::move(read);
        }
    }
    return true;
}

}  // namespace PClient
