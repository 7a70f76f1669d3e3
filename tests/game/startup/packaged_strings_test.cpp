// The shipped English table, read through the real loader: complete, clean, and formattable as the callers
// format it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/device/resources.h"
#include "engine/util/format.h"
#include "game/startup/strings.h"

namespace {

using engine::LogLevel;

// The placeholder numbers of a text, or nothing when a brace is unbalanced or a placeholder malformed.
// "{{" and "}}" are literal braces; a placeholder is "{" digits [":" format] "}".
std::optional<std::vector<int>> PlaceholderIndices(std::string_view text) {
    // "{0} of {1:N0}" gives 0 and 1. "{{x}}" gives an empty list, which is a valid answer and
    // differs from no value, the answer for "{a}" or a lone "}".
    std::vector<int> indices;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '}') {
            if (i + 1 < text.size() && text[i + 1] == '}') {
                // Steps over the second brace of the pair; otherwise it would be taken for a lone
                // one and the text rejected.
                ++i;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{') continue;
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        int index = 0;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') index = index * 10 + (text[j++] - '0');
        // No digit was read, as in "{}" or "{name}".
        if (j == i + 1) return std::nullopt;
        if (j < text.size() && text[j] == ':') {
            while (j < text.size() && text[j] != '}' && text[j] != '{') ++j;
        }
        // The format scan above stops at either brace, so "{0:N{1}" is turned down here because it
        // stopped at an opening one. Text that ends early, such as "{0", fails on the length.
        if (j >= text.size() || text[j] != '}') return std::nullopt;
        indices.push_back(index);
        // Leaves i on the closing brace, and the loop's own step moves past it. Without this the
        // same brace would be met again as a lone one.
        i = j;
    }
    return indices;
}

// Points the engine's resources at the shipped folder and clears the string table on both sides,
// so each test loads the real file and leaves no texts behind for other tests.
class PackagedStringsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Resources::SetFolder(ZARVO_ASSETS_DIR "/Resources");
        Strings::ResetForTests();
    }
    void TearDown() override {
        Strings::ResetForTests();
        engine::Resources::SetFolder({});
    }
};

TEST_F(PackagedStringsTest, EnglishTableIsCompleteAndLoadsWithoutComplaint) {
    // Opened before the language is set, so it holds whatever the loader reports. Any entry fails
    // the test, whatever its level.
    engine::LogCapture log;
    Strings::SetLanguage("english");

    for (const engine::LogEntry& entry : log.entries()) ADD_FAILURE() << entry.message;
    EXPECT_EQ(Strings::Get(LanguageKey::NULL_), "");
    for (LanguageKey key : engine::EnumValues<LanguageKey>()) {
        // NULL_ is the one key meant to have no text, as checked above.
        if (key == LanguageKey::NULL_) continue;
        EXPECT_FALSE(Strings::Get(key).empty()) << engine::EnumName(key);
    }
}

