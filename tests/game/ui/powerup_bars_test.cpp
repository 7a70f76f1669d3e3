// The in-run power-up bars: slots stacked from the bottom left in the order of activation, their icons and
// bars of time left, the blinking of a jetpack past its time and the green pulse of the HUD's multiplier
// label while the double multiplier runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/side_anchor.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "game/progression/player_info.h"
#include "game/progression/upgrades.h"
#include "game/run/game_stats.h"
#include "game/ui/ui_powerup_helper.h"
#include "tests/game/ui/hud_bars_fixture.h"

namespace {

using HudBarsTesting::HudBarsTest;

// What a slot's widgets show, read from its template's objects.
struct SlotView {
    // None of these is owned. They stay usable after a power-up ends, because its slot is parked
    // and kept rather than destroyed.
    engine::GameObject* root;
    engine::GameObject* container;
    engine::ui::Sprite* icon;
    engine::ui::Sprite* iconBG;
    engine::ui::ProgressBar* bar;
};

class PowerupBarsTest : public HudBarsTest {
  protected:
    // The returned prop is the one the stats hold, so the timeLeft written here, or later through
    // the pointer, is what the bars read in the next frame.
    std::shared_ptr<ActiveProp> Activate(PropType type, float timeLeft) {
        std::shared_ptr<ActiveProp> prop = GameStats::Instance().RegisterPowerup(type);
        prop->timeLeft = timeLeft;
        return prop;
    }
    // EXPECT_LT is used because a function that returns a value cannot use ASSERT_LT. On a bad
    // index the failure is noted and at() then throws instead of reading past the end.
    SlotView Slot(std::size_t index) {
        EXPECT_LT(index, bars->powerupSlots().size());
        engine::GameObject* root = bars->powerupSlots().at(index)->gameObject();
        engine::GameObject* container = root->transform()->Find("Container")->gameObject();
        auto sprite = [container](const char* name) {
            return container->transform()->Find(name)->gameObject()->GetComponent<engine::ui::Sprite>();
        };
        return {root, container, sprite("Icon"), sprite("IconBG"),
                container->transform()->Find("Bar")->gameObject()->GetComponent<engine::ui::ProgressBar>()};
    }
};

TEST_F(PowerupBarsTest, PowerUpsStackFromTheBottomLeftInTheOrderOfActivation) {
    Activate(PropType::flypack, 4);
    Activate(PropType::coinmagnet, 5);
    Activate(PropType::doubleMultiplier, 6);
    Frames(1);

    ASSERT_EQ(bars->powerupSlots().size(), 3u);
    const float h = 64;  // the icon background's height
    // Each slot adds one background height and a gap of 6 to a base of 5: 5 + i * 64 + (i + 1) *
    // 6, that is 11, 81 and 151.
    const float expectedY[] = {5 + 6, 5 + h + 12, 5 + 2 * h + 18};
    const char* expectedIcons[] = {"powerup_jetpack", "powerup_magnet", "powerup_multiplier"};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const SlotView slot = Slot(i);
        EXPECT_EQ(slot.root->transform()->parent(), bars->transform()) << "made under the handler";
        EXPECT_TRUE(slot.root->activeSelf());
        EXPECT_EQ(slot.root->GetComponent<engine::ui::SideAnchor>()->side, engine::ui::Pivot::BottomLeft);
        EXPECT_EQ(slot.container->transform()->localPosition(), glm::vec3(26, expectedY[i], 0));
        EXPECT_EQ(slot.icon->spriteName, expectedIcons[i]);
    }

    // The magnet ends: the slots follow the list, the third is parked off screen, none is destroyed.
    GameStats::Instance().ClearPowerups();
    // The end of one power-up is played by emptying the list and registering the others again.
    // Slots go by place in the list, not by type, so the multiplier moves from the third slot to
    // the second and down from 151 to 81.
    Activate(PropType::flypack, 3);
    Activate(PropType::doubleMultiplier, 5);
    Frames(1);
    ASSERT_EQ(bars->powerupSlots().size(), 3u);
    EXPECT_EQ(Slot(0).icon->spriteName, "powerup_jetpack");
    EXPECT_EQ(Slot(1).icon->spriteName, "powerup_multiplier");
    EXPECT_EQ(Slot(1).container->transform()->localPosition(), glm::vec3(26, 5 + h + 12, 0));
    EXPECT_FALSE(Slot(2).root->activeSelf());
    // Parking moves the root, while stacking moves the container inside it.
    EXPECT_EQ(Slot(2).root->transform()->localPosition(), glm::vec3(0, -1000, 0));

