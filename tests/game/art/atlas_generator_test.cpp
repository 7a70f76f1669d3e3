// The checked-in atlases are what tools/atlas/make_atlases.py draws today: a fresh run into an empty
// folder gives the same sprite tables and the same pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/game/art/atlas_files.h"
#include "tests/support/temp_folder.h"

namespace {

using art_test::AtlasFiles;
using art_test::LoadAtlas;

TEST(AtlasGeneratorTest, AFreshRunDrawsTheCheckedInAtlases) {
    engine::test::TempFolder out;
    // The tools folder sits beside the assets folder, hence the step up to the parent.
    const std::filesystem::path script =
        std::filesystem::path(ZARVO_ASSETS_DIR).parent_path() / "tools/atlas/make_atlases.py";
    // The quotes keep a path with spaces as one shell argument. -B stops Python from writing
    // bytecode files into the source tree, and only standard output is dropped, so the script's
    // errors still show.
    const std::string command =
        "python3 -B '" + script.string() + "' '" + out.path().string() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    for (const char* name : art_test::kAtlasNames) {
        std::string error;
        std::optional<AtlasFiles> fresh = LoadAtlas(out.path(), name, &error);
        ASSERT_TRUE(fresh) << name << ": " << error;
        std::optional<AtlasFiles> packaged = LoadAtlas(art_test::PackagedAtlasFolder(), name, &error);
        ASSERT_TRUE(packaged) << name << ": " << error;

        // The tables are compared as text, so a change in layout or key order counts as a
        // difference too.
        EXPECT_EQ(fresh->json, packaged->json) << name;
        // The sizes must agree before the loop, which indexes both images by the fresh one's pixel
        // count.
        ASSERT_EQ(fresh->image.width, packaged->image.width) << name;
        ASSERT_EQ(fresh->image.height, packaged->image.height) << name;
        std::size_t differing = 0;
        for (std::size_t i = 0; i < fresh->image.pixels.size(); ++i)
            differing += fresh->image.pixels[i] != packaged->image.pixels[i];
        EXPECT_EQ(differing, 0u) << name << ": pixels differ from a fresh run; rerun the generator";
    }
}

}  // namespace
