/*
 * Gives each slot-file test a temporary folder and a clock moved by hand, and wraps saving and
 * loading with one fixed set of arguments. SetUp installs the clock and turns console logging off;
 * TearDown undoes both and deletes the folder.
 */
#include "slot_file_fixture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/device/files.h"
#include "game/common/file_util.h"

namespace Zarvo::Common::Testing {

void SlotFileFixture::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zarvo-slot-XXXXXX").string();
    // mkdtemp writes the final name over the X characters, so it needs the string's own writable
    // buffer.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    engine::Clock::SetSource(clock_);
    engine::Log::SetConsoleEnabled(false);
}

void SlotFileFixture::TearDown() {
    engine::Log::SetConsoleEnabled(true);
    engine::Clock::ResetSource();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

void SlotFileFixture::SaveProfileStyle(const std::vector<std::uint8_t>& payload) {
    FileUtil::Save(BasePath(), payload, kTestSalt, 0, static_cast<std::int32_t>(payload.size()), 1, 5);
}

std::vector<std::uint8_t> SlotFileFixture::LoadProfileStyle() {
    return FileUtil::Load(BasePath(), kTestSalt, std::nullopt, true);
}

std::string SlotFileFixture::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void SlotFileFixture::ReplaceBytes(const std::filesystem::path& file, const std::string& bytes) {
    // Read before the rewrite, because writing gives the file a new time.
    const auto time = engine::Files::GetLastWriteUtc(file);
    ASSERT_TRUE(time.has_value()) << file;
    {
        // The inner block closes the stream before the time is put back; a later flush would
        // change it again.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    ASSERT_TRUE(engine::Files::SetLastWriteUtc(file, *time));
}

std::string SlotFileFixture::StoredText(const std::filesystem::path& file) const {
    const std::string salt = kTestSalt;
    const auto payload = FileUtil::TryLoadFile(
        file, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(salt.data()), salt.size()));
    // An intact file with an empty payload gives the same empty string as a damaged one.
    return payload ? std::string(payload->begin(), payload->end()) : std::string();
}

}  // namespace Zarvo::Common::Testing
