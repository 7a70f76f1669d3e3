#include "game/runner/renderer_set.h"

#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(RendererSet, renderers);

void RendererSet::SetShown(bool /*shown*/) {
    // TODO(runner look): every renderer's enabled flag.
}

bool RendererSet::IsShown() const {
    // TODO(runner look): whether the renderers are enabled.
    return false;
}
