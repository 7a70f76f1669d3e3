/*
 * Reads dates from text, builds node paths for logs, re-cases and formats strings, and lays out a
 * debug bar. Date reading moves a forward-only cursor over the trimmed text: a date, then an
 * optional time, AM/PM mark and zone, with nothing allowed to remain. A step that returns false
 * rejects the whole text, and the caller's default value is used instead.
 */
#include "game/common/my_utils.h"

#include <cctype>
#include <optional>

#include "engine/render/screen.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

// Reads the invariant culture's date and time forms. The device has no culture of its own on this
// platform, so there is no second, culture-specific pass.
class DateTimeReader {
  public:
    explicit DateTimeReader(std::string_view text) : text_(Trim(text)) {}

    std::optional<DateTime> Read() {
        int year = 0, month = 0, day = 0;
        if (!ReadDate(year, month, day)) return std::nullopt;
        int hour = 0, minute = 0, second = 0;
        std::int64_t fraction = 0;
        std::optional<std::int64_t> offset;
        if (!AtEnd()) {
            // A date may end the text; otherwise a 'T' or at least one space must lead to the
            // time, so "2024-03-05x" is rejected.
            if (!Take('T') && !SkipSpaces()) return std::nullopt;
            if (!ReadTime(hour, minute, second, fraction)) return std::nullopt;
            SkipSpaces();
            if (!ReadMeridiem(hour) || !ReadZone(offset)) return std::nullopt;
        }
        if (!AtEnd()) return std::nullopt;
        // The digit readers bound lengths, not ranges, so a month of 13 gets as far as this call;
        // an empty result rejects the text.
        const auto parts = DateTime::FromParts(year, month, day, hour, minute, second);
        if (!parts) return std::nullopt;
        DateTime time = parts->AddTicks(fraction);
        if (offset) {
            // The written time minus its offset is UTC: 12:00+02:00 is 10:00. The device's offset
            // is then looked up for that instant, as it can change over the year.
            const DateTime utc = time.AddTicks(-*offset);
            time = utc + engine::Clock::UtcOffsetAt(utc);
        }
        return time;
    }

