// Textures: pixels, PNG encoding and decoding, loading from the packaged resources, reading drawn pixels.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/device/resources.h"
#include "engine/render/texture.h"
#include "render_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using TextureTest = testing::RenderTest;
// Checks Texture2D through a PNG round trip, rejected input, pixel edits, loading through
// Resources and copying from a drawn frame. Several tests share the small image built by Pattern
// and compare whole textures with GetPixels32. Tests that provoke errors count or search them in a
// LogCapture and mute the console, which is a static setting, so they switch it back on
// themselves.
constexpr Color32 kOpaqueWhite{255, 255, 255, 255};

// Only the four corners are set. The middle column keeps the opaque white of a new texture, and
// the differing corners expose a flipped or mirrored image.
Texture2D Pattern() {
    Texture2D t(3, 2);
    t.SetPixel(0, 0, {1, 0, 0, 1});  // bottom-left
    t.SetPixel(2, 0, {0, 1, 0, 1});
    t.SetPixel(0, 1, {0, 0, 1, 0.5f});  // top-left
    t.SetPixel(2, 1, {0, 0, 0, 0});
    return t;
}

TEST_F(TextureTest, PngKeepsPixelsAndTheBottomRowFirst) {
    Texture2D source = Pattern();
    std::vector<std::uint8_t> png = source.EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    Texture2D loaded(1, 1);
    ASSERT_TRUE(loaded.LoadImage(png));
    EXPECT_EQ(loaded.width(), 3);
    EXPECT_EQ(loaded.height(), 2);
    EXPECT_EQ(loaded.GetPixels32(), source.GetPixels32());
    // Alpha 0.5 is stored as 0.5 * 255 = 127.5, rounded up to 128.
    EXPECT_EQ(loaded.GetPixel32(0, 1), (Color32{0, 0, 255, 128}));
}

TEST_F(TextureTest, BadImageBytesLeaveTheTextureAsItWas) {
    LogCapture log;
    Log::SetConsoleEnabled(false);
    Texture2D t = Pattern();
    std::vector<std::uint8_t> junk = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(t.LoadImage(junk));
    EXPECT_FALSE(t.LoadImage({}));
    std::vector<std::uint8_t> truncated = Pattern().EncodeToPNG();
    // Half a real PNG still opens with a valid signature, so the load has to fail further in.
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(t.LoadImage(truncated));
    Log::SetConsoleEnabled(true);
    EXPECT_EQ(t.width(), 3);
    EXPECT_EQ(t.GetPixels32(), Pattern().GetPixels32());
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST_F(TextureTest, PixelEditsAreCheckedAndApplyMarksThemForTheGpu) {
    LogCapture log;
    Log::SetConsoleEnabled(false);
    Texture2D t(4, 4);
    EXPECT_EQ(t.GetPixel32(1, 1), kOpaqueWhite);
    std::uint64_t version = t.version();
    t.SetPixel(9, 9, Color::red);  // outside: ignored
    // A 4x4 texture needs 16 colours, so a list of 3 is reported as an error and leaves the
    // version alone.
    t.SetPixels32(std::vector<Color32>(3));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "3 pixels for a 4x4 texture"));
    EXPECT_EQ(t.version(), version);
    t.Apply();
    EXPECT_GT(t.version(), version);
    t.Resize(2, 1);
    EXPECT_EQ(t.GetPixels32(), std::vector<Color32>(2, Color32{}));
    // In the 2x1 texture (5, -3) clamps to (1, 0).
    EXPECT_EQ(t.GetPixel(5, -3), Color(0, 0, 0, 0));  // reads clamp to the edge
    Log::SetConsoleEnabled(true);
}

TEST_F(TextureTest, LoadsPackagedPngsByPathWithoutExtension) {
    fs::path folder = fs::temp_directory_path() / ("zarvo-textures-" + std::to_string(::getpid()));
    fs::create_directories(folder / "Textures");
    std::vector<std::uint8_t> png = Pattern().EncodeToPNG();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(folder / "Textures" / "Logo.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    Resources::SetFolder(folder);
    auto logo = Texture2D::Load("textures/logo");  // another case still loads
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->name(), "Logo");
    EXPECT_EQ(logo->GetPixels32(), Pattern().GetPixels32());

    LogCapture log;
    Log::SetConsoleEnabled(false);
    EXPECT_EQ(Texture2D::Load("Textures/Missing"), nullptr);
    EXPECT_EQ(Texture2D::Load("../Textures/Logo"), nullptr);
    Log::SetConsoleEnabled(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Texture not found: Textures/Missing"));
    // The folder is a static setting that outlives this test, so it is reset before the directory
    // is deleted.
    Resources::SetFolder({});
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

TEST_F(TextureTest, ReadPixelsCopiesTheClippedPartOfTheFrame) {
    LogCapture log;
    Log::SetConsoleEnabled(false);
    Texture2D t(4, 4);
    t.ReadPixels({0, 0, 2, 2}, 0, 0);  // nothing drawn yet, not even a render system
    system();
    t.ReadPixels({0, 0, 2, 2}, 0, 0);
    EXPECT_EQ(t.GetPixel32(0, 0), kOpaqueWhite);
    Frame();
    // The null back-end reads black; only the part inside both the frame and the texture is copied.
    t.ReadPixels({-1, -1, 3, 3}, 1, 1);
    Log::SetConsoleEnabled(true);
    // The 3x3 source starts at (-1, -1), so its first column and row lie outside the frame. Frame
    // pixels 0 and 1 land at 1 + 1 = 2 and 3, and (1, 1) stays white.
    EXPECT_EQ(t.GetPixel32(2, 2), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(t.GetPixel32(3, 3), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(t.GetPixel32(1, 1), kOpaqueWhite);
    EXPECT_EQ(t.GetPixel32(0, 0), kOpaqueWhite);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no frame has been drawn"));
}

}  // namespace
}  // namespace engine
