/*
 * Exercises asynchronous reads from a streaming assets folder that the fixture builds inside a
 * temporary one. A read starts at once but its result only appears when the main-thread queue is
 * drained, so the tests poll with DrainUntil before they look at text or error. Accepted and
 * refused URLs are checked in tables, and the fixture sets the folder path before each test and
 * clears it afterwards.
 */
#include "engine/device/streaming_assets.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/main_thread.h"
#include "tests/support/temp_folder.h"
#include "test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::DrainUntil;
using test::WriteFile;

class StreamingAssetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Runs whatever an earlier test left in the main-thread queue, so it cannot mix with this
        // test's reads.
        MainThread::Drain();
        WriteFile(streaming() / "Races/track01.txt", "{\"t\":1}");
        WriteFile(streaming() / "with space.txt", "spaced");
        // A real file just outside the folder: the escaping URLs below point at something that
        // exists, so their errors come from refusal and not from a missing file.
        WriteFile(outer / "secret.txt", "secret");
        StreamingAssets::SetPath(streaming());
    }
    // The path outlives a test. The last test in this file expects the path from the environment,
    // which needs the one set here cleared.
    void TearDown() override { StreamingAssets::SetPath({}); }

    fs::path streaming() const { return outer / "StreamingAssets"; }

    static std::shared_ptr<AsyncFileRead> ReadToEnd(const std::string& url) {
        auto read = StreamingAssets::Read(url);
        // EXPECT rather than ASSERT, because gtest's fatal assertions only compile in functions
        // returning void.
        EXPECT_TRUE(DrainUntil([&] { return read->isDone(); })) << url;
        return read;
    }

    test::TempFolder outer;
};

TEST_F(StreamingAssetsTest, AReadIsDoneOnlyWhenTheMainThreadDrains) {
    auto read = StreamingAssets::Read("Races/track01.txt");
    // The worker may well have finished by now; only the drain may publish the result.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(read->isDone());
    EXPECT_EQ(read->progress(), 0.0f);
    EXPECT_TRUE(read->bytes().empty());

    ASSERT_TRUE(DrainUntil([&] { return read->isDone(); }));
    EXPECT_EQ(read->error(), "");
    EXPECT_EQ(read->text(), "{\"t\":1}");
    EXPECT_EQ(read->progress(), 1.0f);
}

TEST_F(StreamingAssetsTest, AcceptsRelativePathsAndFileUrlsInsideTheFolder) {
    const std::string cases[] = {
        "Races/track01.txt",
        "file://" + (streaming() / "Races/track01.txt").string(),
        "file://localhost" + (streaming() / "Races/track01.txt").string(),
        (streaming() / "Races/track01.txt").string(),
    };
    for (const std::string& url : cases) {
        auto read = ReadToEnd(url);
        EXPECT_EQ(read->error(), "") << url;
        EXPECT_EQ(read->text(), "{\"t\":1}") << url;
    }
    // The escape %20 has to be decoded to a space to match the file's name on disk.
    auto spaced = ReadToEnd("file://" + streaming().string() + "/with%20space.txt");
    EXPECT_EQ(spaced->text(), "spaced") << spaced->error();
}

TEST_F(StreamingAssetsTest, RefusedAndFailedReadsGiveAnErrorText) {
    struct Case {
        std::string url;
        std::string errorPart;
    };
    const Case cases[] = {
        {"Races/missing.txt", "No such file"},
        {"../secret.txt", "leaves the streaming assets folder"},
        {"Races/../../secret.txt", "leaves the streaming assets folder"},
        {"file://" + streaming().string() + "/../secret.txt", "leaves the streaming assets folder"},
        {"file://" + streaming().string() + "/%2e%2e/secret.txt", "leaves the streaming assets folder"},
        {"file://" + (outer / "secret.txt").string(), "not inside the streaming assets folder"},
        {(outer / "secret.txt").string(), "not inside the streaming assets folder"},
        {"file://" + streaming().string() + "/bad%zzescape", "malformed URL"},
        {"http://example.com/Races/track01.txt", "unsupported URL"},
        {"", "no file named"},
    };
    for (const Case& c : cases) {
        auto read = StreamingAssets::Read(c.url);
        // Even a URL that is refused outright reports nothing until a drain, just like a
        // successful read.
        EXPECT_FALSE(read->isDone()) << c.url;
        ASSERT_TRUE(DrainUntil([&] { return read->isDone(); })) << c.url;
        EXPECT_NE(read->error().find(c.errorPart), std::string::npos) << c.url << ": " << read->error();
        EXPECT_TRUE(read->bytes().empty()) << c.url;
    }
}

TEST(StreamingAssetsPath, DefaultsToTheAssetsFolderFromTheEnvironment) {
    test::ScopedEnv env("ZARVO_ASSETS", "/opt/zarvo/assets");
    EXPECT_EQ(StreamingAssets::Path(), fs::path("/opt/zarvo/assets/StreamingAssets"));
}

}  // namespace
}  // namespace engine
