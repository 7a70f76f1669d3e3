/*
 * Expands numbered placeholders in a text and turns the arguments into decimal text. FormatTo
 * scans the format, ParseIndex picks the argument, and FormatOne dispatches on its type. Numbers
 * first become a Decimal, a digit string with a point position, so rounding, grouping and padding
 * work on characters rather than on binary floats. FormatNumber then chooses Fixed, General or
 * Custom by the style. A helper that cannot serve a style returns nullopt, which travels back to
 * FormatTo and makes it copy the placeholder unchanged.
 */
#include "engine/util/format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace engine {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

// A decimal number: `digits` without leading or trailing zeros (empty for zero) and the decimal point after
// `point` of them (it may lie before the first digit or past the last).
struct Decimal {
    // May remain true when the value is or rounds to zero, so writers test zero() before they put
    // a '-'.
    bool negative = false;
    std::string digits;
    int point = 0;

    bool zero() const { return digits.empty(); }
};

// Restores the form the other helpers rely on. Dropping trailing zeros leaves `point` alone, while
// each leading zero dropped moves it down by one: "0012" with point 4 becomes "12" with point 2.
void Trim(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    std::size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
    d.digits.erase(0, lead);
    d.point -= static_cast<int>(lead);
    if (d.digits.empty()) d.point = 0;
}

// 1200 becomes digits "12" with point 4; the lost zeros come back in IntegerDigits.
template <class T>
Decimal FromInteger(T value) {
    Decimal d;
    std::uint64_t magnitude = 0;
    if constexpr (std::is_signed_v<T>) {
        d.negative = value < 0;
        // Negating as unsigned avoids the overflow that the smallest int64 would cause, as its
        // magnitude does not fit in a signed 64-bit value.
        magnitude = d.negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    } else {
        magnitude = value;
    }
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    d.digits.assign(buffer, end);
    d.point = static_cast<int>(d.digits.size());
    Trim(d);
    return d;
}

// `value` must be finite.
Decimal FromFloating(double value, int significant) {
    Decimal d;
    d.negative = std::signbit(value);
    char buffer[64];
    // One digit stands before the point, so `significant - 1` decimals give exactly `significant`
    // digits. The sign was taken above, hence fabs.
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(value));
    const std::string_view text(buffer);
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') d.digits.push_back(c);
    }
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    // printf writes "+05", but std::from_chars does not accept the plus.
    if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // Scientific form has its point after the first digit, so 2.5e+03 has digits "25" and point 4.
    d.point = exponent + 1;
    Trim(d);
    return d;
}

// Rounds half away from zero on the decimal digits, cutting after `decimals` places. The sign
// plays no part, so -2.5 and 2.5 both move outward.
void RoundToDecimals(Decimal& d, int decimals) {
    if (d.zero()) return;
    // The number of leading digits that survive. A negative count means even the first digit lies
    // beyond the rounding place: 0.04 to no decimals has keep -1 and becomes zero.
    const long keep = static_cast<long>(d.point) + decimals;
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    if (keep >= static_cast<long>(d.digits.size())) return;
    // With keep 0 the first digit alone decides: 0.5 to no decimals empties the digits, then the
    // carry below inserts '1' and gives 1.
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // The carry turns trailing nines into zeros. 9.96 to one decimal keeps "99", which becomes
        // "00", then "100" with point 2, that is 10.0.
        std::size_t i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[i - 1];
        }
    }
    Trim(d);
}

// The digits before the point, padded with the zeros Trim removed: "12" with point 4 gives "1200".
// Empty for values below 1, so callers supply their own '0' where one is wanted.
std::string IntegerDigits(const Decimal& d) {
    if (d.point <= 0) return {};
    std::string out = d.digits.substr(0, static_cast<std::size_t>(d.point));
    out.resize(static_cast<std::size_t>(d.point), '0');
    return out;
}

// `index` counts from 0 after the point. Places outside the stored digits read as '0': 0.05 is "5"
// with point -1, so index 0 gives '0' and index 1 gives '5'.
char FractionDigit(const Decimal& d, int index) {
    const long at = static_cast<long>(d.point) + index;
    if (at < 0 || at >= static_cast<long>(d.digits.size())) return '0';
    return d.digits[static_cast<std::size_t>(at)];
}

