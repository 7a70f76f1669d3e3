#pragma once
// A won reward waiting in the profile to be celebrated and paid out, with its text form.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/enum_table.h"
#include "game/progression/characters.h"
#include "game/progression/prop_type.h"

// clang-format off
#define ZARVO_CELEBRATIONREWARDORIGIN(X) \
    X(Notset, 0) \
    X(Chest, 1) \
    X(SuperChest, 2) \
    X(CharacterUnlock, 3) \
    X(MotoUnlock, 4) \
    X(NewHighScore, 5) \
    X(ChestMini, 6)

#define ZARVO_CELEBRATIONREWARDTYPE(X) \
    X(_notset, 0) \
    X(coins, 1) \
    X(powerup, 2) \
    X(keys, 3) \
    X(moto, 4) \
    X(character, 5) \
    X(highscore, 6)
// clang-format on

ENGINE_ENUM(CelebrationRewardOrigin, ZARVO_CELEBRATIONREWARDORIGIN);
ENGINE_ENUM(CelebrationRewardType, ZARVO_CELEBRATIONREWARDTYPE);

class CelebrationReward {
  public:
    // Where the reward came from (the field carries its type's name).
    ::CelebrationRewardOrigin CelebrationRewardOrigin = ::CelebrationRewardOrigin::Notset;
    CelebrationRewardType rewardType = CelebrationRewardType::_notset;
    std::int32_t amount = 0;
    Characters::CharacterType characterType = Characters::CharacterType::ovela;
    // 0 is the runner's default look, i >= 1 its outfit row i - 1.
    std::int32_t characterThemeIndex = 0;
    std::string moto;
    PropType powerupType = PropType::_notset;
    std::int64_t Uid = 0;
    // The new high score of a NewHighScore reward.
    std::int32_t score = 0;

    // Every field followed by ",": enumerations by name, numbers in decimal, the ride as stored.
    std::string ToString() const;

    // Resets, then fills the record from its text (enumerations by name or number; the score part is
    // optional). False, with a warning, when the text is no whole record: fewer than 8 parts leave the
    // defaults, and a bad part keeps the fields before it and the defaults after it.
    bool PopulateFromString(std::string_view text);

    // Origin Notset, type _notset, runner ovela, ride = the second ride of the order list, the rest 0.
    void ResetToDefaultValues();

    // Records each followed by ";" with the last ";" removed; empty for no records.
    static std::string QueueToString(const std::vector<CelebrationReward>& rewards);
    // Every non-empty part in order; a part that is no whole record is dropped (logged), the rest kept.
    static std::vector<CelebrationReward> QueueFromString(std::string_view text);
};
