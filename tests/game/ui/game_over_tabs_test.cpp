// The game-over screen's two result tabs, tapped through the input system: which tab looks selected, the
// captions' colours, and where the top-run caption sits beside the flag.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/headless.h"
#include "engine/scene/template.h"
#include "engine/ui/driver.h"
#include "engine/ui/label.h"
#include "engine/ui/side_anchor.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "engine/util/color.h"
#include "game/ui/game_over_tab_helper.h"
#include "tests/support/game_test_scene.h"

namespace {

// Full scene paths for the driver's taps. Child takes paths relative to the tabs' root instead.
constexpr const char* kLeaderhelmTab = "UI Root/ResultTabs/LeaderhelmTab";
constexpr const char* kToprunTab = "UI Root/ResultTabs/ToprunTab";

// Turns a colour into its four byte values, so looks compare exactly and a failed check prints
// readable numbers.
std::string Rgba(const engine::Color& color) {
    const engine::Color32 c = engine::ToColor32(color);
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a);
}

// What one tab shows: its active and inactive objects, its caption's text and outline colours.
struct TabLook {
    bool active;
    bool inactive;
    std::string text;
    std::string outline;
    // Compares the four members together, so one check covers a tab's objects and both caption
    // colours.
    bool operator==(const TabLook&) const = default;
};
// GoogleTest finds this operator when an EXPECT_EQ fails and prints the look's fields instead of
// raw bytes.
std::ostream& operator<<(std::ostream& out, const TabLook& look) {
    return out << "{active " << look.active << ", inactive " << look.inactive << ", text " << look.text
               << ", outline " << look.outline << "}";
}
// The two looks are opposites in their objects: a selected tab shows its active object and hides
// the inactive one. Its caption is blue with a white outline, against white with black when
// unselected.
const TabLook kSelected{true, false, "28,103,156,255", "255,255,255,255"};
const TabLook kUnselected{false, true, "255,255,255,255", "0,0,0,255"};

// The tabs of tests/data/pause ("Prefabs/tabs/ResultTabs") under a UI root seen by a UI camera.
class GameOverTabsTest : public ::testing::Test {
  protected:
    // Builds the least a tap needs: a root, a camera that handles UI input, and the tabs beneath
    // the root. The root's 720 x 1280 has the same shape as the 1080 x 1920 screen, at a scale of
    // 1.5.
    void SetUp() override {
        engine::Screen::SetSize(1080, 1920);
        engine::GameObject* rootObject = world().CreateGameObject("UI Root");
        auto* uiRoot = rootObject->AddComponent<engine::ui::UiRoot>();
        uiRoot->manualHeight = 1280;
        uiRoot->manualWidth = 720;
        engine::GameObject* cameraObject = world().CreateGameObject("Camera", rootObject->transform());
        cameraObject->transform()->SetLocalPosition({0, 0, -100});
        cameraObject->AddComponent<engine::Camera>();
        cameraObject->AddComponent<engine::ui::UiCamera>();
        const auto source = engine::Template::Load("Prefabs/tabs/ResultTabs");
        // The last log entry serves as the failure message; the log is checked for being empty
        // first, since back() on an empty list is undefined.
        ASSERT_TRUE(source) << (scene.log().entries().empty() ? "" : scene.log().entries().back().message);
        tabs = engine::InstantiateTemplate(world(), *source, rootObject->transform());
        helper = tabs->GetComponent<GameOverTabHelper>();
        ASSERT_TRUE(helper);
        // Runs a frame so that the tabs are awake before a test looks at them.
        headless.Step(1);
    }

    // Static because it supplies the initial value of the scene member, before the fixture's
    // constructor body runs.
    static GameTesting::GameTestSceneOptions Content() {
        GameTesting::GameTestSceneOptions options;
        options.resources = std::filesystem::path(ZARVO_TEST_DATA_DIR) / "pause" / "Resources";
        return options;
    }

    engine::World& world() { return scene.world(); }

    void Tap(const std::string& path) {
        const engine::ui::DriveResult result = driver.Tap(path);
        // On failure this returns from the helper alone; the test goes on to its own checks.
        ASSERT_TRUE(result.ok) << result.message;
    }
    // A child of the tabs' root, found also while hidden.
    engine::GameObject* Child(const std::string& path) { return tabs->transform()->Find(path)->gameObject(); }
    bool Shown(const std::string& child) { return Child(child)->activeSelf(); }
    // Builds child names from the tab's short name: "Toprun" reads ToprunTab/Caption, ToprunActive
    // and ToprunInactive.
    TabLook Look(const std::string& tab) {
        const auto* caption = Child(tab + "Tab/Caption")->GetComponent<engine::ui::Label>();
        return {Shown(tab + "Active"), Shown(tab + "Inactive"), Rgba(caption->color),
                Rgba(caption->effectColor)};
    }
    glm::vec2 ToprunCaptionOffset() {
        return Child("ToprunTab/Caption")->GetComponent<engine::ui::SideAnchor>()->pixelOffset;
    }
    void SetFlag(const std::string& spriteName) {
        Child("ToprunTab/Flag")->GetComponent<engine::ui::Sprite>()->spriteName = spriteName;
    }

