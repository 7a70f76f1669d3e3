#pragma once
// The runners' outfits read from "Text/CharacterThemes". Outfit index 0 is a runner's default look and has
// no row; index i >= 1 is entry i - 1 of the runner's list.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/color.h"
#include "game/progression/characters.h"
#include "game/startup/language_key.h"

class CharacterTheme {
  public:
    std::int32_t price = 0;
    Characters::UnlockType unlockType = Characters::UnlockType::free;
    engine::Color32 buttonBgColor;
    engine::Color32 buttonIconColor;
    bool isNewInThisUpdate = false;
    LanguageKey unlockDescription = LanguageKey::NULL_;
    LanguageKey title = LanguageKey::NULL_;
    std::string description;
    // Orders the outfit buttons.
    std::int32_t uiPriority = 0;

    // "r,g,b,a" in decimal bytes. Fewer than four parts give all channels 0; a part that is no byte gives
    // 0 for that channel only; parts after the fourth are ignored.
    static engine::Color32 StringToColor32(std::string_view text);
    static std::string Color32ToString(const engine::Color32& colour);
};

class CharacterThemes {
  public:
    CharacterThemes() = delete;

    static const std::map<Characters::CharacterType, std::vector<CharacterTheme>>& characterCustomThemes();

    // nullptr for index 0 (the default look), a runner without outfits or an index past its list.
    static const CharacterTheme* GetThemeForCharacter(Characters::CharacterType runner, int index);
    // The runner's outfits, or nullptr when it has no list.
    static const std::vector<CharacterTheme>* TryGetCustomThemesForChar(Characters::CharacterType runner);

    // Reads "Text/CharacterThemes"; bad entries are logged and skipped. False, table unchanged, when the
    // resource is missing or is not a JSON object.
    static bool LoadFile();
};
