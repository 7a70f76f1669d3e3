/*
 * Makes a new player identity, loads and saves it as JSON, and keeps its nickname and country
 * within their rules. Loading first requires a JSON object, then takes the members one by one, and
 * only afterwards trims the name and checks the country. The country has two ways in: loading
 * assigns it silently, while SetCountry, which a lookup reply also goes through, tells the
 * listener about a change. Both output forms share one dump routine and differ in their keys and
 * order.
 */
#include "game/race/top_run_data.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/render/utf8.h"
#include "engine/util/clock.h"
#include "engine/util/format.h"
#include "engine/util/random.h"
#include "game/race/constants.h"

namespace {

// Four digits and two more follow "Player", so a new name is exactly 12 characters, such as
// Player123456, and fits kMaxPlayerNameLength uncut.
std::string MakePlayerName(engine::IRandomSource& random) {
    const int first = random.Range(1000, 9999);
    const int second = random.Range(10, 99);
    return "Player" + std::to_string(first) + std::to_string(second);
}

std::uint32_t SeedFromClock() {
    // All of the tick count, so identities made in the same millisecond of different seconds differ.
    const auto ticks = static_cast<std::uint64_t>(engine::Clock::UtcNow().ticks);
    // The high half is folded onto the low half by XOR, because the cast alone would drop the
    // upper 32 bits.
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

std::string DumpJson(const engine::OrderedJson& json) {
    // Replace, not throw, on a name that is not valid UTF-8.
    return json.dump(-1, ' ', false, engine::OrderedJson::error_handler_t::replace);
}

// Absence is silent and a wrong type is logged; either way the field keeps its earlier value, a
// default or one from a previous load.
void ReadString(const engine::Json& json, const char* member, std::string& field) {
    const auto it = json.find(member);
    if (it == json.end()) return;
    if (!it->is_string()) {
        engine::Log::Warning(
            engine::Format("TopRunData: \"{0}\" is not a text, keeping \"{1}\"", member, field));
        return;
    }
    field = it->get<std::string>();
}

// Takes whole JSON numbers that fit 32 bits: 2147483647 is stored, while 2147483648, 1.0 and "1"
// reach the warning and leave the field as it was. The range is tested in 64 bits, before the
// narrowing cast that could change the value.
void ReadInt(const engine::Json& json, const char* member, std::int32_t& field) {
    const auto it = json.find(member);
    if (it == json.end()) return;
    if (it->is_number_integer()) {
        const auto value = it->get<std::int64_t>();
        if (value >= std::numeric_limits<std::int32_t>::min() &&
            value <= std::numeric_limits<std::int32_t>::max()) {
            field = static_cast<std::int32_t>(value);
            return;
        }
    } else if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            field = static_cast<std::int32_t>(value);
            return;
        }
    }
    engine::Log::Warning(
        engine::Format("TopRunData: \"{0}\" is not a 32-bit integer, keeping {1}", member, field));
}

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

TopRunData::TopRunData() : weekstring(Constants::StartWeekString) {
    engine::RandomGenerator random(SeedFromClock());
    playerName = MakePlayerName(random);
}

TopRunData::TopRunData(engine::IRandomSource& random)
    : playerName(MakePlayerName(random)), weekstring(Constants::StartWeekString) {}

bool TopRunData::Parse(std::string_view json) {
    std::string error;
    const auto parsed = engine::ParseJson(json, &error);
    if (!parsed || !parsed->is_object()) {
        engine::Log::Warning(
            engine::Format("TopRunData: stored identity is not a JSON object ({0}), keeping \"{1}\"",
                           parsed ? std::string("not an object") : error, playerName));
        return false;
    }
    ReadString(*parsed, "playerName", playerName);
    ReadString(*parsed, "country", country);
    ReadString(*parsed, "weekstring", weekstring);
    ReadInt(*parsed, "hasGoldMedal", hasGoldMedal);
    ReadInt(*parsed, "hasSliverMedal", hasSliverMedal);
    ReadInt(*parsed, "hasBronzeMedal", hasBronzeMedal);
    TrimPlayerName();
    if (!IsValidCountryCode(country)) {
        engine::Log::Warning(engine::Format(
            "TopRunData: stored country \"{0}\" is not a country code, using {1}", country, kCountryNotSet));
        country = kCountryNotSet;
    }
    // A country lookup is due while the country is NOTSET; nothing issues one yet.
    return true;
}

