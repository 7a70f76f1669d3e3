#pragma once
// Checks of enumeration value texts against the members of E.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/util/enum_table.h"
#include "game/common/string_utility.h"

namespace Zarvo::Common::StringUtility {

// An empty value, where not allowed, logs "<varName> must be one of: <member names in value order>".
// A non-empty value that names no member is accepted silently.
template <typename E>
void ValidateEnumValueString(std::string_view enumValueString, bool mayBeNullOrEmpty,
                             std::string_view varName) {
    if (!enumValueString.empty() || mayBeNullOrEmpty) return;
    const auto& members = engine::EnumValues<E>();
    std::vector<E> values(std::begin(members), std::end(members));
    std::stable_sort(values.begin(), values.end(),
                     [](E a, E b) { return static_cast<long long>(a) < static_cast<long long>(b); });
    std::vector<std::string> names;
    names.reserve(values.size());
    for (E value : values) names.emplace_back(engine::EnumName(value));
    engine::Log::Error(std::string(varName) + " must be one of: " + ArrayToString(names));
}

}  // namespace Zarvo::Common::StringUtility
