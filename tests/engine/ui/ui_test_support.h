/*
 * Builds the smallest scene in which widgets can be laid out, drawn and clicked, for the UI tests
 * to derive from. SetUp resets the singletons and makes a root with a camera below it; tests then
 * add widgets and panels under that root and call Frame to step the world. What was drawn is read
 * back through DrawnQuads, which asks the null back-end and keeps the answer until another frame
 * has been drawn. A derived fixture with its own SetUp must call this one first, since the root
 * and camera pointers are null until then.
 */
#pragma once
// A clean world with a UI root, a UI camera looking at it and the null drawing back-end.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/singletons.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "tests/support/drawn_ui_quads.h"

namespace engine::ui::testing {

using engine::testing::DrawnQuad;
using engine::testing::DrawnQuadsOf;

// A plain rectangle of the widget's size.
class Solid : public Widget {
  protected:
    void Fill(Geometry& out) override { out.AddRect(LocalRect(), {0, 0, 1, 1}, nullptr); }
};

class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Singletons::ResetAll();
        Screen::SetSize(1080, 1920);
        rootObject = world.CreateGameObject("UI Root");
        root = rootObject->AddComponent<UiRoot>();
        GameObject* cameraObject = world.CreateGameObject("Camera", rootObject->transform());
        // Set back along z, so that widgets at z 0 lie in front of the camera.
        cameraObject->transform()->SetLocalPosition({0, 0, -100});
        camera = cameraObject->AddComponent<Camera>();
        uiCamera = cameraObject->AddComponent<UiCamera>();
    }
    void TearDown() override { Singletons::ResetAll(); }

    // Without a parent the object goes directly under the UI root; without a type it is a Solid,
    // which draws one rectangle.
    template <class T = Solid>
    T* AddWidget(const std::string& name, GameObject* parent = nullptr) {
        GameObject* go = world.CreateGameObject(name, (parent ? parent : rootObject)->transform());
        return go->AddComponent<T>();
    }
    Panel* AddPanel(const std::string& name, int depth, GameObject* parent = nullptr) {
        GameObject* go = world.CreateGameObject(name, (parent ? parent : rootObject)->transform());
        Panel* panel = go->AddComponent<Panel>();
        panel->depth = depth;
        return panel;
    }

    void Frame() { world.Step(1.0f / 60.0f); }
    // Of every UI camera, in drawing order, in the last frame drawn.
    const std::vector<DrawnQuad>& DrawnQuads() {
        // With any other back-end the cast gives null, the frame number becomes -1 and the result
        // is an empty list.
        auto* backend = dynamic_cast<NullRenderBackend*>(&world.GetSystem<RenderSystem>().backend());
        const int frame = backend ? backend->framesDrawn() : -1;
        // Rebuilt only when the frame number has changed. The returned reference is to this stored
        // list, so a later call after a new frame replaces what it shows.
        if (frame != drawnFrame_) drawn_ = backend ? DrawnQuadsOf(*backend) : std::vector<DrawnQuad>{};
        drawnFrame_ = frame;
        return drawn_;
    }
    UiSystem& system() { return UiSystem::Of(world); }

    World world;
    GameObject* rootObject = nullptr;
    UiRoot* root = nullptr;
    Camera* camera = nullptr;
    UiCamera* uiCamera = nullptr;

  private:
    std::vector<DrawnQuad> drawn_;
    // Differs from -1 as well as from a real frame count, so the first call does not take the
    // empty list for a current one.
    int drawnFrame_ = -2;
};

}  // namespace engine::ui::testing
