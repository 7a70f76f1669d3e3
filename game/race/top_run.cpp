/*
 * Turns a board row into comma-joined text and back, filling the row only after the whole text has
 * passed its checks.
 */
#include "game/race/top_run.h"

#include <array>

#include "game/common/text_parse.h"

namespace {

// The row and list separators cannot be escaped in the stored text, so they never go into it.
std::string WithoutSeparators(std::string_view text) {
    // One character replaces one, so "A,B;C" becomes "A B C"; the separators do not come back on
    // reading.
    std::string out(text);
    for (char& c : out) {
        if (c == ',' || c == ';') c = ' ';
    }
    return out;
}

}  // namespace

std::string TopRun::ToString() const {
    return WithoutSeparators(playerName) + ',' + std::to_string(rank) + ',' + std::to_string(highestScore) +
           ',' + WithoutSeparators(coutryCode);
}

bool TopRun::PopulateFromString(std::string_view text) {
    std::array<std::string_view, 4> parts;
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string_view part =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        // A fifth part ends the read before it could be written past the array. "a,1,2,b" fills
        // all four, while empty text gives one empty part and fails the count below.
        if (count == parts.size()) return false;
        parts[count++] = part;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (count != parts.size()) return false;
    const auto parsedRank = Zarvo::Common::TextParse::TryParseInt32(parts[1]);
    const auto parsedScore = Zarvo::Common::TextParse::TryParseInt32(parts[2]);
    if (!parsedRank || !parsedScore) return false;
    playerName = parts[0];
    rank = *parsedRank;
    highestScore = *parsedScore;
    coutryCode = parts[3];
    return true;
}