    // A new power-up takes the parked slot back.
    Activate(PropType::coinmagnet, 5);
    Frames(1);
    ASSERT_EQ(bars->powerupSlots().size(), 3u);
    EXPECT_TRUE(Slot(2).root->activeSelf());
    EXPECT_EQ(Slot(2).icon->spriteName, "powerup_magnet");
    EXPECT_EQ(Slot(2).container->transform()->localPosition(), glm::vec3(26, 5 + 2 * h + 18, 0));
}

// Cases run in order on the first slot; each is parked in between, as when one power-up ends before the
// next starts.
TEST_F(PowerupBarsTest, BarShowsTimeLeftOverTheDurationOfTheOwnedTier) {
    struct Case {
        const char* name;
        PropType type;
        int tier;
        float timeLeft;
        float bar;
    };
    const Case cases[] = {
        {"jetpack at tier 0 (8 s)", PropType::flypack, 0, 4, 0.5f},
        {"jetpack at tier 2 (12 s)", PropType::flypack, 2, 3, 0.25f},
        {"magnet run out", PropType::coinmagnet, 0, 0, 0},
        {"a slot re-used after its bar emptied", PropType::coinmagnet, 0, 10, 1},
        {"spring shoes have no duration", PropType::springJump, 0, 0, 1},
        {"spring shoes, any time left", PropType::springJump, 0, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerInfo& profile = PlayerInfo::Instance();
        // The profile is shared by the cases and this loop can only raise a tier, so the cases of
        // one type must be listed by rising tier; the check after the loop stops the test
        // otherwise. The second jetpack case raises it twice, from 0 to 2.
        for (int tier = profile.GetCurrentTier(c.type); tier < c.tier; ++tier)
            profile.IncreasePowerupTier(c.type);
        ASSERT_EQ(profile.GetCurrentTier(c.type), c.tier);
        Activate(c.type, c.timeLeft);
        Frames(1);
        const SlotView slot = Slot(0);
        EXPECT_TRUE(slot.bar->gameObject()->activeSelf());
        // At tier 0, 4 s of 8 give 0.5; at tier 2, 3 s of 12 give 0.25. Spring shoes have no
        // duration to divide by, so their bar is full whatever the time left.
        EXPECT_FLOAT_EQ(slot.bar->value(), c.bar);
        EXPECT_EQ(slot.icon->color, engine::Color::white);
        // Clearing the list and running a frame parks the slot, so the next case takes slot 0
        // again with what the last one left in it, such as the emptied bar.
        GameStats::Instance().ClearPowerups();
        Frames(1);
        EXPECT_FALSE(slot.root->activeSelf());
    }
}

TEST_F(PowerupBarsTest, TypeWithoutUpgradeRowShowsNoIconAndLogsOnce) {
    // The magnet goes first so that the slot holds a real icon; otherwise a slot that had never
    // shown one could pass the check below.
    Activate(PropType::coinmagnet, 5);
    Frames(1);
    EXPECT_TRUE(Slot(0).icon->enabled());

    // The helmet has no row in this table.
    GameStats::Instance().ClearPowerups();
    Activate(PropType::hhelmet, 5);
    // Thirty frames give a message logged per frame thirty chances to repeat; the count below must
    // still be one.
    Frames(30);
    EXPECT_FALSE(Slot(0).icon->enabled()) << "no icon of the magnet left behind";
    int lines = 0;
    for (const engine::LogEntry& entry : log().entries())
        if (entry.message.find("hhelmet has no row in the upgrade table") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    EXPECT_FLOAT_EQ(Slot(0).bar->value(), 1) << "without a duration the bar is full";
}

TEST_F(PowerupBarsTest, JetpackPastItsTimeBlinksWithoutABar) {
    struct Case {
        float timeLeft;
        bool bar;
        float grey;  // icon and background, 0.5 at the dark end of a blink
    };
    // The greys fit a blink that runs from 1 to 0.5 and back every half second past the end: 0.125
    // s gives 0.75 on the way down, 0.25 s the dark end, 0.5 s full brightness and 0.75 s the dark
    // end again.
    const Case cases[] = {
        {-0.125f, false, 0.75f}, {-0.25f, false, 0.5f}, {-0.5f, false, 1},
        {-0.75f, false, 0.5f},   {2, true, 1},
    };
    // One prop is changed through all cases, so the slot stays in use and has to switch both ways:
    // the bar goes off below zero and comes back at 2 s, with the icon at full brightness.
    const std::shared_ptr<ActiveProp> jetpack = Activate(PropType::flypack, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeLeft);
        jetpack->timeLeft = c.timeLeft;
        Frames(1);
        const SlotView slot = Slot(0);
        EXPECT_EQ(slot.bar->gameObject()->activeSelf(), c.bar);
        for (const engine::ui::Sprite* sprite : {slot.icon, slot.iconBG}) {
            EXPECT_NEAR(sprite->color.r, c.grey, 1e-4);
            EXPECT_NEAR(sprite->color.b, c.grey, 1e-4);
            EXPECT_FLOAT_EQ(sprite->color.a, 1);
        }
    }
}

engine::Color FromBytes(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            1.0f};
}

