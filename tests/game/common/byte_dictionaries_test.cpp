/*
 * Checks the binary form of the dictionaries: a 32-bit little-endian count, then each key as a
 * length-prefixed string followed by its value. Enum keys are stored by member name, so a reader
 * has to map names back and decide what to do with unknown ones. The tests compare exact bytes,
 * read written data back, and feed in broken streams. Unknown names are skipped and reading goes
 * on, whereas damaged data or a key that is no member ends in an exception.
 */
#include "game/common/file_util_dictionaries.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/common/byte_stream.h"
#include "game/common/exceptions.h"
#include "game/common/string_utility.h"
#include "game/common/string_utility_enum.h"
#include "test_enums.h"

namespace Zarvo::Common {
namespace {

using Testing::Prop;
using Testing::Runner;

// Hex texts in these tests may hold spaces between fields.
std::string Compact(std::string_view spaced) {
    std::string hex;
    for (char c : spaced) {
        if (c != ' ') hex += c;
    }
    return hex;
}

// Gives the digits in lower case, as the expected texts are written.
std::string HexOf(const ByteWriter& writer) {
    return StringUtility::ToHexString(writer.buffer(), true);
}

std::vector<std::uint8_t> Bytes(std::string_view hex) {
    return StringUtility::FromHexString(Compact(hex));
}

// The prefix holds the length seven bits at a time, lowest first, and the top bit of a byte says
// that another follows. For 300 the low seven bits are 0x2c, written as ac with that bit set, and
// the remaining 2 follows as 02.
TEST(ByteStreamTest, StringPrefixIsLeb128) {
    struct Case {
        std::size_t length;
        const char* prefixHex;
    };
    const Case cases[] = {{0, "00"}, {1, "01"}, {127, "7f"}, {128, "8001"}, {300, "ac02"}, {16384, "808001"}};
    for (const Case& c : cases) {
        ByteWriter writer;
        const std::string text(c.length, 'a');
        writer.WriteString(text);
        const std::string hex = HexOf(writer);
        // Only the start of the output is compared, since the text itself follows the prefix.
        EXPECT_EQ(hex.substr(0, std::string_view(c.prefixHex).size()), c.prefixHex) << c.length;
        ByteReader reader(writer.buffer());
        EXPECT_EQ(reader.ReadString(), text);
        EXPECT_EQ(reader.remaining(), 0u);
    }
}

TEST(ByteStreamTest, MalformedDataFailsWithTheRightError) {
    auto readString = [](std::string_view hex) {
        const auto bytes = Bytes(hex);
        ByteReader reader(bytes);
        return reader.ReadString();
    };
    // All five bytes have the continuation bit set, and a 32-bit length never needs more than
    // five.
    EXPECT_THROW(readString("8080808080"), FormatException) << "a sixth prefix byte would follow";
    // Four bytes of seven set bits plus 0f give 4294967295, which is too large. With 07 as the
    // last byte the length is 2147483647, a valid number, so that read fails only for want of
    // data.
    EXPECT_THROW(readString("ffffffff0f"), IOException) << "length beyond int32";
    EXPECT_THROW(readString("ffffffff07"), EndOfStreamException) << "int32-sized length, no bytes";
    EXPECT_THROW(readString("0561"), EndOfStreamException);
    EXPECT_THROW(readString(""), EndOfStreamException);
    EXPECT_THROW(readString("80"), EndOfStreamException);

    const auto three = Bytes("010203");
    ByteReader reader(three);
    // Three bytes are left and four are needed. The reader has to fail instead of returning a
    // partial number.
    EXPECT_THROW(reader.ReadInt32(), EndOfStreamException);
}

// Fixes the stored layout byte by byte, so that a change in the format fails here even if writer
// and reader still agree with each other.
TEST(ByteDictionaryTest, GoldenBytesOfEachForm) {
    ByteWriter ints;
    FileUtil::WriteEnumIntDictionary(
        ints, OrderedDictionary<Prop, std::int32_t>{{Prop::hhelmet, 3}, {Prop::flypack, -1}});
    // count 2, "hhelmet" 3, "flypack" -1
    EXPECT_EQ(HexOf(ints), Compact("02000000 07 6868656c6d6574 03000000 07 666c797061636b ffffffff"));

    ByteWriter texts;
    // The prefix counts bytes, not characters: this one letter takes two bytes in UTF-8, hence 02
    // c3a9.
    FileUtil::WriteEnumStringDictionary(texts, OrderedDictionary<Runner, std::string>{{Runner::yuv, "é"}});
    EXPECT_EQ(HexOf(texts), Compact("01000000 03 797576 02 c3a9"));

    ByteWriter plain;
    // An empty key or value is still written, as a lone 00 prefix.
    FileUtil::WriteStringStringDictionary(plain, {{"k", ""}, {"", "v"}});
    EXPECT_EQ(HexOf(plain), Compact("02000000 01 6b 00 00 01 76"));

    ByteWriter empty;
    FileUtil::WriteEnumIntDictionary(empty, OrderedDictionary<Prop, std::int32_t>{});
    EXPECT_EQ(HexOf(empty), Compact("00000000"));
}

// Nothing separates the dictionaries in the stream, so each reader must stop exactly at the end of
// its own data and the reads must follow the order of the writes.
TEST(ByteDictionaryTest, EveryFormRoundTripsInOrderOneAfterAnother) {
    const OrderedDictionary<Prop, std::int32_t> amounts{
        {Prop::headstart2000, 2}, {Prop::hhelmet, 0}, {Prop::springJump, 9}};
    const OrderedDictionary<Runner, std::string> keyed{{Runner::tirsa, "a,b;c"}, {Runner::ovela, ""}};
    // A text of 200 characters needs a prefix of two bytes, since one byte reaches only to 127.
    const OrderedDictionary<std::string, std::string> plain{{"x", "1"}, {"long", std::string(200, 'z')}};
    ByteWriter writer(8192);
    writer.WriteInt32(1);
    FileUtil::WriteEnumStringDictionary(writer, keyed);
    FileUtil::WriteEnumIntDictionary(writer, amounts);
    FileUtil::WriteStringStringDictionary(writer, plain);

    ByteReader reader(writer.buffer());
    EXPECT_EQ(reader.ReadInt32(), 1);
    const auto readKeyed = FileUtil::ReadEnumStringDictionary<Runner>(reader);
    const auto readAmounts = FileUtil::ReadEnumIntDictionary<Prop>(reader);
    const auto readPlain = FileUtil::ReadStringStringDictionary(reader);
    EXPECT_EQ(readKeyed, keyed);
    EXPECT_EQ(readAmounts, amounts);
    EXPECT_EQ(readPlain, plain);
    EXPECT_EQ(reader.remaining(), 0u);
}

// The reader for numbers ignores the case of a name, and the one for texts wants it exact. Neither
// gives up at an unknown name.
TEST(ByteDictionaryTest, NameMatchingOfTheTwoReaders) {
    // "HHELMET" in capitals, a stale name, then "flypack".
    const auto bytes =
        Bytes("03000000 07 4848454c4d4554 05000000 05 7374616c65 06000000 07 666c797061636b 07000000");
    // The warning is expected, so the console is kept quiet while the capture still receives it.
    engine::Log::SetConsoleEnabled(false);
    engine::LogCapture log;
    ByteReader intReader(bytes);
    EXPECT_EQ(FileUtil::ReadEnumIntDictionary<Prop>(intReader),
              (OrderedDictionary<Prop, std::int32_t>{{Prop::hhelmet, 5}, {Prop::flypack, 7}}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "the stale name is skipped with a warning";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "stale"));
    engine::Log::SetConsoleEnabled(true);

    ByteWriter writer;
    writer.WriteInt32(4);
    // Tirsa fails on its capital letter, and 5 shows that a number is not accepted in place of a
    // name. The two exact names remain.
    for (const char* name : {"Tirsa", "yuv", "5", "mirel"}) {
        writer.WriteString(name);
        writer.WriteString(std::string("v-") + name);
    }
    ByteReader textReader(writer.buffer());
    EXPECT_EQ(FileUtil::ReadEnumStringDictionary<Runner>(textReader),
              (OrderedDictionary<Runner, std::string>{{Runner::yuv, "v-yuv"}, {Runner::mirel, "v-mirel"}}));
    EXPECT_EQ(textReader.remaining(), 0u) << "skipped values are read past";
}

// Both spellings lead to the same member because this reader ignores case, so the second entry
// overwrites the first and only one is left.
TEST(ByteDictionaryTest, LaterEntryReplacesEarlier) {
    ByteWriter writer;
    writer.WriteInt32(2);
    writer.WriteString("chest");
    writer.WriteInt32(1);
    writer.WriteString("Chest");
    writer.WriteInt32(2);
    ByteReader reader(writer.buffer());
    EXPECT_EQ(FileUtil::ReadEnumIntDictionary<Prop>(reader),
              (OrderedDictionary<Prop, std::int32_t>{{Prop::chest, 2}}));
}

TEST(ByteDictionaryTest, BrokenStreamsFailTheRead) {
    struct Case {
        const char* name;
        const char* hex;
    };
    // Counts are little-endian: ffffff7f is 2147483647, and ffffffff is -1. The other cases break
    // off inside the count, the name or the value, or have a name prefix that runs on too long.
    const Case cases[] = {
        {"negative count", "ffffffff"},
        {"count without entries", "ffffff7f"},
        {"count cut short", "0200"},
        {"entry without value", "01000000 05 6368657374"},
        {"name cut short", "01000000 05 6368"},
        {"overlong name prefix", "01000000 ffffffffff01"},
    };
    for (const Case& c : cases) {
        const auto bytes = Bytes(c.hex);
        ByteReader intReader(bytes);
        EXPECT_ANY_THROW(FileUtil::ReadEnumIntDictionary<Prop>(intReader)) << c.name;
        ByteReader textReader(bytes);
        EXPECT_ANY_THROW(FileUtil::ReadEnumStringDictionary<Prop>(textReader)) << c.name;
        ByteReader plainReader(bytes);
        EXPECT_ANY_THROW(FileUtil::ReadStringStringDictionary(plainReader)) << c.name;
    }
    const auto huge = Bytes("ffffff7f");
    ByteReader reader(huge);
    // The exact type matters here. The reader must run into the end of the data at the first
    // entry, not fail earlier by trying to reserve room for two billion entries.
    EXPECT_THROW(FileUtil::ReadEnumIntDictionary<Prop>(reader), EndOfStreamException);
    // These bytes are the count -2, which is refused as invalid before any entry is read.
    const auto negative = Bytes("feffffff");
    ByteReader negativeReader(negative);
    EXPECT_THROW(FileUtil::ReadStringStringDictionary(negativeReader), IOException);
}

TEST(ByteDictionaryTest, KeyThatIsNoMemberFailsTheWriteAfterTheEarlierEntries) {
    ByteWriter writer;
    const OrderedDictionary<Prop, std::int32_t> dict{{Prop::chest, 1}, {static_cast<Prop>(99), 2}};
    try {
        FileUtil::WriteEnumIntDictionary(writer, dict);
        ADD_FAILURE() << "expected a failed write";
    } catch (const IOException& e) {
        EXPECT_STREQ(e.what(), "Key is not enum constant");
    }
    // The count and the first entry were already written when the bad key turned up, and they stay
    // in the buffer. It announces two entries but holds one, so a caller must not use it after the
    // exception.
    EXPECT_EQ(HexOf(writer), Compact("02000000 05 6368657374 01000000"));
    ByteWriter texts;
    EXPECT_THROW(FileUtil::WriteEnumStringDictionary(
                     texts, OrderedDictionary<Runner, std::string>{{static_cast<Runner>(-1), "x"}}),
                 IOException);
}

// Of the three calls only the first logs. An empty value passes when the flag is true, and a text
// that is not empty passes even if it names no member.
TEST(ValidateEnumValueStringTest, LogsMemberNamesOnlyForAnEmptyValue) {
    engine::Log::SetConsoleEnabled(false);
    engine::LogCapture log;
    StringUtility::ValidateEnumValueString<StringUtility::MatchType>("", false, "matchType");
    StringUtility::ValidateEnumValueString<StringUtility::MatchType>("", true, "matchType");
    StringUtility::ValidateEnumValueString<StringUtility::MatchType>("nothing", false, "matchType");
    engine::Log::SetConsoleEnabled(true);
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.entries()[0].message, "matchType must be one of: Is, EndsWith, BeginsWith, Contains");
}

}  // namespace
}  // namespace Zarvo::Common
