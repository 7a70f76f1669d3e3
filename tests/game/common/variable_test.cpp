/*
 * Checks that a Variable notifies its subscribers only when a set value differs from the stored
 * one, and that VariableBool derives its value from a set of holders, true while at least one is
 * in it. Where notifications matter, the test records them in a vector and compares the whole
 * sequence, so a missing, extra or misplaced one fails. The last test counts allocations instead.
 */
#include "game/common/variable.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/common/variable_bool.h"
#include "tests/support/allocation_counter.h"

namespace {

TEST(VariableTest, RaisesOnlyOnRealChangesWithTheNewValueAlreadyStored) {
    Variable<bool> flag(false);
    std::vector<bool> seen;
    flag.OnChange.Add([&](bool v) {
        EXPECT_EQ(flag.Value(), v);  // stored before the subscriber runs
        seen.push_back(v);
    });
    flag.SetValue(false);
    EXPECT_TRUE(seen.empty());
    flag.SetValue(true);
    flag.SetValue(true);
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    // An explicit fire skips the comparison and repeats the current value, hence the second true.
    flag.FireOnChange();
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));

    Variable<int> number(3);
    std::vector<int> numbers;
    number.OnChange.Add([&](int v) { numbers.push_back(v); });
    // Starting from 3, the first 3 is no change, 5 raises, the second 5 does not, -1 and 3 raise,
    // and the last 3 does not.
    for (int v : {3, 5, 5, -1, 3, 3}) number.SetValue(v);
    EXPECT_EQ(numbers, (std::vector<int>{5, -1, 3}));
    EXPECT_EQ(number.Value(), 3);
}

TEST(VariableTest, FireWithoutSubscribersDoesNothing) {
    Variable<float> value(1.5f);
    value.FireOnChange();
    EXPECT_EQ(value.Value(), 1.5f);
}

class VariableBoolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        flag.OnChange.Add([this](bool v) { seen.push_back(v); });
    }

    VariableBool flag;
    std::vector<bool> seen;
    // Only the addresses matter, as the identities of the holders; the numbers are not read.
    int a = 0, b = 0;  // two holders
};

TEST_F(VariableBoolTest, AHolderCountsOnceAndUnknownHoldersChangeNothing) {
    flag.Add(&a);
    // If the second Add counted, the single Remove(&a) below would leave the flag true.
    flag.Add(&a);
    flag.Remove(&b);
    EXPECT_TRUE(flag.Value());
    flag.Remove(&a);
    EXPECT_FALSE(flag.Value());
    flag.Remove(&b);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(VariableBoolTest, StaysTrueUntilTheLastHolderLeavesOrTheSetIsCleared) {
    flag.Add(&a);
    flag.Add(&b);
    flag.Remove(&a);
    EXPECT_TRUE(flag.Value());
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    flag.Clear();
    EXPECT_FALSE(flag.Value());
    // Clearing a set that is already empty raises nothing; the third entry below comes from
    // FireOnChange alone.
    flag.Clear();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    flag.FireOnChange();
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false}));
}

TEST(VariableBoolHoldersTest, ComingAndGoingAllocateNothingOnceWarm) {
    // Rolls: the runner holds the flag for a while, sometimes beside another holder, then lets go.
    VariableBool flag;
    int runner = 0, other = 0;
    auto roll = [&] {
        flag.Add(&runner);
        flag.Add(&other);
        flag.Add(&runner);
        flag.Remove(&runner);
        const bool heldByTheOther = flag.Value();
        flag.Remove(&other);
        flag.Add(&other);
        flag.Clear();
        return heldByTheOther && !flag.Value();
    };
    // The first roll runs before the counter exists, so memory that the set takes on first use is
    // not counted.
    ASSERT_TRUE(roll());
    test_support::AllocationCounter allocations;
    bool held = true;
    // roll() stands left of the && so that it still runs after held has turned false.
    for (int i = 0; i < 100; ++i) held = roll() && held;
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_TRUE(held);
}

}  // namespace
