// The footer bar: the tab backgrounds and highlights a screen's tab number selects, the loader that places
// the footer, and the badge that follows the second ride's lock, on a small footer template.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"
#include "game/progression/moto_data.h"
#include "game/progression/player_info.h"
#include "game/ui/tip_notification.h"
#include "game/ui/ui_footer_handler.h"
#include "tests/support/game_test_scene.h"

// Keeps every badge call, in order.
class RecordingTipNotification : public TipNotification {
  public:
    // Only records the call and does not pass it to the base, so repeated calls stay visible one
    // by one.
    void SetTipNotification(int id, bool value) override { calls.emplace_back(id, value); }
    std::vector<std::pair<int, bool>> calls;
};
// No test adds this component in code; it arrives with the footer template, so templates must be
// able to name the type.
ENGINE_FIELDS(RecordingTipNotification);

namespace {

// Pixel sizes of the fixture atlas's tab sprites.
constexpr int kNormalWidth = 20;
constexpr int kNormalHeight = 14;
// Both sizes differ from the normal ones, so a tab left with the wrong size fails on width and on
// height.
constexpr int kSelectedWidth = 26;
constexpr int kSelectedHeight = 22;

// The tabs in tab-number order (1 character, 2 helm, 3 upgrade, 4 store).
constexpr std::array<const char*, 4> kTabs = {"Character", "Helm", "Upgrade", "Store"};

GameTesting::GameTestSceneOptions FooterContent() {
    GameTesting::GameTestSceneOptions options;
    options.resources = std::filesystem::path(ZARVO_TEST_DATA_DIR) / "footer" / "Resources";
    return options;
}

class FooterTest : public ::testing::Test {
  protected:
    // Runs before any footer is placed, because the badge depends on the ride data. A failure here
    // keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(MotoDatas::Load()); }

    engine::GameObject* Place(const std::string& path) {
        auto source = engine::Template::Load(path);
        if (!source) {
            // ADD_FAILURE and not ASSERT, since googletest's fatal checks cannot be used in a
            // function that returns a value. Callers check for null.
            ADD_FAILURE() << path << " does not load";
            return nullptr;
        }
        return engine::InstantiateTemplate(world(), *source);
    }
    UIFooterHandler* PlaceFooter() {
        engine::GameObject* footer = Place("Prefabs/Footer");
        // Null if the template did not load or its root object has no handler.
        return footer ? footer->GetComponent<UIFooterHandler>() : nullptr;
    }
    static engine::ui::Sprite* Tab(UIFooterHandler& footer, const std::string& name) {
        engine::Transform* tab = footer.transform()->Find(name);
        return tab ? tab->gameObject()->GetComponent<engine::ui::Sprite>() : nullptr;
    }
    static bool HighlightShown(UIFooterHandler& footer, const std::string& name) {
        engine::Transform* highlight = footer.transform()->Find(name + "/Highlight");
        // A highlight that is missing counts as not shown. Only the object's own switch is read,
        // not that of its parents.
        return highlight && highlight->gameObject()->activeSelf();
    }
    void Frames(int count) {
        // Each step is a sixtieth of a second.
        for (int i = 0; i < count; ++i) world().Step(1.0f / 60.0f);
    }
    engine::World& world() { return scene_.world(); }

