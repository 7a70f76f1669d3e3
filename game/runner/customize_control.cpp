/*
 * Switches one runner between its outfits and sets its bones when it is enabled. ChangeSkin hides
 * the outfits and then shows the parts found at one index, which is shared by the body, head and
 * eyelid arrays. OnEnable either writes the stored rest values to the skeleton or freezes a clip
 * at a chosen frame on the parent's animation player. That player can serve other runners too, so
 * OnDisable hides the outfits and takes the clip off again.
 */
#include "game/runner/customize_control.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/anim/anim_fields.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_state.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "game/runner/avatar_animations.h"
#include "game/runner/renderer_set.h"

ENGINE_FIELDS(CustomizeControl, avatar, Heads, Skins, Yanpis, clipdata, adjustAnimation, animClip, frame,
              totalFrame, shader);

namespace {

void Show(const engine::Ref<engine::MeshRenderer>& mesh, bool shown) {
    if (mesh) mesh->SetEnabled(shown);
}

// Index `index` of a designer array, or null when it lies outside (below 0 counts as outside).
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

enum class PoseChannel { Rotation, Position, Scale };
// Splits a property name into the part of the pose it belongs to and the component within it, so
// that one stored float can be written to the right place.
struct RestProperty {
    std::string_view name;
    PoseChannel channel;
    int component;  // x, y, z, w
};
constexpr std::array<RestProperty, 10> kRestProperties{{
    {"m_LocalRotation.x", PoseChannel::Rotation, 0},
    {"m_LocalRotation.y", PoseChannel::Rotation, 1},
    {"m_LocalRotation.z", PoseChannel::Rotation, 2},
    {"m_LocalRotation.w", PoseChannel::Rotation, 3},
    {"m_LocalPosition.x", PoseChannel::Position, 0},
    {"m_LocalPosition.y", PoseChannel::Position, 1},
    {"m_LocalPosition.z", PoseChannel::Position, 2},
    {"m_LocalScale.x", PoseChannel::Scale, 0},
    {"m_LocalScale.y", PoseChannel::Scale, 1},
    {"m_LocalScale.z", PoseChannel::Scale, 2},
}};

// Needs an exact match, including case. The result points into the constant table, so it stays
// valid; null means the name is no pose property.
const RestProperty* FindRestProperty(std::string_view name) {
    for (const RestProperty& property : kRestProperties)
        if (property.name == name) return &property;
    return nullptr;
}

// Reads the whole value, replaces one component and writes it back, so the others keep what they
// had. "m_LocalRotation.w" with value 1, for example, changes w alone; a full rotation takes four
// entries, and the node passes through mixed rotations until the last is applied.
void ApplyRestValue(engine::Transform& node, const RestProperty& property, float value) {
    switch (property.channel) {
        case PoseChannel::Rotation: {
            glm::quat rotation = node.localRotation();
            // Writing by member name keeps this independent of GLM's quaternion index order, which
            // a build setting can change.
            if (property.component == 0) rotation.x = value;
            if (property.component == 1) rotation.y = value;
            if (property.component == 2) rotation.z = value;
            if (property.component == 3) rotation.w = value;
            node.SetLocalRotation(rotation);
            break;
        }
        case PoseChannel::Position: {
            glm::vec3 position = node.localPosition();
            position[property.component] = value;
            node.SetLocalPosition(position);
            break;
        }
        case PoseChannel::Scale: {
            glm::vec3 scale = node.localScale();
            scale[property.component] = value;
            node.SetLocalScale(scale);
            break;
        }
    }
}

}  // namespace

void CustomizeControl::Awake() {
    // The player is searched for upwards and the eye animation downwards, inactive children
    // included.
    anim.Reset(GetComponentInParent<engine::Animation>());
    eye.Reset(GetComponentInChildren<AvatarEyeAnimation>(true));
}