void AppendGrouped(std::string& out, const std::string& digits, bool group) {
    for (std::size_t i = 0; i < digits.size(); ++i) {
        out.push_back(digits[i]);
        // Digits still to come; a comma goes wherever that is a multiple of three, so 1234567
        // becomes 1,234,567.
        const std::size_t rest = digits.size() - 1 - i;
        if (group && rest > 0 && rest % 3 == 0) out.push_back(',');
    }
}

// F and N: fixed decimals, optionally grouped.
std::string Fixed(Decimal d, int decimals, bool group) {
    RoundToDecimals(d, decimals);
    std::string out;
    // Tested after rounding, so -0.04 with one decimal prints "0.0".
    if (d.negative && !d.zero()) out.push_back('-');
    std::string whole = IntegerDigits(d);
    if (whole.empty()) whole.push_back('0');
    AppendGrouped(out, whole, group);
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 0; i < decimals; ++i) out.push_back(FractionDigit(d, i));
    }
    return out;
}

// The shortest text of an already rounded value, switching to exponent form outside the range the
// significant digits cover.
std::string General(const Decimal& d, int significant) {
    if (d.zero()) return "0";
    std::string out;
    if (d.negative) out.push_back('-');
    const int exponent = d.point - 1;
    // With 7 significant digits 1234567 stays plain and 10000000 becomes "1E+07"; at the small end
    // 0.0001 stays plain and 0.00001 becomes "1E-05".
    if (exponent >= significant || exponent <= -5) {
        out.push_back(d.digits[0]);
        if (d.digits.size() > 1) {
            out.push_back('.');
            out.append(d.digits, 1);
        }
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        const int magnitude = exponent < 0 ? -exponent : exponent;
        // The exponent has at least two digits.
        if (magnitude < 10) out.push_back('0');
        out.append(std::to_string(magnitude));
        return out;
    }
    if (d.point <= 0) {
        out.append("0.");
        // Zeros between the point and the first stored digit: 0.05 has point -1, so one is
        // written.
        out.append(static_cast<std::size_t>(-d.point), '0');
        out.append(d.digits);
        return out;
    }
    out.append(IntegerDigits(d));
    if (d.digits.size() > static_cast<std::size_t>(d.point)) {
        out.push_back('.');
        out.append(d.digits, static_cast<std::size_t>(d.point));
    }
    return out;
}

bool IsPlaceholder(char c) {
    return c == '0' || c == '#';
}

// Sections, percent, quoting and exponents are not needed by any text, so such patterns stay as written.
bool IsCustomPattern(std::string_view style) {
    for (std::size_t i = 0; i < style.size(); ++i) {
        const char c = style[i];
        if (c == ';' || c == '%' || c == '\'' || c == '"' || c == '\\') return false;
        const char next = i + 1 < style.size() ? style[i + 1] : '\0';
        // An 'E' counts as an exponent only before '+', '-' or '0'; elsewhere it is an ordinary
        // literal.
        if ((c == 'E' || c == 'e') && (next == '+' || next == '-' || next == '0')) return false;
    }
    return true;
}

