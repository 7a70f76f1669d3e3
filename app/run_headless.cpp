#include <cstdio>

#include "app/runs.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/test_scene.h"
#include "engine/runtime/headless.h"

int RunHeadless(const AppOptions& options) {
    engine::World world;
    engine::Headless headless(world);
    engine::BuildRenderTestScene(world);
    if (!options.screenshot.empty())
        engine::Log::Warning("--screenshot needs a window; nothing is drawn headless");
    long frames = options.frames < 0 ? 600 : options.frames;
    headless.Step(static_cast<int>(frames));
    const auto& stats = world.GetSystem<engine::RenderSystem>().lastStats();
    std::printf(
        "headless: %lld frames, %.2f s of game time, %zu objects, %d visible renderers, %d particles\n",
        static_cast<long long>(headless.framesRun()), world.time().time, world.objects().size(),
        stats.visibleRenderers, stats.particles);
    return 0;
}
