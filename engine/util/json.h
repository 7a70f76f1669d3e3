#pragma once
// JSON values; ordered_json keeps member order where files are compared or shown to people.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Documents with more nested arrays and objects are refused: writing or freeing them recursively could
// exhaust the stack.
inline constexpr int kMaxJsonDepth = 512;

// Parses one JSON document (a leading UTF-8 byte-order mark is skipped). Never throws: on failure it
// returns nothing and, when `error` is given, stores a readable reason there.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);
std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string* error = nullptr);

}  // namespace engine
