#pragma once
// One row of the weekly board and its text form "name,rank,score,country".
#include <cstdint>
#include <string>
#include <string_view>

class TopRun {
  public:
    std::string playerName;
    std::int32_t rank = 0;
    std::int32_t highestScore = 0;
    std::string coutryCode;

    // The four fields joined by ","; a "," or ";" inside a name or code is written as a space so the row
    // and the list read back.
    std::string ToString() const;
    // False (row unchanged) unless the text has exactly four parts with a decimal rank and score.
    bool PopulateFromString(std::string_view text);

    friend bool operator==(const TopRun&, const TopRun&) = default;
};
