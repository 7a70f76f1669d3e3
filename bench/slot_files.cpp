// Profile-sized saves and loads through the slot files (goals: save under 2 ms, load under 1 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/common/file_util.h"

namespace {

namespace fs = std::filesystem;

// Only for benchmarking; the game's salt comes from its settings.
constexpr const char* kBenchSalt = "Ab3dEf6hIj9lMn2pQr5tUv8xYz1BcDe4GhIk7MnOp0RsTu3WxYz";
constexpr std::size_t kProfileBytes = 4096;

// The folder lives exactly as long as this object, so copying is deleted: a second copy's
// destructor would remove the same folder.
class TempFolder {
  public:
    TempFolder() {
        // mkdtemp writes the chosen name over the six X characters in place, so the pattern must
        // be a writable string.
        std::string pattern = (fs::temp_directory_path() / "zarvo-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempFolder() {
        // An empty path means no folder was made and there is nothing to remove. The error_code
        // overload reports a failed removal through ec instead of throwing a filesystem error out
        // of the destructor.
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

std::vector<std::uint8_t> ProfilePayload() {
    std::vector<std::uint8_t> payload(kProfileBytes);
    // The cast keeps the low eight bits: i = 0 gives 7, i = 8 gives 255 and i = 9 gives 286 - 256
    // = 30. As 31 is odd, the pattern repeats after 256 bytes.
    for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<std::uint8_t>(i * 31 + 7);
    return payload;
}

void BM_SaveProfileSized(benchmark::State& state) {
    TempFolder folder;
    const fs::path base = folder.path() / "playerdata";
    const auto payload = ProfilePayload();
    for (auto _ : state) {
        Zarvo::Common::FileUtil::Save(base, payload, kBenchSalt, 0, static_cast<std::int32_t>(payload.size()),
                                      1, 5);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * payload.size() * 2));
}
BENCHMARK(BM_SaveProfileSized)->Unit(benchmark::kMicrosecond);

void BM_LoadNewestOfFive(benchmark::State& state) {
    TempFolder folder;
    const fs::path base = folder.path() / "playerdata";
    const auto payload = ProfilePayload();
    // Three saves fill the ring of five.
    for (int save = 0; save < 3; ++save) {
        Zarvo::Common::FileUtil::Save(base, payload, kBenchSalt, 0, -1, 1, 5);
    }
    for (auto _ : state) {
        auto loaded = Zarvo::Common::FileUtil::Load(base, kBenchSalt);
        // Counts the result as used, so the optimizer cannot discard it.
        benchmark::DoNotOptimize(loaded.data());
    }
}
BENCHMARK(BM_LoadNewestOfFive)->Unit(benchmark::kMicrosecond);

}  // namespace
