/*
 * Switches and restyles a list of renderers as one body. Null entries are skipped throughout, and
 * the look itself is applied to one renderer at a time by the free function.
 */
#include "game/runner/renderer_set.h"

#include <memory>
#include <utility>

#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(RendererSet, renderers);

void RendererSet::SetShown(bool shown) {
    for (const engine::Ref<engine::Renderer>& renderer : renderers)
        if (renderer) renderer->SetEnabled(shown);
}

bool RendererSet::IsShown() const {
    // Starts false so that an empty list, or one holding only null entries, reads as not shown.
    bool any = false;
    for (const engine::Ref<engine::Renderer>& renderer : renderers) {
        if (!renderer) continue;
        if (!renderer->enabled()) return false;
        any = true;
    }
    return any;
}

void RendererSet::GiveOpponentLook(engine::ShaderKind shader) {
    // The leading :: is needed: inside the class the bare name finds this one-argument method.
    for (const engine::Ref<engine::Renderer>& renderer : renderers)
        if (renderer) ::GiveOpponentLook(*renderer, shader);
}

void GiveOpponentLook(engine::Renderer& renderer, engine::ShaderKind shader) {
    const engine::MaterialPtr shared = renderer.sharedMaterial();
    auto copy = shared ? std::make_shared<engine::Material>(*shared) : std::make_shared<engine::Material>();
    copy->SetShader(shader);
    copy->SetFloat("_Factor", 0.33f);
    copy->SetColor("_MainColor", engine::Color(0.3f, 0.3f, 0.3f, 0.0f));
    renderer.SetMaterial(std::move(copy));
}
