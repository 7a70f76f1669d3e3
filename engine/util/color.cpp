/*
 * Converts colours between float channels, bytes and hex text, and blends two of them. Both text
 * directions pass through Color32: reading builds bytes and hands them to ToColor, writing takes
 * bytes from ToColor32 and splits them into digits. Nothing is kept between calls.
 */
#include "engine/util/color.h"

#include "engine/util/mathf.h"

namespace engine {
namespace {

// Clamping before scaling keeps the product within 0..255, so the cast cannot wrap: 1.2 gives 255,
// and 0.25 gives 63.75, hence 64.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Color Color::Lerp(const Color& from, const Color& to, float t) {
    t = Mathf::Clamp01(t);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Color32 ToColor32(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color ToColor(const Color32& color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

std::optional<Color> ColorFromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" becomes 255, 128, 0,
    // 255.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexValue(text[i]);
        const int low = HexValue(text[i + 1]);
        // Also rejects a second '#', since only one was stripped.
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return ToColor(Color32{bytes[0], bytes[1], bytes[2], bytes[3]});
}

std::string ToHex(const Color& color, bool withAlpha) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const Color32 bytes = ToColor32(color);
    const std::uint8_t channels[4] = {bytes.r, bytes.g, bytes.b, bytes.a};
    std::string text;
    for (int i = 0; i < (withAlpha ? 4 : 3); ++i) {
        text.push_back(kDigits[channels[i] >> 4]);
        text.push_back(kDigits[channels[i] & 0x0F]);
    }
    return text;
}

}  // namespace engine
