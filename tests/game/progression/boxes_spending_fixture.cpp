/*
 * Gives each test a world of its own by replacing process-wide sources: storage folders, clock,
 * resources, random draws, mission reports and mission level. Set-up first redirects the storage
 * and resets the singletons, then loads texts and tables, and last installs the recorders and
 * starts the log capture. Tear-down takes the hooks out again before the fixture's members, to
 * which they point, are destroyed. The static helpers build prize tables as text, which is written
 * to a file and read through the normal loader.
 */
#include "boxes_spending_fixture.h"

#include <cstdlib>
#include <fstream>
#include <ostream>

#include "engine/core/singletons.h"
#include "engine/device/files.h"
#include "engine/device/player_prefs.h"
#include "engine/device/resources.h"
#include "engine/util/json.h"
#include "game/progression/character_themes.h"
#include "game/progression/characters.h"
#include "game/progression/chest.h"
#include "game/progression/mission_reports.h"
#include "game/progression/moto_data.h"
#include "game/progression/reward_manager.h"
#include "game/progression/reward_random.h"
#include "game/progression/upgrade.h"
#include "game/progression/upgrades.h"
#include "game/startup/strings.h"

namespace BoxesTesting {
namespace {

const std::filesystem::path kTables = std::filesystem::path(ZARVO_TEST_DATA_DIR) / "boxes" / "Resources";

// Kept in a function-local static because the price source is a plain function without arguments
// and cannot reach the fixture. It outlives a test, so SetUp puts it back to its default.
Upgrade::PriceLevel& MissionLevel() {
    static Upgrade::PriceLevel level;
    return level;
}

Upgrade::PriceLevel CurrentMissionLevel() {
    return MissionLevel();
}

}  // namespace

// GoogleTest finds this through the namespace of Report and uses it to print readable values when
// a comparison fails.
void PrintTo(const Report& report, std::ostream* out) {
    *out << engine::EnumName(report.target) << "(" << report.amount << ", ignore " << report.taskToIgnore
         << ")";
}

engine::DateTime StartTime() {
    return *engine::DateTime::FromParts(2024, 3, 4, 12, 0, 0);
}

void BoxesSpendingFixture::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zarvo-boxes-XXXXXX").string();
    // mkdtemp writes the unique name over the six X characters in place, so it needs the string's
    // own writable buffer. The folder path is taken only afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    clock_ = std::make_shared<engine::FakeClock>(StartTime());
    engine::Clock::SetSource(clock_);
    engine::Files::SetPersistentDataPath(folder_ / "data");
    engine::PlayerPrefs::SetStoragePath(folder_ / "prefs");
    engine::Singletons::ResetAll();
    engine::Log::SetConsoleEnabled(false);

    // The texts come from the shipped assets and the tables from the small test data, so the
    // folder is switched between the two loads.
    engine::Resources::SetFolder(ZARVO_ASSETS_DIR "/Resources");
    Strings::ResetForTests();
    Strings::SetLanguage("english");
    engine::Resources::SetFolder(kTables);
    ASSERT_TRUE(Characters::LoadFile());
    ASSERT_TRUE(MotoDatas::Load());
    ASSERT_TRUE(Upgrades::LoadFile());
    ASSERT_TRUE(CharacterThemes::LoadFile());
    LoadPrizeTables(ChestResource({Table({Prize("coins", "1", 10, 10)}), Table({Prize("keys", "1", 3, 3)}),
                                   Table({Prize("coins", "1", 5, 5)})}));

    // The source and the recorder below refer to members of this fixture, so TearDown must remove
    // both before the object goes away.
    RewardRandom::SetSource(&random_);
    MissionReports::SetRecorder([this](TaskTarget target, std::int32_t amount, int ignore) {
        reports_.push_back({target, amount, ignore});
    });
    MissionLevel() = {};
    Upgrade::SetPriceLevelSource(&CurrentMissionLevel);
    RewardManager::canShowMultipleQueuedCelebrations = false;
    // Started last, so messages from loading the tables do not show up in a test's log.
    log_ = std::make_unique<engine::LogCapture>();
}

void BoxesSpendingFixture::TearDown() {
    log_.reset();
    Upgrade::SetPriceLevelSource(nullptr);
    MissionReports::SetRecorder({});
    RewardRandom::SetSource(nullptr);
    RewardManager::canShowMultipleQueuedCelebrations = false;
    engine::Singletons::ResetAll();
    Strings::ResetForTests();
    engine::Resources::SetFolder({});
    engine::PlayerPrefs::SetStoragePath({});
    engine::Files::SetPersistentDataPath({});
    engine::Clock::ResetSource();
    engine::Log::SetConsoleEnabled(true);
    std::error_code ignored;
    // With an error code this overload does not throw, so a folder that cannot be removed does not
    // end the test run.
    std::filesystem::remove_all(folder_, ignored);
}

void BoxesSpendingFixture::LoadPrizeTables(std::string_view json) {
    const std::filesystem::path resources = folder_ / "chest";
    std::filesystem::create_directories(resources / "Text");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // loader opens it.
    std::ofstream(resources / "Text" / "Chest.txt", std::ios::binary | std::ios::trunc) << json;
    engine::Resources::SetFolder(resources);
    const bool loaded = Chest::LoadPrizeTables();
    // Restored before the result is checked, because a failed ASSERT_TRUE returns at once and
    // would leave the folder pointing at the prize file.
    engine::Resources::SetFolder(kTables);
    ASSERT_TRUE(loaded);
}

// Each table goes in as a string, not as a nested array, and Table does the same with its prizes.
// The text is therefore JSON inside JSON inside JSON, and a prize has to be parsed three levels
// deep.
std::string BoxesSpendingFixture::ChestResource(const std::vector<std::string>& tables) {
    engine::Json document = engine::Json::array();
    for (const std::string& table : tables) document.push_back(table);
    return document.dump();
}

std::string BoxesSpendingFixture::Table(const std::vector<std::string>& prizes) {
    engine::Json rows = engine::Json::array();
    for (const std::string& prize : prizes) rows.push_back(prize);
    return rows.dump();
}

std::string BoxesSpendingFixture::Prize(std::string_view itemType, std::string_view weight, int min, int max,
                                        std::string_view powerupType) {
    engine::OrderedJson prize;
    prize["itemType"] = std::string(itemType);
    // The weight is written as a string while the bounds are numbers.
    prize["weight"] = std::string(weight);
    prize["min"] = min;
    prize["max"] = max;
    prize["powerupType"] = std::string(powerupType);
    return prize.dump();
}

void BoxesSpendingFixture::SetMissionSet(std::int32_t set, std::int32_t storySets) {
    MissionLevel() = {set, storySets};
}

}  // namespace BoxesTesting
