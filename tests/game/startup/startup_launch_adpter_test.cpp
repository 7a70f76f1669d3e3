/*
 * Checks how LaunchAdpter sizes a splash widget so that its image covers a virtual screen of
 * height manualHeight and width manualHeight * screenW / screenH. Make builds one rig in the
 * test's world, a world step lets the adapter work, and the size is then read back from the
 * widget. Screen is global state, so a size set by one case lasts until the next case or until
 * TearDown resets it.
 */
#include "game/startup/launch_adpter.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_root.h"

namespace {

class LaunchAdpterTest : public ::testing::Test {
  protected:
    void TearDown() override { engine::Screen::Reset(); }

    struct Rig {
        LaunchAdpter* adapter = nullptr;
        engine::ui::Image* widget = nullptr;
        engine::ui::UiRoot* root = nullptr;
    };
    // A negative textureWidth builds the rig without a texture. The adapter's references are
    // assigned only after AddComponent returns, so the result can be judged only after a later
    // world step.
    Rig Make(int textureWidth, int textureHeight, int manualHeight) {
        Rig rig;
        engine::GameObject* go = world.CreateGameObject("Loader");
        rig.root = go->AddComponent<engine::ui::UiRoot>();
        rig.root->manualHeight = manualHeight;
        rig.widget = world.CreateGameObject("Splash", go->transform())->AddComponent<engine::ui::Image>();
        // Start values that no case expects, so an untouched widget can be told from a resized
        // one.
        rig.widget->width = 11;
        rig.widget->height = 22;
        if (textureWidth >= 0)
            rig.widget->SetTexture(std::make_shared<engine::Texture2D>(textureWidth, textureHeight));
        rig.adapter = go->AddComponent<LaunchAdpter>();
        rig.adapter->texture = rig.widget;
        rig.adapter->root = rig.root;
        return rig;
    }

    engine::World world;
};

TEST_F(LaunchAdpterTest, ImageCoversTheVirtualScreenAtItsOwnAspect) {
    struct Case {
        int texW, texH, screenW, screenH, manualHeight, width, height;
    };
    // The width is cut to whole units before the height is derived from it: 960 * 960 / 540 =
    // 1706.67 gives 1706, and 1706 * 1920 / 1080 = 3032.9 gives 3032. The uncut width would have
    // given 3034.
    const Case cases[] = {
        // Screen taller than the image: full height, width overflows.
        {1080, 1920, 540, 1200, 960, 540, 960},
        {400, 300, 540, 960, 960, 1280, 960},
        // Screen wider than the image: width fills, height overflows (truncated toward zero).
        {1080, 1920, 960, 540, 960, 1706, 3032},
        {270, 480, 540, 960, 960, 540, 960},  // same aspect
        {100, 300, 1000, 1000, 720, 720, 2160},
    };
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.screenW, c.screenH);
        Rig rig = Make(c.texW, c.texH, c.manualHeight);
        world.Step(1.0f / 60);
        EXPECT_EQ(rig.widget->width, c.width)
            << c.texW << "x" << c.texH << " on " << c.screenW << "x" << c.screenH;
        EXPECT_EQ(rig.widget->height, c.height)
            << c.texW << "x" << c.texH << " on " << c.screenW << "x" << c.screenH;
    }
}

// Textures of size 0 cannot be made (the engine clamps each side to at least 1), so only missing parts
// are checked here.
TEST_F(LaunchAdpterTest, MissingPartsLeaveTheWidgetAlone) {
    enum class Missing { Widget, Texture, Root };
    for (Missing missing : {Missing::Widget, Missing::Texture, Missing::Root}) {
        Rig rig = Make(missing == Missing::Texture ? -1 : 64, 64, 960);
        if (missing == Missing::Widget) rig.adapter->texture = nullptr;
        if (missing == Missing::Root) rig.adapter->root = nullptr;
        world.Step(1.0f / 60);
        EXPECT_EQ(rig.widget->width, 11) << static_cast<int>(missing);
        EXPECT_EQ(rig.widget->height, 22) << static_cast<int>(missing);
    }
}

}  // namespace