bool Near(const engine::Color& a, const engine::Color& b, float tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

TEST_F(PowerupBarsTest, DoubleMultiplierPulsesTheLabelGreenDarkGreenGreenWhite) {
    using Target = UIPowerupHelper::FadeTarget;
    // FadeTarget values are used as indexes into this array further down, so its order has to
    // follow the enum: white at 0, green at 1, darkgreen at 2.
    const engine::Color colours[] = {FromBytes(255, 255, 255), FromBytes(149, 192, 34),
                                     FromBytes(84, 118, 64)};
    Activate(PropType::doubleMultiplier, 8);
    Frames(1);
    EXPECT_TRUE(Near(MultiplierLabel().color, colours[1], 1e-4)) << "green at once";

    // The fades in order, each ending near its colour, and the game time one round of four takes.
    std::vector<Target> fades{Target::green};
    float roundStart = 0;
    float roundEnd = 0;
    engine::Color before = MultiplierLabel().color;
    const UIPowerupHelper& slot = *bars->powerupSlots().at(0);
    while (fades.size() < 6) {
        Frames(1);
        const Target target = slot.fadeTarget();
        // Frames without a target leave the list and the last colour alone, so none is never used
        // as an index into colours.
        if (target == Target::none) continue;
        if (target != fades.back()) {
            // The colour in before is from the last frame of the fade that has just ended. A fade
            // ends between two frames, so its colour is only nearly reached, hence the wide
            // tolerance of 0.08.
            EXPECT_TRUE(Near(before, colours[static_cast<int>(fades.back())], 0.08f))
                << "fade " << fades.size() << " ended short of its colour";
            fades.push_back(target);
            // The time runs from the start of the second fade to the start of the sixth, which
            // covers four whole fades: dark green, green, white, green. Each is expected to take 1
            // / kPulseRate.
            if (fades.size() == 2) roundStart = engine::Time::time();
            if (fades.size() == 6) roundEnd = engine::Time::time();
        }
        before = MultiplierLabel().color;
    }
    EXPECT_EQ(fades, (std::vector<Target>{Target::green, Target::darkgreen, Target::green, Target::white,
                                          Target::green, Target::darkgreen}));
    // Frame steps round each fade's end up to a whole frame.
    EXPECT_NEAR(roundEnd - roundStart, 4 / UIPowerupHelper::kPulseRate, 3 * kFrame);
}

TEST_F(PowerupBarsTest, ParkedDoubleMultiplierSlotResetsTheLabel) {
    struct Case {
        const char* name;
        bool booster;
        engine::Color expected;
    };
    const Case cases[] = {
        {"the label's own colour, taken from the HUD", false, kHudOriginalColor},
        {"the booster's colour while it runs", true, hud->SCOREBOOSTER_ACTIVE_COLOR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameStats::Instance().SetScoreBoosterActivated(c.booster);
        // The magnet is registered first to put the multiplier in slot 1. When the magnet then
        // runs on in slot 0, slot 1 is the one that falls free, and parking it has to reset the
        // label.
        Activate(PropType::coinmagnet, 5);
        Activate(PropType::doubleMultiplier, 5);
        Frames(3);
        // Makes sure the pulse has moved the label off the expected colour; without this, a slot
        // that never touched the label could pass.
        ASSERT_NE(MultiplierLabel().color, c.expected) << "pulsing";

        // The multiplier ends while the magnet runs on: its slot is parked.
        GameStats::Instance().ClearPowerups();
        Activate(PropType::coinmagnet, 4);
        Frames(1);
        EXPECT_FALSE(bars->powerupSlots().at(1)->gameObject()->activeSelf());
        EXPECT_EQ(MultiplierLabel().color, c.expected);
        GameStats::Instance().ClearPowerups();
        Frames(1);
    }
}

// The slots are built when the bars start, parked; each power-up takes the next one, so no frame of a run
// builds a slot from the template. A kind beyond those still gets one built.
TEST_F(PowerupBarsTest, SlotsBuiltAtStartAreTakenInOrder) {
    engine::Transform* handler = bars->transform();
    ASSERT_EQ(handler->childCount(), static_cast<int>(UIPowerupHandler::kMostListed));
    // A string assigned within its capacity keeps its buffer, so a slot with room for the longest
    // name in the upgrade table can change its icon during a run without allocating.
    std::size_t longestIcon = 0;
    for (const auto& [type, row] : Upgrades::upgrades())
        longestIcon = std::max(longestIcon, row.iconName.size());
    // Kept in child order and compared by address later: the i-th power-up must take the i-th
    // slot, not merely one that looks the same.
    std::vector<engine::GameObject*> built;
    for (int i = 0; i < handler->childCount(); ++i) {
        engine::GameObject* slot = handler->GetChild(i)->gameObject();
        ASSERT_NE(slot->GetComponent<UIPowerupHelper>(), nullptr);
        EXPECT_FALSE(slot->activeSelf());
        EXPECT_EQ(slot->transform()->localPosition(), glm::vec3(0, -1000, 0));
        EXPECT_EQ(slot->GetComponent<engine::ui::SideAnchor>()->side, engine::ui::Pivot::BottomLeft);
        // Showing any power-up's icon copies its name into room the slot already has.
        EXPECT_GE(slot->transform()
                      ->Find("Container/Icon")
                      ->gameObject()
                      ->GetComponent<engine::ui::Sprite>()
                      ->spriteName.capacity(),
                  longestIcon);
        built.push_back(slot);
    }
    EXPECT_TRUE(bars->powerupSlots().empty()) << "none is in use before a power-up runs";

    const PropType kinds[] = {PropType::hhelmet,   PropType::coinmagnet, PropType::doubleMultiplier,
                              PropType::flypack,   PropType::headstart,  PropType::headstart2000,
                              PropType::springJump};
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        SCOPED_TRACE(i);
        Activate(kinds[i], 5);
        Frames(1);
        ASSERT_EQ(bars->powerupSlots().size(), i + 1);
        engine::GameObject* taken = bars->powerupSlots()[i]->gameObject();
        EXPECT_TRUE(taken->activeSelf());
        // While built slots remain, the child count must not grow. Past them one is added each
        // time: had five been built, i = 5 would expect six children, i + 1.
        if (i < built.size()) {
            EXPECT_EQ(taken, built[i]);
            EXPECT_EQ(handler->childCount(), static_cast<int>(built.size()));
        } else {
            EXPECT_EQ(taken->transform()->parent(), handler) << "built under the handler";
            EXPECT_EQ(handler->childCount(), static_cast<int>(i + 1));
        }
    }
}

}  // namespace
