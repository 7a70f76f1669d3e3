#pragma once
// Fixed values of the weekly board and the race track.
#include <string_view>

class Constants {
  public:
    Constants() = delete;

    // The week identifier of a new identity.
    static constexpr std::string_view StartWeekString = "201826";
    // The race track tag; {0} is the rank.
    static constexpr std::string_view rankTagForamt = "time{0}";
    static constexpr std::string_view pid = "2644";
    static constexpr std::string_view LeaderBoardsTag = "score";
    static constexpr int topIndex = 19;
};
