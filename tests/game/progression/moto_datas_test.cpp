/*
 * Checks how the ride table and the ride order load, using small resource files written by each
 * test. A test writes Text/Motos and Text/MotoOrder, calls MotoDatas::Load and compares the rides,
 * the order and the log. Loaded data stays in place between calls, so two tests load good files
 * first, then spoil one and look at what is left. A broken entry costs only itself, an unusable
 * order fails the load but still replaces the rides, and an unusable ride list changes nothing.
 */
#include "game/progression/moto_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "resource_folder_fixture.h"

namespace {

using engine::LogLevel;
using Names = std::vector<std::string>;

class MotoDatasLoaderTest : public ProgressionTesting::ResourceFolderFixture {
  protected:
    // A ride is JSON text held as a string inside the outer object, hence the Quote around it. The
    // name goes in unescaped, so it must not contain quotes or backslashes.
    static std::string Ride(std::string_view name, int unlockType, int price) {
        return Quote(std::string(R"({"name": ")") + std::string(name) + R"(", "unlockType": )" +
                     std::to_string(unlockType) + R"(, "price": )" + std::to_string(price) + "}");
    }
    void WriteGoodRides() {
        // One ride for each unlock number: 2 reads as free, 0 as coins and 1 as keys.
        WriteResource("Text/Motos", "{\"Scooter\": " + Ride("Scooter", 2, 0) +
                                        ", \"Roadster\": " + Ride("Roadster", 0, 10000) +
                                        ", \"Comet\": " + Ride("Comet", 1, 30) + "}");
        WriteResource("Text/MotoOrder", R"(["Scooter", "Roadster", "Comet"])");
    }
};

TEST_F(MotoDatasLoaderTest, ReadsRidesWithTheirUnlockNumberAndTheOrder) {
    WriteGoodRides();
    engine::LogCapture log;
    ASSERT_TRUE(MotoDatas::Load());
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);

    EXPECT_EQ(MotoDatas::orders(), (Names{"Scooter", "Roadster", "Comet"}));
    ASSERT_EQ(MotoDatas::motos().size(), 3u);
    EXPECT_EQ(MotoDatas::Find("Scooter")->unlockType, MotoData::UnlockType::free);
    EXPECT_EQ(MotoDatas::Find("Roadster")->unlockType, MotoData::UnlockType::coins);
    EXPECT_EQ(MotoDatas::Find("Roadster")->price, 10000);
    EXPECT_EQ(MotoDatas::Find("Comet")->unlockType, MotoData::UnlockType::keys);
    EXPECT_EQ(MotoDatas::Find("Comet")->name, "Comet");
    EXPECT_EQ(MotoDatas::Find("Nothing"), nullptr);
    EXPECT_EQ(MotoDatas::GetIndexOfMoto("Comet"), 2);
    EXPECT_EQ(MotoDatas::GetIndexOfMoto("Nothing"), -1);
}

TEST_F(MotoDatasLoaderTest, SkipsBrokenRidesAndOrderEntriesWithAnErrorAndLoadsTheRest) {
    // Each bad ride fails in its own way: Ghost has an unknown unlock number, Rusty a price that
    // is text, Broken is cut-off JSON, and "Red,Fast" has a comma in its name.
    WriteResource("Text/Motos",
                  "{\"Scooter\": " + Ride("Scooter", 2, 0) + ", \"Ghost\": " + Ride("Ghost", 7, 10) +
                      ", \"Rusty\": " + Quote(R"({"name": "Rusty", "price": "cheap"})") +
                      ", \"Broken\": " + Quote("{\"name\":") + ", \"Red,Fast\": " + Ride("Red,Fast", 0, 10) +
                      ", \"Roadster\": " + Ride("Roadster", 0, 10000) + "}");
    // The 5 is not a name, Ghost was dropped from the rides, and the second Scooter is a repeat,
    // which leaves two entries.
    WriteResource("Text/MotoOrder", R"(["Scooter", 5, "Ghost", "Roadster", "Scooter"])");
    engine::LogCapture log;
    ASSERT_TRUE(MotoDatas::Load());

    for (const char* ride : {"Ghost", "Rusty", "Broken", "Red,Fast"}) {
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Text/Motos: ride \"") + ride + "\" skipped"))
            << ride;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Text/MotoOrder: entry 5 skipped"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Text/MotoOrder: \"Ghost\" skipped: no ride of that name"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Text/MotoOrder: \"Scooter\" skipped: listed twice"));
    EXPECT_EQ(MotoDatas::motos().size(), 2u);
    EXPECT_EQ(MotoDatas::orders(), (Names{"Scooter", "Roadster"}));
}

TEST_F(MotoDatasLoaderTest, AMissingOrderLoadsTheRidesAndKeepsTheOldOrder) {
    WriteGoodRides();
    ASSERT_TRUE(MotoDatas::Load());
    WriteResource("Text/Motos", "{\"Phantom\": " + Ride("Phantom", 0, 50000) + "}");
    // An empty file, an empty list and the wrong kind of JSON; "missing" is a marker for removing
    // the file.
    for (const char* order : {"", "[]", "{}", "missing"}) {
        if (std::string_view(order) == "missing") {
            RemoveResource("Text/MotoOrder");
        } else {
            WriteResource("Text/MotoOrder", order);
        }
        // A new capture each round, so the count of 1 covers this load alone.
        engine::LogCapture log;
        EXPECT_FALSE(MotoDatas::Load()) << order;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << order;
        EXPECT_NE(MotoDatas::Find("Phantom"), nullptr) << order;
        EXPECT_EQ(MotoDatas::Find("Scooter"), nullptr) << order;
        // The old order then names rides that Find no longer knows, so code that walks it after a
        // failed load has to expect null.
        EXPECT_EQ(MotoDatas::orders(), (Names{"Scooter", "Roadster", "Comet"})) << order;
    }
}

TEST_F(MotoDatasLoaderTest, AMissingOrEmptyRideListChangesNothing) {
    WriteGoodRides();
    ASSERT_TRUE(MotoDatas::Load());
    for (const char* rides : {"", "{}", "[\"Scooter\"]"}) {
        WriteResource("Text/Motos", rides);
        EXPECT_FALSE(MotoDatas::Load()) << rides;
        EXPECT_EQ(MotoDatas::motos().size(), 3u) << rides;
        EXPECT_EQ(MotoDatas::orders().size(), 3u) << rides;
    }
}

}  // namespace
