// Labels in a run show texts never shown before (a score or distance counting up): once a face is in use
// and its glyphs were met, measuring pairs of printable characters first met takes nothing from the heap,
// and kerns them as before.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/text.h"
#include "tests/engine/allocations/allocations_made.h"

namespace {

using engine::test::AllocationsMade;

TEST(TextAllocationTest, PairsFirstMetOnAFaceInUseTakeNothing) {
    struct Case {
        const char* characters;
        engine::TextStyle style;  // sizes no other test in this program uses, so every pair is new
    };
    for (const Case& c : {Case{"0123456789", {23, false}}, Case{"AVTWYaeo.,", {31, true}},
                          Case{" %+-:x/()!", {17, false}}}) {
        SCOPED_TRACE(c.characters);
        const std::string characters = c.characters;
        for (char one : characters) engine::MeasureText(std::string(1, one), c.style);
        std::string pair(2, ' ');
        AllocationsMade made;
        for (char first : characters)
            for (char second : characters) {
                pair[0] = first;
                pair[1] = second;
                engine::MeasureText(pair, c.style);
            }
        EXPECT_EQ(made.count(), 0u);
    }
}

TEST(TextAllocationTest, PairsAreKernedAsTheFontSays) {
    // DejaVu Sans pulls "AV" and "To" together; "l" beside "l" stays apart.
    const engine::TextStyle style{40, false};
    auto width = [&](const char* text) { return engine::MeasureText(text, style).x; };
    EXPECT_LT(width("AV"), width("A") + width("V"));
    EXPECT_LT(width("To"), width("T") + width("o"));
    EXPECT_FLOAT_EQ(width("ll"), 2 * width("l"));
    // Past printable ASCII the pairs still kern, and a text mixing both kinds keeps each pair's.
    EXPECT_LT(width("V\xc3\xa9"), width("V") + width("\xc3\xa9"));
    EXPECT_FLOAT_EQ(width("AV\xc3\xa9"), width("AV") + width("V\xc3\xa9") - width("V"));
}

}  // namespace
