// Quads of a widget that did not change are copied from the last frame instead of projected again: a
// frame draws exactly what projecting every widget anew would, whatever changed since the last one.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/render/ui_draw_list.h"
#include "ui_test_support.h"

namespace engine::ui {
namespace {

using testing::DrawnQuad;
using testing::Solid;

// Quads on two textures and none, so a copy has to split them into draw calls as drawing them did.
class Patchwork : public Widget {
  public:
    // The two textures are separate objects, so comparing pointers tells them apart; last starts
    // as another owner of a and is what the texture cases swap.
    std::shared_ptr<const Texture> a = std::make_shared<Texture2D>(2, 2);
    std::shared_ptr<const Texture> b = std::make_shared<Texture2D>(2, 2);
    std::shared_ptr<const Texture> last = a;

  protected:
    void Fill(Geometry& out) override {
        const Rect r = LocalRect();
        // With last equal to a the textures run a, a, b, none, a. Setting last to b changes the
        // texture of the fifth quad only, and setting it to null gives that quad the same missing
        // texture as the fourth.
        const std::shared_ptr<const Texture> order[] = {a, a, b, nullptr, last};
        // Each quad is a fifth of the width, 50 units at width 250, and its alpha climbs from 0.2
        // to 1. Quads that were swapped or copied to the wrong place therefore cannot compare
        // equal.
        for (std::size_t i = 0; i < 5; ++i)
            out.AddRect({r.x + r.width * static_cast<float>(i) / 5, r.y, r.width / 5, r.height}, {0, 0, 1, 1},
                        order[i], Color(1, 1, 1, 0.2f * static_cast<float>(i + 1)));
    }
};

// The scene holds three widgets and seven quads: one from solid, five from patchwork and one from
// loose. Solid and patchwork share the holder below the panel while loose sits outside both, so a
// change to the holder or the panel touches exactly two widgets.
class UnchangedQuadsTest : public testing::UiTest {
  protected:
    // An override replaces the base SetUp, so the base has to be called by hand, before the scene
    // is extended.
    void SetUp() override {
        UiTest::SetUp();
        panel = AddPanel("Panel", 1);
        holder = world.CreateGameObject("Holder", panel->transform());
        solid = AddWidget("Solid", holder);
        solid->transform()->SetLocalPosition({-40, 20, 0});
        patchwork = AddWidget<Patchwork>("Patchwork", holder);
        patchwork->width = 250;
        // A later case raises solid to depth 2, past this depth, to change the drawing order
        // without changing a shape.
        patchwork->depth = 1;
        loose = AddWidget("Loose");
        loose->color = Color::green;
    }

    // What the last frame drew; then every widget projected anew from the same state.
    std::vector<DrawnQuad> AsProjectedAnew() {
        // Marking every widget rules out copying for the next frame. That frame replaces the quads
        // of the one before, so a caller that wants to compare the two keeps its own copy first.
        for (Widget* w : system().widgets()) w->MarkChanged();
        Frame();
        // Without this check a frame that still copied some quads would pass as the reference. It
        // is an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_EQ(system().lastStats().projected, system().lastStats().widgets);
        return DrawnQuads();
    }

