#pragma once
// A temporary packaged-resources folder that a test fills with table files; the loaders read it through
// engine::Resources as they read the shipped tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace ProgressionTesting {

class ResourceFolderFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes `<folder>/<path>.txt` and forgets the cached listings.
    void WriteResource(std::string_view path, std::string_view text);
    void RemoveResource(std::string_view path);

    // A JSON string literal holding `text`, for rows that are JSON text inside JSON.
    static std::string Quote(std::string_view text);

  private:
    std::filesystem::path folder_;
};

}  // namespace ProgressionTesting
