/*
 * Builds the surroundings in which the mission tests run and takes them down again. Set-up loads
 * the English texts from the shipped assets, then switches to a resource folder and a save folder
 * of its own, with a fixed clock and recording services. Mission files are produced from plain
 * structs in the nested text format of the game and read by TasksData. Restart plays a new process
 * on the same saved files, so tests can store a state and see how the manager takes it up.
 */
#include "missions_fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/singletons.h"
#include "engine/device/files.h"
#include "engine/device/resources.h"
#include "engine/util/json.h"
#include "game/progression/tasks_data.h"
#include "game/startup/strings.h"

namespace MissionsTesting {

// The run state is read during the call, since it may have changed by the time the test looks at
// the record.
void RecordingServices::QueueChestCelebration() {
    ++celebrations;
    inRunAtCelebration.push_back(TasksManager::Instance().inRun());
}

void MissionsFixture::SetUp() {
    // The string table is read once per language, so it can come from the shipped assets while the mission
    // files come from the test's folder.
    engine::Resources::SetFolder(std::filesystem::path(ZARVO_ASSETS_DIR) / "Resources");
    // Drops a table that is already loaded, so that the next line reads it from the folder set
    // above.
    Strings::ResetForTests();
    Strings::SetLanguage("english");
    ResourceFolderFixture::SetUp();

    // mkdtemp replaces the six X in the string itself, so it needs a writable buffer, and the
    // final path is in pattern only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "zarvo-missions-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    persistent_ = pattern;
    engine::Files::SetPersistentDataPath(persistent_);
    clock_ = std::make_shared<engine::FakeClock>(*engine::DateTime::FromParts(2024, 3, 1, 12, 0, 0));
    engine::Clock::SetSource(clock_);
    // Taken from the test data folder and copied into the test's own resource folder, which exists
    // only since the base set-up.
    std::ifstream salt(std::filesystem::path(ZARVO_TEST_DATA_DIR) / "profile" / "Resources" / "Settings" /
                       "secrets.json");
    std::stringstream saltText;
    saltText << salt.rdbuf();
    WriteResource("Settings/secrets", saltText.str());

    // Comes after the folders and the clock, so that singletons created from here on start with
    // them.
    InstallServices();
    // Capturing starts last; tests that count errors or warnings don't see messages from the
    // set-up.
    log_ = std::make_unique<engine::LogCapture>();
}

void MissionsFixture::InstallServices() {
    engine::Singletons::ResetAll();
    auto services = std::make_unique<RecordingServices>();
    // The pointer is taken before the move hands ownership away. It is good until the next
    // Install, and each call here replaces it.
    services_ = services.get();
    TasksManagerServices::Install(std::move(services));
}

// The folders are left alone, which is how the saved profile survives. Handlers added by Record
// went to the old manager, so a test that still wants events must call it again.
void MissionsFixture::Restart() {
    InstallServices();
    completions_.clear();
    setCompletions_ = 0;
    TasksData::LoadFiles();
}

void MissionsFixture::TearDown() {
    log_.reset();
    // The singletons go first, while their services, the clock and the save folder are still in
    // place.
    engine::Singletons::ResetAll();
    TasksManagerServices::Install(nullptr);
    Strings::ResetForTests();
    engine::Clock::ResetSource();
    engine::Files::SetPersistentDataPath({});
    // With an error code remove_all doesn't throw, so a leftover folder can't stop the rest of the
    // teardown.
    std::error_code ignored;
    std::filesystem::remove_all(persistent_, ignored);
    ResourceFolderFixture::TearDown();
}

std::string MissionsFixture::TemplatesText(const std::vector<Kind>& kinds) {
    engine::OrderedJson document = engine::OrderedJson::object();
    for (const Kind& kind : kinds) {
        engine::OrderedJson row = engine::OrderedJson::object();
        // Without a text base the four keys are left out altogether, not written as empty texts.
        if (!kind.textBase.empty()) {
            row["description"] = kind.textBase + "_DESCRIPTION";
            row["descriptionSingle"] = kind.textBase + "_DESCRIPTION_SINGLE";
            row["ultraShortDescription"] = kind.textBase + "_ULTRASHORT_DESCRIPTION";
            row["ultraShortDescriptionSingle"] = kind.textBase + "_ULTRASHORT_DESCRIPTION_SINGLE";
        }
        row["taskTarget"] = std::string(engine::EnumName(kind.target));
        row["singleRun"] = kind.singleRun;
        row["completeIfLess"] = kind.completeIfLess;
        row["completeIfEqual"] = kind.completeIfEqual;
        // The row is stored as text, not as an object: a Jump kind gives "Jump":
        // "{\"taskTarget\":\"Jump\",...}".
        document[std::string(engine::EnumName(kind.type))] = row.dump();
    }
    return document.dump(2);
}

// The text is nested twice: each mission is dumped to a string, the array of these strings is
// dumped again, and that string becomes one element of the file's array.
std::string MissionsFixture::SetsText(const std::vector<MissionSet>& sets) {
    engine::OrderedJson document = engine::OrderedJson::array();
    for (const MissionSet& set : sets) {
        engine::OrderedJson missions = engine::OrderedJson::array();
        for (const Task& task : set) {
            engine::OrderedJson mission = engine::OrderedJson::object();
            mission["type"] = std::string(engine::EnumName(task.type));
            mission["goal"] = task.aim;
            missions.push_back(mission.dump());
        }
        document.push_back(missions.dump());
    }
    return document.dump(2);
}

void MissionsFixture::WriteMissions(const std::vector<Kind>& kinds, const std::vector<MissionSet>& story,
                                    const std::vector<MissionSet>& repeatable) {
    WriteResource(TasksData::kTemplatesResource, TemplatesText(kinds));
    WriteResource(TasksData::kStorylineResource, SetsText(story));
    WriteResource(TasksData::kRepeatableResource, SetsText(repeatable));
}

void MissionsFixture::LoadMissions(const std::vector<Kind>& kinds, const std::vector<MissionSet>& story,
                                   const std::vector<MissionSet>& repeatable) {
    WriteMissions(kinds, story, repeatable);
    TasksData::LoadFiles();
}

void MissionsFixture::Record() {
    Missions().onTaskComplete.Add([this](const std::string& text) { completions_.push_back(text); });
    Missions().onTaskSetComplete.Add([this] { ++setCompletions_; });
}

}  // namespace MissionsTesting