std::string TopRunData::ToJson() const {
    engine::OrderedJson json = engine::OrderedJson::object();
    json["playerName"] = playerName;
    json["country"] = country;
    json["weekstring"] = weekstring;
    json["hasGoldMedal"] = hasGoldMedal;
    json["hasSliverMedal"] = hasSliverMedal;
    json["hasBronzeMedal"] = hasBronzeMedal;
    return DumpJson(json);
}

std::string TopRunData::ToUserInfo() const {
    engine::OrderedJson json = engine::OrderedJson::object();
    json["c"] = country;
    json["w"] = weekstring;
    json["g"] = hasGoldMedal;
    json["s"] = hasSliverMedal;
    json["b"] = hasBronzeMedal;
    json["nick"] = playerName;
    return DumpJson(json);
}

void TopRunData::PopulateFromJson(const engine::Json& /*dict*/) {}

void TopRunData::TrimPlayerName(std::string_view name) {
    playerName = CutToCodePoints(name, kMaxPlayerNameLength);
}

void TopRunData::TrimPlayerName() {
    // The cut comes back as a new string, so the view into playerName is no longer read when
    // playerName is assigned.
    playerName = CutToCodePoints(playerName, kMaxPlayerNameLength);
}

void TopRunData::SetCountry(std::string_view code) {
    if (!IsValidCountryCode(code)) {
        engine::Log::Warning(
            engine::Format("TopRunData: \"{0}\" is not a country code, keeping {1}", code, country));
        return;
    }
    // An equal code stops here, so the listener hears only real changes. Letter case counts: "us"
    // after "US" is a change.
    if (country == code) return;
    country = code;
    // The field is set first, so a listener that calls Country() already sees the new code. An
    // unset listener is skipped, as calling an empty std::function throws.
    if (onCountryChange) onCountryChange(country);
}

bool TopRunData::IsCountryLookupDue() const {
    return country == kCountryNotSet;
}

bool TopRunData::HandleCountryCodeReply(std::string_view reply) {
    engine::Log::Info(std::string("RequestCountryCodeListener:") + std::string(reply));
    if (reply.empty()) return false;
    const auto parsed = engine::ParseJson(reply);
    if (!parsed || !parsed->is_object() || parsed->empty()) {
        engine::Log::Warning("TopRunData: the country lookup reply is not a non-empty JSON object");
        return false;
    }
    const auto it = parsed->find("country_code");
    if (it == parsed->end()) return false;
    // The type test must come first, because get_ref throws on a value that is not a string.
    if (!it->is_string() || !IsValidCountryCode(it->get_ref<const std::string&>())) {
        engine::Log::Warning(engine::Format(
            "TopRunData: the country lookup reply's \"country_code\" is not a country code ({0})",
            it->dump(-1, ' ', false, engine::Json::error_handler_t::replace)));
        return false;
    }
    SetCountry(it->get_ref<const std::string&>());
    return true;
}

bool TopRunData::IsValidCountryCode(std::string_view code) {
    if (code == kCountryNotSet) return true;
    return code.size() == 2 && IsAsciiLetter(code[0]) && IsAsciiLetter(code[1]);
}

std::string TopRunData::CutToCodePoints(std::string_view text, std::size_t maxCodePoints) {
    std::size_t end = 0;
    // Each turn moves end past one code point, so the cut falls between sequences: with 12
    // allowed, twenty two-byte letters are cut to 24 bytes. Text that runs out first is kept
    // whole.
    for (std::size_t count = 0; count < maxCodePoints && end < text.size(); ++count)
        engine::NextCodePoint(text, end);
    return std::string(text.substr(0, end));
}
