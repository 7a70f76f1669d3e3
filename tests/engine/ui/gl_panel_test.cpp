// A sample popup drawn by the GL back-end under a real (or virtual) X display: a sliced frame, three
// buttons in scheme colours, a marked-up outlined title, a softly clipped list dragged through the input
// system, and a 3D box drawn by a camera between the popup's UI camera and an overlay UI camera.
#include <gtest/gtest.h>

#include <cstdlib>

#include "atlas_fixture.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/gl_backend.h"
#include "engine/render/gl_window.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/rect_int.h"
#include "engine/render/render_system.h"
#include "engine/runtime/headless.h"
#include "engine/ui/driver.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "ui_test_support.h"

namespace engine::ui {
namespace {

using testing::Solid;

const Color kPrimary{0.0f, 0.6f, 0.9f, 1};
const Color kSelected{0.9f, 0.5f, 0.0f, 1};
const Color kUnavailable{0.5f, 0.5f, 0.5f, 1};
constexpr int kModelLayer = 8;
constexpr int kOverlayLayer = 9;

class GlPanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP()
                << "DISPLAY is not set: the GL drawing tests need an X display (the test script starts Xvfb)";
        Singletons::ResetAll();
        window = CreateGlWindow({"ui test", 540, 960, false, false});
        ASSERT_TRUE(window) << "no GL 3.3 window on this display";
        world = std::make_unique<World>();
        auto backend = CreateGlBackend(*window);
        ASSERT_TRUE(backend);
        world->GetSystem<RenderSystem>().SetBackend(std::move(backend));
        atlases = std::make_unique<testing::AtlasFolder>();
    }
    void TearDown() override {
        world.reset();
        window.reset();
        atlases.reset();
        Singletons::ResetAll();
    }

