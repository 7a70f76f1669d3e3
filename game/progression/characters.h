#pragma once
// The runner roster: its enumerations and the runner table read from "Characters/data".
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/util/enum_table.h"
#include "game/progression/task_target.h"
#include "game/startup/language_key.h"

// clang-format off
#define ZARVO_CHARACTERTYPE(X) \
    X(ovela, 0) \
    X(tirsa, 1) \
    X(kemmet, 2) \
    X(yuv, 3) \
    X(mirel, 4) \
    X(pashko, 5) \
    X(none, 6)

#define ZARVO_CHARACTER_UNLOCKTYPE(X) \
    X(free, 0) \
    X(symbols, 1) \
    X(coins, 2) \
    X(keys, 3)
// clang-format on

class Characters {
  public:
    Characters() = delete;

    ENGINE_ENUM_DECLARE(CharacterType, ZARVO_CHARACTERTYPE);
    ENGINE_ENUM_DECLARE(UnlockType, ZARVO_CHARACTER_UNLOCKTYPE);

    struct Model {
        LanguageKey name = LanguageKey::NULL_;
        std::string modelName;
        // Coins or keys to buy, or symbols to collect, by `unlockType`.
        std::int32_t Price = 0;
        UnlockType unlockType = UnlockType::free;
        std::string symbolName;
        std::string symbolSprite2dName;
        // Reported to the missions when the runner or one of its outfits is bought with coins.
        TaskTarget taskTargetKey = TaskTarget::none;
        std::int32_t order = 0;
    };

    // Empty until the first successful load.
    static const std::map<CharacterType, Model>& characterData();
    // Runners in display order.
    static const std::vector<CharacterType>& characterOrder();
    // The runner's row, or nullptr when the table has none.
    static const Model* Find(CharacterType runner);

    // Reads "Characters/data". False, tables unchanged, when the resource is missing or holds no runners.
    // Bad rows are logged and skipped.
    static bool LoadFile();
};

ENGINE_ENUM_TABLE(Characters::CharacterType, ZARVO_CHARACTERTYPE);
ENGINE_ENUM_TABLE(Characters::UnlockType, ZARVO_CHARACTER_UNLOCKTYPE);