    Panel* panel = nullptr;
    GameObject* holder = nullptr;
    Solid* solid = nullptr;
    Patchwork* patchwork = nullptr;
    Solid* loose = nullptr;
};

::testing::AssertionResult SameQuads(const std::vector<DrawnQuad>& drawn,
                                     const std::vector<DrawnQuad>& expected) {
    // Checking the sizes first keeps expected[i] in range below.
    if (drawn.size() != expected.size())
        return ::testing::AssertionFailure() << drawn.size() << " quads, not " << expected.size();
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const DrawnQuad &d = drawn[i], &e = expected[i];
        // The floats are compared without a tolerance: a copied quad has to equal a projected one
        // exactly, and its clip, queue and camera have to match as well as its shape.
        if (d.corners != e.corners || d.uvs != e.uvs || d.color != e.color || d.texture != e.texture ||
            d.clip != e.clip || d.softness != e.softness || d.queue != e.queue || d.camera != e.camera)
            return ::testing::AssertionFailure() << "quad " << i << " differs";
    }
    return ::testing::AssertionSuccess();
}

// The cases run on one scene and are never undone, so each starts from the state the earlier ones
// left. Reordering them can change the expected counts: the depth case, for instance, makes solid
// the last widget, which the case after it switches off.
TEST_F(UnchangedQuadsTest, EachChangeShowsOnItsFrameAndTheRestIsCopied) {
    struct Case {
        const char* name;
        std::function<void()> change;
        int projected;  // widgets projected again on the frame of the change
    };
    // The count follows who is affected: 1 for a widget's own change, 2 for the holder or the
    // panel's alpha, 3 for the camera or the screen. Clip and depth changes expect 0, because the
    // quads must show them while their projected corners are still copied.
    const Case cases[] = {
        {"nothing", [] {}, 0},
        {"a widget moved",
         [&] {
             solid->transform()->SetLocalPosition({-10, 25, 0});
         },
         1},
        {"their parent moved",
         [&] {
             holder->transform()->SetLocalPosition({5, -15, 0});
         },
         2},
        {"a colour", [&] { patchwork->color = Color(0.5f, 1, 1, 0.5f); }, 1},
        {"the panel's alpha", [&] { panel->alpha = 0.25f; }, 2},
        {"a size", [&] { patchwork->width = 300; }, 1},
        // As many quads, one of them in another draw call.
        {"a quad's texture",
         [&] {
             // The texture is a plain member of Patchwork, so the widget has to be told with
             // MarkChanged; the colour and width cases manage without that call.
             patchwork->last = patchwork->b;
             patchwork->MarkChanged();
         },
         1},
        {"a quad's texture and colour",
         [&] {
             patchwork->last = nullptr;
             patchwork->color = Color(1, 0.5f, 1, 1);
             patchwork->MarkChanged();
         },
         1},
        {"the panel's clip", [&] { panel->clipping = Clipping::Soft; }, 0},
        {"the clip scrolled",
         [&] {
             panel->clipOffset = {0, 30};
         },
         0},
        {"the clip's softness",
         [&] {
             panel->clipSoftness = {8, 12};
         },
         0},
        {"the camera moved",
         [&] {
             camera->transform()->SetLocalPosition({30, 0, -100});
         },
         3},
        {"the camera's rectangle",
         [&] {
             camera->SetRect({0, 0.25f, 1, 0.75f});
         },
         3},
        {"the screen", [] { Screen::SetSize(720, 1280); }, 3},
        {"the drawing order", [&] { solid->depth = 2; }, 0},
        {"the last widget switched off", [&] { solid->gameObject()->SetActive(false); }, 0},
    };
    // The first frame has nothing to copy from, so it is drawn before any count is checked.
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A frame with no change in between must project nothing, which shows that the count after
        // the change comes from that change alone.
        Frame();
        EXPECT_EQ(system().lastStats().projected, 0);
        const std::vector<DrawnQuad> before = DrawnQuads();
        c.change();
        Frame();
        EXPECT_EQ(system().lastStats().projected, c.projected);
        const std::vector<DrawnQuad> drawn = DrawnQuads();
        // Comparing through string_view compares the characters; two const char pointers would
        // compare addresses.
        const bool changed = std::string_view(c.name) != "nothing";
        // A change that left the picture as it was would make the next comparison prove nothing,
        // so every case but the first must also differ from the frame before.
        EXPECT_EQ(static_cast<bool>(SameQuads(drawn, before)), !changed);
        EXPECT_TRUE(SameQuads(drawn, AsProjectedAnew()));
    }
}