// With no skins at all it returns before hiding anything. An index outside the arrays hides the
// current outfit and shows nothing. Each array is checked by itself, so with three skins and two
// eyelid meshes index 2 shows a body without eyelids.
engine::MeshRenderer* CustomizeControl::ChangeSkin(int CustomIndx) {
    if (Skins.empty()) return nullptr;
    HideOutfits();

    if (RendererSet* skin = At(Skins, CustomIndx)) skin->SetShown(true);
    if (engine::MeshRenderer* eyelids = At(Yanpis, CustomIndx)) {
        eyelids->SetEnabled(true);
        // Looked up again if Awake found none, as the eye animation may have been added since.
        if (!eye) eye.Reset(GetComponentInChildren<AvatarEyeAnimation>(true));
        if (eye) eye->ChangeClosedEyes(eyelids);
    }
    engine::MeshRenderer* head = At(Heads, CustomIndx);
    if (head) head->SetEnabled(true);
    return head;
}

void CustomizeControl::HideOutfits() {
    for (const engine::Ref<RendererSet>& skin : Skins)
        if (skin) skin->SetShown(false);
    for (const engine::Ref<engine::MeshRenderer>& head : Heads) Show(head, false);
    for (const engine::Ref<engine::MeshRenderer>& eyelids : Yanpis) Show(eyelids, false);
}

// The eyelid meshes are not included and keep their materials.
void CustomizeControl::ChangeMats() {
    for (const engine::Ref<RendererSet>& skin : Skins)
        if (skin) skin->GiveOpponentLook(shader);
    for (const engine::Ref<engine::MeshRenderer>& head : Heads)
        if (head) GiveOpponentLook(*head, shader);
}

// Paths are resolved from the animation player's node when there is one, otherwise from this
// object. Entries are applied in order, so the last of two for the same property wins. A bad entry
// is skipped with a warning and the rest still apply; one without a property name is skipped
// silently.
void CustomizeControl::ResetTransform() {
    if (clipdata.datas.empty()) return;
    engine::Transform* root = anim ? anim->transform() : transform();
    for (const ClipData& data : clipdata.datas) {
        if (data.propertyName.empty()) continue;
        const RestProperty* property = FindRestProperty(data.propertyName);
        if (!property) {
            engine::Log::Warning("Bone rest value for \"" + data.path + "\" skipped: no pose property \"" +
                                     data.propertyName + "\"",
                                 this);
            continue;
        }
        engine::Transform* node = root->Find(data.path);
        if (!node) {
            engine::Log::Warning("Bone rest value skipped: no node at \"" + data.path + "\"", this);
            continue;
        }
        ApplyRestValue(*node, *property, data.startValue);
    }
}

void CustomizeControl::OnEnable() {
    if (!adjustAnimation) {
        ResetTransform();
        return;
    }
    if (!anim || !animClip) {
        engine::Log::Warning("Pose clip not shown: the runner has no animation player or no pose clip", this);
        return;
    }
    const std::string& name = animClip->name();
    anim->AddClip(animClip, name);
    // Play without a name starts the default clip, so the pose clip has to be made the default
    // first. It must also be added before GetState can find its state.
    anim->clip = animClip;
    if (engine::AnimationState* state = anim->GetState(name)) {
        // Frame 30 of 120 gives 0.25; the casts matter, as integer division would give 0. A
        // totalFrame of 0 selects the start, and speed 0 then holds the pose.
        state->SetTime(totalFrame > 0 ? static_cast<float>(frame) / static_cast<float>(totalFrame) : 0.0f);
        state->SetSpeed(0.0f);
    }
    anim->Play();
}

void CustomizeControl::OnDisable() {
    // The outfits' renderers hang on the shared skeleton, not below this object, so hiding the runner's
    // object alone would leave its body standing beside the next runner's.
    HideOutfits();
    if (!adjustAnimation || !anim || !animClip) return;
    anim->RemoveClip(animClip->name());
    // Left as the default, the player would bring the pose back onto the next runner when enabled again.
    if (anim->clip == animClip) anim->clip.reset();
}
