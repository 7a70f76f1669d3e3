/*
 * Derives the scale from the current screen height: 1920 pixels over 960 units give 2.
 */
#include "game/startup/splash_root.h"

#include "engine/render/screen.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(SplashRoot, manualHeight);

float SplashRoot::PixelsPerUnit() const {
    if (manualHeight <= 0) return 1.0f;
    return static_cast<float>(engine::Screen::height()) / static_cast<float>(manualHeight);
}
