/*
 * Checks Strings, which loads one language table at a time into static state and looks texts up by
 * LanguageKey or by key name. Most tests select a small table from the test data folder and
 * compare both the texts and the messages logged while loading. The order of SetLanguage and
 * LogCapture matters: a capture made first sees the load's messages, one made afterwards sees only
 * those of later calls. The last two tests need no table and check the enumeration itself.
 */
#include "game/startup/strings.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/device/resources.h"
#include "game/common/exceptions.h"

namespace {

using engine::LogLevel;

// Small tables under tests/data/strings/Text; none is complete, so each load also reports its first gap.
class StringsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        engine::Resources::SetFolder(ZARVO_TEST_DATA_DIR "/strings");
        // The selected language and its texts outlive a test, so they are dropped before and after
        // each one. Otherwise a test that selects the language already loaded would read nothing.
        Strings::ResetForTests();
    }
    void TearDown() override {
        Strings::ResetForTests();
        engine::Resources::SetFolder({});
        engine::Log::SetConsoleEnabled(true);
    }
};

TEST_F(StringsTest, ReadsBlocksByKeyIgnoringCaseWithTheLaterBlockWinning) {
    engine::LogCapture log;
    Strings::SetLanguage("english");

    ASSERT_EQ(Strings::Language(), "english");
    EXPECT_EQ(Strings::Get(LanguageKey::POPUP_RATING_BIG_LABEL), "Enjoying the run?");
    EXPECT_EQ(Strings::Get(LanguageKey::GAMEOVER_UI_PLAY), "Play");  // written "gameover_ui_play"
    EXPECT_EQ(Strings::Get(LanguageKey::PAUSE_UI_RESUME), "Keep going");
    // Blank lines around the text go, the inner line break stays; the key is trimmed too.
    EXPECT_EQ(Strings::Get(LanguageKey::COIN_SCREEN_STORE), "Big\nStore");
    // Escaped brackets are text, not block borders, and the block after them is still found.
    EXPECT_EQ(Strings::Get(LanguageKey::INGAME_UI_HIGHSCORE), "Best \\[ever\\] run");
    EXPECT_EQ(Strings::Get(LanguageKey::PROP_DESCRIPTION), "Read after the escaped brackets");
    EXPECT_EQ(Strings::Get(LanguageKey::NULL_), "");
    EXPECT_FALSE(log.Contains("Unknown key"));
    // A warning here would mean that Get had fallen back to the default language despite the
    // selection.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(StringsTest, ReportsOnlyTheFirstMissingKeyAsAnErrorAndKeepsTheRest) {
    engine::LogCapture log;
    Strings::SetLanguage("gap");

    EXPECT_TRUE(log.Contains(LogLevel::Error, "Strings.Load: String not set for LOCAL_NOTIFICATION_TITLE"));
    // A table with many gaps would otherwise flood the log; the exact count shows that loading
    // stops reporting after the first.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(Strings::Get(LanguageKey::LOCAL_NOTIFICATION_TITLE), "");
    EXPECT_EQ(Strings::Get(LanguageKey::LOCAL_NOTIFICATION_MESSAGE_SMB), "7");
    EXPECT_EQ(Strings::Get(LanguageKey::FRONT_UI_DAILY_CHALLENGE), "10");
}

TEST_F(StringsTest, SkipsNullAndUnknownBlocksWithErrorsAndLoadsTheOthers) {
    engine::LogCapture log;
    Strings::SetLanguage("broken");

    // The null key stands for no text, so a table may not give it one; the block is dropped and
    // the key stays empty.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Strings.Load: String set for NULL"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Strings.Load: Unknown key NO_SUCH_KEY"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Strings.Load: String not set for POPUP_RATING_PLEASE_LABEL"));
    EXPECT_EQ(Strings::Get(LanguageKey::NULL_), "");
    EXPECT_EQ(Strings::Get(LanguageKey::POPUP_RATING_BIG_LABEL), "Still read");
}

TEST_F(StringsTest, MissingTableIsAnErrorAndLeavesEveryTextEmpty) {
    // Loaded first so that GAMEOVER_UI_PLAY holds "Play". The empty text below then shows that a
    // failed load also clears the texts of the language before it.
    Strings::SetLanguage("english");
    engine::LogCapture log;
    Strings::SetLanguage("nowhere");

    EXPECT_TRUE(log.Contains(LogLevel::Error, "Strings.Load: String table not found: Text/nowhere_locale"));
    EXPECT_EQ(Strings::Language(), "nowhere");
    EXPECT_EQ(Strings::Get(LanguageKey::GAMEOVER_UI_PLAY), "");
}

TEST_F(StringsTest, SelectingTheSameLanguageAgainReadsNothing) {
    Strings::SetLanguage("english");
    // Another table under the same name: a second read would pick it up.
    engine::Resources::SetFolder(ZARVO_TEST_DATA_DIR "/strings/other");
    engine::LogCapture log;
    Strings::SetLanguage("english");

    EXPECT_EQ(Strings::Get(LanguageKey::PAUSE_UI_RESUME), "Keep going");
    // Even the missing key error that this incomplete table causes on each load is absent, which
    // proves that no load took place.
    EXPECT_TRUE(log.entries().empty());

    // Only the current selection counts: after another language, "english" is read afresh.
    Strings::SetLanguage("gap");
    Strings::SetLanguage("english");
    EXPECT_EQ(Strings::Get(LanguageKey::PAUSE_UI_RESUME), "Resume from the other folder");
    EXPECT_EQ(Strings::Get(LanguageKey::GAMEOVER_UI_PLAY), "");  // nothing left over from the first read
}

