#include "game/runner/customize_control.h"

#include "engine/anim/anim_fields.h"
#include "engine/anim/animation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "game/runner/avatar_animations.h"
#include "game/runner/renderer_set.h"

ENGINE_FIELDS(CustomizeControl, avatar, Heads, Skins, Yanpis, clipdata, adjustAnimation, animClip, frame,
              totalFrame, shader);

engine::MeshRenderer* CustomizeControl::ChangeSkin(int /*CustomIndx*/) {
    // TODO(runner look): show the outfit's body, eyelids and head.
    return nullptr;
}

void CustomizeControl::ChangeMats() {
    // TODO(runner look): the opponents' material copies.
}

void CustomizeControl::ResetTransform() {
    // TODO(runner look): the bone rest values.
}

void CustomizeControl::Awake() {
    // TODO(runner look): find anim among the parents and eye among the children.
}

void CustomizeControl::OnEnable() {
    // TODO(runner look): the frozen pose or the bone rest values.
}

void CustomizeControl::OnDisable() {
    // TODO(runner look): remove the pose clip.
}
