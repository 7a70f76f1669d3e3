#pragma once
// Numbered-placeholder formatting for the game's texts: "{0}", "{1:D7}", "{0:00}", "{0:#,###0}", "{0:F1}",
// "{0:N0}", with "{{" and "}}" for literal braces.
//
// Numbers: D[n] zero-pads integers; F[n] and N[n] (default 2 decimals) give fixed decimals, N with ','
// group separators; a custom pattern of '0', '#', ',' and '.' pads, groups and rounds as written, other
// characters in it are copied. Decimal rounding goes half away from zero. Floats keep 7 significant digits
// and doubles 15 before that rounding; without a format they print in the shortest of those digits
// ("0.1", "1E-05"). A result that rounds to zero has no minus sign. Bools print "True"/"False", strings
// ignore the format.
//
// Never throws: a placeholder with no matching argument, a malformed placeholder, or a format the
// argument's type cannot take (D on a float) stays in the text as written.
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class FormatArg {
  public:
    using Value = std::variant<std::int64_t, std::uint64_t, float, double, bool, std::string>;

    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T v) {
        if constexpr (std::is_signed_v<T>) {
            value_ = static_cast<std::int64_t>(v);
        } else {
            value_ = static_cast<std::uint64_t>(v);
        }
    }
    template <std::same_as<bool> T>
    FormatArg(T v) : value_(v) {}
    FormatArg(char c) : value_(std::string(1, c)) {}
    FormatArg(float v) : value_(v) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(const char* text) : value_(std::string(text ? text : "")) {}
    FormatArg(std::string_view text) : value_(std::string(text)) {}
    FormatArg(std::string text) : value_(std::move(text)) {}

    const Value& value() const { return value_; }

  private:
    Value value_;
};

std::string Format(std::string_view format, std::span<const FormatArg> args);
std::string Format(std::string_view format, const std::vector<FormatArg>& args);
// Format written over `out`, whose buffer it keeps: a text made again and again allocates only to grow.
// `format` must not view `out`.
void FormatTo(std::string& out, std::string_view format, std::span<const FormatArg> args);

template <class... Args>
requires(std::constructible_from<FormatArg, const Args&>&&...) std::string
    Format(std::string_view format, const Args&... args) {
    const FormatArg list[sizeof...(Args) + 1] = {FormatArg(args)..., FormatArg(0)};
    return Format(format, std::span<const FormatArg>(list, sizeof...(Args)));
}

template <class... Args>
requires(std::constructible_from<FormatArg, const Args&>&&...) void FormatTo(std::string& out,
                                                                             std::string_view format,
                                                                             const Args&... args) {
    const FormatArg list[sizeof...(Args) + 1] = {FormatArg(args)..., FormatArg(0)};
    FormatTo(out, format, std::span<const FormatArg>(list, sizeof...(Args)));
}

}  // namespace engine
