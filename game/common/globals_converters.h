#pragma once
// Comma-separated text forms of arrays and text-keyed dictionaries, as the profile stores them.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/ordered_dictionary.h"

namespace Globals {

using Zarvo::Common::OrderedDictionary;

// "True" / "False" per element.
std::vector<std::string> convertAllBoolToString(const std::vector<bool>& array);
std::vector<std::string> convertAllIntToString(std::span<const std::int32_t> array);
// Strict: the first bad element throws FormatException (or OverflowException for numbers).
std::vector<bool> convertAllStringToBool(std::span<const std::string> array);
std::vector<std::int32_t> convertAllStringToInt(std::span<const std::string> array);

// "car,True,bike,False"; a bad flag throws FormatException.
std::string convertStringBoolDictionaryToString(const OrderedDictionary<std::string, bool>& dict);
OrderedDictionary<std::string, bool> convertStringToStringBoolDictionary(std::string_view text);

// "name,Ann,city,Rome"; values are taken unchanged.
std::string convertStringStringDictionaryToString(const OrderedDictionary<std::string, std::string>& dict);
OrderedDictionary<std::string, std::string> convertStringToStringStringDictionary(std::string_view text);

// Pieces of `text` between the separators, empty pieces kept.
std::vector<std::string_view> SplitText(std::string_view text, char separator);

}  // namespace Globals