    // Declaration order matters here: the headless runner needs the scene's world and the driver
    // needs the runner. Members are destroyed in reverse, so the users go first.
    GameTesting::GameTestScene scene{Content()};
    engine::Headless headless{world()};
    engine::ui::Driver driver{headless};
    engine::GameObject* tabs = nullptr;
    GameOverTabHelper* helper = nullptr;
};

TEST_F(GameOverTabsTest, TheBestScoreTabIsSelectedOnWakingAndEachTapSelectsItsOwnTab) {
    EXPECT_EQ(Look("Leaderhelm"), kSelected);
    EXPECT_EQ(Look("Toprun"), kUnselected);

    // The top-run tab is tapped twice in a row to show that a tap selects and does not toggle. The
    // later steps go back and forth, and both tabs are checked after each tap, so two selected at
    // once would fail.
    const struct {
        const char* tap;
        bool leaderhelmSelected;
    } steps[] = {{kToprunTab, false}, {kToprunTab, false}, {kLeaderhelmTab, true}, {kToprunTab, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.tap);
        Tap(step.tap);
        EXPECT_EQ(Look("Leaderhelm"), step.leaderhelmSelected ? kSelected : kUnselected);
        EXPECT_EQ(Look("Toprun"), step.leaderhelmSelected ? kUnselected : kSelected);
    }
}

// With a flag the caption takes both helper offsets. Without one its x falls to 0 while y is kept:
// offsets 20, 6 give 20, 6 with a flag and 0, 6 without.
TEST_F(GameOverTabsTest, TheTopRunCaptionMovesAsideOnlyWhenTheFlagShowsASprite) {
    EXPECT_EQ(ToprunCaptionOffset(), glm::vec2(0, -2)) << "the template's flag is empty";

    // Three events after which the caption must be up to date: showing the tabs again and a tap on
    // either tab.
    enum class Refresh { Enable, LeaderhelmTap, ToprunTap };
    const struct {
        const char* label;
        const char* flag;
        int offsetX;
        int offsetY;
        Refresh refresh;
        glm::vec2 offset;
    } cases[] = {
        {"flag, shown again", "flag_de", 14, -2, Refresh::Enable, {14, -2}},
        {"no flag, shown again", "", 14, -2, Refresh::Enable, {0, -2}},
        {"flag, top-run tap", "flag_us", 14, -2, Refresh::ToprunTap, {14, -2}},
        {"no flag, best-score tap", "", 14, -2, Refresh::LeaderhelmTap, {0, -2}},
        {"designer offsets, flag", "flag_us", 20, 6, Refresh::LeaderhelmTap, {20, 6}},
        {"designer offsets, no flag", "", 20, 6, Refresh::ToprunTap, {0, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Offsets and flag are set before the refresh, because the refresh is what reads them.
        helper->toprunLabelPixelOffsetX = c.offsetX;
        helper->toprunLabelPixelOffsetY = c.offsetY;
        SetFlag(c.flag);
        switch (c.refresh) {
            case Refresh::Enable:
                // A frame is stepped while the tabs are hidden and another after they return, so
                // the disabling and enabling do not fall into the same frame.
                tabs->SetActive(false);
                headless.Step(1);
                tabs->SetActive(true);
                headless.Step(1);
                break;
            case Refresh::LeaderhelmTap:
                Tap(kLeaderhelmTab);
                break;
            case Refresh::ToprunTap:
                Tap(kToprunTab);
                break;
        }
        EXPECT_EQ(ToprunCaptionOffset(), c.offset);
    }
}

TEST_F(GameOverTabsTest, ACaptionWithoutAnAnchorIsReportedOnceAndTheTabsStillSwitch) {
    engine::GameObject* caption = Child("ToprunTab/Caption");
    // Takes away the component that holds the caption's offset, then lets a frame pass before the
    // taps.
    world().Destroy(caption->GetComponent<engine::ui::SideAnchor>());
    headless.Step(1);
    // Three taps give three chances to report the lack of an anchor, yet one line is expected. The
    // last tap is on the top-run tab, so its selected look shows that switching still works.
    Tap(kToprunTab);
    Tap(kLeaderhelmTab);
    Tap(kToprunTab);
    EXPECT_EQ(Look("Toprun"), kSelected);
    int lines = 0;
    // Counts just the error entries with this text, so unrelated log lines do not disturb the
    // result.
    for (const engine::LogEntry& entry : scene.log().entries())
        if (entry.level == engine::LogLevel::Error &&
            entry.message.find("has no SideAnchor") != std::string::npos)
            ++lines;
    EXPECT_EQ(lines, 1);
}

}  // namespace
