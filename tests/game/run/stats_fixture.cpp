/*
 * Turns mission reports into plain strings that tests compare in order, and swaps the recorder in
 * for the shared GameStats once the test scene exists.
 */
#include "stats_fixture.h"

#include <utility>

#include "engine/util/enum_table.h"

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
    GameTesting::GameTestSceneOptions options;
    options.tutorialCompleted.reset();  // the profile as the test data has it
    scene_.emplace(options);
    auto stats = std::make_unique<RecordingStats>();
    // The raw pointer is taken before the move because the move leaves the local owner empty, and
    // stats() needs the recorder for the whole test.
    stats_ = stats.get();
    GameStats::Replace(std::move(stats));
}

void StatsFixture::TearDown() {
    scene_.reset();
}

}  // namespace RunStatsTesting
