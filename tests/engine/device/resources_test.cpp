/*
 * Checks how resource paths without an extension are matched to files under a folder, and how text
 * is loaded through that lookup. The fixture builds a small tree, makes it the resource folder for
 * the process and clears that setting afterwards. Folder listings are cached between lookups, so a
 * file added later is found only after ClearCache.
 */
#include "engine/device/resources.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::WriteFile;

class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Names differing only in case stand side by side, which needs a case-sensitive file
        // system. Each file contains its own relative path, so loaded text tells which file was
        // read.
        for (const char* file : {"Text/Upgrades.txt", "text/Upgrades.txt", "Text/english_locale.json",
                                 "Prefabs/screens/FrontUI.yaml", "Prefabs/screens/FrontUI.png",
                                 "Prefabs/Screens/NotebookPanel.yaml", "Sounds/jump.wav", "Sounds/jump.ogg",
                                 "Data/level.BYTES", "Data/noext"})
            WriteFile(folder / file, file);
        Resources::SetFolder(folder.path());
    }
    void TearDown() override { Resources::SetFolder({}); }

    std::optional<std::string> Resolved(std::string_view path,
                                        const std::vector<std::string_view>& extensions = {}) {
        auto found = Resources::ResolvePath(path, extensions);
        if (!found) return std::nullopt;
        // Made relative to the temporary folder, so the expected values need not contain its
        // changing name.
        return found->lexically_relative(folder.path()).string();
    }

    test::TempFolder folder;
};

TEST_F(ResourcesTest, ResolvesExactFirstThenIgnoringCase) {
    struct Case {
        const char* path;
        std::vector<std::string_view> extensions;
        std::optional<std::string> expected;
    };
    // Expected values carry the case found on disk, not the case asked for: "TEXT/upgrades" gives
    // "Text/Upgrades.txt". Listed extensions are tried in order and ignore case, so ".bytes" finds
    // "level.BYTES". A doubled slash is accepted, but a leading slash and the parts "." and ".."
    // are refused even where the result would lie inside the folder.
    const Case cases[] = {
        {"Text/Upgrades", {}, "Text/Upgrades.txt"},
        {"text/Upgrades", {}, "text/Upgrades.txt"},  // an exact folder beats a case-folded one
        {"TEXT/upgrades", {}, "Text/Upgrades.txt"},
        {"Text/English_Locale", {}, "Text/english_locale.json"},
        // "Screens" and "screens" both exist; the file is only in the second one tried.
        {"Prefabs/Screens/FrontUI", {".yaml"}, "Prefabs/screens/FrontUI.yaml"},
        {"Prefabs/screens/NotebookPanel", {".yaml"}, "Prefabs/Screens/NotebookPanel.yaml"},
        {"Prefabs/screens/FrontUI", {".png"}, "Prefabs/screens/FrontUI.png"},
        {"Prefabs/screens/FrontUI", {}, "Prefabs/screens/FrontUI.yaml"},  // default preference
        {"Sounds/jump", {".ogg", ".wav"}, "Sounds/jump.ogg"},             // the caller's order
        {"Sounds/jump", {}, "Sounds/jump.wav"},
        {"Data/level", {".bytes"}, "Data/level.BYTES"},
        {"Data/noext", {}, "Data/noext"},
        {"Data//level", {}, "Data/level.BYTES"},
        {"Prefabs/screens/FrontUI", {".txt"}, std::nullopt},
        {"Text/Missing", {}, std::nullopt},
        {"Text", {}, std::nullopt},  // a folder is not a resource
        {"../outside", {}, std::nullopt},
        {"Text/../Text/Upgrades", {}, std::nullopt},
        {"./Text/Upgrades", {}, std::nullopt},
        {"/Text/Upgrades", {}, std::nullopt},
        {"", {}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Resolved(c.path, c.extensions), c.expected) << c.path;
}

TEST_F(ResourcesTest, LoadTextReadsTextKindsOnly) {
    EXPECT_EQ(Resources::LoadText("text/english_locale"), "Text/english_locale.json");
    EXPECT_EQ(Resources::LoadText("Data/level"), "Data/level.BYTES");
    // The file exists, but only as .wav and .ogg, and neither counts as text.
    EXPECT_EQ(Resources::LoadText("Sounds/jump"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("Text/Missing"), std::nullopt);
}

TEST_F(ResourcesTest, ListingsAreCachedUntilCleared) {
    // This miss is needed: it caches the listing of "Text" before the new file is written.
    ASSERT_EQ(Resolved("Text/Chest"), std::nullopt);
    WriteFile(folder / "Text/Chest.txt", "{}");
    EXPECT_EQ(Resolved("Text/Chest"), std::nullopt);
    Resources::ClearCache();
    EXPECT_EQ(Resolved("Text/Chest"), "Text/Chest.txt");
}

// Uses no fixture, since a folder set by SetFolder would take the place of the default. It relies
// on the fixture's TearDown having cleared that setting.
TEST(ResourcesFolder, DefaultsToTheAssetsFolderFromTheEnvironment) {
    test::TempFolder assets;
    // Set before the first call to Folder, which derives its answer from this variable plus
    // "Resources".
    test::ScopedEnv env("ZARVO_ASSETS", assets.path().string());
    EXPECT_EQ(Resources::Folder(), assets / "Resources");
    WriteFile(assets / "Resources/Text/dailyword.txt", "word");
    EXPECT_EQ(Resources::LoadText("Text/dailyword"), "word");
}

}  // namespace
}  // namespace engine