TEST_F(UnchangedQuadsTest, ACameraSkippingFramesOrASecondOneDrawsWhatProjectingAnewWould) {
    GameObject* secondObject = world.CreateGameObject("Second Camera", rootObject->transform());
    secondObject->transform()->SetLocalPosition({50, 0, -100});
    Camera* second = secondObject->AddComponent<Camera>();
    secondObject->AddComponent<UiCamera>();
    second->SetDepth(1);
    second->SetRect({0.5f, 0, 0.5f, 1});
    // The masks split the scene by layer: the second camera sees only solid, on layer 8, and the
    // first sees the widgets on layer 0. That gives 1 quad plus 6, the 7 expected below.
    second->SetCullingMask(1 << 8);
    camera->SetCullingMask(1 << 0);
    solid->gameObject()->SetLayer(8);
    Frame();
    Frame();
    EXPECT_EQ(system().lastStats().projected, 0);
    const std::vector<DrawnQuad> bothDrawn = DrawnQuads();
    ASSERT_EQ(bothDrawn.size(), 7u);
    second->SetEnabled(false);
    Frame();
    EXPECT_EQ(DrawnQuads().size(), 6u);
    // A second frame without the camera makes its last drawn quads older than the frame just
    // before, so copying cannot rely on the previous frame alone.
    Frame();
    second->SetEnabled(true);
    Frame();
    // Copied from the frame its camera last drew.
    EXPECT_EQ(system().lastStats().projected, 0);
    EXPECT_TRUE(SameQuads(DrawnQuads(), bothDrawn));
    EXPECT_TRUE(SameQuads(DrawnQuads(), AsProjectedAnew()));
    // Seen by both cameras, each widget is drawn for each from its own place.
    second->SetCullingMask(~0);
    // With every mask bit set both cameras see all three widgets, which makes 2 times 7 quads.
    camera->SetCullingMask(~0);
    Frame();
    ASSERT_EQ(DrawnQuads().size(), 14u);
    EXPECT_TRUE(SameQuads(DrawnQuads(), AsProjectedAnew()));
    Frame();
    EXPECT_TRUE(SameQuads(DrawnQuads(), AsProjectedAnew()));
}

TEST_F(UnchangedQuadsTest, AWidgetBackFromAFrameOffIsProjectedAgain) {
    Frame();
    const std::vector<DrawnQuad> shown = DrawnQuads();
    // Drawn first, it leaves its place in the list to the next widget for a frame.
    loose->gameObject()->SetActive(false);
    Frame();
    loose->gameObject()->SetActive(true);
    // Only the returning widget is projected; the other two are copied although their places in
    // the list shifted twice.
    Frame();
    EXPECT_EQ(system().lastStats().projected, 1);
    EXPECT_TRUE(SameQuads(DrawnQuads(), shown));
}

TEST(UiDrawListFramesTest, AFrameIsNumberedAsNoOtherListsAndEndsOnlyOnceQuadsWereAdded) {
    UiDrawList one, two;
    // Numbers are unique across lists, so a remembered number cannot match a frame of another list
    // by chance.
    EXPECT_NE(one.frame(), two.frame());
    // Zero stands for no earlier frame.
    EXPECT_EQ(one.previousFrame(), 0u);
    const std::uint64_t first = one.frame();
    one.Clear();  // nothing added: the same frame goes on
    EXPECT_EQ(one.frame(), first);
    one.AddQuad({glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}, {}, Color::red, nullptr,
                {0, 0, 10, 10}, {0, 0});
    // This time a quad was added, so Clear ends the frame: its vertices become the previous ones
    // and the list takes a new number. The list two is still empty and must not end up sharing
    // that number.
    one.Clear();
    two.Clear();
    EXPECT_EQ(one.previousFrame(), first);
    EXPECT_NE(one.frame(), two.frame());
    // One quad is stored as two triangles of three vertices. The ASSERT guards the index on the
    // next line.
    ASSERT_EQ(one.previousVertices().size(), 6u);
    EXPECT_EQ(one.previousVertices()[0].color, Color::red);
    EXPECT_TRUE(one.vertices().empty());
    one.Clear();  // an empty frame keeps the one before readable
    EXPECT_EQ(one.previousFrame(), first);
    EXPECT_EQ(one.previousVertices().size(), 6u);
}

}  // namespace
}  // namespace engine::ui
