#include "engine/anim/pose_mixer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_state.h"
#include "engine/anim/state_binding.h"
#include "engine/anim/track_packing.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace engine::detail {
namespace {

constexpr int kPos = static_cast<int>(ClipProperty::PositionX);
constexpr int kQuat = static_cast<int>(ClipProperty::RotationX);
constexpr int kEuler = static_cast<int>(ClipProperty::EulerX);
constexpr int kScale = static_cast<int>(ClipProperty::ScaleX);

Transform* ResolvePath(Transform& root, const std::string& path) {
    return path.empty() ? &root : root.Find(path);
}

bool InMask(const AnimationState& state, const Transform* t) {
    const auto& mixing = state.mixingTransforms();
    if (mixing.empty()) return true;
    if (!t) return false;
    for (const auto& m : mixing) {
        const Transform* mix = m.transform.get();
        if (!mix) continue;
        if (t == mix || (m.recursive && t->IsChildOf(mix))) return true;
    }
    return false;
}

Component* FindComponentNamed(GameObject& object, std::string_view typeName) {
    for (const auto& c : object.components())
        if (!c->destroyed() && c->typeName() == typeName) return c.get();
    return nullptr;
}

// Sampled values of one track; `has` marks which properties the clip drives.
struct TrackSample {
    std::array<float, kClipPropertyCount> value;  // only the entries `has` marks are set
    std::uint32_t has = 0;
    bool Has(int property) const { return (has >> property) & 1u; }
};

inline void SampleChannels(StateBinding& binding, TrackBinding& track, float time, TrackSample& out) {
    const PackedTrack* packed = track.packed;
    if (packed && packed->usable && time >= packed->times.front() && time <= packed->times.back()) {
        alignas(16) float lanes[PackedTrack::kMaxLanes];
        packed->Sample(time, track.hint, lanes);
        for (int k = 0; k < packed->count; ++k)
            out.value[packed->properties[static_cast<std::size_t>(k)]] = lanes[k];
        out.has = packed->mask;
        return;
    }
    for (std::uint32_t i = 0; i < track.channelCount; ++i) {
        ChannelBinding& c = binding.channels[track.firstChannel + i];
        out.value[c.property] = c.curve->Evaluate(time, c.hint);
        out.has |= 1u << c.property;
    }
}

constexpr std::uint32_t kQuatMask = 0xFu << kQuat;
constexpr std::uint32_t kPosMask = 0x7u << kPos;

inline glm::quat QuaternionOf(const TrackSample& s, const glm::quat& fallback) {
    const float* v = s.value.data() + kQuat;
    glm::quat q = (s.has & kQuatMask) == kQuatMask
                      ? glm::quat(v[3], v[0], v[1], v[2])
                      : glm::quat(s.Has(kQuat + 3) ? v[3] : fallback.w, s.Has(kQuat) ? v[0] : fallback.x,
                                  s.Has(kQuat + 1) ? v[1] : fallback.y, s.Has(kQuat + 2) ? v[2] : fallback.z);
    const float lengthSquared = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    if (!(lengthSquared > 1e-12f)) return fallback;
    return q * (1.0f / std::sqrt(lengthSquared));
}

glm::vec3 EulerOf(const TrackSample& s, const glm::vec3& fallback) {
    return glm::vec3(s.Has(kEuler) ? s.value[kEuler] : fallback.x,
                     s.Has(kEuler + 1) ? s.value[kEuler + 1] : fallback.y,
                     s.Has(kEuler + 2) ? s.value[kEuler + 2] : fallback.z);
}

}  // namespace

inline float PoseMixer::SampleTime(const AnimationState& state) {
    const double length = state.length();
    if (length <= 0) return 0.0f;
    const WrapMode mode = state.EffectiveWrapMode();
    if (mode == WrapMode::Loop || mode == WrapMode::PingPong)
        return static_cast<float>(WrapTime(state.time_, 0.0, length, mode));
    return static_cast<float>(std::clamp(state.time_, 0.0, length));
}

void PoseMixer::Invalidate() {
    bones_.clear();
    floats_.clear();
    boneIndex_.clear();
    ++generation_;
}