    template <class T = Solid>
    T* Add(const std::string& name, GameObject* parent, glm::vec2 at, int width, int height, int depth) {
        GameObject* go = world->CreateGameObject(name, parent->transform());
        go->transform()->SetLocalPosition({at, 0});
        T* w = go->AddComponent<T>();
        w->width = width;
        w->height = height;
        w->depth = depth;
        return w;
    }
    Color32 Pixel(int x, int y) const {
        std::size_t i = (static_cast<std::size_t>(y) * 540 + static_cast<std::size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    // UI units to screen pixels: one to one around the screen's centre.
    Color32 PixelAtUi(float x, float y) const {
        return Pixel(static_cast<int>(270 + x), static_cast<int>(480 + y));
    }
    static ::testing::AssertionResult Near(Color32 actual, Color expected, int tolerance) {
        Color32 e = ToColor32(expected);
        int d = std::max({std::abs(actual.r - e.r), std::abs(actual.g - e.g), std::abs(actual.b - e.b)});
        if (d > tolerance)
            return ::testing::AssertionFailure()
                   << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                   << ") expected (" << int(e.r) << ", " << int(e.g) << ", " << int(e.b) << ")";
        return ::testing::AssertionSuccess();
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<World> world;
    std::unique_ptr<testing::AtlasFolder> atlases;
    std::vector<std::uint8_t> pixels;
};

TEST_F(GlPanelTest, DrawsASamplePopup) {
    GameObject* back = world->CreateGameObject("Background");
    Camera* backCamera = back->AddComponent<Camera>();
    backCamera->SetClearFlags(CameraClearFlags::SolidColor);
    backCamera->SetBackgroundColor(Color::black);
    backCamera->SetDepth(-1);
    backCamera->SetCullingMask(0);

    GameObject* rootObject = world->CreateGameObject("UI Root");
    rootObject->AddComponent<UiRoot>();
    GameObject* cameraObject = world->CreateGameObject("Camera", rootObject->transform());
    cameraObject->transform()->SetLocalPosition({0, 0, -100});
    cameraObject->AddComponent<Camera>()->SetCullingMask(1 << 0);
    cameraObject->AddComponent<UiCamera>();

    // Over the popup: a box seen by a 3D camera that clears only depth, and over both a label of an
    // overlay UI camera.
    GameObject* modelCameraObject = world->CreateGameObject("Model Camera");
    modelCameraObject->transform()->SetPosition({1000, 0, -10});
    Camera* modelCamera = modelCameraObject->AddComponent<Camera>();
    modelCamera->SetClearFlags(CameraClearFlags::Depth);
    modelCamera->SetCullingMask(1 << kModelLayer);
    modelCamera->SetDepth(1);
    GameObject* box = CreatePrimitive(*world, PrimitiveType::Cube, "Box");
    box->SetLayer(kModelLayer);
    // 150 pixels above the screen's centre at 10 units with a 60 degree view: 1.804 units; 70 pixels wide.
    box->transform()->SetPosition({1000, 1.804f, 0});
    box->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
    auto magenta = std::make_shared<Material>(ShaderKind::Unlit, "Magenta");
    magenta->SetColor(Color::magenta);
    box->GetComponent<MeshRenderer>()->SetSharedMaterial(magenta);
    GameObject* overlayCameraObject = world->CreateGameObject("Overlay Camera", rootObject->transform());
    overlayCameraObject->transform()->SetLocalPosition({0, 0, -100});
    overlayCameraObject->AddComponent<Camera>()->SetCullingMask(1 << kOverlayLayer);
    overlayCameraObject->GetComponent<Camera>()->SetDepth(2);
    overlayCameraObject->AddComponent<UiCamera>();
    auto* badge = Add<Label>("Badge", rootObject, {0, 150}, 60, 40, 0);
    badge->gameObject()->SetLayer(kOverlayLayer);
    badge->text = "88";
    badge->bold = true;
    badge->fontSize = 30;
    badge->alignment = Alignment::Center;
    badge->color = Color::cyan;

    GameObject* popup = world->CreateGameObject("Popup", rootObject->transform());
    popup->AddComponent<Panel>()->depth = 1;
    auto* frame = Add<Sprite>("Frame", popup, {0, 0}, 500, 800, 0);
    frame->atlas = AssetRef<Atlas>("Atlases/Test");
    frame->spriteName = "frame";
    frame->type = SpriteType::Sliced;
    const Color schemes[3] = {kPrimary, kSelected, kUnavailable};
    for (int i = 0; i < 3; ++i)
        Add("Button" + std::to_string(i), popup, {-150.0f + 150.0f * static_cast<float>(i), 320}, 120, 60, 2)
            ->color = schemes[i];
    auto* title = Add<Label>("Title", popup, {0, 220}, 400, 60, 3);
    title->text = "[ffff00]Zarvo[-] Runner";
    title->fontSize = 40;
    title->alignment = Alignment::Center;
    title->overflow = Overflow::ClampContent;
    title->effect = LabelEffect::Outline;
    title->effectColor = Color::black;

    GameObject* listObject = world->CreateGameObject("List", popup->transform());
    Panel* list = listObject->AddComponent<Panel>();
    list->depth = 2;
    list->clipping = Clipping::Soft;
    list->clipRegion = {0, -100, 400, 400};
    list->clipSoftness = {0, 12};
    listObject->AddComponent<ScrollView>();
    for (int i = 0; i < 20; ++i) {
        Solid* row = Add("Row" + std::to_string(i), listObject, {0, 80.0f - 40.0f * static_cast<float>(i)},
                         380, 36, 1);
        row->color = i % 2 ? Color::white : Color::green;
        row->resizeCollider = true;
        row->gameObject()->AddComponent<BoxCollider>();
        row->gameObject()->AddComponent<DragScrollView>();
    }

    Headless headless(*world);
    Driver driver(headless);
    ASSERT_TRUE(driver.Drag("UI Root/Popup/List/Row1", {0, 60}, 3));
    headless.Step(90);
    RectInt all{0, 0, 540, 960};
    ASSERT_TRUE(world->GetSystem<RenderSystem>().ReadPixels(nullptr, all, pixels));
    ASSERT_EQ(pixels.size(), 540u * 960u * 4u);

    // Each button's centre shows its scheme colour.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Near(PixelAtUi(-150.0f + 150.0f * static_cast<float>(i), 320), schemes[i], 2));
    // The frame (the atlas's red) just outside the list's clip, a row just inside it.
    EXPECT_TRUE(Near(PixelAtUi(0, 103), Color::red, 2));
    Color32 inside = PixelAtUi(0, 40);
    EXPECT_TRUE(Near(inside, Color::green, 2) || Near(inside, Color::white, 2));
    // The soft edge: within it rows show part way over the frame, deeper in fully.
    int blended = 0;
    std::string column;
    for (int y = 88; y < 100; ++y) {
        Color32 p = PixelAtUi(0, static_cast<float>(y));
        column += " (" + std::to_string(p.r) + "," + std::to_string(p.g) + ")";
        if (p.g > 5 && p.g < 250 && p.r > 5) ++blended;
    }
    EXPECT_GT(blended, 2) << column;
    // The title is not flat: yellow letters, their black outline and the red frame around them.
    int yellow = 0, dark = 0, red = 0;
    for (int y = 200; y < 250; ++y)
        for (int x = -200; x < 200; ++x) {
            Color32 p = PixelAtUi(static_cast<float>(x), static_cast<float>(y));
            if (p.r > 200 && p.g > 200 && p.b < 60) ++yellow;
            if (p.r < 40 && p.g < 40 && p.b < 40) ++dark;
            if (p.r > 200 && p.g < 40) ++red;
        }
    EXPECT_GT(yellow, 50);
    EXPECT_GT(dark, 50);
    EXPECT_GT(red, 1000);
    // The box covers the frame between the list and the title, and the overlay label lies over the box.
    int boxPixels = 0, labelPixels = 0, framePixels = 0;
    for (int y = 125; y < 175; ++y)
        for (int x = -25; x < 25; ++x) {
            Color32 p = PixelAtUi(static_cast<float>(x), static_cast<float>(y));
            if (p.r > 200 && p.g < 40 && p.b > 200) ++boxPixels;
            if (p.r < 60 && p.g > 200 && p.b > 200) ++labelPixels;
            if (p.r > 200 && p.g < 40 && p.b < 40) ++framePixels;
        }
    EXPECT_GT(boxPixels, 800);
    EXPECT_GT(labelPixels, 100);
    EXPECT_EQ(framePixels, 0);
    EXPECT_TRUE(Near(PixelAtUi(100, 150), Color::red, 2));  // the frame beside the box
    // Outside the popup: the background camera's black.
    EXPECT_TRUE(Near(Pixel(5, 5), Color::black, 2));
}

// A widget drawing one rectangle of a texture.
class TexturedSolid : public Widget {
  public:
    std::shared_ptr<const Texture> texture;

  protected:
    void Fill(Geometry& out) override { out.AddRect(LocalRect(), {0, 0, 1, 1}, texture); }
};

TEST_F(GlPanelTest, ABoxOnTheUiCamerasLayerDrawsBetweenItsDrawCallsByQueue) {
    GameObject* rootObject = world->CreateGameObject("UI Root");
    rootObject->AddComponent<UiRoot>();
    GameObject* cameraObject = world->CreateGameObject("Camera", rootObject->transform());
    cameraObject->transform()->SetLocalPosition({0, 0, -300});
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::black);
    cameraObject->AddComponent<UiCamera>();
    // Two draw calls (no texture, then a texture): queues 3000 and 3001.
    Add("Back", rootObject, {0, 0}, 300, 300, 0)->color = Color::red;
    auto* front = Add<TexturedSolid>("Front", rootObject, {0, 0}, 100, 100, 1);
    front->texture = std::make_shared<Texture2D>(2, 2);
    front->color = Color::blue;
    GameObject* box = CreatePrimitive(*world, PrimitiveType::Cube, "Box");
    box->transform()->SetParent(rootObject->transform(), false);
    box->transform()->SetLocalScale({200, 200, 200});
    auto glass = std::make_shared<Material>(ShaderKind::Transparent, "Glass");
    glass->SetColor(Color::magenta);
    box->GetComponent<MeshRenderer>()->SetSharedMaterial(glass);

    struct Case {
        int queue;
        Color centre;  // where all three overlap
        Color ring;    // the box over the back widget only
    };
    const Case cases[] = {
        {3000, Color::blue, Color::magenta},  // after the back widget (a tie), before the front one
        {3003, Color::magenta, Color::magenta},
        {2990, Color::blue, Color::red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queue);
        glass->SetRenderQueue(c.queue);
        world->Step(1.0f / 60.0f);
        world->Step(1.0f / 60.0f);  // drawn frames are read once the next one starts
        RectInt all{0, 0, 540, 960};
        ASSERT_TRUE(world->GetSystem<RenderSystem>().ReadPixels(nullptr, all, pixels));
        EXPECT_TRUE(Near(PixelAtUi(0, 0), c.centre, 2));
        EXPECT_TRUE(Near(PixelAtUi(75, 0), c.ring, 2));
        EXPECT_TRUE(Near(PixelAtUi(130, 0), Color::red, 2));
    }
}

}  // namespace
}  // namespace engine::ui
