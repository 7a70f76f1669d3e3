/*
 * Parses text into either JSON value type through one template, which turns exceptions from the
 * parser or the depth check into an empty result.
 */
#include "engine/util/json.h"

#include <exception>

namespace engine {
namespace {

struct TooDeep {};

template <class JsonType>
std::optional<JsonType> Parse(std::string_view text, std::string* error) {
    // The outermost container starts at depth 0, so 512 nested levels pass and the start of a
    // 513th is refused.
    const auto limitDepth = [](int depth, typename JsonType::parse_event_t event, JsonType&) {
        if (depth >= kMaxJsonDepth && (event == JsonType::parse_event_t::object_start ||
                                       event == JsonType::parse_event_t::array_start)) {
            // Returning false would only discard this value and parse on; throwing ends the parse
            // at once.
            throw TooDeep{};
        }
        return true;
    };
    try {
        return JsonType::parse(text.begin(), text.end(), limitDepth);
    } catch (const TooDeep&) {
        if (error) *error = "JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    } catch (const std::exception& e) {
        if (error) *error = e.what();
    } catch (...) {
        if (error) *error = "JSON parse failed";
    }
    return std::nullopt;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    return Parse<Json>(text, error);
}

std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string* error) {
    return Parse<OrderedJson>(text, error);
}

}  // namespace engine