int PoseMixer::BoneOf(Transform* transform) {
    if (!transform) return -1;
    auto it = boneIndex_.find(transform);
    if (it != boneIndex_.end() && bones_[static_cast<std::size_t>(it->second)].transform.get() == transform)
        return it->second;
    // A freed transform's address can come back for a new one, so a dead entry is replaced.
    const int index = static_cast<int>(bones_.size());
    bones_.push_back(Bone{});
    bones_.back().transform.Reset(transform);
    boneIndex_[transform] = index;
    return index;
}

int PoseMixer::FloatTargetOf(Transform* object, const std::string& component, const std::string& property,
                             const std::string& clipName) {
    if (!object) return -1;
    Component* target = nullptr;
    const AnimatedFloatSetter* setter = nullptr;
    if (!component.empty()) {
        setter = FindAnimatedFloat(component, property);
        if (!setter) {
            Log::Warning("Animation clip \"" + clipName + "\" animates " + component + "." + property +
                         ", which is not a registered animated property");
            return -1;
        }
        target = FindComponentNamed(*object->gameObject(), component);
        if (!target) return -1;
    }
    for (std::size_t i = 0; i < floats_.size(); ++i) {
        const FloatTarget& f = floats_[i];
        if (f.object.get() == object && f.property == property && f.setter == setter &&
            f.component.get() == target)
            return static_cast<int>(i);
    }
    FloatTarget f;
    f.object.Reset(object);
    f.component.Reset(target);
    f.setter = setter;
    f.property = property;
    floats_.push_back(std::move(f));
    return static_cast<int>(floats_.size()) - 1;
}

void PoseMixer::Bind(AnimationState& state, Transform& root) {
    if (!state.binding_) state.binding_ = std::make_unique<StateBinding>();
    StateBinding& b = *state.binding_;
    const AnimationClip* clip = state.clip_.get();
    if (b.clip == clip && clip && b.clipRevision == clip->revision() &&
        b.mixingRevision == state.mixingRevision_ && b.generation == generation_)
        return;
    b.clip = clip;
    b.clipRevision = clip ? clip->revision() : 0;
    b.mixingRevision = state.mixingRevision_;
    b.generation = generation_;
    b.tracks.clear();
    b.channels.clear();
    b.floats.clear();
    if (!clip) return;

    const auto& packed = clip->packedTracks().tracks;
    for (std::size_t i = 0; i < clip->tracks().size(); ++i) {
        const AnimationClip::Track& track = clip->tracks()[i];
        Transform* t = ResolvePath(root, track.path);
        TrackBinding tb;
        tb.packed = &packed[i];
        tb.bone = BoneOf(t);
        tb.inMask = InMask(state, t);
        tb.position = track.position;
        tb.quaternion = track.quaternion;
        tb.euler = track.euler && !track.quaternion;
        tb.scale = track.scale;
        tb.firstChannel = static_cast<std::uint32_t>(b.channels.size());
        for (int p = 0; p < kClipPropertyCount; ++p) {
            const int index = track.curves[static_cast<std::size_t>(p)];
            if (index < 0) continue;
            const AnimationCurve& curve = clip->transformCurves()[static_cast<std::size_t>(index)].curve;
            b.channels.push_back(
                ChannelBinding{&curve, static_cast<std::uint8_t>(p), 0, curve.Evaluate(0.0f)});
        }
        tb.channelCount = static_cast<std::uint32_t>(b.channels.size()) - tb.firstChannel;
        if (tb.bone >= 0) b.tracks.push_back(tb);
    }
    for (const FloatCurve& fc : clip->floatCurves()) {
        Transform* t = ResolvePath(root, fc.path);
        const int target = FloatTargetOf(t, fc.component, fc.property, clip->name());
        if (target < 0) continue;
        b.floats.push_back(FloatBinding{&fc.curve, target, InMask(state, t), 0, fc.curve.Evaluate(0.0f)});
    }
}

inline PoseMixer::Bone& PoseMixer::Touch(int index) {
    Bone& bone = bones_[static_cast<std::size_t>(index)];
    if (bone.stamp == stamp_) return bone;
    bone.stamp = stamp_;
    bone.remaining = 1.0f;
    bone.layerSum = 0.0f;
    bone.posSum = bone.posWeight = glm::vec3(0.0f);
    bone.rotSum = glm::quat(0.0f, 0.0f, 0.0f, 0.0f);
    bone.rotWeight = 0.0f;
    bone.scaleSum = bone.scaleWeight = glm::vec3(0.0f);
    bone.haveEuler = false;
    bone.writePosition = bone.writeRotation = bone.writeScale = false;
    if (const Transform* t = bone.transform.get()) {
        bone.position = t->localPosition();
        bone.rotation = t->localRotation();
        bone.scale = t->localScale();
    }
    touched_.push_back(index);
    return bone;
}

