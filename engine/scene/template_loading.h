#pragma once
// Loading templates that other files place, with the chain of files being loaded to catch cycles.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Template;
namespace detail {

struct LoadLink {
    std::string file;     // the resolved file
    std::string display;  // "Prefabs/Coin.yaml"
};
using LoadChain = std::vector<LoadLink>;

// The template at resource `path`, loaded within `chain`. Null with `error` set when it is missing, places
// itself through the chain, or fails to load (its own errors are logged then).
std::shared_ptr<const Template> LoadPlacedTemplate(std::string_view path, LoadChain& chain,
                                                   std::string& error);

}  // namespace detail
}  // namespace engine
