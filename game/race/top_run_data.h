#pragma once
// The player's weekly-board identity (nickname, country, week, medals) and its JSON forms.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/util/json.h"

namespace engine {
class IRandomSource;
}

class TopRunData {
  public:
    static constexpr std::size_t kMaxPlayerNameLength = 12;  // code points
    static constexpr std::string_view kCountryNotSet = "NOTSET";

    std::string playerName;
    std::string country{kCountryNotSet};
    std::string weekstring;
    std::int32_t hasGoldMedal = 0;
    std::int32_t hasSliverMedal = 0;
    std::int32_t hasBronzeMedal = 0;
    // Raised with the new code when Country changes; not stored.
    std::function<void(const std::string&)> onCountryChange;

    // A new identity: "Player" + [1000, 9999) + [10, 99), drawn from a generator of its own seeded from the
    // clock, so the game's shared random sequence is left alone.
    TopRunData();
    // The same with the nickname numbers drawn from `random`.
    explicit TopRunData(engine::IRandomSource& random);

    // Overwrites the members present in the profile's JSON (a member of the wrong type is skipped, logged),
    // then cuts the nickname and checks the country (a code that is not valid becomes "NOTSET", logged).
    // False, with a warning and the record unchanged, when the text is not a JSON object.
    bool Parse(std::string_view json);
    // {"playerName","country","weekstring","hasGoldMedal","hasSliverMedal","hasBronzeMedal"} in this order.
    std::string ToJson() const;
    // The leaderboard service's user info: {"c","w","g","s","b","nick"} in this order.
    std::string ToUserInfo() const;
    // The user info in a reply does not overwrite the local record.
    void PopulateFromJson(const engine::Json& dict);

    // Sets the nickname, cut to its first 12 code points (never inside a UTF-8 sequence).
    void TrimPlayerName(std::string_view name);
    void TrimPlayerName();

    const std::string& Country() const { return country; }
    // Refuses (logged) a code that is not two ASCII letters or "NOTSET"; raises onCountryChange on a change.
    void SetCountry(std::string_view code);
    const std::string& WeekString() const { return weekstring; }
    void SetWeekString(std::string_view week) { weekstring = week; }

    // The country is still "NOTSET", so a country lookup should be made.
    bool IsCountryLookupDue() const;

    // The country lookup reply: logs it, and sets Country from its "country_code" when the reply is a JSON
    // object with a valid code. True when the code was taken; the caller then saves the profile
    // (PlayerInfo::TopRunDataHasChanged). An empty, malformed or invalid reply changes nothing.
    bool HandleCountryCodeReply(std::string_view reply);

    static bool IsValidCountryCode(std::string_view code);
    // The first `maxCodePoints` code points of `text`; a broken byte counts as one.
    static std::string CutToCodePoints(std::string_view text, std::size_t maxCodePoints);
};