  private:
    static std::string_view Trim(std::string_view s) {
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
        return s;
    }
    bool AtEnd() const { return at_ >= text_.size(); }
    bool Take(char c) {
        if (AtEnd() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    bool SkipSpaces() {
        const std::size_t before = at_;
        while (!AtEnd() && text_[at_] == ' ') ++at_;
        return at_ > before;
    }
    // minDigits..maxDigits decimal digits; `digits` says how many were read.
    bool Number(int minDigits, int maxDigits, int& value, int* digits = nullptr) {
        int count = 0;
        value = 0;
        // Digits past maxDigits stay unread and must suit the next step: "20240305" gives 2024,
        // then fails for want of a separator. Callers ask for at most 4 digits, so the value
        // cannot overflow.
        while (!AtEnd() && count < maxDigits && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
            value = value * 10 + (text_[at_++] - '0');
            ++count;
        }
        if (digits) *digits = count;
        return count >= minDigits;
    }
    bool ReadDate(int& year, int& month, int& day) {
        int first = 0, digits = 0;
        if (!Number(1, 4, first, &digits)) return false;
        if (digits == 4) {  // yyyy-M-d or yyyy/M/d
            year = first;
            const char separator = AtEnd() ? '\0' : text_[at_];
            if (separator != '-' && separator != '/') return false;
            ++at_;
            // Taking the same separator again rejects a mixed date such as 2024-03/05.
            return Number(1, 2, month) && Take(separator) && Number(1, 2, day);
        }
        month = first;  // M/d/yyyy
        return digits <= 2 && Take('/') && Number(1, 2, day) && Take('/') && Number(4, 4, year);
    }
    bool ReadTime(int& hour, int& minute, int& second, std::int64_t& fraction) {
        if (!Number(1, 2, hour) || !Take(':') || !Number(1, 2, minute)) return false;
        if (!Take(':')) return true;
        if (!Number(1, 2, second)) return false;
        if (!Take('.')) return true;
        int digits = 0;
        while (!AtEnd() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
            if (++digits > 7) return false;
            fraction = fraction * 10 + (text_[at_++] - '0');
        }
        if (digits == 0) return false;
        // Pads to seven digits, so that the number counts ticks: ".5" becomes 5000000.
        for (; digits < 7; ++digits) fraction *= 10;
        return true;
    }
    // A missing mark is no failure and leaves the hour as read; false means a mark after an hour
    // outside 1..12, as in "13:00 PM".
    bool ReadMeridiem(int& hour) {
        if (text_.size() - at_ < 2) return true;
        const char a = static_cast<char>(std::toupper(static_cast<unsigned char>(text_[at_])));
        const char m = static_cast<char>(std::toupper(static_cast<unsigned char>(text_[at_ + 1])));
        if ((a != 'A' && a != 'P') || m != 'M') return true;
        if (hour < 1 || hour > 12) return false;
        at_ += 2;
        // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
        hour = (hour % 12) + (a == 'P' ? 12 : 0);
        return true;
    }
    // An offset left empty means no zone, and the time is used as written; 'Z' gives 0, which
    // still leads to conversion to device time.
    bool ReadZone(std::optional<std::int64_t>& offset) {
        if (Take('Z')) {
            offset = 0;
            return true;
        }
        if (AtEnd() || (text_[at_] != '+' && text_[at_] != '-')) return true;
        const bool negative = text_[at_++] == '-';
        int hours = 0, minutes = 0;
        if (!Number(2, 2, hours) || !Take(':') || !Number(2, 2, minutes) || hours > 14 || minutes > 59)
            return false;
        const std::int64_t ticks = hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute;
        offset = negative ? -ticks : ticks;
        return true;
    }

    // Views the caller's characters, so the reader must not outlive them.
    std::string_view text_;
    std::size_t at_ = 0;
};

bool IsLetter(char c) {
    // Without the cast, a negative char would be undefined behaviour in isalpha.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

// Recurses up to the root, whose null parent gives "" and so the leading slash.
std::string MyUtils::GetLongName(const engine::Transform* node) {
    if (!node) return "";
    return GetLongName(node->parent()) + "/" + node->gameObject()->name();
}

// A null component keeps its place as an empty name: A, null, B gives "/A, , /B".
std::string MyUtils::GetLongNameList(std::span<const engine::Component* const> components) {
    std::string out;
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (i > 0) out += ", ";
        out += GetLongName(components[i] ? components[i]->transform() : nullptr);
    }
    return out;
}

engine::DateTime MyUtils::StringToDateTime(std::string_view text, engine::DateTime defaultValue) {
    if (text.empty()) return defaultValue;
    return DateTimeReader(text).Read().value_or(defaultValue);
}

// "hELLO o'neil NASA" becomes "Hello O'neil NASA". A digit ends a word, so "ab1cd" gives "Ab1Cd".
std::string MyUtils::toTitleCase(std::string_view text) {
    std::string out(text);
    std::size_t i = 0;
    while (i < out.size()) {
        if (!IsLetter(out[i])) {
            ++i;
            continue;
        }
        // A word: letters, with apostrophes inside ("don't").
        std::size_t end = i;
        bool allUpper = true;
        while (end < out.size() && (IsLetter(out[end]) || (out[end] == '\'' && end + 1 < out.size() &&
                                                           IsLetter(out[end + 1]) && end > i))) {
            if (std::islower(static_cast<unsigned char>(out[end]))) allUpper = false;
            ++end;
        }
        if (!allUpper) {
            out[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[i])));
            for (std::size_t k = i + 1; k < end; ++k)
                out[k] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[k])));
        }
        i = end;
    }
    return out;
}

std::string MyUtils::GetIntBinaryString(std::int32_t n) {
    // Unsigned, so that the bit tests below also hold for a negative n: -1 gives 32 ones, 5 gives
    // 29 zeros and then 101.
    const auto bits = static_cast<std::uint32_t>(n);
    std::string out(32, '0');
    for (int i = 0; i < 32; ++i)
        if (bits & (std::uint32_t{1} << (31 - i))) out[static_cast<std::size_t>(i)] = '1';
    return out;
}

void MyUtils::Bar(std::string_view text, float ratio, int offset, const engine::Color& colour,
                  const OverlaySink& draw) {
    if (!draw) return;
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    // Offset 0 puts the top edge 30 pixels above the bottom of the screen, offset 2 puts it 70
    // above. On a screen 1920 pixels wide a ratio of 0.5 gives a width of 950; the ratio is not
    // clamped.
    const engine::Rect rect{10.0f, height - 30.0f - 20.0f * static_cast<float>(offset),
                            (width - 20.0f) * ratio, 20.0f};
    draw(OverlayButton{std::string(text), rect, colour});
}
