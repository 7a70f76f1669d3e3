#include "game/startup/two_gradient_to_texture.h"

#include <algorithm>
#include <string>

#include "engine/anim/anim_fields.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(TwoGradientToTexture, firstGradient, secondGradient, pixelWidth);

std::shared_ptr<engine::Texture2D> TwoGradientToTexture::Initialize() {
    // Two rows at first; the build makes it one row high (and reports a width below 1).
    gradientTexture = std::make_shared<engine::Texture2D>(std::max(pixelWidth, 1), 2);
    BuildGradient();
    return gradientTexture;
}

void TwoGradientToTexture::BuildGradient() {
    if (!gradientTexture) {
        engine::Log::Warning("TwoGradientToTexture: no texture to build", this);
        return;
    }
    const int width = UsableWidth();
    gradientTexture->Resize(width, 1);
    const float half = (static_cast<float>(width) - 1) * 0.5f;
    for (int i = 0; i < width; ++i) {
        const float x = static_cast<float>(i);
        // A single pixel has no span to spread over: it takes the first gradient's start.
        const engine::Color color = x / static_cast<float>(width) < 0.5f
                                        ? firstGradient.Evaluate(half > 0 ? x / half : 0.0f)
                                        : secondGradient.Evaluate((x - half) / half);
        gradientTexture->SetPixel(i, 0, color);
    }
    gradientTexture->Apply();
}

int TwoGradientToTexture::UsableWidth() {
    if (pixelWidth >= 1) return pixelWidth;
    engine::Log::Warning(
        "TwoGradientToTexture: pixelWidth " + std::to_string(pixelWidth) + " is below 1, using 1", this);
    return 1;
}
