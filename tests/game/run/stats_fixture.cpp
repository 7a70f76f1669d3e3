#include "stats_fixture.h"

#include <filesystem>
#include <utility>

#include "engine/core/singletons.h"
#include "engine/device/files.h"
#include "engine/device/resources.h"
#include "engine/util/enum_table.h"
#include "game/progression/player_info.h"

namespace RunStatsTesting {

void RecordingStats::ReportTask(TaskTarget target, int amount) {
    reports.push_back(std::string(engine::EnumName(target)) + " " + std::to_string(amount));
}

void RecordingStats::ClearTaskProgress(TaskTarget target) {
    reports.push_back("clear " + std::string(engine::EnumName(target)));
}

bool RecordingStats::IsTaskTargetActive(TaskTarget target) {
    return target == TaskTarget::OneOfEachPowerup && oneOfEachActive;
}

std::vector<std::string> RecordingStats::Take() {
    return std::exchange(reports, {});
}

void StatsFixture::SetUp() {
    folder_ = std::make_unique<engine::test::TempFolder>();
    engine::Files::SetPersistentDataPath(folder_->path());
    engine::Singletons::ResetAll();
    engine::Log::SetConsoleEnabled(false);
    engine::Resources::SetFolder(std::filesystem::path(ZARVO_TEST_DATA_DIR) / "profile" / "Resources");
    PlayerInfo::Instance();
    log_ = std::make_unique<engine::LogCapture>();
    world_ = std::make_unique<engine::World>();
    auto stats = std::make_unique<RecordingStats>();
    stats_ = stats.get();
    GameStats::Replace(std::move(stats));
}

void StatsFixture::TearDown() {
    world_.reset();
    log_.reset();
    engine::Singletons::ResetAll();
    engine::Log::SetConsoleEnabled(true);
    engine::Resources::SetFolder({});
    engine::Files::SetPersistentDataPath({});
    folder_.reset();
}

}  // namespace RunStatsTesting
