#pragma once
// The daily-quests server's answer: ";"-separated fields, of which field 3 is the SHA-1 (hex) of the other
// fields, the key that was sent and the shared salt. Fields past index 9 are ignored.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class DailyQuestsAnswer {
  public:
    DailyQuestsAnswer() = delete;

    // Field positions.
    enum DailyWordServerData : std::size_t {
        wordIndex = 0,
        dailyWord = 1,
        year = 2,
        checksum = 3,
        month = 4,
        day = 5,
        hour = 6,
        minute = 7,
        second = 8,
        expireSeconds = 9,
    };

    static constexpr std::size_t kMinimumFields = 10;
    // One bit per letter in the profile's 32-bit mask, and a mask of all 32 bits would overflow the
    // completeness test.
    static constexpr std::size_t kMaxWordLength = 31;
    // A word lives a day; a week is far beyond anything the server means.
    static constexpr std::int32_t kMaxExpireSeconds = 7 * 24 * 60 * 60;

    enum class Fault { None, TooFewFields, BadChecksum, WordTooLong, BadExpiry };

    struct Word {
        std::string word;
        std::int32_t expireSeconds = 0;
    };

    static std::vector<std::string> Split(std::string_view text);

    // 40 lower-case hex digits over fields 0, 1, 2, the key, the salt and fields 4 to 9 (no separators).
    // Needs at least 10 fields.
    static std::string ExpectedChecksum(std::span<const std::string> fields, std::string_view key,
                                        std::string_view salt);
    // False for fewer than 10 fields; the checksum field may be in either case.
    static bool ChecksumMatches(std::span<const std::string> fields, std::string_view key,
                                std::string_view salt);

    // The word and its lifetime, or the first fault found.
    static Fault Read(std::string_view text, std::string_view key, std::string_view salt, Word& word);
    static std::string_view Describe(Fault fault);
};
