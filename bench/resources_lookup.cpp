// Resource lookups by path: the game resolves templates and tables by name many times at start-up.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/device/resources.h"

namespace {

namespace fs = std::filesystem;

// A Resources tree of 20 folders with 50 files each, removed afterwards.
class ResourceTree {
  public:
    ResourceTree() {
        std::string pattern = (fs::temp_directory_path() / "zarvo-bench-XXXXXX").string();
        // mkdtemp fills in the six X's in place, so it needs the string's own writable buffer. On
        // failure there is no folder to fill, hence the abort.
        if (!mkdtemp(pattern.data())) std::abort();
        root_ = pattern;
        for (int folder = 0; folder < 20; ++folder)
            for (int file = 0; file < 50; ++file) {
                fs::path path =
                    root_ / ("Folder" + std::to_string(folder)) / ("Item" + std::to_string(file) + ".txt");
                // An existing folder is not an error here, so the other 49 files of a folder pass
                // straight through. It must precede the ofstream, which does not create parent
                // folders.
                fs::create_directories(path.parent_path());
                std::ofstream(path) << "x";
            }
        engine::Resources::SetFolder(root_);
    }
    ~ResourceTree() {
        engine::Resources::SetFolder({});
        std::error_code ec;
        // The error_code overload reports failure without throwing; an exception leaving a
        // destructor would end the process.
        fs::remove_all(root_, ec);
    }

  private:
    fs::path root_;
};

void BM_ResolveExactCase(benchmark::State& state) {
    ResourceTree tree;
    for (auto _ : state) benchmark::DoNotOptimize(engine::Resources::ResolvePath("Folder7/Item42", {".txt"}));
}
BENCHMARK(BM_ResolveExactCase);

void BM_ResolveOtherCase(benchmark::State& state) {
    ResourceTree tree;
    // Both parts differ in case from the Folder7/Item42.txt on disk.
    for (auto _ : state) benchmark::DoNotOptimize(engine::Resources::ResolvePath("folder7/ITEM42", {".txt"}));
}
BENCHMARK(BM_ResolveOtherCase);

}  // namespace
