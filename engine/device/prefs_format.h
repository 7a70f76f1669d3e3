#pragma once
// The text form of the preference store: {"int": {...}, "float": {...}, "string": {...}}.
// Sections keep each value's type across a save and a load.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine::PrefsFormat {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

std::string Encode(const Values& values);
// False, with the reason, when the text is not a well-formed store; `values` is then left empty.
bool Decode(std::string_view text, Values& values, std::string& reason);

}  // namespace engine::PrefsFormat
