// Atlases by resource path, sprites by name, and the checks on a description.
#include <gtest/gtest.h>

#include "atlas_fixture.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/ui/atlas.h"

namespace engine::ui {
namespace {

// Loads atlases out of a temporary folder and checks sprite lookup, texture coordinates and the
// errors logged for broken descriptions. The folder member is built before SetUp runs, so its
// files and the resource path are in place before the singletons are reset, and the tests rely on
// that path outlasting the reset. Resetting on both sides keeps loaded atlases and remembered
// warnings from leaking between tests. LogCapture objects are created just before the calls whose
// messages are counted.
class AtlasTest : public ::testing::Test {
  protected:
    void SetUp() override { Singletons::ResetAll(); }
    void TearDown() override { Singletons::ResetAll(); }
    testing::AtlasFolder folder;
};

TEST_F(AtlasTest, LoadsByPathAndFindsSpritesByName) {
    auto atlas = Atlas::Load("Atlases/Test");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->name(), "Test");
    EXPECT_EQ(Atlas::Load("Atlases/Test"), atlas);  // cached
    const AtlasSprite* frame = atlas->Find("frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->border, glm::ivec4(4, 3, 5, 6));
    EXPECT_TRUE(frame->sliced());
    // Image rows count from the top; texture coordinates from the bottom.
    Rect uv = atlas->UvRect(*atlas->Find("blue"));
    EXPECT_FLOAT_EQ(uv.x, 34.0f / 64);
    // Flips the vertical axis: the sprite's bottom edge is 2 + 12 = 14 rows below the image's top,
    // so it starts 18 rows above the bottom, at 18 / 32.
    EXPECT_FLOAT_EQ(uv.y, (32.0f - 2 - 12) / 32);
    EXPECT_FLOAT_EQ(uv.width, 28.0f / 64);
    EXPECT_FLOAT_EQ(uv.height, 12.0f / 32);
    // The texture's pixel at the middle of that rectangle is the image's blue half.
    glm::vec2 c = uv.center() * glm::vec2(64, 32);
    // The centre works out at pixel (48, 24), and the fixture paints rows from 16 up blue in the
    // right half; without the flip, row 8 would be read, which is green.
    EXPECT_EQ(atlas->texture()->GetPixel(static_cast<int>(c.x), static_cast<int>(c.y)), Color::blue);
}

TEST_F(AtlasTest, AnUnknownSpriteWarnsOncePerName) {
    auto atlas = Atlas::Load("Atlases/Test");
    ASSERT_TRUE(atlas);
    LogCapture log;
    EXPECT_EQ(atlas->FindOrWarn("DE@2x"), nullptr);
    EXPECT_EQ(atlas->FindOrWarn("DE@2x"), nullptr);
    EXPECT_EQ(atlas->FindOrWarn("FR@2x"), nullptr);
    // Three failed lookups but two distinct names, so two warnings.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'DE@2x'"));
}

TEST_F(AtlasTest, BadDescriptionsAreRefusedNamingTheFile) {
    struct Case {
        const char* what;
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {"not JSON", "{", "Atlases/Bad"},
        {"no size", R"({"atlas": "Bad", "sprites": []})", "width and height"},
        {"outside",
         R"({"atlas": "Bad", "width": 64, "height": 32, "sprites": [{"name": "a", "x": 60, "y": 0, "w": 8, "h": 8}]})",
         "'a' lies outside"},
        {"twice",
         R"({"atlas": "Bad", "width": 64, "height": 32, "sprites": [{"name": "a", "x": 0, "y": 0, "w": 8, "h": 8}, {"name": "a", "x": 0, "y": 0, "w": 8, "h": 8}]})",
         "listed twice"},
        {"border",
         R"({"atlas": "Bad", "width": 64, "height": 32, "sprites": [{"name": "a", "x": 0, "y": 0, "w": 8, "h": 8, "border": [1, 2]}]})",
         "four numbers"},
        {"image size", R"({"atlas": "Bad", "width": 128, "height": 32, "sprites": []})",
         "the image is 64x32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one path, so what an earlier case left behind must be gone before the
        // next load. Write clears the resource cache as well.
        Singletons::ResetAll();
        // A valid 64 x 32 image stands beside the description, leaving the JSON as the one thing
        // at fault. From the second case on the copy already exists, and without
        // overwrite_existing copy_file would throw.
        std::filesystem::copy_file(folder.path() / "Atlases/Test.png", folder.path() / "Atlases/Bad.png",
                                   std::filesystem::copy_options::overwrite_existing);
        folder.Write("Atlases/Bad.json", c.json);
        LogCapture log;
        // Silences the console for the expected error while the capture still records it; it is
        // switched back on before the message checks.
        Log::SetConsoleEnabled(false);
        EXPECT_EQ(Atlas::Load("Atlases/Bad"), nullptr);
        Log::SetConsoleEnabled(true);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Atlases/Bad"))
            << (log.entries().empty() ? "" : log.entries()[0].message);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message));
    }
}

TEST_F(AtlasTest, AMissingAtlasIsReportedOnce) {
    LogCapture log;
    Log::SetConsoleEnabled(false);
    EXPECT_EQ(Atlas::Load("Atlases/Nope"), nullptr);
    EXPECT_EQ(Atlas::Load("Atlases/Nope"), nullptr);
    Log::SetConsoleEnabled(true);
    // Both loads return null, but the failure is remembered and the second one logs nothing.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine::ui
