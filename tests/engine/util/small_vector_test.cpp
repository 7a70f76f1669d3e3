// The small list keeps its order and its elements' ownership through every change, in place and on the
// heap alike, and a moved-from list is empty.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/util/small_vector.h"

namespace engine {
namespace {

using List = SmallVector<std::shared_ptr<int>, 2>;

// Each element is owned by the list alone once push_back returns, so a weak_ptr to it expires when
// the list and its copies let go. Values run from 0 to count - 1, which makes an element's value
// its original index.
List Make(int count) {
    List list;
    for (int i = 0; i < count; ++i) list.push_back(std::make_shared<int>(i));
    return list;
}

std::vector<int> Values(const List& list) {
    std::vector<int> values;
    for (const auto& value : list) values.push_back(*value);
    return values;
}

struct EraseCase {
    int count;  // 2 stays in place, 5 has moved to the heap
    int erased;
    std::vector<int> left;
};

TEST(SmallVectorTest, ErasingKeepsTheOrderOfTheRest) {
    const EraseCase cases[] = {
        {2, 0, {1}}, {2, 1, {0}}, {5, 0, {1, 2, 3, 4}}, {5, 2, {0, 1, 3, 4}}, {5, 4, {0, 1, 2, 3}},
    };
    for (const EraseCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " erase " << c.erased);
        List list = Make(c.count);
        // A weak reference watches the element without keeping it alive; a shared_ptr here would
        // hold it past the erase.
        std::weak_ptr<int> erased = *(list.begin() + c.erased);
        list.erase(list.begin() + c.erased);
        EXPECT_EQ(Values(list), c.left);
        EXPECT_TRUE(erased.expired());  // the list let go of it
    }
}

TEST(SmallVectorTest, EraseIfAndClearLetGoAndTheListTakesMoreAfter) {
    for (int count : {2, 5}) {
        SCOPED_TRACE(count);
        List list = Make(count);
        std::weak_ptr<int> first = *list.begin();
        // Element 0 is even, so `first` goes for both counts: 0, 1 leaves 1, and 0 to 4 leaves 1,
        // 3.
        list.EraseIf([](const auto& value) { return *value % 2 == 0; });
        EXPECT_TRUE(first.expired());
        EXPECT_EQ(Values(list), (count == 2 ? std::vector<int>{1} : std::vector<int>{1, 3}));
        list.clear();
        EXPECT_TRUE(list.empty());
        // Three elements are one more than the two in-place slots, so refilling a cleared list
        // goes past them.
        for (int i = 0; i < 3; ++i) list.push_back(std::make_shared<int>(10 + i));
        EXPECT_EQ(Values(list), (std::vector<int>{10, 11, 12}));
        std::vector<int> backwards;
        for (auto it = list.rbegin(); it != list.rend(); ++it) backwards.push_back(**it);
        EXPECT_EQ(backwards, (std::vector<int>{12, 11, 10}));
    }
}

TEST(SmallVectorTest, CopiesShareTheElementsAndAMovedFromListIsEmpty) {
    for (int count : {1, 2, 3, 6}) {
        SCOPED_TRACE(count);
        List list = Make(count);
        List copy = list;
        EXPECT_EQ(copy.begin()->get(), list.begin()->get());
        std::weak_ptr<int> first = *list.begin();
        List moved = std::move(list);
        EXPECT_TRUE(list.empty());  // NOLINT(bugprone-use-after-move): a moved-from list must be usable
        EXPECT_EQ(list.begin(), list.end());
        EXPECT_EQ(Values(moved), Values(copy));
        // `copy` and `moved` both still own the first element, so both must be emptied before it
        // can expire. If the move had left a reference behind in `list`, it would stay alive here.
        copy = List{};
        moved = List{};
        EXPECT_TRUE(first.expired());
        list.push_back(std::make_shared<int>(7));
        EXPECT_EQ(Values(list), std::vector<int>{7});
    }
}

}  // namespace
}  // namespace engine
