#include "game/runner/jet_pack_cloud.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(JetPackCloud, scrollSpeed, startOffset);

void JetPackCloud::Awake() {
    // Its own copy: the clouds scroll apart from each other and from the shared material.
    if (engine::Renderer* renderer = GetComponent<engine::Renderer>()) material = renderer->material();
    if (material) material->SetMainTextureOffset({startOffset, 0.0f});
}

void JetPackCloud::Update() {
    if (!material) return;
    // fmod keeps the sign of the dividend, so a backward scroll stays in (-1, 0].
    const float x =
        std::fmod(material->mainTextureOffset().x + engine::Time::deltaTime() * scrollSpeed, 1.0f);
    material->SetMainTextureOffset({x, 0.0f});
}
