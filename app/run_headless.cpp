#include <cstdio>
#include <string>

#include "app/ads_option.h"
#include "app/autoplayed_run.h"
#include "app/prepared_profile.h"
#include "app/run_summary.h"
#include "app/runs.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/player_prefs.h"
#include "engine/render/render_system.h"
#include "engine/runtime/headless.h"
#include "engine/scene/scene_manager.h"
#include "game/startup/layers.h"
#include "game/startup/load_scene.h"
#include "game/startup/track_preview.h"
#include "game/track/track.h"

namespace {
constexpr long kOneRunFrameLimit = 60L * 60 * 10;
}  // namespace

int RunHeadless(const AppOptions& options) {
    engine::World world;
    engine::Headless headless(world);
    PrepareAds(options);
    PrepareProfile(options);
    // Scenes name layers, so the game's layer names must be known before the first one loads.
    Layers::RegisterLayerNames();
    if (!engine::SceneManager::Current().LoadScene(0)) return 1;
    AddTrackPreview(options, world);
    if (!options.screenshot.empty())
        engine::Log::Warning("--screenshot needs a window; nothing is drawn headless");
    // Without a frame count it plays one run to its end, within ten minutes of game time.
    const bool untilRunEnds = options.frames < 0 && !options.trackPreview;
    const long frames = options.frames >= 0 ? options.frames : untilRunEnds ? kOneRunFrameLimit : 600;
    AutoplayedRun run(world);
    long long finishedAt = -1;
    for (long frame = 0; frame < frames; ++frame) {
        if (!options.trackPreview) run.BeforeFrame();
        headless.Step();
        if (finishedAt < 0 && LoadScene::finished) finishedAt = static_cast<long long>(headless.framesRun());
        if (untilRunEnds && run.over()) break;
    }
    // The autoplayer's run; with a frame count that ends it first, nothing has ended it yet.
    PrintRunSummary();
    // The run ends as a closed window does: components hear the quit while every object still exists.
    if (!world.quitRequested()) world.Quit();
    const std::string loader = finishedAt < 0 ? std::string("LoadScene.finished not reached")
                                              : "LoadScene.finished at frame " + std::to_string(finishedAt);
    const auto& stats = world.GetSystem<engine::RenderSystem>().lastStats();
    std::printf(
        "headless: %lld frames, %.2f s of game time, %zu objects, %d visible renderers, %d particles, %s\n",
        static_cast<long long>(headless.framesRun()), world.time().time, world.objects().size(),
        stats.visibleRenderers, stats.particles, loader.c_str());
    if (const TrackPreview* preview = world.FindObjectOfType<TrackPreview>()) {
        const Track* track = world.FindObjectOfType<Track>();
        std::printf("track preview: camera at z %.0f, %zu chunks laid, track laid to z %.0f\n", preview->z(),
                    track ? track->ActiveTrackPieces().size() : 0, track ? track->trackPieceZ : 0.0f);
    }
    // Preferences written during the run (the starter copy, settings) reach the disk at exit.
    engine::PlayerPrefs::Save();
    return 0;
}
