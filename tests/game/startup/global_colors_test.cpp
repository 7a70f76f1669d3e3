/*
 * Checks the fixed button colours and the lookup from button kind to colour scheme. Known kinds
 * must return their table entry without logging, and a kind without an entry must log an error
 * naming the button and fall back to the Custom scheme. The lookup takes the button object along
 * with the kind for that message.
 */
#include "game/startup/global_colors.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

using engine::Color32;

TEST(GlobalColorsTest, EachButtonKindHasItsScheme) {
    struct Case {
        OverlayButtonType type;
        ButtonColorScheme scheme;
    };
    const Case cases[] = {
        {OverlayButtonType::Custom, {}},
        {OverlayButtonType::Primary,
         {Color32{139, 194, 62, 255}, Color32{54, 137, 190, 255}, Color32{118, 118, 118, 255},
          Color32{70, 157, 43, 255}}},
        {OverlayButtonType::Tertiary,
         {Color32{183, 227, 245, 112}, Color32{54, 137, 190, 255}, Color32{118, 118, 118, 255},
          Color32{54, 137, 190, 255}}},
        {OverlayButtonType::Footer_shop,
         {Color32{255, 255, 255, 255}, Color32{253, 116, 255, 255}, Color32{118, 118, 118, 255},
          Color32{239, 239, 239, 255}}},
    };
    engine::LogCapture log;
    for (const Case& c : cases)
        EXPECT_EQ(GlobalColors::GetButtonColorScheme(c.type, nullptr), c.scheme) << engine::EnumName(c.type);
    // Ties the table to the rows above: a fifth scheme fails here until it gets a row of its own.
    EXPECT_EQ(GlobalColors::buttonColorData().size(), 4u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(GlobalColorsTest, PlayButtonColoursAreTheirOwn) {
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(GlobalColors::FOOTER_BIG_PLAY_RESUME_COLOR, (Color32{70, 157, 42, 255}));
    EXPECT_EQ(GlobalColors::FOOTER_BIG_WAIT_COLOR, (Color32{118, 118, 118, 255}));
    // Near-identical greens: the play button's blue channel differs by one from the primary action's.
    EXPECT_NE(GlobalColors::FOOTER_BIG_PLAY_RESUME_COLOR, GlobalColors::PRIMARY_ACTION_COLOR);
}

TEST(GlobalColorsTest, KindWithoutSchemeIsLoggedAndGetsTheCustomOne) {
    engine::World world;
    engine::GameObject* button = world.CreateGameObject("BuyButton");
    engine::LogCapture log;
    const ButtonColorScheme scheme =
        GlobalColors::GetButtonColorScheme(static_cast<OverlayButtonType>(7), button);
    EXPECT_EQ(scheme, ButtonColorScheme{});
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    const std::string& message = log.entries().back().message;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(message.rfind("No color scheme for button type: ", 0), 0u);
    EXPECT_NE(message.find('7'), std::string::npos);
    EXPECT_NE(message.find("BuyButton"), std::string::npos);
}

}  // namespace