    // Built together with the fixture, so the world and its resources exist before SetUp.
    GameTesting::GameTestScene scene_{FooterContent()};
};

TEST_F(FooterTest, EveryTabTakesTheNormalBackgroundAtItsPixelSize) {
    UIFooterHandler* footer = PlaceFooter();
    ASSERT_NE(footer, nullptr);
    // Called by hand, so the result does not depend on a frame having run.
    footer->InitButtonType();
    for (const char* name : kTabs) {
        engine::ui::Sprite* tab = Tab(*footer, name);
        ASSERT_NE(tab, nullptr) << name;
        EXPECT_EQ(tab->spriteName, "tab_normal") << name;
        EXPECT_EQ(tab->width, kNormalWidth) << name;
        EXPECT_EQ(tab->height, kNormalHeight) << name;
        EXPECT_FALSE(HighlightShown(*footer, name)) << name;
    }
    // The bar's back is not a tab.
    EXPECT_EQ(Tab(*footer, "Back")->spriteName, "back");
    // Back keeps its own width of 300, so setting up the tabs does not touch every sprite in the
    // bar.
    EXPECT_EQ(Tab(*footer, "Back")->width, 300);
}

TEST_F(FooterTest, ATabNumberSelectsItsOwnTabAndHighlightAndOtherNumbersNone) {
    struct Case {
        int selected;
        const char* tab;  // null: no tab
    };
    // Numbers start at 1. Zero, a negative number and one past the last select nothing and leave
    // all four tabs normal.
    const Case cases[] = {{0, nullptr}, {1, "Character"}, {2, "Helm"},  {3, "Upgrade"},
                          {4, "Store"}, {5, nullptr},     {-1, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE("tab number " + std::to_string(c.selected));
        // A new footer for each row, so no selection is carried over.
        UIFooterHandler* footer = PlaceFooter();
        ASSERT_NE(footer, nullptr);
        footer->InitButtonType();
        footer->SetSelected(c.selected);
        for (const char* name : kTabs) {
            // The null test comes first, because a string cannot be made from a null pointer.
            const bool selected = c.tab && std::string(c.tab) == name;
            engine::ui::Sprite* tab = Tab(*footer, name);
            ASSERT_NE(tab, nullptr) << name;
            EXPECT_EQ(tab->spriteName, selected ? "tab_selected" : "tab_normal") << name;
            EXPECT_EQ(tab->width, selected ? kSelectedWidth : kNormalWidth) << name;
            EXPECT_EQ(tab->height, selected ? kSelectedHeight : kNormalHeight) << name;
            EXPECT_EQ(HighlightShown(*footer, name), selected) << name;
        }
        // Removed at once, so that the next row has no second footer beside its own.
        world().DestroyImmediate(footer->gameObject());
    }
}

TEST_F(FooterTest, TheLoaderPlacesTheFooterAsItsChildAndFindsItsBadge) {
    engine::GameObject* host = Place("Prefabs/FooterHost");
    ASSERT_NE(host, nullptr);
    auto* loader = host->GetComponent<UIFooterLoader>();
    ASSERT_NE(loader, nullptr);
    UIFooterHandler* footer = loader->footerHandler();
    ASSERT_NE(footer, nullptr);
    // The test never calls the loader; placing its host is enough for the footer to be there.
    EXPECT_EQ(footer->transform()->parent(), host->transform());
    // The badge is the one on the footer itself, not one from elsewhere in the scene.
    EXPECT_EQ(footer->UIfootTip.get(), footer->GetComponent<RecordingTipNotification>());
    EXPECT_EQ(scene_.log().Count(engine::LogLevel::Error), 0);
}

TEST_F(FooterTest, BadgeDotZeroShowsEachFrameWhileTheSecondRideIsLocked) {
    UIFooterHandler* footer = PlaceFooter();
    ASSERT_NE(footer, nullptr);
    auto* badge = footer->GetComponent<RecordingTipNotification>();
    ASSERT_NE(badge, nullptr);
    using Calls = std::vector<std::pair<int, bool>>;

    // The order's first ride is free and its third locked: only the second one counts.
    Frames(2);
    // Two frames give two equal calls: the badge is set anew each frame, not only when the lock
    // changes.
    EXPECT_EQ(badge->calls, (Calls{{0, true}, {0, true}}));

    badge->calls.clear();
    // Comet is the second ride, the one the badge follows.
    PlayerInfo::Instance().UnlockMoto("Comet");
    Frames(1);
    // One frame after the unlock the same badge is told false, with no other call to the footer
    // needed.
    EXPECT_EQ(badge->calls, (Calls{{0, false}}));
}

}  // namespace