// A custom pattern such as "000", "#,###0" or "0.0#".
std::optional<std::string> Custom(Decimal d, std::string_view pattern) {
    // Works in two passes: the pattern is measured first, then the number is scaled and rounded to
    // fit, and only then is the pattern walked again to write digits and literals.
    if (!IsCustomPattern(pattern)) return std::nullopt;
    const std::size_t dot = pattern.find('.');
    const std::string_view whole = pattern.substr(0, dot);
    const std::string_view fraction =
        dot == std::string_view::npos ? std::string_view{} : pattern.substr(dot + 1);

    int wholePlaceholders = 0;
    int minWhole = 0;  // placeholders from the first '0' on always show a digit
    bool group = false;
    int scaleCommas = 0;
    const std::size_t firstPlaceholder = whole.find_first_of("0#");
    const std::size_t lastPlaceholder = whole.find_last_of("0#");
    const std::size_t firstZero = whole.find('0');
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const char c = whole[i];
        if (IsPlaceholder(c)) {
            ++wholePlaceholders;
            // A '#' after the first '0' counts as well, so "0##" shows at least three digits.
            if (firstZero != std::string_view::npos && i >= firstZero) ++minWhole;
        } else if (c == ',' && firstPlaceholder != std::string_view::npos) {
            // A comma between placeholders turns on grouping for the whole number, wherever it
            // stands. Commas after the last whole placeholder each divide by 1000 instead: "0,"
            // prints 1234567 as 1235.
            if (i > firstPlaceholder && i < lastPlaceholder) {
                group = true;
            } else if (i > lastPlaceholder) {
                ++scaleCommas;
            }
        }
    }
    // Without a placeholder there is nowhere to put the number, so the style is refused.
    if (wholePlaceholders == 0 && fraction.find_first_of("0#") == std::string_view::npos) return std::nullopt;

    int maxFraction = 0;
    int minFraction = 0;
    for (char c : fraction) {
        if (IsPlaceholder(c)) {
            ++maxFraction;
            // The last '0' sets the minimum, so "0.0#" requires one decimal and allows two.
            if (c == '0') minFraction = maxFraction;
        }
    }

    // Scaling must come before rounding, since it decides which digits are cut. Zero keeps point
    // 0.
    if (!d.zero()) d.point -= 3 * scaleCommas;
    RoundToDecimals(d, maxFraction);

    std::string digits = IntegerDigits(d);
    if (static_cast<int>(digits.size()) < minWhole) {
        digits.insert(0, static_cast<std::size_t>(minWhole) - digits.size(), '0');
    }
    // Optional decimals are shown up to the last one that is not zero: with "0.0#", 1.5 gives
    // "1.5" and 1.25 gives "1.25".
    int fractionLength = minFraction;
    for (int i = maxFraction; i > minFraction; --i) {
        if (FractionDigit(d, i - 1) != '0') {
            fractionLength = i;
            break;
        }
    }

    std::string out;
    // The sign precedes any literal at the start of the pattern.
    if (d.negative && !d.zero()) out.push_back('-');
    const int count = static_cast<int>(digits.size());
    int next = 0;  // next digit of `digits` to write
    int placeholder = 0;
    for (char c : whole) {
        if (IsPlaceholder(c)) {
            // The first placeholder takes every digit beyond what the pattern has room for.
            const int lastIndex = count - (wholePlaceholders - placeholder);
            // Digits align to the right. For 1234 in "000" the first placeholder reaches index 1
            // and writes "12", the next two write '3' and '4'. For 42 in "000" three digits were
            // already padded in. With '#' placeholders and too few digits lastIndex is negative
            // and nothing is written.
            while (next <= lastIndex) {
                out.push_back(digits[static_cast<std::size_t>(next)]);
                const int rest = count - 1 - next;
                if (group && rest > 0 && rest % 3 == 0) out.push_back(',');
                ++next;
            }
            ++placeholder;
        } else if (c != ',') {
            // Literals stay between the digits, so "00-00" prints 1234 as 12-34.
            out.push_back(c);
        }
    }
    if (wholePlaceholders == 0) out.append(digits);  // ".00" still shows the whole part
    if (dot != std::string_view::npos) {
        // The point disappears with the decimals: "0.#" prints 3 as "3".
        if (fractionLength > 0) out.push_back('.');
        int index = 0;
        for (char c : fraction) {
            if (IsPlaceholder(c)) {
                if (index < fractionLength) out.push_back(FractionDigit(d, index));
                // Counts placeholders even when no digit is written, which keeps the later ones in
                // step.
                ++index;
            } else if (c != ',') {
                out.push_back(c);
            }
        }
    }
    return out;
}

struct Standard {
    char kind;
    // Empty when the style has no number, which differs from zero: "F" means two decimals, "F0"
    // none.
    std::optional<int> digits;
};

