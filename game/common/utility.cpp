/*
 * Compares dotted version texts, counts decimal digits and sets a layer on a whole subtree.
 * CompareVersions splits both texts with SplitAtDots and parses the parts one pair at a time; the
 * other two functions stand alone.
 */
#include "game/common/utility.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "game/common/text_parse.h"

namespace {

// The parts are views into the caller's characters and live no longer than they do. There is
// always at least one: "" gives one empty part, and "1..2" gives "1", "" and "2".
std::vector<std::string_view> SplitAtDots(std::string_view text) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t dot = text.find('.');
        parts.push_back(text.substr(0, dot));
        if (dot == std::string_view::npos) return parts;
        text.remove_prefix(dot + 1);
    }
}

}  // namespace

int Utility::CompareVersions(std::string_view left, std::string_view right) {
    const auto leftParts = SplitAtDots(left);
    const auto rightParts = SplitAtDots(right);
    const std::size_t count = std::max(leftParts.size(), rightParts.size());
    // Parts compare as numbers, so "1.10" against "1.9" gives 1, and "1.2" equals "1.2.0". Parts
    // after the first difference are not parsed, so a malformed one there does not throw.
    for (std::size_t i = 0; i < count; ++i) {
        const std::int64_t l = i < leftParts.size() ? Zarvo::Common::TextParse::ParseInt32(leftParts[i]) : 0;
        const std::int64_t r =
            i < rightParts.size() ? Zarvo::Common::TextParse::ParseInt32(rightParts[i]) : 0;
        // Subtracting in 64 bits and clamping keeps the sign right where 32 bits would wrap.
        const std::int64_t difference = l - r;
        if (difference != 0)
            return static_cast<int>(std::clamp<std::int64_t>(difference,
                                                             std::numeric_limits<std::int32_t>::min(),
                                                             std::numeric_limits<std::int32_t>::max()));
    }
    return 0;
}

int Utility::NumberOfDigits(std::int32_t n) {
    // The magnitude in 64 bits: negating the int32 minimum would overflow.
    std::int64_t magnitude = n < 0 ? -static_cast<std::int64_t>(n) : n;
    int digits = 1;
    // 1234 is cut to 123, 12 and 1, so three rounds give 4.
    while (magnitude >= 10) {
        magnitude /= 10;
        ++digits;
    }
    return digits;
}

void Utility::SetLayerRecursively(engine::Transform* node, int layer) {
    if (!node) return;
    node->gameObject()->SetLayer(layer);
    for (engine::Transform* child : node->children()) SetLayerRecursively(child, layer);
}
