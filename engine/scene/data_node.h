#pragma once
// The parsed form of a data file that FieldNode views. Built once per file and never changed afterwards, so
// views and the loader's descriptions may point into it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::detail {

struct DataNode {
    enum class Kind : std::uint8_t { Null, Scalar, Sequence, Map };
    Kind kind = Kind::Null;
    int line = 0;
    std::string text;               // a scalar's text
    std::vector<DataNode> items;    // list items, or map values beside `keys`
    std::vector<std::string> keys;  // map keys
};

// Parses YAML text (the first document). Nothing on a syntax error, with `error` saying where and why.
std::optional<DataNode> ParseYaml(std::string_view text, std::string& error);

}  // namespace engine::detail
