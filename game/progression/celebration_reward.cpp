/*
 * Turns reward records into comma-separated text and back, and lists of records into text joined
 * by ";". Writing puts nine fields in a fixed order; reading resets the record, splits the line
 * and takes each part by its position, so ToString and PopulateFromString must change together.
 * QueueFromString cuts at ";" first and keeps the pieces that PopulateFromString accepts. Nothing
 * is escaped, so a ride name must hold neither "," nor ";".
 */
#include "game/progression/celebration_reward.h"

#include <charconv>

#include "engine/core/log.h"
#include "game/common/text_parse.h"
#include "game/progression/moto_data.h"

namespace {

constexpr std::size_t kPartsWithoutScore = 8;
// Parts count from 0, so the optional score, the ninth part, has the same number as the count of
// parts before it.
constexpr std::size_t kScorePart = 8;

// Keeps empty parts: "a,,b" gives three and "a," gives "a" and an empty one; empty text gives one
// empty part. The views point into the caller's text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    text = Zarvo::Common::TextParse::Trim(text);
    // std::from_chars takes no leading plus sign, so one is removed here; a second one, as in
    // "++5", is refused below.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses "12x", which from_chars alone would read as 12. A number too large for
    // T is an error, not a wrapped value.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <engine::TableEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    return engine::EnumParseNameOrNumber<E>(Zarvo::Common::TextParse::Trim(text));
}

}  // namespace

std::string CelebrationReward::ToString() const {
    std::string text;
    // The comma also follows the last field, so a written record splits into ten parts; the tenth
    // is empty and is not read.
    const auto add = [&text](std::string_view part) {
        text += part;
        text += ',';
    };
    add(engine::EnumName(CelebrationRewardOrigin));
    add(engine::EnumName(rewardType));
    add(std::to_string(amount));
    add(engine::EnumName(characterType));
    add(std::to_string(characterThemeIndex));
    add(moto);
    add(engine::EnumName(powerupType));
    add(std::to_string(Uid));
    add(std::to_string(score));
    return text;
}

void CelebrationReward::ResetToDefaultValues() {
    CelebrationRewardOrigin = ::CelebrationRewardOrigin::Notset;
    rewardType = CelebrationRewardType::_notset;
    amount = 0;
    characterType = Characters::CharacterType::ovela;
    characterThemeIndex = 0;
    const std::vector<std::string>& rides = MotoDatas::orders();
    moto = rides.size() > 1 ? rides[1] : std::string();
    powerupType = PropType::_notset;
    Uid = 0;
    score = 0;
}

bool CelebrationReward::PopulateFromString(std::string_view text) {
    // A reused record would otherwise keep its old score when the text has none.
    ResetToDefaultValues();
    const std::vector<std::string_view> parts = Split(text, ',');
    const auto reject = [&text](std::string_view why) {
        engine::Log::Warning("Reward record \"" + std::string(text) + "\" is dropped: " + std::string(why));
        return false;
    };
    if (parts.size() < kPartsWithoutScore) return reject("fewer than 8 parts");

    // Fields are stored as they parse, so a bad part leaves the ones before it filled.
    if (const auto origin = ParseEnum<::CelebrationRewardOrigin>(parts[0])) {
        CelebrationRewardOrigin = *origin;
    } else {
        return reject("bad origin");
    }
    if (const auto type = ParseEnum<CelebrationRewardType>(parts[1])) {
        rewardType = *type;
    } else {
        return reject("bad reward type");
    }
    if (const auto value = ParseInteger<std::int32_t>(parts[2])) {
        amount = *value;
    } else {
        return reject("bad amount");
    }
    if (const auto runner = ParseEnum<Characters::CharacterType>(parts[3])) {
        characterType = *runner;
    } else {
        return reject("bad runner");
    }
    // Index 0 is the default look, so a negative index names no outfit.
    if (const auto index = ParseInteger<std::int32_t>(parts[4]); index && *index >= 0) {
        characterThemeIndex = *index;
    } else {
        return reject("bad outfit index");
    }
    // Taken as it stands, with no trimming and no check against the ride list.
    moto = std::string(parts[5]);
    if (const auto powerup = ParseEnum<PropType>(parts[6])) {
        powerupType = *powerup;
    } else {
        return reject("bad power-up");
    }
    if (const auto uid = ParseInteger<std::int64_t>(parts[7])) {
        Uid = *uid;
    } else {
        return reject("bad unique id");
    }
    // Records written before the score existed end after the unique id (or with an empty part after it).
    if (parts.size() > kScorePart && !Zarvo::Common::TextParse::Trim(parts[kScorePart]).empty()) {
        if (const auto value = ParseInteger<std::int32_t>(parts[kScorePart])) {
            score = *value;
        } else {
            return reject("bad score");
        }
    }
    return true;
}

std::string CelebrationReward::QueueToString(const std::vector<CelebrationReward>& rewards) {
    std::string text;
    for (const CelebrationReward& reward : rewards) {
        // A record's text holds at least its commas, so `text` is empty just before the first
        // record.
        if (!text.empty()) text += ';';
        text += reward.ToString();
    }
    return text;
}

std::vector<CelebrationReward> CelebrationReward::QueueFromString(std::string_view text) {
    std::vector<CelebrationReward> rewards;
    for (std::string_view part : Split(text, ';')) {
        // An empty queue or a closing ";" gives an empty piece; skipping it avoids a warning about
        // a record that was never there.
        if (part.empty()) continue;
        CelebrationReward reward;
        if (reward.PopulateFromString(part)) rewards.push_back(std::move(reward));
    }
    return rewards;
}