inline PoseMixer::FloatTarget& PoseMixer::TouchFloat(int index) {
    FloatTarget& f = floats_[static_cast<std::size_t>(index)];
    if (f.stamp == stamp_) return f;
    f.stamp = stamp_;
    f.remaining = 1.0f;
    f.layerSum = 0.0f;
    f.sum = 0.0f;
    f.weight = 0.0f;
    touchedFloats_.push_back(index);
    return f;
}

inline const glm::vec3& PoseMixer::CurrentEuler(Bone& bone) {
    if (!bone.haveEuler) {
        bone.euler = QuaternionToEuler(bone.rotation);
        bone.haveEuler = true;
    }
    return bone.euler;
}

namespace {

inline void AddPosition(PoseMixerBoneSums& sums, const float* p, float weight) {
    sums.posSum += weight * glm::vec3(p[0], p[1], p[2]);
    sums.posWeight += glm::vec3(weight);
}

inline void AddScale(PoseMixerBoneSums& sums, const float* p, float weight) {
    sums.scaleSum += weight * glm::vec3(p[0], p[1], p[2]);
    sums.scaleWeight += glm::vec3(weight);
}

// Keeps every contribution in one hemisphere so that the weighted sum does not cancel out.
inline void AddRotation(PoseMixerBoneSums& sums, glm::quat q, float weight) {
    if (sums.rotWeight > 0.0f && glm::dot(sums.rotSum, q) < 0.0f) q = -q;
    sums.rotSum += q * weight;
    sums.rotWeight += weight;
}

// A quaternion from lanes x, y, z, w, normalised; nothing for a zero one.
inline bool UnitQuaternion(const float* v, glm::quat& out) {
    const float lengthSquared = v[0] * v[0] + v[1] * v[1] + v[2] * v[2] + v[3] * v[3];
    if (!(lengthSquared > 1e-12f)) return false;
    const float inverse = 1.0f / std::sqrt(lengthSquared);
    out = glm::quat(v[3] * inverse, v[0] * inverse, v[1] * inverse, v[2] * inverse);
    return true;
}

}  // namespace

inline void PoseMixer::Accumulate(Bone& bone, StateBinding& binding, TrackBinding& track, float time,
                                  float weight) {
    const PackedTrack* packed = track.packed;
    if (packed && packed->usable && packed->layout != PackedTrack::Layout::Other &&
        time >= packed->times.front() && time <= packed->times.back()) {
        // The usual curve sets, read straight from the sampled lanes.
        alignas(16) float lanes[PackedTrack::kMaxLanes];
        packed->Sample(time, track.hint, lanes);
        glm::quat q;
        switch (packed->layout) {
            case PackedTrack::Layout::Position:
                AddPosition(bone, lanes, weight);
                break;
            case PackedTrack::Layout::Rotation:
                if (UnitQuaternion(lanes, q)) AddRotation(bone, q, weight);
                break;
            case PackedTrack::Layout::PositionRotation:
                AddPosition(bone, lanes, weight);
                if (UnitQuaternion(lanes + 3, q)) AddRotation(bone, q, weight);
                break;
            case PackedTrack::Layout::PositionRotationScale:
                AddPosition(bone, lanes, weight);
                if (UnitQuaternion(lanes + 3, q)) AddRotation(bone, q, weight);
                AddScale(bone, lanes + 7, weight);
                break;
            case PackedTrack::Layout::Other:
                break;
        }
        return;
    }

    TrackSample s;
    SampleChannels(binding, track, time, s);
    if ((s.has & kPosMask) == kPosMask) {
        AddPosition(bone, s.value.data() + kPos, weight);
    } else if (track.position) {
        for (int a = 0; a < 3; ++a)
            if (s.Has(kPos + a)) {
                bone.posSum[a] += weight * s.value[static_cast<std::size_t>(kPos + a)];
                bone.posWeight[a] += weight;
            }
    }
    if (track.quaternion || track.euler) {
        const glm::quat q = track.quaternion ? QuaternionOf(s, bone.rotation)
                                             : EulerToQuaternion(EulerOf(s, CurrentEuler(bone)));
        AddRotation(bone, q, weight);
    }
    if (track.scale)
        for (int a = 0; a < 3; ++a)
            if (s.Has(kScale + a)) {
                bone.scaleSum[a] += weight * s.value[static_cast<std::size_t>(kScale + a)];
                bone.scaleWeight[a] += weight;
            }
}

