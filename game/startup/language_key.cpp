/*
 * Checks the language key list while compiling and adds nothing that runs. The list is expanded
 * into an array of its values, which must have kLanguageKeyCount entries and equal their own
 * indexes. The remaining checks tie single names to numbers, because a list can stay dense while
 * its names trade places. A change to the list that breaks any of this stops the build here.
 */
#include "game/startup/language_key.h"

#include <iterator>

namespace {

// Gives the number behind a key, as a scoped enum does not convert to int by itself.
constexpr int Value(LanguageKey key) {
    return static_cast<int>(key);
}

// The list must run 0, 1, 2, ... without gaps: the string table has one slot per value.
#define ZARVO_LANGUAGEKEY_VALUE(identifier, value, ...) value,
// Expands each list entry to its value and a comma, dropping the name and any further arguments,
// so the array keeps the order of the list.
constexpr int kListedValues[] = {ZARVO_LANGUAGEKEY(ZARVO_LANGUAGEKEY_VALUE)};
#undef ZARVO_LANGUAGEKEY_VALUE

// Compares each value with its index, which catches gaps, duplicates and wrong order alike: 0, 1,
// 3 fails at index 2, and so does 0, 1, 1.
constexpr bool ValuesAreDense() {
    for (int i = 0; i < static_cast<int>(std::size(kListedValues)); ++i)
        if (kListedValues[i] != i) return false;
    return true;
}

// Adding a key means raising kLanguageKeyCount too. With 1063 entries and no gaps, the last value
// is 1062.
static_assert(static_cast<int>(std::size(kListedValues)) == kLanguageKeyCount);
static_assert(ValuesAreDense());

// Screens name these keys directly or reach them from a neighbour (base + offset), so their values are fixed.
static_assert(Value(LanguageKey::NULL_) == 0);
// Adding a key in the middle and renumbering the rest breaks each check from that point on: a new
// key at 11 would push this one to 12. Keys added at the end disturb none of them.
static_assert(Value(LanguageKey::UPGRADE_SCREEN_SINGLE_USE) == 11);
static_assert(Value(LanguageKey::PROP_DESCRIPTION) == 12);
static_assert(Value(LanguageKey::GAMEOVER_UI_PLAY) == 13);
static_assert(Value(LanguageKey::INGAME_UI_COUNTDOWN_STARTING) == 14);
static_assert(Value(LanguageKey::INGAME_UI_HIGHSCORE) == 15);
static_assert(Value(LanguageKey::PAUSE_UI_RESUME) == 16);
static_assert(Value(LanguageKey::COIN_SCREEN_STORE) == 17);
static_assert(Value(LanguageKey::COIN_SCREEN_STORE_DESCRIPTION) == 18);
static_assert(Value(LanguageKey::TASK_POPUP_MAIN_TITLE) == 32);
static_assert(Value(LanguageKey::TASK_POPUP_TASK_SET_NUMBER) == 33);
static_assert(Value(LanguageKey::TASK_POPUP_SUPER) == 34);
static_assert(Value(LanguageKey::TASK_POPUP_MYSTERY_BOX) == 35);
static_assert(Value(LanguageKey::TASK_POPUP_SCORE) == 36);
static_assert(Value(LanguageKey::TASK_POPUP_MULTIPLIER) == 37);
// Value 38 is not tied to a name here, though the density check still requires the list to have
// it.
static_assert(Value(LanguageKey::TASK_POPUP_REWARD) == 39);
static_assert(Value(LanguageKey::UPGRADES_HELPER_MYSTERY_BOX) == 85);
static_assert(Value(LanguageKey::UPGRADES_HELPER_YOU_HAVE) == 86);
static_assert(Value(LanguageKey::UPGRADES_TITLE) == 88);
static_assert(Value(LanguageKey::UPGRADES_DESCRIPTION) == 89);
static_assert(Value(LanguageKey::COIN_BUTTON_HELPER_NUMBER_OF_KEYS) == 91);
static_assert(Value(LanguageKey::COIN_BUTTON_HELPER_NUMBER_OF_COINS) == 92);
// These three names follow each other, so offsets 1 and 2 from the first reach the other two.
static_assert(Value(LanguageKey::UPDATE_APP_POPUP_UPDATE) == 468);
static_assert(Value(LanguageKey::UPDATE_APP_POPUP_THE) == 469);
static_assert(Value(LanguageKey::UPDATE_APP_POPUP_APP) == 470);
static_assert(Value(LanguageKey::UICHARACTER_SELECT_BUTTON_SELECT) == 474);
static_assert(Value(LanguageKey::UICHARACTER_SELECT_BUTTON_SELECTED) == 475);
static_assert(Value(LanguageKey::TASK_POPUP_PROGRESS_DONE) == 483);
static_assert(Value(LanguageKey::RESUME_BUTTON_HELPER_WAIT) == 494);
static_assert(Value(LanguageKey::RESUME_BUTTON_HELPER_RESUME) == 495);
static_assert(Value(LanguageKey::CELEBRATION_POPUP_CONTINUE) == 524);
static_assert(Value(LanguageKey::CELEBRATION_POPUP_OPEN) == 525);
static_assert(Value(LanguageKey::BRAG_CELEBRATION_NEW_HIGHSCORE) == 541);
static_assert(Value(LanguageKey::SLIDE_IN_BRAG_FIRST_LINE) == 546);
static_assert(Value(LanguageKey::SLIDE_IN_BRAG_SECOND_LINE) == 547);
// Four keys in a row, the singular before the plural and coins before keys: the coin key plus 2 is
// the matching key text, as in 555 + 2 = 557.
static_assert(Value(LanguageKey::PURCHASE_COINS_ONE_NO_INTERNET) == 555);
static_assert(Value(LanguageKey::PURCHASE_COINS_MULTIPLE_NO_INTERNET) == 556);
static_assert(Value(LanguageKey::PURCHASE_KEYS_ONE_NO_INTERNET) == 557);
static_assert(Value(LanguageKey::PURCHASE_KEYS_MULTIPLE_NO_INTERNET) == 558);
static_assert(Value(LanguageKey::NOT_ENOUGH_COINS) == 561);
static_assert(Value(LanguageKey::NOT_ENOUGH_KEYS) == 562);
static_assert(Value(LanguageKey::VARNE_THEME1_THEME_TITLE) == 594);
static_assert(Value(LanguageKey::VARNE_THEME_UNLOCK_DESCRIPTION) == 618);
static_assert(Value(LanguageKey::CELEBRATION_POPUP_COLLECT_MORE_TOKENS) == 669);
static_assert(Value(LanguageKey::CELEBRATION_POPUP_YOU_UNLOCKED_TROPHY) == 670);
static_assert(Value(LanguageKey::CELEBRATION_POPUP_CHARACTER_UNLOCK) == 672);
static_assert(Value(LanguageKey::CELEBRATION_POPUP_BOARD_UNLOCK) == 673);
// Coins, keys and the single key are consecutive, 675 to 677.
static_assert(Value(LanguageKey::CELEBRATION_POPUP_COINS_AMOUNT) == 675);
static_assert(Value(LanguageKey::CELEBRATION_POPUP_KEYS_AMOUNT) == 676);
static_assert(Value(LanguageKey::CELEBRATION_POPUP_KEY_AMOUNT) == 677);
static_assert(Value(LanguageKey::CELEBRATION_LABEL_TEMPLATE_MEGA_JACKPOT) == 773);
static_assert(Value(LanguageKey::QUIT_NATIVE_POPUP_BTN_QUIT) == 954);
static_assert(Value(LanguageKey::POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_TITLE) == 976);
static_assert(Value(LanguageKey::POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_LINE1BIG) == 977);
static_assert(Value(LanguageKey::POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_LINE1SMALL) == 978);
static_assert(Value(LanguageKey::POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_LINE2BIG) == 979);
static_assert(Value(LanguageKey::POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_LINE2SMALL) == 980);
static_assert(Value(LanguageKey::POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_LINE3BIG) == 981);
static_assert(Value(LanguageKey::POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_LINE3SMALL) == 982);
static_assert(Value(LanguageKey::POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_BUTTON) == 983);

}  // namespace
