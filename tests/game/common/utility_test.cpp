/*
 * Checks the Utility helpers for digit counting, version comparison and walks through a transform
 * tree. The number and version tests run over inputs with known results, and the two tables stream
 * the failing input so a bad row can be told from its neighbours. The hierarchy test builds one
 * small tree in a World and adds components to it step by step, so its expectations depend on the
 * order of the statements.
 */
#include "game/common/utility.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/world.h"
#include "game/common/exceptions.h"

namespace {

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

TEST(UtilityTest, NumberOfDigitsIgnoresTheSignEvenAtTheIntMinimum) {
    // The magnitude of kMin, 2147483648, is one more than an int can hold, so the count cannot
    // come from simply negating n; it still has 10 digits.
    const std::pair<int, int> cases[] = {{0, 1},  {9, 1},     {10, 2},    {-120, 3},
                                         {-1, 1}, {kMax, 10}, {kMin, 10}, {1000000000, 10}};
    for (const auto& [n, digits] : cases) EXPECT_EQ(Utility::NumberOfDigits(n), digits) << n;
}

TEST(UtilityTest, CompareVersionsComparesPartsAsNumbers) {
    struct Case {
        const char* left;
        const char* right;
        int result;
    };
    // The result is the difference of the first unequal parts, not just a sign: 1.2.3 against
    // 1.2.7 gives 3 - 7 = -4. Parts that one side lacks count as 0, so 1.2 equals 1.2.0.
    const Case cases[] = {
        {"1.2", "1.2.0", 0},
        {"1.10", "1.9", 1},
        {"1.9", "1.10", -1},
        {"2", "1.99.99", 1},
        {"1.2.3", "1.2.7", -4},
        {"1.0.0.1", "1", 1},
        // The difference of parts far apart keeps its sign instead of wrapping.
        {"2147483647", "-1", kMax},
        {"-2147483648", "1", kMin},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utility::CompareVersions(c.left, c.right), c.result) << c.left << " " << c.right;
}

TEST(UtilityTest, CompareVersionsRejectsPartsThatAreNoIntegers) {
    EXPECT_THROW(Utility::CompareVersions("1.a", "1.0"), Zarvo::Common::FormatException);
    EXPECT_THROW(Utility::CompareVersions("1..2", "1.0.2"), Zarvo::Common::FormatException);
    EXPECT_THROW(Utility::CompareVersions("", "1"), Zarvo::Common::FormatException);
    EXPECT_THROW(Utility::CompareVersions("1.99999999999", "1"), Zarvo::Common::OverflowException);
}

class Owner : public engine::Behaviour {};

TEST(UtilityTest, HierarchyWalks) {
    engine::World world;
    engine::Transform* root = world.CreateGameObject("root")->transform();
    engine::Transform* chunk = world.CreateGameObject("chunk", root)->transform();
    engine::Transform* collider = world.CreateGameObject("collider", chunk)->transform();
    engine::Transform* sibling = world.CreateGameObject("sibling", root)->transform();

    EXPECT_EQ(Utility::GetTypeFromParent<Owner>(collider), nullptr);
    Owner* rootOwner = root->gameObject()->AddComponent<Owner>();
    EXPECT_EQ(Utility::GetTypeFromParent<Owner>(collider), rootOwner);
    Owner* chunkOwner = chunk->gameObject()->AddComponent<Owner>();
    // With an Owner on both chunk and root, the walk up from collider must stop at the nearest
    // one.
    EXPECT_EQ(Utility::GetTypeFromParent<Owner>(collider), chunkOwner);
    EXPECT_EQ(Utility::GetTypeFromParent<Owner>(chunk), chunkOwner);  // the node itself counts
    EXPECT_EQ(Utility::GetTypeFromParent<Owner>(nullptr), nullptr);

    Utility::SetLayerRecursively(chunk, 12);
    EXPECT_EQ(chunk->gameObject()->layer(), 12);
    EXPECT_EQ(collider->gameObject()->layer(), 12);
    // The layer spreads downwards only: the parent and the sibling of chunk keep theirs.
    EXPECT_EQ(root->gameObject()->layer(), 0);
    EXPECT_EQ(sibling->gameObject()->layer(), 0);
}

}  // namespace
