/*
 * Checks how outfits come out of text: first the conversion between a colour and its
 * comma-separated channels, then the loading of outfit lists keyed by runner name. Loader tests
 * write the Text/CharacterThemes resource, call the static LoadFile and look outfits up by runner
 * and index. The loaded table outlives a call, so tests assert a successful load before the first
 * lookup. Broken input is judged by what remains in the table and by what was logged.
 */
#include "game/progression/character_themes.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "resource_folder_fixture.h"

namespace {

using engine::Color32;
using engine::LogLevel;
using Runner = Characters::CharacterType;

// A bad colour never reports failure; it only shows as zeros. Fewer than four parts clear the
// whole colour, while a bad part among four clears just its own channel.
TEST(CharacterThemeColour, ReadsFourBytesAndZeroesWhatIsNotOne) {
    struct Case {
        const char* text;
        Color32 colour;
    };
    // Out-of-range values are neither clamped nor wrapped: 256 gives 0 and not 255, and -1 gives 0
    // and not 255. "1,2,3," has an empty fourth part and so counts as four, which keeps 1, 2 and
    // 3. "1.5" is not cut down to 1.
    const Case cases[] = {
        {"255,128,0,64", {255, 128, 0, 64}},
        {"1,2,3", {0, 0, 0, 0}},  // three parts: transparent black
        {"", {0, 0, 0, 0}},
        {"10,x,30,40", {10, 0, 30, 40}},  // only the bad channel is 0
        {"256,-1,3,4", {0, 0, 3, 4}},
        {"1,2,3,4,99", {1, 2, 3, 4}},  // parts after the fourth are ignored
        {" 7, 8 ,9,10", {7, 8, 9, 10}},
        {"1,2,3,", {1, 2, 3, 0}},
        {"1.5,2,3,4", {0, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        // The quotes in the message make the empty text and the one with leading spaces
        // recognisable when a row fails.
        EXPECT_EQ(CharacterTheme::StringToColor32(c.text), c.colour) << '"' << c.text << '"';
    }
    EXPECT_EQ(CharacterTheme::Color32ToString({255, 0, 17, 128}), "255,0,17,128");
    // Four different values are used so that two channels swapped in one direction only would be
    // noticed.
    EXPECT_EQ(CharacterTheme::StringToColor32(CharacterTheme::Color32ToString({9, 99, 199, 255})),
              (Color32{9, 99, 199, 255}));
}

class CharacterThemesLoaderTest : public ProgressionTesting::ResourceFolderFixture {
  protected:
    // Takes the members without braces and returns a quoted JSON object, because the list holds
    // its outfits as strings.
    static std::string Outfit(std::string_view members) { return Quote("{" + std::string(members) + "}"); }
    // Quotes the finished list once more. An outfit is therefore a string within a list that is
    // itself a string in the outer object, and the loader has to parse three levels.
    static std::string List(std::initializer_list<std::string> outfits) {
        std::string list = "[";
        // The list starts with its bracket, so a size above 1 means an outfit is already there.
        // The comma thus goes before each outfit but the first.
        for (const std::string& outfit : outfits) list += (list.size() > 1 ? "," : "") + outfit;
        return Quote(list + "]");
    }
};

TEST_F(CharacterThemesLoaderTest, ReadsOutfitsInOrderAndLooksThemUpByIndexFromOne) {
    WriteResource(
        "Text/CharacterThemes",
        "{\"tirsa\": " +
            List({Outfit(R"("price": 3000, "unlockType": "coins", "buttonBgColor": "240,96,64,255",
                        "buttonIconColor": "1,2,3,4", "isNewInThisUpdate": true,
                        "unlockDescription": "TIRSA_THEME_UNLOCK_DESCRIPTION", "title": "TIRSA_THEME1_THEME_TITLE",
                        "description": "Rooftop", "uiPriority": 1)"),
                  Outfit(R"("price": 20, "unlockType": "keys", "title": "TIRSA_THEME2_THEME_TITLE")")}) +
            "}");
    engine::LogCapture log;
    ASSERT_TRUE(CharacterThemes::LoadFile());
    // The second outfit leaves out most members, so this also shows that absent members are not
    // worth a warning.
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);

    const CharacterTheme* first = CharacterThemes::GetThemeForCharacter(Runner::tirsa, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->price, 3000);
    EXPECT_EQ(first->unlockType, Characters::UnlockType::coins);
    EXPECT_EQ(first->buttonBgColor, (Color32{240, 96, 64, 255}));
    EXPECT_EQ(first->buttonIconColor, (Color32{1, 2, 3, 4}));
    EXPECT_TRUE(first->isNewInThisUpdate);
    EXPECT_EQ(first->unlockDescription, LanguageKey::TIRSA_THEME_UNLOCK_DESCRIPTION);
    EXPECT_EQ(first->title, LanguageKey::TIRSA_THEME1_THEME_TITLE);
    // The description stays plain text, whereas the title and the unlock description are matched
    // to LanguageKey members.
    EXPECT_EQ(first->description, "Rooftop");
    EXPECT_EQ(first->uiPriority, 1);
    ASSERT_NE(CharacterThemes::GetThemeForCharacter(Runner::tirsa, 2), nullptr);
    EXPECT_EQ(CharacterThemes::GetThemeForCharacter(Runner::tirsa, 2)->unlockType,
              Characters::UnlockType::keys);

    EXPECT_EQ(CharacterThemes::GetThemeForCharacter(Runner::tirsa, 0), nullptr);  // the default look
    EXPECT_EQ(CharacterThemes::GetThemeForCharacter(Runner::tirsa, 3), nullptr);  // past two outfits
    EXPECT_EQ(CharacterThemes::GetThemeForCharacter(Runner::tirsa, -1), nullptr);
    EXPECT_EQ(CharacterThemes::GetThemeForCharacter(Runner::ovela, 1), nullptr);  // no list
    // A runner without an entry has a null list, which differs from the empty list that an entry
    // without usable outfits leaves.
    EXPECT_EQ(CharacterThemes::TryGetCustomThemesForChar(Runner::ovela), nullptr);
    ASSERT_NE(CharacterThemes::TryGetCustomThemesForChar(Runner::tirsa), nullptr);
    EXPECT_EQ(CharacterThemes::TryGetCustomThemesForChar(Runner::tirsa)->size(), 2u);
}

// An unknown name costs only its own member: the outfit stays, its price of 900 is read, and each
// of the three names adds one warning.
TEST_F(CharacterThemesLoaderTest, NamesThatAreNoMembersFallBackWithAWarning) {
    WriteResource("Text/CharacterThemes",
                  "{\"kemmet\": " +
                      List({Outfit(R"("price": 900, "unlockType": "gold", "unlockDescription": "NO_SUCH_TEXT",
                                      "title": "NOR_THIS")")}) +
                      "}");
    engine::LogCapture log;
    ASSERT_TRUE(CharacterThemes::LoadFile());
    const CharacterTheme* outfit = CharacterThemes::GetThemeForCharacter(Runner::kemmet, 1);
    ASSERT_NE(outfit, nullptr);
    EXPECT_EQ(outfit->unlockType, Characters::UnlockType::coins);  // sold for coins
    // The replacement texts are the same fixed ones whichever runner owns the outfit; here a
    // kemmet outfit gets VARNE texts.
    EXPECT_EQ(outfit->unlockDescription, LanguageKey::VARNE_THEME_UNLOCK_DESCRIPTION);
    EXPECT_EQ(outfit->title, LanguageKey::VARNE_THEME1_THEME_TITLE);
    EXPECT_EQ(outfit->price, 900);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"unlockType\" names no member: \"gold\", using coins"));
}

// Outfits are addressed by position, so a broken one cannot just be left out. If yuv's second were
// dropped and the third kept, the outfit priced 300 would move from index 3 to index 2.
TEST_F(CharacterThemesLoaderTest, ABrokenOutfitEndsItsRunnersListSoLaterIndexesKeepTheirOutfits) {
    WriteResource("Text/CharacterThemes", "{\"nobody\": " + List({Outfit(R"("price": 1)")}) + ", \"yuv\": " +
                                              List({Outfit(R"("price": 100)"), Outfit(R"("price": "cheap")"),
                                                    Outfit(R"("price": 300)")}) +
                                              ", \"mirel\": " + Quote("{\"price\": 5}") +
                                              ", \"pashko\": " + List({Outfit(R"("price": 7)")}) + "}");
    engine::LogCapture log;
    // Loading still succeeds with three faulty entries, so the return value alone does not tell
    // that the resource is free of errors.
    ASSERT_TRUE(CharacterThemes::LoadFile());

    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"nobody\" skipped"));
    // The message counts what is lost behind the broken outfit: of three, the second fails, which
    // leaves one after it.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "outfit 2 of \"yuv\" skipped with the 1 after it"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"mirel\" has no outfits"));
    ASSERT_NE(CharacterThemes::TryGetCustomThemesForChar(Runner::yuv), nullptr);
    ASSERT_EQ(CharacterThemes::TryGetCustomThemesForChar(Runner::yuv)->size(), 1u);
    EXPECT_EQ(CharacterThemes::GetThemeForCharacter(Runner::yuv, 1)->price, 100);
    EXPECT_EQ(CharacterThemes::GetThemeForCharacter(Runner::yuv, 3), nullptr);
    // An object in place of a list leaves mirel with an empty list and not a null one, so code
    // that uses the list must handle both.
    ASSERT_NE(CharacterThemes::TryGetCustomThemesForChar(Runner::mirel), nullptr);
    EXPECT_TRUE(CharacterThemes::TryGetCustomThemesForChar(Runner::mirel)->empty());
    // A fault ends only its own runner's list; pashko comes after all the broken entries and is
    // still loaded.
    EXPECT_EQ(CharacterThemes::GetThemeForCharacter(Runner::pashko, 1)->price, 7);
}

// A failed load must not clear the table first, or the runners would lose their outfits in the
// middle of a session.
TEST_F(CharacterThemesLoaderTest, AMissingOrMalformedResourceKeepsTheTableItHad) {
    WriteResource("Text/CharacterThemes", "{\"ovela\": " + List({Outfit(R"("price": 1)")}) + "}");
    ASSERT_TRUE(CharacterThemes::LoadFile());
    // The texts are an empty one, one that is cut off, and valid JSON of the wrong kind, an array
    // where an object is needed.
    for (const char* text : {"", "{", "[]"}) {
        WriteResource("Text/CharacterThemes", text);
        // A new capture for each text starts the count again, so the check below demands exactly
        // one error per load.
        engine::LogCapture log;
        EXPECT_FALSE(CharacterThemes::LoadFile()) << text;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << text;
    }
    RemoveResource("Text/CharacterThemes");
    EXPECT_FALSE(CharacterThemes::LoadFile());
    // The outfit from the first load must have survived all four failed ones.
    EXPECT_NE(CharacterThemes::GetThemeForCharacter(Runner::ovela, 1), nullptr);
}

}  // namespace
