#pragma once
// Mystery boxes: the prize tables read from "Text/Chest", the runner symbol weights read from
// "Text/CharacterSymbolWeight", and the roll that turns a won box into a reward record.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/util/enum_table.h"
#include "game/common/ordered_dictionary.h"
#include "game/progression/celebration_reward.h"
#include "game/progression/characters.h"
#include "game/progression/prop_type.h"

// clang-format off
#define ZARVO_CHEST_TYPE(X) X(Normal, 0) X(Super, 1) X(Mini, 2)
// clang-format on

class Chest {
  public:
    Chest() = delete;

    ENGINE_ENUM_DECLARE(Type, ZARVO_CHEST_TYPE);
    using CharacterType = Characters::CharacterType;
    using SymbolWeights = Zarvo::Common::OrderedDictionary<CharacterType, std::int32_t>;

    // One row of a prize table.
    struct PrizeEntry {
        CelebrationRewardType itemType = CelebrationRewardType::_notset;
        // Relative chance within the row's table.
        float weight = 0.0f;
        // The amount is drawn from min (included) to max (excluded); min when max is not above it.
        std::int32_t min = 1;
        std::int32_t max = 1;
        // The power-up of a power-up prize.
        PropType propType = PropType::_notset;

        friend bool operator==(const PrizeEntry&, const PrizeEntry&) = default;
    };

    // Read by nothing; kept with the other box constants.
    static constexpr std::int32_t chestGreatAmount = 100000;
    // A coin prize above this is counted up with the large effect by the celebration.
    static constexpr std::int32_t superchestGreatAmount = 300000;
    // A coin prize of at least this much counts for the grand-prize missions.
    static constexpr std::int32_t grandPrizeAmount = 5000;

    // Indexed by the Type value; a box type past the end has no prizes.
    static const std::vector<std::vector<PrizeEntry>>& prizeTables();
    // Runners whose symbols can be drawn, in file order.
    static const SymbolWeights& characterSymbolWeight();

    // Both tables; true when both loaded.
    static bool LoadFile();
    // False, tables unchanged, when the resource is missing or is not a non-empty array. Rows that cannot
    // give a prize are logged and left out.
    static bool LoadPrizeTables();
    // A missing or empty table is built from the runner table. False, table unchanged, when the resource is
    // not a JSON object or names a runner twice, or a member is no runner with a positive whole weight.
    static bool LoadCharacterSymbolWeight();

    // The prize of a won box: the first-open script, else a weighted draw. Nothing when the table has no
    // prize to give (logged).
    static std::optional<CelebrationReward> Roll(Type type);
    // The scripted prizes of the first boxes; advances the profile's box counters and flags.
    static std::optional<CelebrationReward> RewardOfFirstOpen(Type type);
    // A row drawn by weight; rows of weight 0 never come.
    static std::optional<PrizeEntry> RollFromPrizeEntry(Type type);

    // Runners of the weight table whose symbols the profile can still use.
    static std::vector<CharacterType> GetAccessibleCharacterSymbols();
    // A runner drawn by weight from the list; tirsa for a list without weight.
    static CharacterType GetRandomCharacterSymbolType(const std::vector<CharacterType>& list);

    // Design-time writers: the tables in their resource form, under `<dataFolder>/Resources/Text/`.
    static bool SavePrizeTables(const std::filesystem::path& dataFolder);
    static bool SaveCharacterSymbolWeight(const std::filesystem::path& dataFolder);
};

ENGINE_ENUM_TABLE(Chest::Type, ZARVO_CHEST_TYPE);