TEST_F(PackagedStringsTest, PlaceholdersAreWellFormedAndMatchWhatCallersPass) {
    Strings::SetLanguage("english");

    // Keys the game formats, with the highest argument it passes and whether the text must show {0}.
    struct Formatted {
        LanguageKey key;
        // An index, not a count: 0 means the caller passes one argument.
        int highestArgument;
        // False where the text may leave the value out, as with TASK_POPUP_PROGRESS_DONE.
        bool needsFirst;
    };
    const Formatted formatted[] = {
        {LanguageKey::COIN_BUTTON_HELPER_NUMBER_OF_KEYS, 0, true},
        {LanguageKey::COIN_BUTTON_HELPER_NUMBER_OF_COINS, 0, true},
        {LanguageKey::PURCHASE_COINS_ONE_NO_INTERNET, 0, true},
        {LanguageKey::PURCHASE_COINS_MULTIPLE_NO_INTERNET, 0, true},
        {LanguageKey::PURCHASE_KEYS_ONE_NO_INTERNET, 0, true},
        {LanguageKey::PURCHASE_KEYS_MULTIPLE_NO_INTERNET, 0, true},
        {LanguageKey::CELEBRATION_POPUP_CHARACTER_UNLOCK, 0, true},
        {LanguageKey::CELEBRATION_POPUP_BOARD_UNLOCK, 0, true},
        {LanguageKey::CELEBRATION_POPUP_COINS_AMOUNT, 0, true},
        {LanguageKey::CELEBRATION_POPUP_KEYS_AMOUNT, 0, true},
        {LanguageKey::CELEBRATION_POPUP_KEY_AMOUNT, 0, true},
        {LanguageKey::TASK_POPUP_PROGRESS_DONE, 0, false},
    };
    // Keys the game shows as they stand (or joins with a number), so a placeholder would show up raw.
    const LanguageKey plain[] = {
        LanguageKey::UPGRADE_SCREEN_SINGLE_USE,
        LanguageKey::PROP_DESCRIPTION,
        LanguageKey::GAMEOVER_UI_PLAY,
        LanguageKey::INGAME_UI_COUNTDOWN_STARTING,
        LanguageKey::INGAME_UI_HIGHSCORE,
        LanguageKey::PAUSE_UI_RESUME,
        LanguageKey::COIN_SCREEN_STORE,
        LanguageKey::COIN_SCREEN_STORE_DESCRIPTION,
        LanguageKey::TASK_POPUP_MAIN_TITLE,
        LanguageKey::TASK_POPUP_TASK_SET_NUMBER,
        LanguageKey::TASK_POPUP_SUPER,
        LanguageKey::TASK_POPUP_MYSTERY_BOX,
        LanguageKey::TASK_POPUP_SCORE,
        LanguageKey::TASK_POPUP_MULTIPLIER,
        LanguageKey::TASK_POPUP_REWARD,
        LanguageKey::UPGRADES_HELPER_MYSTERY_BOX,
        LanguageKey::UPGRADES_HELPER_YOU_HAVE,
        LanguageKey::UPGRADES_TITLE,
        LanguageKey::UPGRADES_DESCRIPTION,
        LanguageKey::UPDATE_APP_POPUP_UPDATE,
        LanguageKey::UPDATE_APP_POPUP_THE,
        LanguageKey::UPDATE_APP_POPUP_APP,
        LanguageKey::UICHARACTER_SELECT_BUTTON_SELECT,
        LanguageKey::UICHARACTER_SELECT_BUTTON_SELECTED,
        LanguageKey::RESUME_BUTTON_HELPER_WAIT,
        LanguageKey::RESUME_BUTTON_HELPER_RESUME,
        LanguageKey::CELEBRATION_POPUP_CONTINUE,
        LanguageKey::CELEBRATION_POPUP_OPEN,
        LanguageKey::BRAG_CELEBRATION_NEW_HIGHSCORE,
        LanguageKey::SLIDE_IN_BRAG_FIRST_LINE,
        LanguageKey::SLIDE_IN_BRAG_SECOND_LINE,
        LanguageKey::NOT_ENOUGH_COINS,
        LanguageKey::NOT_ENOUGH_KEYS,
        LanguageKey::VARNE_THEME1_THEME_TITLE,
        LanguageKey::VARNE_THEME_UNLOCK_DESCRIPTION,
        LanguageKey::CELEBRATION_POPUP_COLLECT_MORE_TOKENS,
        LanguageKey::CELEBRATION_POPUP_YOU_UNLOCKED_TROPHY,
        LanguageKey::CELEBRATION_LABEL_TEMPLATE_MEGA_JACKPOT,
        LanguageKey::QUIT_NATIVE_POPUP_BTN_QUIT,
        LanguageKey::POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_TITLE,
        LanguageKey::POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_LINE1BIG,
        LanguageKey::POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_LINE1SMALL,
        LanguageKey::POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_LINE2BIG,
        LanguageKey::POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_LINE2SMALL,
        LanguageKey::POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_LINE3BIG,
        LanguageKey::POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_LINE3SMALL,
        LanguageKey::POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_BUTTON,
    };

    // Checks one text against what its caller passes. The fatal assertion inside returns from the
    // lambda only, so the remaining keys are still checked after a malformed one.
    auto check = [](LanguageKey key, int highestArgument, bool needsFirst) {
        const std::string& text = Strings::Get(key);
        const auto indices = PlaceholderIndices(text);
        // Must hold before the list is read below, since a malformed text has no list.
        ASSERT_TRUE(indices) << engine::EnumName(key) << ": malformed placeholder in \"" << text << "\"";
        bool first = false;
        for (int index : *indices) {
            // A higher index would ask for an argument the caller does not supply.
            EXPECT_LE(index, highestArgument) << engine::EnumName(key) << ": \"" << text << "\"";
            first = first || index == 0;
        }
        // Fails only when {0} is required and absent. A text without placeholders passes if
        // needsFirst is false.
        EXPECT_TRUE(first || !needsFirst) << engine::EnumName(key) << " must show {0}: \"" << text << "\"";
    };

    for (const Formatted& f : formatted) check(f.key, f.highestArgument, f.needsFirst);
    // With -1 as the highest argument even {0} is too high, so any placeholder in these texts
    // fails.
    for (LanguageKey key : plain) check(key, -1, false);

    // Goes over all keys, including those checked above, so a key in neither list still has its
    // braces checked.
    for (LanguageKey key : engine::EnumValues<LanguageKey>()) {
        const std::string_view name = engine::EnumName(key);
        // TASK_POPUP_ keys share the prefix but are texts of the popup and not missions, so they
        // take the general branch.
        if (name.starts_with("TASK_") && !name.starts_with("TASK_POPUP_")) {
            // Missions: an open mission gets the aim and what is still to go, a finished one only the aim;
            // the plural forms must show the aim.
            const bool finished = name.find("ULTRASHORT") != std::string_view::npos;
            // A finished mission with {1} fails, since only the aim is passed, while an open one
            // may use {0} and {1}. Names ending in _SINGLE may leave {0} out, because the text can
            // spell out the one.
            check(key, finished ? 0 : 1, !name.ends_with("_SINGLE"));
        } else {
            // Nothing is known here about the caller, so the limit is the last of the ten
            // arguments passed to Format below.
            check(key, 9, false);
        }
        // The game's formatter must take every text: with enough arguments no brace may survive.
        const std::string formatted = engine::Format(Strings::Get(key), 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
        // The arguments 3 to 12 fill indices 0 to 9 and contain no braces, so a brace in the
        // result comes from the text itself.
        EXPECT_EQ(formatted.find_first_of("{}"), std::string::npos) << name << ": \"" << formatted << "\"";
    }
}

}  // namespace
