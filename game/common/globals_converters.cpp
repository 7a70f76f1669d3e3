#include "game/common/globals_converters.h"

#include "game/common/text_parse.h"

namespace Globals {

namespace TextParse = Zarvo::Common::TextParse;

namespace {

template <typename Dict, typename ValueText>
std::string JoinPairs(const Dict& dict, ValueText valueText) {
    std::string text;
    for (const auto& [key, value] : dict) {
        text += key;
        text += ',';
        text += valueText(value);
        text += ',';
    }
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace

std::vector<std::string_view> SplitText(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    for (std::size_t found = text.find(separator); found != std::string_view::npos;
         found = text.find(separator, begin)) {
        parts.push_back(text.substr(begin, found - begin));
        begin = found + 1;
    }
    parts.push_back(text.substr(begin));
    return parts;
}

std::vector<std::string> convertAllBoolToString(const std::vector<bool>& array) {
    std::vector<std::string> texts;
    texts.reserve(array.size());
    for (bool value : array) texts.emplace_back(TextParse::BoolText(value));
    return texts;
}

std::vector<std::string> convertAllIntToString(std::span<const std::int32_t> array) {
    std::vector<std::string> texts;
    texts.reserve(array.size());
    for (std::int32_t value : array) texts.push_back(std::to_string(value));
    return texts;
}

std::vector<bool> convertAllStringToBool(std::span<const std::string> array) {
    std::vector<bool> values;
    values.reserve(array.size());
    for (const std::string& text : array) values.push_back(TextParse::ParseBool(text));
    return values;
}

std::vector<std::int32_t> convertAllStringToInt(std::span<const std::string> array) {
    std::vector<std::int32_t> values;
    values.reserve(array.size());
    for (const std::string& text : array) values.push_back(TextParse::ParseInt32(text));
    return values;
}

std::string convertStringBoolDictionaryToString(const OrderedDictionary<std::string, bool>& dict) {
    return JoinPairs(dict, [](bool value) { return TextParse::BoolText(value); });
}

OrderedDictionary<std::string, bool> convertStringToStringBoolDictionary(std::string_view text) {
    OrderedDictionary<std::string, bool> dict;
    const auto items = SplitText(text, ',');
    for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
        dict.Set(std::string(items[i]), TextParse::ParseBool(items[i + 1]));
    }
    return dict;
}

std::string convertStringStringDictionaryToString(const OrderedDictionary<std::string, std::string>& dict) {
    return JoinPairs(dict, [](const std::string& value) -> const std::string& { return value; });
}

OrderedDictionary<std::string, std::string> convertStringToStringStringDictionary(std::string_view text) {
    OrderedDictionary<std::string, std::string> dict;
    const auto items = SplitText(text, ',');
    for (std::size_t i = 0; i + 1 < items.size(); i += 2)
        dict.Set(std::string(items[i]), std::string(items[i + 1]));
    return dict;
}

}  // namespace Globals
