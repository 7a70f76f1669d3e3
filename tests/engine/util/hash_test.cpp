/*
 * Checks the SHA-1, MD5 and SHA-256 functions of engine::Hash against published digests, for text
 * and for byte vectors. Digests are turned into hex by ToHex before they are compared with the
 * vectors, so a fault in ToHex would also fail that test; it has a test of its own to tell the two
 * apart.
 */
#include "engine/util/hash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct DigestCase {
    const char* label;
    std::string message;
    const char* sha1;
    const char* md5;
    const char* sha256;
};

// FIPS 180 and RFC 1321 test vectors.
const std::vector<DigestCase>& Cases() {
    // Built once and kept, since one message holds a million characters. The 448-bit message fills
    // 56 bytes, which leaves no room in a 64-byte block for the padding and length, so it forces a
    // second block.
    static const std::vector<DigestCase> cases = {
        {"empty", "", "da39a3ee5e6b4b0d3255bfef95601890afd80709", "d41d8cd98f00b204e9800998ecf8427e",
         "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "abc", "a9993e364706816aba3e25717850c26c9cd0d89d", "900150983cd24fb0d6963f7d28e17f72",
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"448 bits", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1", "8215ef0796a20bcaaae116d3876c664a",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"million a", std::string(1'000'000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f",
         "7707d6ae4e027c70eea2a935c2296f21",
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    return cases;
}

TEST(HashTest, TextDigestsMatchTheStandardVectors) {
    for (const DigestCase& c : Cases()) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(engine::Hash::ToHex(engine::Hash::Sha1(c.message)), c.sha1);
        EXPECT_EQ(engine::Hash::ToHex(engine::Hash::Md5(c.message)), c.md5);
        EXPECT_EQ(engine::Hash::ToHex(engine::Hash::Sha256(c.message)), c.sha256);
    }
}

TEST(HashTest, ByteDigestsAgreeWithTextDigestsIncludingZeroBytes) {
    // The explicit length of 13 keeps the whole literal: 4 + 1 + 7 + 1 bytes. Without it the
    // string would end at the zero byte, and the test would cover only "salt".
    const std::string text("salt\0payload\xff", 13);
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    EXPECT_EQ(engine::Hash::Sha1(bytes), engine::Hash::Sha1(text));
    EXPECT_EQ(engine::Hash::Md5(bytes), engine::Hash::Md5(text));
    EXPECT_EQ(engine::Hash::Sha256(bytes), engine::Hash::Sha256(text));
    // The zero byte is hashed, not taken as the end of the text.
    EXPECT_NE(engine::Hash::Sha1(text), engine::Hash::Sha1(std::string_view("salt")));
}

// The bytes 0x00 and 0x0f need their leading zeros; without them the output would be shorter and
// ambiguous.
TEST(HashTest, ToHexWritesTwoLowerCaseDigitsPerByte) {
    const std::vector<std::uint8_t> bytes = {0x00, 0x0f, 0xa0, 0xff};
    EXPECT_EQ(engine::Hash::ToHex(bytes), "000fa0ff");
    EXPECT_EQ(engine::Hash::ToHex({}), "");
}

}  // namespace
