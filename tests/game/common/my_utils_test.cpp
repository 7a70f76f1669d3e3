/*
 * Checks object and component lookup, date parsing, text helpers and the overlay bar. The fixture
 * pairs a world with a log capture, because a lookup that finds several objects still returns one
 * and tells of the others only by a warning. The date test installs a fake clock with its own
 * zone, so TearDown puts the real source back before it resets the singletons.
 */
#include "game/common/my_utils.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "engine/core/singletons.h"
#include "engine/render/screen.h"

namespace {

using engine::DateTime;
using engine::LogLevel;

class Target : public engine::Behaviour {};
class Asker : public engine::Behaviour {};

class MyUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Singletons::ResetAll(); }
    void TearDown() override {
        engine::Clock::ResetSource();
        engine::Singletons::ResetAll();
    }

    engine::World world;
    engine::LogCapture log;
};

TEST_F(MyUtilsTest, FindObjectWarnsUnlessThereIsExactlyOne) {
    Asker* asker = world.CreateGameObject("Runner")->AddComponent<Asker>();
    EXPECT_EQ(MyUtils::FindObject<Target>(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Could not find object of type Target."));
    EXPECT_EQ(MyUtils::FindObject<Target>(*asker), nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "Game object 'Runner' could not find object of type Target."));

    Target* first = world.CreateGameObject("a")->AddComponent<Target>();
    // Drops the two warnings logged above, so that the count covers the next call alone.
    log.Clear();
    EXPECT_EQ(MyUtils::FindObject<Target>(), first);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    world.CreateGameObject("b")->AddComponent<Target>();
    // With two candidates the one created first is still returned.
    EXPECT_EQ(MyUtils::FindObject<Target>(), first);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "More than one instance found of type Target."));
    log.Clear();
    // The overload that takes an asker does not warn about a second instance, unlike the plain
    // one.
    EXPECT_EQ(MyUtils::FindObject<Target>(*asker), first);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(MyUtilsTest, ParentWalksAndLongNames) {
    engine::Transform* root = world.CreateGameObject("Track")->transform();
    engine::Transform* chunk = world.CreateGameObject("Chunk", root)->transform();
    engine::Transform* coin = world.CreateGameObject("Coin", chunk)->transform();
    Target* onRoot = root->gameObject()->AddComponent<Target>();
    Asker* onCoin = coin->gameObject()->AddComponent<Asker>();

    // Neither Coin nor Chunk has a Target, so the walk climbs two levels to Track.
    EXPECT_EQ(MyUtils::FindComponentInThisOrParents<Target>(coin), onRoot);
    EXPECT_EQ(MyUtils::FindComponentInThisOrParents<Target>(root), onRoot);
    // The walk only goes up, so the Asker on the child Coin is not seen from Chunk.
    EXPECT_EQ(MyUtils::FindComponentInThisOrParents<Asker>(chunk), nullptr);
    EXPECT_EQ(MyUtils::FindComponentInParents<Asker>(onCoin), nullptr);  // starts above its node
    EXPECT_EQ(MyUtils::FindComponentInParents<Target>(onCoin), onRoot);
    // The root has no parent, and its own Target does not count here.
    EXPECT_EQ(MyUtils::FindComponentInParents<Target>(onRoot), nullptr);

    EXPECT_EQ(MyUtils::GetLongName(root), "/Track");
    EXPECT_EQ(MyUtils::GetLongName(coin), "/Track/Chunk/Coin");
    // Null gives an empty name and is no error.
    EXPECT_EQ(MyUtils::GetLongName(nullptr), "");
    const std::vector<const engine::Component*> components = {onCoin, onRoot};
    EXPECT_EQ(MyUtils::GetLongNameList(components), "/Track/Chunk/Coin, /Track");
}

TEST_F(MyUtilsTest, StringToDateTimeReadsTheInvariantFormsAndFallsBack) {
    // The device zone is one hour ahead of UTC.
    engine::Clock::SetSource(
        std::make_shared<engine::FakeClock>(DateTime{}, engine::TimeSpan::FromSeconds(3600)));
    // No parsed date in the table equals this one, so a fallback cannot pass for a successful
    // parse.
    const DateTime fallback = *DateTime::FromParts(2001, 1, 1);
    const auto at = [](int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
        return *DateTime::FromParts(y, mo, d, h, mi, s, ms);
    };
    struct Case {
        const char* text;
        DateTime expected;
    };
    // In the slash form the month comes first, so 13/01 is refused. Outer spaces are accepted but
    // trailing text is not, and an hour of 13 cannot go with PM. A zone is taken off first and the
    // device's hour added: 14:07:09+02:00 is 12:07:09 UTC, or 13:07:09 on the device.
    const Case cases[] = {
        {"03/05/2017 14:07:09", at(2017, 3, 5, 14, 7, 9)},  // the profile's stored form
        {"3/5/2017 2:07:09 PM", at(2017, 3, 5, 14, 7, 9)},
        {"03/05/2017 12:00:00 AM", at(2017, 3, 5)},
        {"  03/05/2017  ", at(2017, 3, 5)},
        {"2017-03-05", at(2017, 3, 5)},
        {"2017-03-05 14:07", at(2017, 3, 5, 14, 7)},
        {"2017-03-05T14:07:09.250", at(2017, 3, 5, 14, 7, 9, 250)},
        {"2017-03-05T14:07:09Z", at(2017, 3, 5, 15, 7, 9)},  // a zone gives device-local time
        {"2017-03-05T14:07:09+02:00", at(2017, 3, 5, 13, 7, 9)},
        {"", fallback},
        {"yesterday", fallback},
        {"02/30/2017 10:00:00", fallback},
        {"13/01/2017", fallback},
        {"03/05/2017 25:00:00", fallback},
        {"03/05/2017 13:00:00 PM", fallback},
        {"03/05/2017 14:07:09 extra", fallback},
    };
    for (const Case& c : cases) EXPECT_EQ(MyUtils::StringToDateTime(c.text, fallback), c.expected) << c.text;
}

TEST_F(MyUtilsTest, TextHelpers) {
    // An apostrophe does not begin a new word, so the t of don't stays small. A word all in
    // capitals is kept, while the mixed fOX is lowered after its first letter.
    EXPECT_EQ(MyUtils::toTitleCase("the quick BROWN fOX, don't stop"), "The Quick BROWN Fox, Don't Stop");
    EXPECT_EQ(MyUtils::toTitleCase(""), "");

    // The text has 32 digits whatever the number, with leading zeros, and negative numbers show
    // their two's complement bits.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "00000000000000000000000000000000"},
        {5, "00000000000000000000000000000101"},
        {-1, "11111111111111111111111111111111"},
        {std::numeric_limits<std::int32_t>::min(), "10000000000000000000000000000000"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(MyUtils::GetIntBinaryString(n), text) << n;
}

TEST_F(MyUtilsTest, BarIsPlacedAtTheBottomOfTheScreen) {
    // The expected rectangle is worked out from this size, so it has to be set before the bar is
    // placed.
    engine::Screen::SetSize(540, 960);
    std::vector<MyUtils::OverlayButton> drawn;
    MyUtils::Bar("speed", 0.5f, 2, engine::Color::red,
                 [&](const MyUtils::OverlayButton& b) { drawn.push_back(b); });
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, "speed");
    // The top edge is 960 - 30 - 40 = 890, so the bar ends at 910, 50 above the bottom of the
    // screen.
    EXPECT_EQ(drawn[0].rect, (engine::Rect{10, 960 - 30 - 40, 260, 20}));
    EXPECT_EQ(drawn[0].colour, engine::Color::red);
}

}  // namespace
