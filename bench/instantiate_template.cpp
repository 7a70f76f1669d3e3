// Instantiating templates: track chunks and screens are built from templates of about fifty objects.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/resources.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/util/enum_table.h"

namespace bench_scene {

#define BENCH_SCENE_SIDE(X) X(Left, 0) X(Middle, 1) X(Right, 2)
ENGINE_ENUM(Side, BENCH_SCENE_SIDE);

class Part : public engine::Behaviour {
  public:
    int value = 0;
    float speed = 0;
    glm::vec3 offset{0.0f};
    Side side = Side::Middle;
    engine::Ref<engine::GameObject> target;
};
// The YAML written by ChunkTemplate uses these names as keys, so renaming a field means changing
// the strings there too.
ENGINE_FIELDS(Part, value, speed, offset, side, target);

}  // namespace bench_scene

namespace {

namespace fs = std::filesystem;

// "Bench/Chunk": a root, 7 children, and 6 placed "Bench/Leaf" templates under each child: 50 objects,
// each with a Part whose target points at another object of the chunk.
class ChunkTemplate {
  public:
    // Writes both files to a fresh folder and then points Resources at it, so an instance has to
    // exist before Template::Load is asked for "Bench/Chunk".
    ChunkTemplate() {
        // mkdtemp replaces the XXXXXX in place and creates the folder, so it needs a writable
        // string, and the path is taken from it only afterwards.
        std::string pattern = (fs::temp_directory_path() / "zarvo-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        root_ = pattern;
        fs::create_directories(root_ / "Bench");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement.
        std::ofstream(root_ / "Bench" / "Leaf.yaml") << "name: Leaf\n"
                                                        "components:\n"
                                                        "  - Part: {value: 1, speed: 2.5, side: Left}\n";
        std::string chunk = "name: Chunk\ncomponents:\n  - Part: {value: 7, target: Row0}\nchildren:\n";
        for (int row = 0; row < 7; ++row) {
            chunk += "  - name: Row" + std::to_string(row) + "\n";
            chunk += "    transform: {position: [0, 0, " + std::to_string(row * 10) + "]}\n";
            chunk += "    components:\n      - Part: {offset: [1, 2, 3], side: Right, target: \".\"}\n";
            chunk += "    children:\n";
            for (int leaf = 0; leaf < 6; ++leaf) {
                chunk += "      - template: Bench/Leaf\n";
                chunk += "        name: Leaf" + std::to_string(leaf) + "\n";
                chunk += "        transform: {position: [" + std::to_string(leaf - 3) + ", 0, 0]}\n";
                // A leaf replaces value and target, while speed 2.5 and side Left still come from
                // Leaf.yaml. Leaf 4 of row 2 gets value 4, target Row2 and x = 4 - 3 = 1.
                chunk += "        overrides:\n";
                chunk += "          - component: Part\n";
                chunk += "            fields: {value: " + std::to_string(leaf) + ", target: Row" +
                         std::to_string(row) + "}\n";
            }
        }
        std::ofstream(root_ / "Bench" / "Chunk.yaml") << chunk;
        engine::Resources::SetFolder(root_);
        // Each benchmark here makes its own folder under the same template names, so nothing
        // loaded earlier may be handed out for them.
        engine::Template::ClearCache();
    }
    ~ChunkTemplate() {
        engine::Template::ClearCache();
        engine::Resources::SetFolder({});
        // With an error code remove_all reports a failed removal there instead of throwing out of
        // the destructor.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

  private:
    fs::path root_;
};

// Frees everything built so far, and runs a frame so the world's queues do not grow without end.
void DestroyAll(engine::World& world) {
    // The roots are gathered first, so that nothing is destroyed while world.objects() is being
    // walked. Every object without a parent counts, including one the caller still points at.
    std::vector<engine::GameObject*> roots;
    for (const auto& go : world.objects())
        if (!go->transform()->parent()) roots.push_back(go.get());
    for (engine::GameObject* root : roots) world.Destroy(root);
    world.Step(0.0f);
}

void BM_InstantiateTemplate50(benchmark::State& state) {
    // Declared before the template and the world, so it is destroyed after both and the folder
    // outlives them.
    ChunkTemplate files;
    auto chunk = engine::Template::Load("Bench/Chunk");
    if (!chunk) {
        state.SkipWithError("template failed to load");
        return;
    }
    engine::World world;
    int built = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::InstantiateTemplate(world, *chunk));
        // Clearing up after every 64 trees keeps at most 64 x 50 = 3200 built objects in the
        // world, and the pause keeps that work out of the time.
        if (++built == 64) {
            state.PauseTiming();
            DestroyAll(world);
            built = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_InstantiateTemplate50)->Unit(benchmark::kMicrosecond);

// The same tree copied from a live instance, for comparison.
void BM_CopyInstance50(benchmark::State& state) {
    ChunkTemplate files;
    auto chunk = engine::Template::Load("Bench/Chunk");
    if (!chunk) {
        state.SkipWithError("template failed to load");
        return;
    }
    engine::World world;
    engine::GameObject* original = engine::InstantiateTemplate(world, *chunk);
    original->SetActive(false);
    int built = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.Instantiate(*original));
        if (++built == 64) {
            state.PauseTiming();
            DestroyAll(world);
            // DestroyAll took the original along with its copies, as it has no parent either. It
            // is built anew and switched off again, so every batch copies from the same state.
            original = engine::InstantiateTemplate(world, *chunk);
            original->SetActive(false);
            built = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_CopyInstance50)->Unit(benchmark::kMicrosecond);

// Reading, parsing and checking the file (once per template and process).
void BM_LoadTemplate50(benchmark::State& state) {
    ChunkTemplate files;
    for (auto _ : state) {
        // Without this, later rounds could be answered from the cache. The clearing itself is part
        // of the measured time.
        engine::Template::ClearCache();
        benchmark::DoNotOptimize(engine::Template::Load("Bench/Chunk"));
    }
}
BENCHMARK(BM_LoadTemplate50)->Unit(benchmark::kMicrosecond);

}  // namespace
