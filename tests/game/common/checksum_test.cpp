/*
 * Compares SHA-1, MD5 and SHA-256 digests with their published values, for bytes and for text.
 */
#include "game/common/checksum.h"

#include <gtest/gtest.h>

#include "game/common/string_utility.h"

namespace Zarvo::Common {
namespace {

TEST(ChecksumTest, KnownDigestsOfBytesAndTexts) {
    const std::vector<std::uint8_t> abc{'a', 'b', 'c'};
    // Generic because the digests differ in length: 20, 16 and 32 bytes.
    auto hex = [](const auto& digest) { return StringUtility::ToHexString(digest, true); };
    EXPECT_EQ(hex(Checksum::ComputeSHA1(abc)), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(hex(Checksum::ComputeMD5(abc)), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(hex(Checksum::ComputeSHA256(abc)),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Text is hashed as its plain bytes, with no terminator or length added.
    EXPECT_EQ(Checksum::ComputeSHA1(std::string_view("abc")), Checksum::ComputeSHA1(abc));
    EXPECT_EQ(Checksum::ComputeMD5(std::string_view("abc")), Checksum::ComputeMD5(abc));
    EXPECT_EQ(Checksum::ComputeSHA256(std::string_view("abc")), Checksum::ComputeSHA256(abc));
    // Empty input is valid and has a digest of its own.
    EXPECT_EQ(hex(Checksum::ComputeSHA1(std::span<const std::uint8_t>())),
              "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

}  // namespace
}  // namespace Zarvo::Common