inline void PoseMixer::Resolve(Bone& bone) {
    for (int a = 0; a < 3; ++a) {
        if (bone.posWeight[a] > 0.0f) {
            bone.position[a] = bone.posSum[a] / bone.posWeight[a];
            bone.writePosition = true;
        }
        if (bone.scaleWeight[a] > 0.0f) {
            bone.scale[a] = bone.scaleSum[a] / bone.scaleWeight[a];
            bone.writeScale = true;
        }
    }
    if (bone.rotWeight > 0.0f) {
        const float len = glm::length(bone.rotSum);
        if (len > 1e-6f) {
            bone.rotation = bone.rotSum / len;
            bone.writeRotation = true;
        }
    }
    bone.haveEuler = false;
}

inline void PoseMixer::AddOnTop(Bone& bone, StateBinding& binding, TrackBinding& track, float time,
                                float weight) {
    TrackSample now;
    SampleChannels(binding, track, time, now);
    TrackSample base;
    for (std::uint32_t i = 0; i < track.channelCount; ++i) {
        const ChannelBinding& c = binding.channels[track.firstChannel + i];
        base.value[c.property] = c.base;
        base.has |= 1u << c.property;
    }
    if (track.position)
        for (int a = 0; a < 3; ++a)
            if (now.Has(kPos + a)) {
                const auto p = static_cast<std::size_t>(kPos + a);
                bone.position[a] += weight * (now.value[p] - base.value[p]);
                bone.writePosition = true;
            }
    if (track.quaternion || track.euler) {
        const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
        glm::quat q0, q1;
        if (track.quaternion) {
            q0 = QuaternionOf(base, identity);
            q1 = QuaternionOf(now, identity);
        } else {
            q0 = EulerToQuaternion(EulerOf(base, glm::vec3(0.0f)));
            q1 = EulerToQuaternion(EulerOf(now, glm::vec3(0.0f)));
        }
        const glm::quat delta = glm::inverse(q0) * q1;
        bone.rotation = glm::normalize(bone.rotation * glm::slerp(identity, delta, weight));
        bone.writeRotation = true;
    }
    if (track.scale)
        for (int a = 0; a < 3; ++a)
            if (now.Has(kScale + a)) {
                const auto p = static_cast<std::size_t>(kScale + a);
                bone.scale[a] += weight * (now.value[p] - base.value[p]);
                bone.writeScale = true;
            }
}

