#pragma once
// Name-keyed text forms over an enumeration E: "ovela,True", "ovela,2", "ovela-0,1,3;tirsa-0".
// Readers skip entries whose name is not exactly a member name or whose value does not parse.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/util/enum_table.h"
#include "game/common/globals_converters.h"
#include "game/common/text_parse.h"

namespace Globals {

namespace detail {

// The member name of `key`, or "" when it is no member.
template <typename E>
std::string MemberName(E key) {
    if (!engine::IsEnumMember<E>(static_cast<int>(key))) return std::string();
    return std::string(engine::EnumName(key));
}

// The member whose name is exactly `name` (case-sensitive, nothing trimmed, no numbers).
template <typename E>
std::optional<E> ExactMember(std::string_view name) {
    const auto member = engine::EnumParse<E>(name, false);
    if (!member || MemberName(*member) != name) return std::nullopt;
    return member;
}

template <typename E, typename V, typename ValueText>
std::string JoinNamePairs(const OrderedDictionary<E, V>& dict, ValueText valueText) {
    std::string text;
    for (const auto& [key, value] : dict) {
        text += MemberName(key);
        text += ',';
        text += valueText(value);
        text += ',';
    }
    if (!text.empty()) text.pop_back();
    return text;
}

template <typename E, typename V, typename ParseValue>
OrderedDictionary<E, V> ReadNamePairs(std::string_view text, ParseValue parseValue) {
    OrderedDictionary<E, V> dict;
    const auto items = SplitText(text, ',');
    for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
        const auto key = ExactMember<E>(items[i]);
        const auto value = parseValue(items[i + 1]);
        if (key && value) dict.Set(*key, *value);
    }
    return dict;
}

}  // namespace detail

template <typename E>
std::string convertEnumBoolDictionaryToString(const OrderedDictionary<E, bool>& dict) {
    return detail::JoinNamePairs(dict, [](bool value) { return Zarvo::Common::TextParse::BoolText(value); });
}

template <typename E>
OrderedDictionary<E, bool> convertStringToEnumBoolDictionary(std::string_view text) {
    return detail::ReadNamePairs<E, bool>(text, Zarvo::Common::TextParse::TryParseBool);
}

template <typename E>
std::string convertEnumIntDictionaryToString(const OrderedDictionary<E, std::int32_t>& dict) {
    return detail::JoinNamePairs(dict, [](std::int32_t value) { return std::to_string(value); });
}

template <typename E>
OrderedDictionary<E, std::int32_t> convertStringToEnumIntDictionary(std::string_view text) {
    return detail::ReadNamePairs<E, std::int32_t>(text, Zarvo::Common::TextParse::TryParseInt32);
}

// A negative value cannot be stored ("-" separates name and list), so it is left out with an error log
// rather than written and losing the whole entry on reading.
template <typename E>
std::string convertEnumIntArrayDictionaryToString(
    const OrderedDictionary<E, std::vector<std::int32_t>>& dict) {
    std::string text;
    for (const auto& [key, values] : dict) {
        const std::string name = detail::MemberName(key);
        text += name;
        text += '-';
        bool anyValue = false;
        for (std::int32_t value : values) {
            if (value < 0) {
                engine::Log::Error("convertEnumIntArrayDictionaryToString: negative value " +
                                   std::to_string(value) + " of " + name + " not written");
                continue;
            }
            text += std::to_string(value);
            text += ',';
            anyValue = true;
        }
        if (anyValue) text.pop_back();
        text += ';';
    }
    if (!text.empty()) text.pop_back();
    return text;
}

// "ovela-" reads as [0] and "ovela-1,,3" as [1, 0, 3]; a part that is not "name-list" is skipped.
template <typename E>
OrderedDictionary<E, std::vector<std::int32_t>> convertStringToEnumIntArrayDictionary(std::string_view text) {
    OrderedDictionary<E, std::vector<std::int32_t>> dict;
    for (std::string_view part : SplitText(text, ';')) {
        if (part.empty()) continue;
        const auto pieces = SplitText(part, '-');
        if (pieces.size() != 2) continue;
        const auto key = detail::ExactMember<E>(pieces[0]);
        if (!key) continue;
        std::vector<std::int32_t> values;
        for (std::string_view item : SplitText(pieces[1], ',')) {
            values.push_back(Zarvo::Common::TextParse::TryParseInt32(item).value_or(0));
        }
        dict.Set(*key, std::move(values));
    }
    return dict;
}

}  // namespace Globals
