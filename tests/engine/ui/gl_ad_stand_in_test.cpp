// The ad stand-in drawn by the GL back-end under a real (or virtual) X display: the full-screen panel
// covers the game's picture and shows its close button; the banner is a strip at the top only.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/device/ad_client.h"
#include "engine/render/camera.h"
#include "engine/render/gl_backend.h"
#include "engine/render/gl_window.h"
#include "engine/render/rect_int.h"
#include "engine/render/render_system.h"
#include "engine/runtime/headless.h"
#include "engine/ui/ad_stand_in.h"

namespace engine::ui {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class GlAdStandInTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A skip or fatal failure here keeps the test body from running, but TearDown still runs,
        // so it has to cope with pointers that were never filled.
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP()
                << "DISPLAY is not set: the GL drawing tests need an X display (the test script starts Xvfb)";
        Singletons::ResetAll();
        window = CreateGlWindow({"ad stand-in test", kWidth, kHeight, false, false});
        ASSERT_TRUE(window) << "no GL 3.3 window on this display";
        world = std::make_unique<World>();
        auto backend = CreateGlBackend(*window);
        ASSERT_TRUE(backend);
        world->GetSystem<RenderSystem>().SetBackend(std::move(backend));
        // The game's picture: plain red.
        Camera* game = world->CreateGameObject("Game Camera")->AddComponent<Camera>();
        game->SetClearFlags(CameraClearFlags::SolidColor);
        game->SetBackgroundColor(Color::red);
        // An empty mask means this camera draws no objects and just clears to red, so any other
        // colour must come from the ad.
        game->SetCullingMask(0);
        headless = std::make_unique<Headless>(*world);
    }
    void TearDown() override {
        // The runner refers to the world, and the world's render system owns a back-end made from
        // the window, so the window has to go last.
        headless.reset();
        world.reset();
        window.reset();
        Singletons::ResetAll();
    }

    // The colour at a point in UI units from the screen's centre (one unit a pixel here).
    Color32 PixelAtUi(int x, int y) {
        std::vector<std::uint8_t> pixels;
        RectInt all{0, 0, kWidth, kHeight};
        EXPECT_TRUE(world->GetSystem<RenderSystem>().ReadPixels(nullptr, all, pixels));
        // A failed or short read returns a default colour instead of indexing past the end of the
        // buffer.
        if (pixels.size() != static_cast<std::size_t>(kWidth) * kHeight * 4) return {};
        // Rows run from the bottom up, four bytes a pixel: (-250, -450) is column 20 of row 30, so
        // the index is (30 * 540 + 20) * 4 = 64880. Valid points are -270 to 269 across and -480
        // to 479 up.
        const std::size_t i = (static_cast<std::size_t>(kHeight / 2 + y) * kWidth + kWidth / 2 + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    static bool IsRed(Color32 c) { return c.r > 200 && c.g < 40 && c.b < 40; }
    static bool IsDark(Color32 c) { return c.r < 80 && c.g < 80 && c.b < 80; }
    static bool IsLight(Color32 c) { return c.r > 180 && c.g > 180 && c.b > 180; }

    std::unique_ptr<Window> window;
    std::unique_ptr<World> world;
    std::unique_ptr<Headless> headless;
    AdStandIn client;
};

TEST_F(GlAdStandInTest, VideoPanelCoversTheGame) {
    IRewardBasedVideoAd& video = client.RewardBasedVideo();
    video.LoadAd(AdRequest{}, "unit");
    headless->RunUntil([&] { return video.IsLoaded(); }, 120);
    headless->Step(1);
    // Loading alone must not cover the picture; this also ties the dark pixels found later to
    // Show.
    ASSERT_TRUE(IsRed(PixelAtUi(-250, -450)));

    video.Show();
    headless->Step(2);

    EXPECT_TRUE(IsDark(PixelAtUi(-250, -450))) << "a corner";
    EXPECT_TRUE(IsDark(PixelAtUi(250, 450))) << "the other corner";
    EXPECT_TRUE(IsLight(PixelAtUi(-80, -160))) << "the close button";
}

TEST_F(GlAdStandInTest, BannerIsAStripAtTheTop) {
    std::unique_ptr<IBannerView> banner =
        client.CreateBannerView("unit", AdSize::SmartBanner, AdPosition::Top);
    // Unlike the video, the banner appears from loading alone, with no Show call.
    banner->LoadAd(AdRequest{});
    headless->Step(60);

    // The screen's top edge is at 480, so this point lies 10 units below it and the next one 80,
    // which places the strip's lower edge between them.
    EXPECT_TRUE(IsDark(PixelAtUi(-250, 470))) << "the strip";
    EXPECT_TRUE(IsRed(PixelAtUi(-250, 400))) << "below it";
    EXPECT_TRUE(IsRed(PixelAtUi(0, 0))) << "the middle";
}

}  // namespace
}  // namespace engine::ui