void PoseMixer::Mix(std::span<AnimationState* const> blend, std::span<AnimationState* const> additive) {
    ++stamp_;
    touched_.clear();
    touchedFloats_.clear();

    std::size_t covered = 0;
    for (std::size_t i = 0; i < blend.size();) {
        const int layer = blend[i]->layer();
        std::size_t end = i;
        while (end < blend.size() && blend[end]->layer() == layer) ++end;

        // A layer whose weights add up to more than 1 is scaled down to 1 transform by transform, which
        // needs each transform's total first; the usual layer (a clip, or a cross-fade) needs one pass.
        float layerTotal = 0.0f;
        for (std::size_t k = i; k < end; ++k) layerTotal += std::max(0.0f, blend[k]->weight_);
        const bool overfull = layerTotal > 1.0f;
        layerBones_.clear();
        layerFloats_.clear();
        auto countIn = [this](Bone& bone, int index, float w) {
            if (bone.layerSum == 0.0f) layerBones_.push_back(index);
            bone.layerSum += w;
        };
        auto countFloatIn = [this](FloatTarget& f, int index, float w) {
            if (f.layerSum == 0.0f) layerFloats_.push_back(index);
            f.layerSum += w;
        };
        if (overfull) {
            for (std::size_t k = i; k < end; ++k) {
                const AnimationState& s = *blend[k];
                const float w = s.weight_;
                if (w <= 0.0f) continue;
                for (const TrackBinding& tb : s.binding_->tracks)
                    if (tb.inMask) countIn(Touch(tb.bone), tb.bone, w);
                for (const FloatBinding& fb : s.binding_->floats)
                    if (fb.inMask) countFloatIn(TouchFloat(fb.target), fb.target, w);
            }
        }
        // Each state's share of what the layers above left.
        for (std::size_t k = i; k < end; ++k) {
            AnimationState& s = *blend[k];
            const float w = s.weight_;
            if (w <= 0.0f) continue;
            const float time = SampleTime(s);
            StateBinding& b = *s.binding_;
            for (TrackBinding& tb : b.tracks) {
                if (!tb.inMask) continue;
                Bone& bone = Touch(tb.bone);
                float share = w * bone.remaining;
                if (overfull)
                    share /= std::max(1.0f, bone.layerSum);
                else
                    countIn(bone, tb.bone, w);
                if (share > 0.0f) Accumulate(bone, b, tb, time, share);
            }
            for (FloatBinding& fb : b.floats) {
                if (!fb.inMask) continue;
                FloatTarget& f = TouchFloat(fb.target);
                if (!overfull) countFloatIn(f, fb.target, w);
                const float share = w * f.remaining / std::max(1.0f, f.layerSum);
                if (share <= 0.0f) continue;
                f.sum += share * fb.curve->Evaluate(time, fb.hint);
                f.weight += share;
            }
        }
        for (int index : layerBones_) {
            Bone& bone = bones_[static_cast<std::size_t>(index)];
            if (bone.remaining > 0.0f && bone.layerSum >= 1.0f) ++covered;
            bone.remaining *= 1.0f - std::min(1.0f, bone.layerSum);
            bone.layerSum = 0.0f;
        }
        for (int index : layerFloats_) {
            FloatTarget& f = floats_[static_cast<std::size_t>(index)];
            if (f.remaining > 0.0f && f.layerSum >= 1.0f) ++covered;
            f.remaining *= 1.0f - std::min(1.0f, f.layerSum);
            f.layerSum = 0.0f;
        }
        i = end;
        // Everything the player drives is taken by the layers so far: the ones below would add nothing.
        if (covered == bones_.size() + floats_.size()) break;
    }

    for (int index : touched_) Resolve(bones_[static_cast<std::size_t>(index)]);
    for (int index : touchedFloats_) {
        FloatTarget& f = floats_[static_cast<std::size_t>(index)];
        if (f.weight > 0.0f) {
            f.value = f.sum / f.weight;
            f.hasValue = true;
        }
    }

    for (AnimationState* s : additive) {
        const float w = s->weight_;
        if (w <= 0.0f) continue;
        const float time = SampleTime(*s);
        StateBinding& b = *s->binding_;
        for (TrackBinding& tb : b.tracks) {
            if (!tb.inMask) continue;
            AddOnTop(Touch(tb.bone), b, tb, time, w);
        }
        for (FloatBinding& fb : b.floats) {
            if (!fb.inMask) continue;
            FloatTarget& f = floats_[static_cast<std::size_t>(fb.target)];
            if (f.additiveStamp != stamp_) {
                // Added to what the blended clips gave this frame, or to 0 when they gave nothing.
                f.additiveStamp = stamp_;
                if (f.stamp != stamp_ || f.weight <= 0.0f) f.value = 0.0f;
            }
            TouchFloat(fb.target);
            f.value += w * (fb.curve->Evaluate(time, fb.hint) - fb.base);
            f.hasValue = true;
        }
    }

    for (int index : touched_) {
        Bone& bone = bones_[static_cast<std::size_t>(index)];
        Transform* t = bone.transform.get();
        if (!t) continue;
        if (bone.writePosition) t->SetLocalPosition(bone.position);
        if (bone.writeRotation) t->SetLocalRotation(bone.rotation);
        if (bone.writeScale) t->SetLocalScale(bone.scale);
    }
    for (int index : touchedFloats_) {
        FloatTarget& f = floats_[static_cast<std::size_t>(index)];
        if (!f.hasValue || !f.setter) continue;
        if (Component* c = f.component.get()) (*f.setter)(*c, f.value);
    }
}

std::optional<float> PoseMixer::FreeChannel(const Transform* object, std::string_view property) const {
    for (const FloatTarget& f : floats_)
        if (!f.setter && f.object.get() == object && f.property == property && f.hasValue) return f.value;
    return std::nullopt;
}

}  // namespace engine::detail
