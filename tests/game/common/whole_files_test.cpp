/*
 * Sends bytes through FileUtil's whole-file calls in a temporary folder, and reads exact ranges
 * from in-memory streams with ReadFully. Each file test gets its own folder, made before it and
 * removed after it, so file names cannot clash between tests. Failures are told apart by exception
 * type and, for a bad range, by the name of the parameter at fault.
 */
#include "game/common/file_util_whole_files.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "game/common/exceptions.h"

namespace Zarvo::Common {
namespace {

class WholeFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zarvo-wholefiles-XXXXXX").string();
        // mkdtemp replaces the trailing X characters in place, so it needs a writable buffer, and
        // the real folder name is in pattern only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // The overload with an error code keeps a failed cleanup from throwing out of TearDown.
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
};

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST_F(WholeFilesTest, WriteThenReadGivesTheSameBytesAndWritingTruncates) {
    const auto file = folder / "data.bin";
    std::vector<std::uint8_t> binary = {0, 1, 2, 0xFF, 0, 0x80};
    FileUtil::WriteAllBytes(file, binary);
    EXPECT_EQ(FileUtil::ReadAllBytes(file), binary);

    // Shorter than the six bytes already in the file: without truncation, four old ones would
    // follow.
    FileUtil::WriteAllBytes(file, Bytes("ab"));
    EXPECT_EQ(FileUtil::ReadAllBytes(file), Bytes("ab"));
    FileUtil::WriteAllBytes(file, {});
    EXPECT_TRUE(FileUtil::ReadAllBytes(file).empty());
}

TEST_F(WholeFilesTest, FailuresAreReportedAsErrors) {
    EXPECT_THROW(FileUtil::ReadAllBytes(folder / "missing"), FileNotFoundException);
    EXPECT_THROW(FileUtil::WriteAllBytes(folder / "no-such-folder" / "file", Bytes("x")), IOException);

    // A sparse file one byte past the largest 32-bit length takes no room on disk.
    const auto huge = folder / "huge.bin";
    FileUtil::WriteAllBytes(huge, {});
    // 1 << 31 is 2147483648, and the cast keeps the shift out of 32-bit int. The empty write above
    // is needed because resize_file works only on an existing file.
    std::filesystem::resize_file(huge, std::uintmax_t{1} << 31);
    EXPECT_THROW(FileUtil::ReadAllBytes(huge), OverflowException);
}

TEST(ReadFullyTest, ReadsTheWholeRangeOrFailsAtTheEnd) {
    std::istringstream stream("hello world");
    std::vector<std::uint8_t> buffer(5);
    FileUtil::ReadFully(stream, buffer);
    EXPECT_EQ(buffer, Bytes("hello"));

    std::vector<std::uint8_t> placed(8, '.');
    // The stream stands after "hello", so the four bytes " wor" land at indexes 2 to 5 and the
    // dots around them stay. That leaves "ld", too little for the ten bytes asked for next.
    FileUtil::ReadFully(stream, placed, 2, 4);
    EXPECT_EQ(placed, Bytes(".. wor.."));

    std::vector<std::uint8_t> tooLong(10);
    EXPECT_THROW(FileUtil::ReadFully(stream, tooLong), EndOfStreamException);
}

TEST(ReadFullyTest, RejectsARangeOutsideTheBuffer) {
    std::istringstream stream("hello");
    std::vector<std::uint8_t> buffer(4);
    struct Case {
        std::int32_t offset, count;
        const char* param;
    };
    // The buffer holds 4 bytes. Offset 5 is outside even with nothing to read, and from offset 2
    // only 2 bytes are left, so there the count of 3 is at fault.
    const Case cases[] = {{-1, 1, "offset"}, {5, 0, "offset"}, {0, -1, "count"}, {2, 3, "count"}};
    for (const Case& c : cases) {
        try {
            FileUtil::ReadFully(stream, buffer, c.offset, c.count);
            // Reached only when nothing was thrown; without it such a row would pass unnoticed, as
            // the check sits in the catch block.
            ADD_FAILURE() << c.offset << "," << c.count;
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.paramName(), c.param);
        }
    }
}

}  // namespace
}  // namespace Zarvo::Common
