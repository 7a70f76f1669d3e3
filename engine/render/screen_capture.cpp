/*
 * Hands a capture request to the current world's render system; without a world it logs an error
 * and requests nothing.
 */
#include "engine/render/screen_capture.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace engine {

void ScreenCapture::CaptureScreenshot(const std::string& path, int superSize) {
    World* world = World::Current();
    if (!world) {
        Log::Error("Screen capture without a world: nothing is drawn");
        return;
    }
    world->GetSystem<RenderSystem>().RequestCapture(path, superSize);
}

}  // namespace engine
