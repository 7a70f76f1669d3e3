/*
 * Turns the daily-quests server's text into a word and a lifetime, or into the first fault found.
 * Read splits the text, requires enough fields for the fixed positions, and compares the digest
 * before it looks at the word or the expiry. No state is kept between calls, so the caller must
 * pass the same key it sent with the request.
 */
#include "game/progression/daily_quests_answer.h"

#include <charconv>

#include "engine/util/hash.h"

namespace {

// Works on ASCII alone, so the result does not depend on the locale as tolower's would.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

// The whole text must be the number: "86400" is read, while "86400s", " 5", "+5", an empty field
// and a value beyond 32 bits give nothing. "-5" does parse, and Read's range test refuses it.
std::optional<std::int32_t> ParseDecimalInt(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

// Empty fields are kept so that later positions do not shift: "a;;b" gives three fields, and empty
// text gives one empty field.
std::vector<std::string> DailyQuestsAnswer::Split(std::string_view text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(';', start);
        fields.emplace_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

std::string DailyQuestsAnswer::ExpectedChecksum(std::span<const std::string> fields, std::string_view key,
                                                std::string_view salt) {
    if (fields.size() < kMinimumFields) return {};
    std::string text;
    // The digest depends on this exact order, which must match the server's. Field 3 is left out
    // because it carries the digest itself.
    text += fields[wordIndex];
    text += fields[dailyWord];
    text += fields[year];
    text += key;
    text += salt;
    for (std::size_t i = month; i <= expireSeconds; ++i) text += fields[i];
    return engine::Hash::ToHex(engine::Hash::Sha1(text));
}

bool DailyQuestsAnswer::ChecksumMatches(std::span<const std::string> fields, std::string_view key,
                                        std::string_view salt) {
    // Tested before the indexing below, which would otherwise read past the end of a short list.
    if (fields.size() < kMinimumFields) return false;
    return EqualIgnoringAsciiCase(fields[checksum], ExpectedChecksum(fields, key, salt));
}

DailyQuestsAnswer::Fault DailyQuestsAnswer::Read(std::string_view text, std::string_view key,
                                                 std::string_view salt, Word& word) {
    const std::vector<std::string> fields = Split(text);
    if (fields.size() < kMinimumFields) return Fault::TooFewFields;
    if (!ChecksumMatches(fields, key, salt)) return Fault::BadChecksum;
    if (fields[dailyWord].size() > kMaxWordLength) return Fault::WordTooLong;
    const std::optional<std::int32_t> seconds = ParseDecimalInt(fields[expireSeconds]);
    if (!seconds || *seconds <= 0 || *seconds > kMaxExpireSeconds) return Fault::BadExpiry;
    // `word` is written after the last check, so on a fault the caller's value is untouched.
    word.word = fields[dailyWord];
    word.expireSeconds = *seconds;
    return Fault::None;
}

std::string_view DailyQuestsAnswer::Describe(Fault fault) {
    switch (fault) {
        case Fault::None:
            return "no fault";
        case Fault::TooFewFields:
            return "fewer than 10 fields";
        case Fault::BadChecksum:
            return "a checksum that does not match";
        case Fault::WordTooLong:
            return "a word longer than 31 letters";
        case Fault::BadExpiry:
            return "an expiry that is not a whole number of seconds from 1 to a week";
    }
    return "an unknown fault";
}
