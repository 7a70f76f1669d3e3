// The GL back-end drawing the test scene under a real (or virtual) X display.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/gl_backend.h"
#include "engine/render/gl_window.h"
#include "engine/render/image_codec.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/screen_capture.h"
#include "engine/render/screen_tint.h"
#include "engine/render/test_scene.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Row 0 is the bottom of the picture, so screen points index it without a flip: in an image 540
// wide, (2, 1) is element 542. x and y must lie inside the image.
Color32 PixelAt(const DecodedImage& image, int x, int y) {
    return image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                        static_cast<std::size_t>(x)];
}

::testing::AssertionResult Near(Color32 actual, Color expected, int tolerance) {
    // Both colours are compared as bytes, by the worst of red, green and blue; alpha is left out.
    Color32 e = ToColor32(expected);
    const int da = std::abs(actual.r - e.r), db = std::abs(actual.g - e.g), dc = std::abs(actual.b - e.b);
    if (std::max({da, db, dc}) > tolerance)
        return ::testing::AssertionFailure()
               << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
               << ") expected (" << int(e.r) << ", " << int(e.g) << ", " << int(e.b) << ") +- " << tolerance;
    return ::testing::AssertionSuccess();
}

class GlRenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skipping here ends SetUp before anything is made. The test body is then not run, while
        // TearDown still is and finds null pointers, which reset accepts.
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP()
                << "DISPLAY is not set: the GL drawing tests need an X display (the test script starts Xvfb)";
        window = CreateGlWindow({"render test", 540, 960, false, false});
        ASSERT_TRUE(window) << "no GL 3.3 window on this display";
        world = std::make_unique<World>();
        // The back-end is made on this window and then owned by the render system inside the
        // world, which is why the world has to go first in TearDown.
        auto backend = CreateGlBackend(*window);
        ASSERT_TRUE(backend);
        world->GetSystem<RenderSystem>().SetBackend(std::move(backend));
        // The process id keeps test runs going on at the same time out of each other's folders.
        folder = fs::temp_directory_path() / ("zarvo-render-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        world.reset();
        window.reset();
        Singletons::ResetAll();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            window->PumpEvents();
            world->Step(1.0f / 60.0f);
        }
    }

    DecodedImage Capture(const std::string& name, int superSize = 1) {
        fs::path file = folder / name;
        // The request is followed by one frame before the file is read, so each capture also moves
        // the world on by 1/60 second.
        ScreenCapture::CaptureScreenshot(file.string(), superSize);
        Frames(1);
        std::ifstream in(file, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        auto image = DecodeImage(bytes);
        EXPECT_TRUE(image) << "no PNG at " << file;
        return image ? *image : DecodedImage{};
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<World> world;
    fs::path folder;
};

TEST_F(GlRenderTest, DrawsTheTestSceneToAPng) {
    RenderTestScene scene = BuildRenderTestScene(*world);
    Frames(2);
    DecodedImage image = Capture("scene.png");
    ASSERT_EQ(image.width, Screen::width());
    ASSERT_EQ(image.height, Screen::height());

    // The box's front face, lit by the sun from above and behind the camera, well inside the fog's start.
    const Transform* box = scene.box->transform();
    // The face towards the camera is the box's local -z side, half a unit from its centre. Its
    // normal and its point both go through the transform, so the check holds for a turned box too.
    const glm::vec3 normal = box->TransformDirection({0, 0, -1});
    glm::vec3 front = scene.camera->WorldToScreenPoint(box->TransformPoint({0, 0, -0.5f}));
    const glm::vec3 toward = -glm::normalize(scene.light->transform()->forward());
    // Diffuse light falls with the cosine between normal and sun, clamped so that a face turned
    // away gets none and keeps just the ambient part.
    const float ndl = std::max(0.0f, glm::dot(normal, toward));
    Color lit = scene.boxMaterial->color() *
                (RenderSettings::ambientLight() + scene.light->color() * scene.light->intensity() * ndl);
    EXPECT_TRUE(Near(PixelAt(image, int(front.x), int(front.y)), lit, 6));

    // Sky at the top corner (the clear colour); the ground far away is all fog.
    EXPECT_TRUE(Near(PixelAt(image, 0, image.height - 1), scene.camera->backgroundColor(), 2));
    glm::vec3 far = scene.camera->WorldToScreenPoint({-20, 0, 150});
    ASSERT_GT(far.x, 0);
    ASSERT_LT(far.y, image.height);
    EXPECT_TRUE(Near(PixelAt(image, int(far.x), int(far.y)), RenderSettings::fogColor(), 2));

    // The caption: some pixels white, some sky.
    glm::vec2 size = MeasureText(scene.caption, scene.captionStyle);
    // captionTop counts down from the top edge while rows count up from the bottom: a captionTop
    // of 40 in an image 960 high gives row 920, and the text fills the rows below it.
    int top = image.height - int(scene.captionTop), left = int((float(image.width) - size.x) / 2);
    int bright = 0, dark = 0;
    for (int y = top - int(size.y); y < top; ++y)
        for (int x = left; x < left + int(size.x); ++x) {
            Color32 p = PixelAt(image, x, y);
            (p.r > 240 && p.g > 240 && p.b > 240 ? bright : dark)++;
        }
    // Asking for both rules out a missing caption, which leaves no white, and a solid white block,
    // which leaves no sky.
    EXPECT_GT(bright, 100);
    EXPECT_GT(dark, 100);
}

TEST_F(GlRenderTest, ParticlesShowAboveTheEmitter) {
    RenderTestScene scene = BuildRenderTestScene(*world);
    Frames(1);
    DecodedImage image = Capture("particles.png");
    // Scan a column above the emitter for the particles' yellow.
    glm::vec3 base = scene.camera->WorldToScreenPoint({2.2f, 0.2f, 2});
    glm::vec3 top = scene.camera->WorldToScreenPoint({2.2f, 2.5f, 2});
    int yellow = 0;
    for (int y = int(base.y); y < int(top.y); ++y)
        for (int x = int(base.x) - 15; x <= int(base.x) + 15; ++x) {
            Color32 p = PixelAt(image, x, y);
            // Low blue is what tells yellow from white: (200, 180, 60) counts, (255, 255, 255)
            // does not.
            if (p.r > 150 && p.g > 120 && p.b < 110) ++yellow;
        }
    EXPECT_GT(yellow, 20);
}

TEST_F(GlRenderTest, LargerCapturesRedrawAtTheirSize) {
    RenderTestScene scene = BuildRenderTestScene(*world);
    Frames(1);
    DecodedImage image = Capture("big.png", 2);
    ASSERT_EQ(image.width, 2 * Screen::width());
    ASSERT_EQ(image.height, 2 * Screen::height());
    // The same picture, twice as fine: the box's face where the small frame has it, sky in the corner.
    glm::vec3 front = scene.camera->WorldToScreenPoint(scene.box->transform()->TransformPoint({0, 0, -0.5f}));
    // WorldToScreenPoint still answers in screen pixels, so its result is scaled by the same 2: a
    // point at (270, 400) is read at (540, 800).
    Color32 face = PixelAt(image, int(front.x * 2), int(front.y * 2));
    EXPECT_GT(face.r, 120);
    EXPECT_LT(face.g, 60);
    EXPECT_TRUE(Near(PixelAt(image, 0, image.height - 1), scene.camera->backgroundColor(), 2));
}

TEST_F(GlRenderTest, TintCoversTheCamerasImage) {
    RenderTestScene scene = BuildRenderTestScene(*world);
    auto* tint = scene.camera->gameObject()->AddComponent<ScreenTint>();
    tint->SetColor({1, 1, 1, 1});
    Frames(1);
    DecodedImage white = Capture("white.png");
    glm::vec3 front = scene.camera->WorldToScreenPoint(scene.box->transform()->position());
    EXPECT_TRUE(Near(PixelAt(white, int(front.x), int(front.y)), Color::white, 1));

    // No separate Frames call is needed: Capture steps a frame itself, which draws the new colour.
    // Half-opaque black leaves half of what lies beneath, so a channel of 200 becomes 100.
    tint->SetColor({0, 0, 0, 0.5f});
    DecodedImage half = Capture("half.png");
    EXPECT_TRUE(Near(PixelAt(half, 0, half.height - 1), scene.camera->backgroundColor() * 0.5f, 2));
}

TEST_F(GlRenderTest, CameraDrawsIntoARenderTextureThatCanBeRead) {
    RenderTestScene scene = BuildRenderTestScene(*world);
    auto target = std::make_shared<RenderTexture>(64, 64);
    GameObject* second = world->CreateGameObject("Texture Camera");
    second->transform()->SetPosition({0, 0.75f, -3});
    auto* camera = second->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0, 0, 0, 1});
    camera->SetTargetTexture(target);
    // The second camera draws during the ordinary world step, so its target has to be set before
    // this and read after it.
    Frames(1);
    Texture2D copy(64, 64);
    copy.ReadPixels(*target, {0, 0, 64, 64}, 0, 0);
    // Straight at the box; its own black sky above it.
    Color32 centre = copy.GetPixel32(32, 32);
    EXPECT_GT(centre.r, 100);
    EXPECT_LT(centre.g, 80);
    // Row 63 is the top of the 64-row texture, over the box, where only this camera's own clear
    // colour shows.
    EXPECT_TRUE(Near(copy.GetPixel32(32, 63), Color::black, 1));
    (void)scene;
}

}  // namespace
}  // namespace engine
