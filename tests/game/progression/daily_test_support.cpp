/*
 * Gives the daily tests a surrounding they can change freely: a private copy of the resources, a
 * world with recording slide-ins, and a recorder for mission reports. SetUp() builds these on top
 * of the profile fixture, StartOver() renews the profile and the slide-ins within a test, and
 * TearDown() takes things apart before the base fixture goes. AnswerFor() builds server answers
 * with a matching checksum, and StepUntil() runs frames until an awaited effect shows.
 */
#include "daily_test_support.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/device/resources.h"
#include "engine/util/hash.h"
#include "engine/util/json.h"
#include "game/progression/daily_word.h"
#include "game/progression/mission_reports.h"

namespace DailyTesting {

// The key and the salt enter the digest but not the answer. The expiry is taken as text, so a
// malformed one such as "tomorrow" can still carry a right checksum.
std::string AnswerFor(std::string_view key, std::string_view word, std::string_view expireSeconds,
                      std::string_view salt) {
    // Fields 0, 1, 2, the key, the salt, then fields 4 to 9.
    const std::string digested = "7" + std::string(word) + "2024" + std::string(key) + std::string(salt) +
                                 "3" + "1" + "12" + "0" + "0" + std::string(expireSeconds);
    const std::string checksum = engine::Hash::ToHex(engine::Hash::Sha1(digested));
    return "7;" + std::string(word) + ";2024;" + checksum + ";3;1;12;0;0;" + std::string(expireSeconds);
}

void DailyFixture::SetUp() {
    PlayerInfoFixture::SetUp();
    // The copy lies beside the save folder, not in it, because StartOver() empties the save
    // folder.
    resources_ = folder().parent_path() / (folder().filename().string() + "-resources");
    std::filesystem::remove_all(resources_);
    std::filesystem::copy(engine::Resources::Folder(), resources_, std::filesystem::copy_options::recursive);
    engine::Resources::SetFolder(resources_);

    world_ = std::make_unique<engine::World>();
    AddSlideIns();

    MissionReports::SetRecorder([this](TaskTarget target, std::int32_t amount, int taskToIgnore) {
        missionReports.push_back({target, amount, taskToIgnore});
    });
}

void DailyFixture::AddSlideIns() {
    slideIns_ = world_->CreateGameObject("SlideIns")->AddComponent<RecordingSlideIns>();
    rewardNotice_ = world_->CreateGameObject("TaskSetNotice")->AddComponent<RecordingRewardNotice>();
    slideIns_->taskSetHelperSlide.Reset(rewardNotice_);
}

void DailyFixture::StartOver() {
    // The files must be gone before Reload(), or the old profile would be read back.
    for (const auto& entry : std::filesystem::directory_iterator(folder()))
        std::filesystem::remove_all(entry.path());
    world_->DestroyImmediate(slideIns_->gameObject());
    world_->DestroyImmediate(rewardNotice_->gameObject());
    Reload();
    AddSlideIns();
}

void DailyFixture::TearDown() {
    // The recorder captures this fixture, so it must be dropped before the fixture dies.
    MissionReports::SetRecorder({});
    world_.reset();
    PlayerInfoFixture::TearDown();
    std::error_code ignored;
    std::filesystem::remove_all(resources_, ignored);
}

void DailyFixture::WriteResource(std::string_view path, std::string_view text) {
    const std::filesystem::path file = resources_ / (std::string(path) + ".txt");
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // cache is cleared and the resource can be loaded anew.
    std::ofstream(file, std::ios::binary) << text;
    engine::Resources::ClearCache();
}

void DailyFixture::LoadRewardTable(const std::vector<std::string>& rows) {
    engine::Json list = engine::Json::array();
    // The rows go in as strings: the table is an array of JSON texts, not of objects.
    for (const std::string& row : rows) list.push_back(row);
    WriteResource(DailyWord::kRewardResource, list.dump());
    ASSERT_TRUE(DailyWord::LoadFile());
}

void DailyFixture::WriteServices(std::string_view address, std::string_view salt) {
    engine::Json settings = engine::Json::object();
    settings["dailyQuestsAddress"] = std::string(address);
    settings["dailyQuestsSalt"] = std::string(salt);
    WriteResource("Settings/services", settings.dump());
}

// The condition is tested before each frame and once more after the last, so nothing is stepped if
// it holds already. The default of 5000 frames, with a sleep of 1 ms each, waits at least 5
// seconds before giving up.
bool DailyFixture::StepUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        world_->Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

std::vector<UISliderInController::SlideInType> DailyFixture::QueuedTypes() const {
    std::vector<UISliderInController::SlideInType> types;
    for (const auto& slideIn : slideIns_->queued) types.push_back(slideIn.type());
    return types;
}

}  // namespace DailyTesting
