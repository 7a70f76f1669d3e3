/*
 * Checks how race rows and lists of them turn into text and back, and how the list answers edits
 * and bad positions. Row builds the values that the tests compare by equality. In the text form
 * commas part the four fields of a row and semicolons part the rows, so most cases turn on a
 * separator that is missing, extra or part of a name. Dropped rows and refused calls are counted
 * through a log capture.
 */
#include "game/race/top_run_list_adapter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace {

TopRun Row(std::string name, int rank, int score, std::string country) {
    TopRun row;
    row.playerName = std::move(name);
    row.rank = rank;
    row.highestScore = score;
    row.coutryCode = std::move(country);
    return row;
}

TEST(TopRunTest, RowWritesFourFieldsAndReadsBackUnchanged) {
    const TopRun zed = Row("Zed", 4, 12345, "DE");
    EXPECT_EQ(zed.ToString(), "Zed,4,12345,DE");
    TopRun back;
    ASSERT_TRUE(back.PopulateFromString(zed.ToString()));
    EXPECT_EQ(back, zed);
}

TEST(TopRunTest, RowThatDoesNotReadLeavesTheRowUnchanged) {
    // Too few fields, too many, a word or nothing where a number belongs, and 99999999999, which
    // does not fit a 32-bit int.
    for (const char* text : {"", "Zed", "Zed,4,12345", "Zed,four,12345,DE", "Zed,4,,DE",
                             "Zed,4,99999999999,DE", "Zed,Jr,4,12345,DE", "Zed,4,12345,DE,extra"}) {
        // Start from a filled row: "Zed,4,12345" has a good name and rank before it fails, and
        // neither may reach the row.
        TopRun row = Row("Keep", 1, 2, "SE");
        EXPECT_FALSE(row.PopulateFromString(text)) << text;
        EXPECT_EQ(row, Row("Keep", 1, 2, "SE")) << text;
    }
}

TEST(TopRunTest, SeparatorsInNamesAreReplacedSoTheRowReadsBack) {
    const TopRun row = Row("A,b;c", -1, 0, "D;E");
    // A comma or semicolon becomes one space, so "A,b;c" is written as "A b c". The change is
    // one-way: reading gives back the spaces, not the separators.
    EXPECT_EQ(row.ToString(), "A b c,-1,0,D E");
    TopRunListAdapter list({row, Row("Next", 2, 7, "FR")});
    TopRunListAdapter back;
    back.PopulateFromString(list.ToString());
    ASSERT_EQ(back.GetCount(), 2);
    EXPECT_EQ(*back.GetItem(0), Row("A b c", -1, 0, "D E"));
    EXPECT_EQ(*back.GetItem(1), Row("Next", 2, 7, "FR"));
}

TEST(TopRunListAdapterTest, ListRoundTripsThroughItsTextForm) {
    TopRunListAdapter empty;
    EXPECT_EQ(empty.ToString(), "");
    empty.PopulateFromString("");
    EXPECT_EQ(empty.GetCount(), 0);

    // The last row has no name and no country. Its text is ",3,0,", so the reader has to keep an
    // empty field at either end.
    const TopRunListAdapter list(
        {Row("Zed", 1, 900, "DE"), Row("Ünïcødé名前", 2, 800, "NOTSET"), Row("", 3, 0, "")});
    EXPECT_EQ(list.ToString(), "Zed,1,900,DE;Ünïcødé名前,2,800,NOTSET;,3,0,");
    // The list starts with a row of its own to show that reading replaces the content instead of
    // adding to it.
    TopRunListAdapter back({Row("old", 9, 9, "US")});
    back.PopulateFromString(list.ToString());
    EXPECT_EQ(back.items(), list.items());
}

TEST(TopRunListAdapterTest, RowThatDoesNotReadIsSkippedAndLoggedTheRestKept) {
    struct Case {
        const char* text;
        int skipped;
    };
    // Splitting the third text at its semicolons gives Zed, nothing, Amy, nothing: two pieces
    // skipped. In the fourth, "Zed,Jr,1,900,DE" has five fields and is dropped whole.
    const Case cases[] = {
        {"Zed,1,900,DE;broken;Amy,2,800,FR", 1},
        {"Zed,1,900,DE;Bob,x,1,SE;Amy,2,800,FR", 1},
        {"Zed,1,900,DE;;Amy,2,800,FR;", 2},                // empty pieces
        {"Zed,Jr,1,900,DE;Zed,1,900,DE;Amy,2,800,FR", 1},  // an old row with a "," in its name
    };
    for (const Case& c : cases) {
        // A new capture for each text, so that the warnings of one case do not count in the next.
        engine::LogCapture log;
        TopRunListAdapter list;
        list.PopulateFromString(c.text);
        ASSERT_EQ(list.GetCount(), 2) << c.text;
        EXPECT_EQ(*list.GetItem(0), Row("Zed", 1, 900, "DE")) << c.text;
        EXPECT_EQ(*list.GetItem(1), Row("Amy", 2, 800, "FR")) << c.text;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.skipped) << c.text;
    }
}

TEST(ArrayAdapterTest, EditsAndOutOfRangeCallsAreSafe) {
    TopRunListAdapter list;
    list.RemoveItemAt(0);  // empty list: nothing, no log
    list.AddItem(Row("a", 1, 1, "DE"));
    list.AddMany({Row("c", 3, 3, "DE"), Row("d", 4, 4, "DE")});
    list.Insert(1, Row("b", 2, 2, "DE"));
    // Rows are removed by value: this is a fresh row equal to the stored one. The next call
    // matches nothing and leaves the list as it is.
    list.RemoveItem(Row("d", 4, 4, "DE"));
    list.RemoveItem(Row("zzz", 0, 0, ""));
    EXPECT_EQ(list.ToString(), "a,1,1,DE;b,2,2,DE;c,3,3,DE");
    EXPECT_EQ(list.GetItemId(2), 2);
    EXPECT_EQ(list.GetModelType(2), 0);
    EXPECT_FALSE(list.HasStableIds());

    // Three rows are left, so position 3 is already past the end. The two reads and two edits
    // below log one error each, four in all, and change nothing.
    engine::LogCapture log;
    EXPECT_EQ(list.GetItem(3), nullptr);
    EXPECT_EQ(list.GetItem(-1), nullptr);
    list.Insert(5, Row("x", 0, 0, ""));
    list.RemoveItemAt(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
    EXPECT_EQ(list.GetCount(), 3);

    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(ListAdapterTest, NotifyRaisesTheCallbackAndGetContainerIsNotAvailable) {
    TopRunListAdapter list;
    list.NotifyDataSetChanged();  // no callback yet
    int raised = 0;
    list.onNotifyDataSetChanged = [&raised] { ++raised; };
    list.NotifyDataSetChanged();
    EXPECT_EQ(raised, 1);
    EXPECT_THROW(list.GetContainer(nullptr, 0, false), std::logic_error);
}

}  // namespace
