#pragma once
// Form fields and their application/x-www-form-urlencoded text.
#include <string>
#include <utility>
#include <vector>

namespace engine {

using HttpFormFields = std::vector<std::pair<std::string, std::string>>;

// "name=value&..." with letters, digits and "-._*" kept, spaces as '+', every other byte as %XX.
std::string EncodeFormFields(const HttpFormFields& fields);

}  // namespace engine
