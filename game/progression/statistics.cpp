/*
 * Keeps one int per stat in a fixed array and converts it to and from the profile's text form.
 * Single changes go through Set, which stores the value, marks dirty and then calls that stat's
 * handlers; the by-name overload, Clear and Copy end there too. Parse fills the array directly, so
 * loading neither marks the result dirty nor calls a handler. The handler list stays empty until
 * the first registration, so code that indexes it checks for that first.
 */
#include "game/progression/statistics.h"

#include "engine/core/log.h"
#include "engine/util/format.h"
#include "game/common/text_parse.h"

namespace {

void WarnUnknownStat(std::string_view name) {
    engine::Log::Warning(
        engine::Format("Unknown int stat \"{0}\"encountered while reading statistics: ", name));
}

// Saved text may give a stat by number as well as by name, so "1=5" reads like "Diamond=5".
std::optional<Statistics::Stat> StatNamed(std::string_view name) {
    return engine::EnumParseNameOrNumber<Statistics::Stat>(name, /*ignoreCase=*/true);
}

}  // namespace

bool Statistics::IsStat(Stat stat) {
    const int index = static_cast<int>(stat);
    return index >= 0 && index < kStatCount;
}

int Statistics::Get(Stat stat) const {
    if (!IsStat(stat)) {
        engine::Log::Error(engine::Format("Statistics: {0} is not a stat", static_cast<int>(stat)));
        return 0;
    }
    return _values[static_cast<std::size_t>(stat)];
}

void Statistics::Set(Stat stat, int value) {
    if (!IsStat(stat)) {
        engine::Log::Error(engine::Format("Statistics: {0} is not a stat", static_cast<int>(stat)));
        return;
    }
    auto& slot = _values[static_cast<std::size_t>(stat)];
    if (slot == value) return;
    slot = value;
    // Value and flag are in place before the handlers run: a handler that calls Get sees the new
    // value, and one that sets the same value again stops at the equality check above.
    dirty = true;
    if (!_statChangedHandlers.empty())
        _statChangedHandlers[static_cast<std::size_t>(stat)].Invoke(stat, value);
}

int Statistics::Get(std::string_view statName) const {
    const auto stat = engine::EnumParse<Stat>(statName, /*ignoreCase=*/true);
    if (!stat) {
        engine::Log::Error(engine::Format("Statistics: \"{0}\" is not a stat", statName));
        return 0;
    }
    return Get(*stat);
}

void Statistics::Set(std::string_view statName, int value) {
    const auto stat = engine::EnumParse<Stat>(statName, /*ignoreCase=*/true);
    if (!stat) {
        engine::Log::Error(engine::Format("Statistics: \"{0}\" is not a stat", statName));
        return;
    }
    Set(*stat, value);
}

Statistics::HandlerHandle Statistics::AddStatChangedHandler(Stat stat, StatChangedDelegate handler,
                                                            const engine::Object* owner) {
    if (!IsStat(stat) || !handler) {
        engine::Log::Error("Statistics: a stat changed handler needs a stat and a callback");
        return 0;
    }
    // Sized for every stat at once, so a non-empty list can be indexed with any stat that passes
    // IsStat.
    if (_statChangedHandlers.empty()) _statChangedHandlers.resize(kStatCount);
    auto& slot = _statChangedHandlers[static_cast<std::size_t>(stat)];
    return owner ? slot.Add(owner, std::move(handler)) : slot.Add(std::move(handler));
}

void Statistics::RemoveStatChangedHandler(Stat stat, HandlerHandle handle) {
    if (_statChangedHandlers.empty() || !IsStat(stat)) return;
    _statChangedHandlers[static_cast<std::size_t>(stat)].Remove(handle);
}

bool Statistics::AnyListenerForStat(Stat stat) const {
    return !_statChangedHandlers.empty() && IsStat(stat) &&
           !_statChangedHandlers[static_cast<std::size_t>(stat)].empty();
}

void Statistics::Clear() {
    for (Stat stat : engine::EnumValues<Stat>()) Set(stat, 0);
}

// Takes over values only, not the source's handlers or dirty flag; a stat that is already equal
// raises no change.
void Statistics::Copy(const Statistics& source) {
    for (Stat stat : engine::EnumValues<Stat>()) Set(stat, source.Get(stat));
}

Statistics Statistics::Parse(std::string_view text) {
    Statistics result;
    std::size_t start = 0;
    // For "Diamond=5;;Goldbar=2" (20 characters) the pieces start at 0, 10 and 11; the middle one
    // is empty, and the last sets start to 21, which ends the loop. A start equal to the size is
    // still a valid, empty substr.
    while (start <= text.size() && !text.empty()) {
        std::size_t end = text.find(';', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view piece = text.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;  // a stray ";" carries nothing

        const std::size_t equals = piece.find('=');
        if (equals == std::string_view::npos) {
            WarnUnknownStat(piece);
            continue;
        }
        const std::string_view name = piece.substr(0, equals);
        const auto stat = StatNamed(name);
        if (!stat) {
            WarnUnknownStat(name);
            continue;
        }
        const auto value = Zarvo::Common::TextParse::TryParseInt32(piece.substr(equals + 1));
        if (!value) {
            // The whole piece, so the bad number shows in the log.
            WarnUnknownStat(piece);
            continue;
        }
        // A stat named twice keeps its last value.
        result._values[static_cast<std::size_t>(*stat)] = *value;
    }
    return result;
}

std::string Statistics::ToString() const {
    std::string text;
    for (Stat stat : engine::EnumValues<Stat>()) {
        const int value = _values[static_cast<std::size_t>(stat)];
        // Zeros can be left out because Parse starts from an array of zeros.
        if (value == 0) continue;
        if (!text.empty()) text += ';';
        text += engine::EnumName(stat);
        text += '=';
        text += std::to_string(value);
    }
    return text;
}