// A letter followed only by digits is a standard format ("D7", "F", "N1"); anything else is a pattern.
bool HasStandardShape(std::string_view style) {
    if (style.empty() || !((style[0] >= 'A' && style[0] <= 'Z') || (style[0] >= 'a' && style[0] <= 'z')))
        return false;
    for (char c : style.substr(1)) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Expects a style that passed HasStandardShape, so style[0] is a letter and the rest are digits.
// Lower-case letters are accepted, and more than two digits are refused.
std::optional<Standard> ParseStandard(std::string_view style) {
    const char kind = static_cast<char>(style[0] >= 'a' ? style[0] - 'a' + 'A' : style[0]);
    Standard standard{kind, std::nullopt};
    const std::string_view rest = style.substr(1);
    if (rest.empty()) return standard;
    if (rest.size() > 2) return std::nullopt;
    int value = 0;
    std::from_chars(rest.data(), rest.data() + rest.size(), value);
    standard.digits = value;
    return standard;
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

std::optional<std::string> FormatNumber(const Decimal& d, bool isInteger, int significant,
                                        std::string_view style) {
    // `significant` matters only here, for floating values without a style; integers pass 0
    // because they never reach General.
    if (style.empty()) return isInteger ? Fixed(d, 0, false) : General(d, significant);
    if (HasStandardShape(style)) {
        const auto standard = ParseStandard(style);
        if (!standard) return std::nullopt;
        switch (standard->kind) {
            case 'D': {
                if (!isInteger) return std::nullopt;
                std::string digits = IntegerDigits(d);
                // The default width of 1 makes zero print "0", as its digit string is empty. The
                // sign is not counted in the width: -42 with D4 gives "-0042".
                const auto width = static_cast<std::size_t>(standard->digits.value_or(1));
                if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
                return (d.negative && !d.zero() ? "-" : "") + digits;
            }
            case 'F':
                return Fixed(d, standard->digits.value_or(2), false);
            case 'N':
                return Fixed(d, standard->digits.value_or(2), true);
            default:
                return std::nullopt;
        }
    }
    return Custom(d, style);
}

std::optional<std::string> FormatOne(const FormatArg& arg, std::string_view style) {
    // One overload for each type FormatArg can hold. Bools and strings ignore the style, so they
    // cannot fail.
    struct Visitor {
        std::string_view style;
        std::optional<std::string> operator()(std::int64_t v) const {
            return FormatNumber(FromInteger(v), true, 0, style);
        }
        std::optional<std::string> operator()(std::uint64_t v) const {
            return FormatNumber(FromInteger(v), true, 0, style);
        }
        std::optional<std::string> operator()(float v) const { return Floating(v, kFloatDigits); }
        std::optional<std::string> operator()(double v) const { return Floating(v, kDoubleDigits); }
        std::optional<std::string> operator()(bool v) const { return std::string(v ? "True" : "False"); }
        std::optional<std::string> operator()(const std::string& v) const { return v; }

        std::optional<std::string> Floating(double v, int significant) const {
            // Must come before FromFloating, which parses an exponent that infinity and NaN do not
            // have. The style is ignored for them.
            if (!std::isfinite(v)) return NonFinite(v);
            return FormatNumber(FromFloating(v, significant), false, significant, style);
        }
    };
    return std::visit(Visitor{style}, arg.value());
}

// Accepts plain digits only; a sign, a space or trailing characters make the placeholder
// malformed.
std::optional<std::size_t> ParseIndex(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return index;
}

}  // namespace

std::string Format(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    FormatTo(out, format, args);
    return out;
}

void FormatTo(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    // Empties the text but keeps the buffer for reuse.
    out.clear();
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // Whether the same character follows; it matters only for braces, where a pair stands for
        // one literal.
        const bool doubled = i + 1 < format.size() && format[i + 1] == c;
        if (c == '}') {
            out.push_back('}');
            i += doubled ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (doubled) {
            out.push_back('{');
            i += 2;
            continue;
        }
        const std::size_t close = format.find_first_of("{}", i + 1);
        // No closing brace, or another '{' first: this brace is literal and scanning resumes just
        // after it, so "{a{0}" still fills in {0}.
        if (close == std::string_view::npos || format[close] == '{') {
            out.push_back('{');
            ++i;
            continue;
        }
        const std::string_view inner = format.substr(i + 1, close - i - 1);
        const std::size_t colon = inner.find(':');
        const auto index = ParseIndex(inner.substr(0, colon));
        const std::string_view style =
            colon == std::string_view::npos ? std::string_view{} : inner.substr(colon + 1);
        std::optional<std::string> text;
        // The index is checked against the argument count before it is used; otherwise `text`
        // stays empty.
        if (index && *index < args.size()) text = FormatOne(args[*index], style);
        if (text) {
            out.append(*text);
        } else {
            // Copies the placeholder with both braces.
            out.append(format.substr(i, close - i + 1));
        }
        // Continues in the format, not in the inserted text, so an argument containing "{1}" is
        // not expanded.
        i = close + 1;
    }
}

std::string Format(std::string_view format, const std::vector<FormatArg>& args) {
    // The explicit span selects the other overload; passing the vector itself would call this
    // function again.
    return Format(format, std::span<const FormatArg>(args));
}

}  // namespace engine