TEST_F(StringsTest, GetBeforeAnySelectionWarnsOnceAndLoadsEnglish) {
    engine::LogCapture log;
    // The first Get finds no language, warns and loads English before it answers. The second finds
    // the table in place, so the warning count stays at 1.
    EXPECT_EQ(Strings::Get(LanguageKey::GAMEOVER_UI_PLAY), "Play");
    EXPECT_EQ(Strings::Get(LanguageKey::PAUSE_UI_RESUME), "Keep going");

    EXPECT_EQ(Strings::Language(), "english");
    // Only warnings are counted, because loading the incomplete English table also logs an error
    // for its first gap.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "Strings not loaded. Loading default language. Tried to get string: GAMEOVER_UI_PLAY"));
}

TEST_F(StringsTest, GetByNameParsesIgnoringCase) {
    Strings::SetLanguage("english");

    EXPECT_EQ(Strings::Get(std::string_view("Pause_Ui_Resume")), "Keep going");
    // Lookup by name has three outcomes: a text for a known name, nullopt for an empty name and an
    // exception for an unknown one.
    EXPECT_EQ(Strings::Get(std::string_view("")), std::nullopt);
    EXPECT_THROW(Strings::Get(std::string_view("NO_SUCH_KEY")), Zarvo::Common::ArgumentException);

    EXPECT_TRUE(Strings::Exists("gameover_ui_play"));
    // An empty name counts as existing, so a true result rules out the exception but does not
    // promise a text.
    EXPECT_TRUE(Strings::Exists(""));
    EXPECT_FALSE(Strings::Exists("NO_SUCH_KEY"));
}

TEST_F(StringsTest, AValueOutsideTheEnumerationGivesAnEmptyTextAndAnError) {
    Strings::SetLanguage("english");
    engine::LogCapture log;

    // The count is one past the last key and -1 lies below the first, so both ends of the range
    // are tried. Each call logs one error of its own.
    EXPECT_EQ(Strings::Get(static_cast<LanguageKey>(kLanguageKeyCount)), "");
    EXPECT_EQ(Strings::Get(static_cast<LanguageKey>(-1)), "");
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(StringsOffsetTest, StepsToNeighboursAndRefusesToLeaveTheEnumeration) {
    struct Case {
        LanguageKey base;
        int offset;
        LanguageKey expected;
        // Tells the two meanings of a NULL_ result apart: stepping back from
        // POPUP_RATING_BIG_LABEL reaches it properly, while stepping back from NULL_ itself leaves
        // the range and returns it as a fallback with an error.
        bool error;
    };
    // Offsets follow the declaration order of the keys, so reordering the enumeration breaks the
    // neighbours named here. The offset 1 << 30 lies far outside the range, yet its sum with a key
    // still fits an int.
    const Case cases[] = {
        {LanguageKey::COIN_BUTTON_HELPER_NUMBER_OF_KEYS, 1, LanguageKey::COIN_BUTTON_HELPER_NUMBER_OF_COINS,
         false},
        {LanguageKey::PURCHASE_KEYS_ONE_NO_INTERNET, -2, LanguageKey::PURCHASE_COINS_ONE_NO_INTERNET, false},
        {LanguageKey::CELEBRATION_POPUP_KEYS_AMOUNT, 1, LanguageKey::CELEBRATION_POPUP_KEY_AMOUNT, false},
        {LanguageKey::TASK_POPUP_SCORE, 0, LanguageKey::TASK_POPUP_SCORE, false},
        {LanguageKey::POPUP_RATING_BIG_LABEL, -1, LanguageKey::NULL_, false},
        {LanguageKey::NULL_, -1, LanguageKey::NULL_, true},
        {static_cast<LanguageKey>(kLanguageKeyCount - 1), 1, LanguageKey::NULL_, true},
        {LanguageKey::GAMEOVER_UI_PLAY, 1 << 30, LanguageKey::NULL_, true},
    };
    // There is no fixture here, so the console is switched off and on again by hand.
    engine::Log::SetConsoleEnabled(false);
    for (const Case& c : cases) {
        // A fresh capture for each case keeps the error count to that case alone.
        engine::LogCapture log;
        EXPECT_EQ(Strings::Offset(c.base, c.offset), c.expected)
            << engine::EnumName(c.base) << " + " << c.offset;
        EXPECT_EQ(log.Count(LogLevel::Error), c.error ? 1 : 0)
            << engine::EnumName(c.base) << " + " << c.offset;
    }
    engine::Log::SetConsoleEnabled(true);
}

// NULL is a standard macro and cannot serve as an enumerator, hence NULL_ in code and "NULL" in
// text. The name with the underscore must not parse, even when case is ignored.
TEST(LanguageKeyTest, NullIsWrittenNullAndTheEnumerationIsDense) {
    EXPECT_EQ(engine::EnumName(LanguageKey::NULL_), "NULL");
    EXPECT_EQ(engine::EnumParse<LanguageKey>("null", true), LanguageKey::NULL_);
    EXPECT_EQ(engine::EnumParse<LanguageKey>("NULL_", true), std::nullopt);
    EXPECT_EQ(engine::EnumCount<LanguageKey>(), static_cast<std::size_t>(kLanguageKeyCount));
    EXPECT_TRUE(engine::IsEnumMember<LanguageKey>(kLanguageKeyCount - 1));
    EXPECT_FALSE(engine::IsEnumMember<LanguageKey>(kLanguageKeyCount));
    // Pins one late key to its number, so a shift in the values before it shows up here.
    EXPECT_EQ(engine::EnumName(static_cast<LanguageKey>(594)), "VARNE_THEME1_THEME_TITLE");
}

}  // namespace
