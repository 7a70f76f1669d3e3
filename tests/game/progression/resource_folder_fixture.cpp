/*
 * Gives each test a temporary folder of its own and points the engine's resources at it, clearing
 * the resource cache after each written or removed table so that the next load reads the folder as
 * it now is.
 */
#include "resource_folder_fixture.h"

#include <fstream>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/device/resources.h"
#include "engine/util/json.h"

namespace ProgressionTesting {

void ResourceFolderFixture::SetUp() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test runs that share the temp directory apart; the test's names
    // separate tests within a run.
    folder_ = std::filesystem::temp_directory_path() / ("zarvo-tables-" + std::to_string(::getpid()) + "-" +
                                                        test->test_suite_name() + "-" + test->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    engine::Resources::SetFolder(folder_);
    engine::Log::SetConsoleEnabled(false);
}

void ResourceFolderFixture::TearDown() {
    engine::Log::SetConsoleEnabled(true);
    engine::Resources::SetFolder({});
    std::error_code ignored;
    // The error_code overload reports a failed removal instead of throwing, so cleanup cannot end
    // a test with an exception.
    std::filesystem::remove_all(folder_, ignored);
}

void ResourceFolderFixture::WriteResource(std::string_view path, std::string_view text) {
    const std::filesystem::path file = folder_ / (std::string(path) + ".txt");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    engine::Resources::ClearCache();
}

void ResourceFolderFixture::RemoveResource(std::string_view path) {
    std::filesystem::remove(folder_ / (std::string(path) + ".txt"));
    engine::Resources::ClearCache();
}

std::string ResourceFolderFixture::Quote(std::string_view text) {
    return engine::Json(std::string(text)).dump();
}

}  // namespace ProgressionTesting
