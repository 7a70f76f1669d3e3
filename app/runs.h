#pragma once
// The two ways the game runs: in a window, or headless with the null back-ends.
#include "app/options.h"

namespace engine {
class World;
}

int RunWindowed(const AppOptions& options);
int RunHeadless(const AppOptions& options);
// With --track-preview: the developer view that flies down the laid track once the main scene is up.
void AddTrackPreview(const AppOptions& options, engine::World& world);
