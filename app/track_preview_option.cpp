/*
 * Puts the preview on an object of its own in the world when asked for; otherwise the world is
 * untouched.
 */
#include "app/runs.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/startup/track_preview.h"

void AddTrackPreview(const AppOptions& options, engine::World& world) {
    if (options.trackPreview) world.CreateGameObject("Track Preview")->AddComponent<TrackPreview>();
}
