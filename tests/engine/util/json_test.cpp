/*
 * Exercises engine::ParseJson and engine::ParseOrderedJson, which return an optional document:
 * filled on success, empty on failure. The reason for a failure goes to an error string that the
 * caller may leave out.
 */
#include "engine/util/json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(JsonTest, ParsesDocumentsWithAllValueKinds) {
    std::string error = "untouched";
    const auto json = engine::ParseJson(R"({"n": 1.5, "s": "x", "b": true, "z": null, "a": [1, 2]})", &error);
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ((*json)["n"].get<double>(), 1.5);
    EXPECT_EQ((*json)["s"].get<std::string>(), "x");
    EXPECT_TRUE((*json)["b"].get<bool>());
    EXPECT_TRUE((*json)["z"].is_null());
    EXPECT_EQ((*json)["a"].size(), 2u);
}

TEST(JsonTest, MalformedTextGivesNothingAndAReason) {
    // The last text is a quoted 0xFF byte, which is not valid UTF-8; the others break the grammar
    // or carry on after the document ends.
    for (const char* text : {"", "{", "{\"a\":}", "[1,]", "{} trailing", "\"\xff\""}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(engine::ParseJson(text, &error).has_value());
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(engine::ParseJson(text).has_value());  // no error sink is fine too
    }
}

TEST(JsonTest, SkipsByteOrderMark) {
    const auto json = engine::ParseJson("\xEF\xBB\xBF{\"k\": 2}");
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ((*json)["k"].get<int>(), 2);
}

TEST(JsonTest, RefusesNestingPastTheLimit) {
    // Builds arrays inside arrays: a depth of 2 gives [[]]. The text is well formed at any depth,
    // so only the limit can cause a refusal.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(engine::ParseJson(nested(engine::kMaxJsonDepth)).has_value());
    std::string error;
    EXPECT_FALSE(engine::ParseJson(nested(engine::kMaxJsonDepth + 1), &error).has_value());
    EXPECT_NE(error.find("deeper"), std::string::npos);
    // A parser that recursed this deep without a limit could exhaust the stack.
    EXPECT_FALSE(engine::ParseJson(nested(100'000)).has_value());
}

TEST(JsonTest, OrderedParseKeepsMemberOrder) {
    const auto json = engine::ParseOrderedJson(R"({"zeta": 1, "alpha": 2, "mid": 3})");
    ASSERT_TRUE(json.has_value());
    // The names are deliberately not in alphabetical order; a container sorted by key would write
    // alpha first.
    EXPECT_EQ(json->dump(), R"({"zeta":1,"alpha":2,"mid":3})");
}

}  // namespace
