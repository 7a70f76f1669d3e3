/*
 * Holds the colour value types, the named constants and the channel-wise arithmetic, with the byte
 * and hex conversions declared beside them. Color is the type to calculate with; Color32 is the
 * compact form that the hex functions pass through. The operators work on plain floats without
 * clamping, so a sum may leave 0..1 and is only cut back when ToColor32 turns it into bytes.
 */
#pragma once
// Colours as floats (0..1 per channel) and as bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // Leaves alpha at 0, so a default colour equals `clear`, whereas the constructor below is
    // opaque unless told otherwise.
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    // Only declared here because Color is still incomplete inside its own body; the inline
    // constexpr definitions follow the class.
    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    // `t` is clamped to 0..1.
    static Color Lerp(const Color& from, const Color& to, float t);

    // Exact float comparison, so a colour that went through bytes may differ from its source: 0.5
    // has no exact byte value.
    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    // Alpha is subtracted too: white - red is (0, 1, 1, 0), which is fully transparent.
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    // Scales alpha along with the colour; to dim without fading, restore `a` afterwards.
    friend constexpr Color operator*(const Color& x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend constexpr Color operator*(float s, const Color& x) { return x * s; }
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
// Not pure (1, 1, 0): the channels are 255, 235 and 4 over 255, so ToHex gives "FFEB04".
inline constexpr Color Color::yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

// Each channel clamped to 0..1 and rounded to the nearest byte.
Color32 ToColor32(const Color& color);
// Dividing by 255 maps 255 to exactly 1, and ToColor32 gets the same byte back.
Color ToColor(const Color32& color);

// "RRGGBB" or "RRGGBBAA", with or without a leading '#', either case; nothing for any other text.
std::optional<Color> ColorFromHex(std::string_view text);
// Upper-case "RRGGBB", or "RRGGBBAA" with alpha, without '#'.
std::string ToHex(const Color& color, bool withAlpha = false);

}  // namespace engine
