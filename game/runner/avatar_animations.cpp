#include "game/runner/avatar_animations.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(AvatarAnimations);
ENGINE_FIELDS(AvatarEyeAnimation);

void AvatarAnimations::StartIdleAnimations(bool /*modelScreen*/) {
    // TODO(menu avatar): the idle clips.
}

void AvatarAnimations::StartIdlePopupAnimations() {
    // TODO(menu avatar): the popup idle clips.
}

void AvatarAnimations::StopIdleAnimations() {
    // TODO(menu avatar): stop the idle clips.
}

void AvatarEyeAnimation::ChangeClosedEyes(engine::MeshRenderer* /*closedEyes*/) {
    // TODO(menu avatar): blink with this mesh.
}
