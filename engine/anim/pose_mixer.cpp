/*
 * Blends the playing clips of one player into local transforms and animated floats once per call
 * of Mix. Rebind turns a clip's paths into indexes into bones_ and floats_, and decides which
 * packed blocks can be added to the bone sums as a whole. Mix then walks the blended states layer
 * by layer, gathers weighted sums, resolves them into a pose, adds the additive states and writes
 * the result out. Stamps mark which bones and floats the current frame has taken up, so nothing
 * else is cleared or written. The states passed to Mix must already have bindings, as it follows
 * them unchecked.
 */
#include "engine/anim/pose_mixer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_state.h"
#include "engine/anim/euler_angles.h"
#include "engine/anim/state_binding.h"
#include "engine/anim/track_packing.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace engine::detail {
namespace {

// Kept as ints because the code below adds an axis number to them, both to index
// TrackSample::value and to pick a bit of its mask. That needs the x, y, z (and w) entries of each
// group in ClipProperty to follow one another.
constexpr int kPos = static_cast<int>(ClipProperty::PositionX);
constexpr int kQuat = static_cast<int>(ClipProperty::RotationX);
constexpr int kEuler = static_cast<int>(ClipProperty::EulerX);
constexpr int kScale = static_cast<int>(ClipProperty::ScaleX);

Transform* ResolvePath(Transform& root, const std::string& path) {
    return path.empty() ? &root : root.Find(path);
}

// An empty list lets everything through, even a null transform. Entries whose transform is gone
// are skipped but still count as a list, so a list of dead entries lets nothing through.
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

// Reads a track from its packed block when the time lies within the block's range, both ends
// included. Outside it, or for a track without a block, each curve is evaluated by itself. The
// hints are kept in the binding and passed in again on the next call.
inline void SampleChannels(StateBinding& binding, TrackBinding& track, float time, TrackSample& out) {
    if (track.block >= 0) {
        BlockBinding& bb = binding.blocks[static_cast<std::size_t>(track.block)];
        const PackedBlock& block = *bb.block;
        if (time >= block.start() && time <= block.end()) {
            float lanes[kClipPropertyCount];
            block.SampleOne(time, bb.hint, track.path, lanes);
            // The lanes follow the block's own property order and are scattered to their
            // ClipProperty slots here.
            for (std::size_t k = 0; k < block.count; ++k) out.value[block.properties[k]] = lanes[k];
            out.has = block.mask;
            return;
        }
    }
    for (std::uint32_t i = 0; i < track.channelCount; ++i) {
        ChannelBinding& c = binding.channels[track.firstChannel + i];
        out.value[c.property] = c.curve->Evaluate(time, c.hint);
        out.has |= 1u << c.property;
    }
}

constexpr std::uint32_t kQuatMask = 0xFu << kQuat;
constexpr std::uint32_t kPosMask = 0x7u << kPos;
constexpr std::uint32_t kEulerMask = 0x7u << kEuler;

inline glm::quat QuaternionOf(const TrackSample& s, const glm::quat& fallback) {
    const float* v = s.value.data() + kQuat;
    // glm's constructor takes w first while the curves are stored x, y, z, w, hence v[3] in front.
    // Components without a curve come from the fallback.
    glm::quat q = (s.has & kQuatMask) == kQuatMask
                      ? glm::quat(v[3], v[0], v[1], v[2])
                      : glm::quat(s.Has(kQuat + 3) ? v[3] : fallback.w, s.Has(kQuat) ? v[0] : fallback.x,
                                  s.Has(kQuat + 1) ? v[1] : fallback.y, s.Has(kQuat + 2) ? v[2] : fallback.z);
    const float lengthSquared = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    // Written as a negated test so that a NaN length also ends in the fallback instead of
    // spreading into the pose. A length under about 1e-6 is too short to normalize.
    if (!(lengthSquared > 1e-12f)) return fallback;
    return q * (1.0f / std::sqrt(lengthSquared));
}

glm::vec3 EulerOf(const TrackSample& s, const glm::vec3& fallback) {
    return glm::vec3(s.Has(kEuler) ? s.value[kEuler] : fallback.x,
                     s.Has(kEuler + 1) ? s.value[kEuler + 1] : fallback.y,
                     s.Has(kEuler + 2) ? s.value[kEuler + 2] : fallback.z);
}

}  // namespace

// Loop and PingPong fold the state's time into the clip; other modes clamp it, so time past the
// end samples the last moment. The arithmetic stays in double until the result, so a long-running
// state keeps its precision. A clip of no length is sampled at 0.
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
    // Bindings hold indexes into the lists just emptied. Raising the generation makes IsBound
    // false for each of them, so they must be rebound before the next Mix.
    ++generation_;
}

// Gives the index of the transform's bone, adding one if needed, or -1 for null. boneIndex_ is
// kept sorted by address for the binary search, while bones_ only grows between calls of
// Invalidate, so indexes already handed to bindings stay valid.
int PoseMixer::BoneOf(Transform* transform) {
    if (!transform) return -1;
    const Transform* key = transform;
    auto it = std::lower_bound(
        boneIndex_.begin(), boneIndex_.end(), key,
        [](const std::pair<const Transform*, int>& e, const Transform* t) { return e.first < t; });
    const bool known = it != boneIndex_.end() && it->first == key;
    if (known && bones_[static_cast<std::size_t>(it->second)].transform.get() == transform) return it->second;
    // A freed transform's address can come back for a new one, so a dead entry is replaced.
    const int index = static_cast<int>(bones_.size());
    bones_.push_back(Bone{});
    bones_.back().transform.Reset(transform);
    // The dead bone keeps its slot, since other bindings may still name it; just the address now
    // leads to the new one.
    if (known)
        it->second = index;
    else
        boneIndex_.insert(it, {key, index});
    // Sums are addressed by bone index, so their storage has to grow along with bones_.
    sums_.Fit(bones_.size());
    return index;
}

// Reserves memory ahead of time for binding and mixing this state, so that starting it later need
// not allocate in these lists. It binds nothing: IsBound still decides whether Rebind has to run.
// Without a clip it just creates the empty binding.
void PoseMixer::Prepare(AnimationState& state, std::span<const std::unique_ptr<AnimationState>> states) {
    if (!state.binding_) state.binding_ = std::make_unique<StateBinding>();
    const AnimationClip* clip = state.clip_.get();
    if (!clip) return;
    StateBinding& b = *state.binding_;
    const PackedTracks& packed = clip->packedTracks();
    b.tracks.reserve(clip->tracks().size());
    b.channels.reserve(clip->transformCurves().size());
    b.blocks.reserve(packed.blocks.size());
    b.floats.reserve(clip->floatCurves().size());
    std::size_t sampleSize = 0;
    std::size_t paths = 0;
    for (const PackedBlock& block : packed.blocks) {
        // Counts every block, which is an upper bound: Rebind gives sample space only to the
        // blocks that need it.
        sampleSize += block.groups * SampledGroupSize(block);
        paths += block.paths;
    }
    // Every clip of the player may bind before the next frame: room for all their bones and channels.
    std::size_t bones = 0;
    std::size_t floats = 0;
    for (const std::unique_ptr<AnimationState>& each : states) {
        if (const AnimationClip* c = each ? each->clip_.get() : nullptr) {
            bones += c->tracks().size();
            floats += c->floatCurves().size();
        }
    }
    times_.reserve(states.size());
    bones_.reserve(bones);
    boneIndex_.reserve(bones);
    touched_.reserve(bones);
    drives_.reserve(bones);
    sums_.Reserve(bones);
    floats_.reserve(floats);
    touchedFloats_.reserve(floats);
    layerFloats_.reserve(floats);
    samples_.reserve(std::max(samples_.capacity(), sampleSize));
    blockBindings_.reserve(std::max(blockBindings_.capacity(), packed.blocks.size()));
    blockStart_.reserve(std::max(blockStart_.capacity(), packed.blocks.size()));
    blockBones_.reserve(std::max(blockBones_.capacity(), paths));
}

// Finds or adds the target for one float curve. An empty component name makes a free channel, with
// neither setter nor component, which FreeChannel reads. Curves of different clips that name the
// same object and property share one target, and that is what lets them blend. Returns -1 when the
// object, the registered property or the component is not there.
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

// A binding holds as long as the clip, the clip's revision, the mixing transforms and the bone
// list are those it was made from. The revision matters because bindings point straight at the
// clip's curves and packed blocks.
bool PoseMixer::IsBound(const AnimationState& state) const {
    const StateBinding* b = state.binding_.get();
    const AnimationClip* clip = state.clip_.get();
    return b && b->clip == clip && clip && b->clipRevision == clip->revision() &&
           b->mixingRevision == state.mixingRevision_ && b->generation == generation_;
}

// Builds the binding afresh in an order that matters: tracks and blocks first, then the search for
// consecutive bones, then sample space for blocks that search turned down, and last each track's
// place in that space.
void PoseMixer::Rebind(AnimationState& state, Transform& root) {
    if (!state.binding_) state.binding_ = std::make_unique<StateBinding>();
    StateBinding& b = *state.binding_;
    const AnimationClip* clip = state.clip_.get();
    b.clip = clip;
    b.clipRevision = clip ? clip->revision() : 0;
    b.mixingRevision = state.mixingRevision_;
    b.generation = generation_;
    b.tracks.clear();
    b.channels.clear();
    b.floats.clear();
    b.blocks.clear();
    b.sampleSize = 0;
    b.wholeBlock = false;
    if (!clip) return;

    const PackedTracks& packed = clip->packedTracks();
    std::vector<int>& blockBindings = blockBindings_;
    // Maps a block's index in the clip to its index in this binding. It stays at -1 until one of
    // the block's paths resolves, so blocks without a live bone are never bound.
    blockBindings.assign(packed.blocks.size(), -1);
    for (std::size_t i = 0; i < clip->tracks().size(); ++i) {
        const AnimationClip::Track& track = clip->tracks()[i];
        Transform* t = ResolvePath(root, track.path);
        TrackBinding tb;
        tb.bone = BoneOf(t);
        tb.inMask = InMask(state, t);
        tb.position = track.position;
        tb.quaternion = track.quaternion;
        // When a path has both kinds of rotation curve the quaternion wins and the Euler curves
        // are left unused for the rotation.
        tb.euler = track.euler && !track.quaternion;
        tb.scale = track.scale;
        tb.firstChannel = static_cast<std::uint32_t>(b.channels.size());
        for (int p = 0; p < kClipPropertyCount; ++p) {
            const int index = track.curves[static_cast<std::size_t>(p)];
            if (index < 0) continue;
            const AnimationCurve& curve = clip->transformCurves()[static_cast<std::size_t>(index)].curve;
            // The value at time 0 is stored as the base that AddOnTop subtracts when the clip
            // plays additively.
            b.channels.push_back(
                ChannelBinding{&curve, static_cast<std::uint8_t>(p), 0, curve.Evaluate(0.0f)});
        }
        tb.channelCount = static_cast<std::uint32_t>(b.channels.size()) - tb.firstChannel;
        // A path that leads to no transform is dropped. Its channels stay in the list unused,
        // which does no harm because later tracks count firstChannel from the list's actual size.
        if (tb.bone < 0) continue;
        const PackedTrack& pt = packed.tracks[i];
        if (pt.block >= 0) {
            int& index = blockBindings[static_cast<std::size_t>(pt.block)];
            if (index < 0) {
                index = static_cast<int>(b.blocks.size());
                b.blocks.push_back(BlockBinding{&packed.blocks[static_cast<std::size_t>(pt.block)]});
            }
            tb.block = index;
            tb.path = pt.path;
            tb.layout = packed.blocks[static_cast<std::size_t>(pt.block)].layout;
        }
        b.tracks.push_back(tb);
    }
    FindConsecutiveBones(b);
    // The other blocks with paths of the usual layouts get their lanes and rotation flags sampled into
    // the sample buffer.
    for (const TrackBinding& tb : b.tracks) {
        if (tb.block < 0 || !tb.inMask || tb.layout == TrackLayout::Other) continue;
        BlockBinding& bb = b.blocks[static_cast<std::size_t>(tb.block)];
        // A block with a first group is added straight to the sums by MixBlock and needs no sample
        // space.
        bb.sampleLanes = bb.firstGroup < 0;
    }
    for (BlockBinding& bb : b.blocks) {
        if (!bb.sampleLanes) continue;
        bb.offset = b.sampleSize;
        b.sampleSize += static_cast<std::uint32_t>(bb.block->groups * SampledGroupSize(*bb.block));
    }
    for (TrackBinding& tb : b.tracks) {
        if (tb.block < 0) continue;
        const BlockBinding& bb = b.blocks[static_cast<std::size_t>(tb.block)];
        constexpr std::uint32_t w = BoneSums::kGroupWidth;
        // Samples lie in groups of w paths, with the same lane of neighbouring paths side by side.
        // If w were 4, path 6 would be column 2 of group 1, and its next lane would be 4 floats
        // further on, which is why the stride is w.
        tb.sample =
            bb.offset + tb.path / w * static_cast<std::uint32_t>(SampledGroupSize(*bb.block)) + tb.path % w;
        tb.stride = w;
    }
    // True when a single block covers all the tracks. A first group also implies that each path of
    // the block is bound and in the mask, so MixState may then skip the track list altogether.
    b.wholeBlock = b.blocks.size() == 1 && b.blocks.front().firstGroup >= 0 &&
                   b.tracks.size() == b.blocks.front().block->paths;
    for (const FloatCurve& fc : clip->floatCurves()) {
        Transform* t = ResolvePath(root, fc.path);
        const int target = FloatTargetOf(t, fc.component, fc.property, clip->name());
        // Curves without a target are left out here, so the mixing loops can use the index
        // unchecked.
        if (target < 0) continue;
        b.floats.push_back(FloatBinding{&fc.curve, target, InMask(state, t), 0, fc.curve.Evaluate(0.0f)});
    }
}

// Looks for blocks whose paths land on a run of adjacent bones starting at a group boundary, so
// that whole groups of lanes can be added to whole groups of sums. Such a block gets its
// firstGroup; the others get -1 and go bone by bone.
void PoseMixer::FindConsecutiveBones(StateBinding& b) {
    drives_.assign(bones_.size(), 0);  // in-mask paths per bone
    blockStart_.clear();
    std::size_t paths = 0;
    for (const BlockBinding& bb : b.blocks) {
        // blockBones_ is one flat list for all blocks. With blocks of 5 and 3 paths the starts are
        // 0 and 5, and path 2 of the second block is entry 7.
        blockStart_.push_back(paths);
        paths += bb.block->paths;
    }
    blockBones_.assign(paths, -1);
    for (const TrackBinding& tb : b.tracks) {
        // Masked paths leave their entry at -1, so a block with any path outside the mask fails
        // the test below.
        if (!tb.inMask) continue;
        ++drives_[static_cast<std::size_t>(tb.bone)];
        if (tb.block >= 0) blockBones_[blockStart_[static_cast<std::size_t>(tb.block)] + tb.path] = tb.bone;
    }
    for (std::size_t i = 0; i < b.blocks.size(); ++i) {
        BlockBinding& bb = b.blocks[i];
        const int* bones = blockBones_.data() + blockStart_[i];
        const std::size_t count = bb.block->paths;
        // The bone sums come in groups, so the block's first bone must start one.
        constexpr int w = static_cast<int>(BoneSums::kGroupWidth);
        bool consecutive = bb.block->layout != TrackLayout::Other && bones[0] >= 0 && bones[0] % w == 0;
        // Each bone must also be driven by this path alone within the clip. If the width were 4,
        // bones 8, 9, 10 would give first group 2, while 9, 10, 11 would fail for starting inside
        // a group.
        for (std::size_t p = 0; consecutive && p < count; ++p)
            consecutive = bones[p] == bones[0] + static_cast<int>(p) &&
                          drives_[static_cast<std::size_t>(bones[p])] == 1;
        bb.firstGroup = consecutive ? bones[0] / w : -1;
    }
}

// Takes a bone into the current frame. The first call clears its sums and reads the transform's
// local pose, which is what axes without a curve will keep; later calls in the same frame change
// nothing. It has to come before anything is added to the bone's sums, or the reset would wipe
// that out.
inline PoseMixer::Bone& PoseMixer::Touch(int index) {
    Bone& bone = bones_[static_cast<std::size_t>(index)];
    if (bone.stamp == stamp_) return bone;
    bone.stamp = stamp_;
    sums_.Reset(static_cast<std::size_t>(index));
    // The cached angles belonged to the rotation of an earlier frame.
    bone.eulerAxes = 0;
    bone.writePosition = bone.writeRotation = bone.writeScale = false;
    if (const Transform* t = bone.transform.get()) {
        bone.position = t->localPosition();
        bone.rotation = t->localRotation();
        bone.scale = t->localScale();
    }
    touched_.push_back(index);
    return bone;
}

// The bones of a block added whole, in path order. Such blocks mostly start at the first bone, so
// the frame keeps how many of the first bones it has taken up.
inline void PoseMixer::TouchBlock(std::size_t firstBone, std::uint32_t paths) {
    // Once the first 40 bones are taken up, a block of 30 starting at bone 0 returns here. A block
    // of 60 goes through all its bones, the first 40 returning early from Touch, and raises
    // leading_ to 60.
    if (firstBone == 0 && leadingStamp_ == stamp_ && leading_ >= paths) return;
    for (std::uint32_t k = 0; k < paths; ++k) Touch(static_cast<int>(firstBone + k));
    if (firstBone != 0) return;
    leading_ = leadingStamp_ == stamp_ ? std::max(leading_, paths) : paths;
    leadingStamp_ = stamp_;
}

// Resets the blending fields on the first use in a frame; remaining starts at 1 because no layer
// has taken anything yet. value and hasValue are left alone on purpose of the channel readers: a
// free channel keeps its last value while no clip drives it.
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

// Converts just the axes asked for and not yet known. This is sound because bone.rotation does not
// change between Touch and Resolve, and both of them clear eulerAxes.
inline const glm::vec3& PoseMixer::CurrentEuler(Bone& bone, std::uint32_t axes) {
    if (const std::uint32_t missing = axes & ~bone.eulerAxes) {
        bone.conversions.Angles(bone.rotation, missing, bone.euler);
        bone.eulerAxes |= missing;
    }
    return bone.euler;
}

namespace {

using Sum = BoneSums::Field;

// Adds `weight` times lane `axis` (0 to 2) to the value sum `field` + axis and `weight` to its weight.
inline void AddAxis(BoneSums& sums, std::size_t bone, Sum field, Sum weightField, int axis, float value,
                    float weight) {
    // Each axis has its own weight, so a clip that drives only y leaves x and z without weight and
    // Resolve does not touch them.
    sums.at(static_cast<Sum>(field + axis), bone) += weight * value;
    sums.at(static_cast<Sum>(weightField + axis), bone) += weight;
}

inline void AddPosition(BoneSums& sums, std::size_t bone, float x, float y, float z, float weight) {
    AddAxis(sums, bone, BoneSums::kPosX, BoneSums::kPosWeightX, 0, x, weight);
    AddAxis(sums, bone, BoneSums::kPosX, BoneSums::kPosWeightX, 1, y, weight);
    AddAxis(sums, bone, BoneSums::kPosX, BoneSums::kPosWeightX, 2, z, weight);
}

inline void AddScale(BoneSums& sums, std::size_t bone, float x, float y, float z, float weight) {
    AddAxis(sums, bone, BoneSums::kScaleX, BoneSums::kScaleWeightX, 0, x, weight);
    AddAxis(sums, bone, BoneSums::kScaleX, BoneSums::kScaleWeightX, 1, y, weight);
    AddAxis(sums, bone, BoneSums::kScaleX, BoneSums::kScaleWeightX, 2, z, weight);
}

inline glm::quat RotationSum(BoneSums& sums, std::size_t bone) {
    return glm::quat(sums.at(BoneSums::kRotW, bone), sums.at(BoneSums::kRotX, bone),
                     sums.at(BoneSums::kRotY, bone), sums.at(BoneSums::kRotZ, bone));
}

// Keeps every contribution in one hemisphere so that the weighted sum does not cancel out.
inline void AddRotation(BoneSums& sums, std::size_t bone, glm::quat q, float weight) {
    float& total = sums.at(BoneSums::kRotWeight, bone);
    // q and -q are the same rotation, yet adding them at equal weight would give zero. The first
    // contribution sets the hemisphere, so there is nothing to compare while the total is 0.
    if (total > 0.0f && glm::dot(RotationSum(sums, bone), q) < 0.0f) q = -q;
    const glm::quat weighted = q * weight;
    sums.at(BoneSums::kRotX, bone) += weighted.x;
    sums.at(BoneSums::kRotY, bone) += weighted.y;
    sums.at(BoneSums::kRotZ, bone) += weighted.z;
    sums.at(BoneSums::kRotW, bone) += weighted.w;
    total += weight;
}

// One path of a sampled block whose bones are not consecutive: lane k at s[k * w].
inline void AddSampled(BoneSums& sums, std::size_t bone, TrackLayout layout, const float* s, std::size_t w,
                       float weight) {
    const BlockLanes lanes = LanesOf(layout);
    if (lanes.position >= 0) {
        // The values of one path lie w floats apart, since the lanes of its neighbours sit in
        // between.
        const float* p = s + static_cast<std::size_t>(lanes.position) * w;
        AddPosition(sums, bone, p[0], p[w], p[2 * w], weight);
    }
    // A zero flag means this path has no rotation to add at this time, so its rotation weight
    // stays as it was.
    if (lanes.rotation >= 0 && s[static_cast<std::size_t>(lanes.flags) * w] != 0.0f) {
        const float* q = s + static_cast<std::size_t>(lanes.rotation) * w;
        AddRotation(sums, bone, glm::quat(q[3 * w], q[0], q[w], q[2 * w]), weight);
    }
    if (lanes.scale >= 0) {
        const float* p = s + static_cast<std::size_t>(lanes.scale) * w;
        AddScale(sums, bone, p[0], p[w], p[2 * w], weight);
    }
}

}  // namespace

// Curve sets the mixer cannot read from a sampled block.
inline void PoseMixer::Accumulate(int index, StateBinding& binding, TrackBinding& track, float time,
                                  float weight) {
    Bone& bone = bones_[static_cast<std::size_t>(index)];
    const auto b = static_cast<std::size_t>(index);
    TrackSample s;
    SampleChannels(binding, track, time, s);
    // With all three axes present the checks per axis can be skipped; the result is the same
    // either way.
    if ((s.has & kPosMask) == kPosMask) {
        AddPosition(sums_, b, s.value[kPos], s.value[kPos + 1], s.value[kPos + 2], weight);
    } else if (track.position) {
        for (int a = 0; a < 3; ++a)
            if (s.Has(kPos + a))
                AddAxis(sums_, b, BoneSums::kPosX, BoneSums::kPosWeightX, a,
                        s.value[static_cast<std::size_t>(kPos + a)], weight);
    }
    if (track.quaternion || track.euler) {
        // Partial rotations are completed from the bone's pose at the start of the frame. For a
        // clip that drives only y, the Euler bits are 010, their complement within 7 is 101, and
        // so just x and z are worked out from the current rotation.
        glm::quat q;
        if (track.quaternion)
            q = QuaternionOf(s, bone.rotation);
        else if ((s.has & kEulerMask) == kEulerMask)
            q = RotationOfAngles(glm::vec3(s.value[kEuler], s.value[kEuler + 1], s.value[kEuler + 2]));
        else  // the bone's current angles stand in for the axes the clip leaves out
            q = bone.conversions.Rotation(EulerOf(s, CurrentEuler(bone, ~(s.has >> kEuler) & 7u)));
        AddRotation(sums_, b, q, weight);
    }
    if (track.scale)
        for (int a = 0; a < 3; ++a)
            if (s.Has(kScale + a))
                AddAxis(sums_, b, BoneSums::kScaleX, BoneSums::kScaleWeightX, a,
                        s.value[static_cast<std::size_t>(kScale + a)], weight);
}

// Takes the bone's resolved sums (see ResolveSums) into its pose.
inline void PoseMixer::Resolve(int index) {
    Bone& bone = bones_[static_cast<std::size_t>(index)];
    const auto b = static_cast<std::size_t>(index);
    // Fields without weight keep the pose read by Touch. The write flags tell WriteTransforms what
    // changed, so a clip with rotations alone never sets positions.
    for (int a = 0; a < 3; ++a) {
        if (sums_.at(static_cast<Sum>(BoneSums::kPosWeightX + a), b) > 0.0f) {
            bone.position[a] = sums_.at(static_cast<Sum>(BoneSums::kPosX + a), b);
            bone.writePosition = true;
        }
        if (sums_.at(static_cast<Sum>(BoneSums::kScaleWeightX + a), b) > 0.0f) {
            bone.scale[a] = sums_.at(static_cast<Sum>(BoneSums::kScaleX + a), b);
            bone.writeScale = true;
        }
    }
    if (sums_.at(BoneSums::kRotWeight, b) > 0.0f) {
        bone.rotation = RotationSum(sums_, b);
        bone.writeRotation = true;
    }
    // The rotation may just have been replaced, so angles derived from the old one no longer
    // apply.
    bone.eulerAxes = 0;
}

// Adds the clip's change since its time 0 to the pose, scaled by the weight. A position that is
// 1.0 at time 0 and 1.5 now adds 0.25 at weight 0.5, whatever the pose holds already.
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
        // Components the clip leaves out get the same neutral filler in the base and in the
        // current sample, so the bone's own rotation does not enter the difference.
        const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
        glm::quat q0, q1;
        if (track.quaternion) {
            q0 = QuaternionOf(base, identity);
            q1 = QuaternionOf(now, identity);
        } else {
            q0 = RotationOfAngles(EulerOf(base, glm::vec3(0.0f)));
            q1 = RotationOfAngles(EulerOf(now, glm::vec3(0.0f)));
        }
        // The turn that leads from the base to the current sample. Multiplied on the right, it
        // acts in the bone's own rotated axes, and the slerp from identity takes the weight's part
        // of it.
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

// One blended state's share of what the layers above left.
inline void PoseMixer::MixState(AnimationState& s, float time, bool overfull) {
    const float w = s.weight_;
    StateBinding& b = *s.binding_;
    BlockBinding* whole = b.wholeBlock ? &b.blocks.front() : nullptr;
    // Outside the block's range the state goes through MixTracks, which falls back to evaluating
    // the single curves.
    if (whole && time >= whole->block->start() && time <= whole->block->end()) {
        const auto first = static_cast<std::size_t>(whole->firstGroup);
        TouchBlock(first * BoneSums::kGroupWidth, whole->block->paths);
        // The last argument is true only here and only in a layer that is not overfull: in that
        // case neither Mix's first pass nor a track loop has put this state's weight into the
        // layer sums.
        MixBlock(sums_, *whole->block, time, whole->hint, first, w, overfull, !overfull);
    } else {
        MixTracks(b, time, w, overfull);
    }
    if (!b.floats.empty()) MixFloats(b, time, w, overfull);
}

// A state whose tracks are not one block added whole: track by track, and block by block where that
// can be done.
void PoseMixer::MixTracks(StateBinding& b, float time, float w, bool overfull) {
    // The buffer never shrinks, and the pointer is taken after the resize because growing may move
    // it.
    if (samples_.size() < b.sampleSize) samples_.resize(b.sampleSize);
    float* samples = samples_.data();
    for (BlockBinding& bb : b.blocks) {
        // Recomputed for each call and read again by the loops below, which must agree on whether
        // a block was sampled, added whole or left to the curves.
        bb.inRange = time >= bb.block->start() && time <= bb.block->end();
        if (bb.inRange && bb.sampleLanes) SampleBlock(*bb.block, time, bb.hint, samples + bb.offset);
    }
    // Bones are taken up in the order of the clip's paths, however their values are added below. An
    // overfull layer has counted its weights already.
    for (const TrackBinding& tb : b.tracks) {
        if (!tb.inMask) continue;
        Touch(tb.bone);
        if (!overfull) sums_.at(BoneSums::kLayerSum, static_cast<std::size_t>(tb.bone)) += w;
    }
    for (BlockBinding& bb : b.blocks)
        if (bb.inRange && bb.firstGroup >= 0)
            MixBlock(sums_, *bb.block, time, bb.hint, static_cast<std::size_t>(bb.firstGroup), w, overfull,
                     false);
    for (TrackBinding& tb : b.tracks) {
        if (!tb.inMask) continue;
        const BlockBinding* bb = tb.block >= 0 ? &b.blocks[static_cast<std::size_t>(tb.block)] : nullptr;
        if (bb && bb->inRange && bb->firstGroup >= 0) continue;  // added with its block
        const auto bone = static_cast<std::size_t>(tb.bone);
        // The state gets its weight's part of what the layers above left. In an overfull layer two
        // states at 0.8 have a sum of 1.6 and get 0.5 each, while a bone that only one of them
        // drives has a sum of 0.8 and is not scaled up, thanks to the max.
        float share = w * sums_.at(BoneSums::kRemaining, bone);
        if (overfull) share /= std::max(1.0f, sums_.at(BoneSums::kLayerSum, bone));
        if (share <= 0.0f) continue;
        if (bb && bb->inRange && bb->sampleLanes)
            AddSampled(sums_, bone, tb.layout, samples + tb.sample, tb.stride, share);
        else
            Accumulate(tb.bone, b, tb, time, share);
    }
}

// The float counterpart of MixTracks, with the same shares. In an overfull layer the sums are
// already complete; otherwise they are built up here for the end of the layer.
void PoseMixer::MixFloats(StateBinding& b, float time, float w, bool overfull) {
    for (FloatBinding& fb : b.floats) {
        if (!fb.inMask) continue;
        FloatTarget& f = TouchFloat(fb.target);
        if (!overfull) {
            // A zero sum means this is the target's first use in the layer, so it is listed once
            // and its remaining part is reduced once.
            if (f.layerSum == 0.0f) layerFloats_.push_back(fb.target);
            f.layerSum += w;
        }
        const float share = w * f.remaining / std::max(1.0f, f.layerSum);
        if (share <= 0.0f) continue;
        f.sum += share * fb.curve->Evaluate(time, fb.hint);
        f.weight += share;
    }
}

// Expects the blended states grouped by layer, upper layers first, because each group takes its
// share before the next one sees what is left. Additive states are applied in the order given,
// without regard to layers.
void PoseMixer::Mix(std::span<AnimationState* const> blend, std::span<AnimationState* const> additive) {
    // The new stamp makes the marks of all bones and floats out of date at once; each is reset
    // when it is first touched.
    ++stamp_;
    touched_.clear();
    touchedFloats_.clear();
    // All the times first: their divisions then overlap instead of each holding up its state.
    times_.resize(blend.size());
    // Entries of states without weight are left unset; the loop that calls MixState skips the same
    // states and never reads them.
    for (std::size_t k = 0; k < blend.size(); ++k)
        if (blend[k]->weight_ > 0.0f) times_[k] = SampleTime(*blend[k]);

    std::size_t covered = 0;
    for (std::size_t i = 0; i < blend.size();) {
        const int layer = blend[i]->layer();
        std::size_t end = i;
        while (end < blend.size() && blend[end]->layer() == layer) ++end;

        // A layer whose weights add up to more than 1 is scaled down to 1 transform by transform, which
        // needs each transform's total first; the usual layer (a clip, or a cross-fade) needs one pass.
        float layerTotal = 0.0f;
        // No state can add more than its weight to a bone it drives through one path, so a total
        // of at most 1, such as a cross-fade of 0.7 and 0.3, needs no scaling.
        for (std::size_t k = i; k < end; ++k) layerTotal += std::max(0.0f, blend[k]->weight_);
        const bool overfull = layerTotal > 1.0f;
        layerFloats_.clear();
        if (overfull) {
            for (std::size_t k = i; k < end; ++k) {
                const AnimationState& s = *blend[k];
                const float w = s.weight_;
                if (w <= 0.0f) continue;
                if (s.binding_->wholeBlock) {
                    const BlockBinding& bb = s.binding_->blocks.front();
                    const auto first = static_cast<std::size_t>(bb.firstGroup);
                    // Bones must be touched before their layer weight is added, as the first touch
                    // of a frame resets the sums.
                    TouchBlock(first * BoneSums::kGroupWidth, bb.block->paths);
                    sums_.AddLayerWeight(first, bb.block->paths, w);
                } else {
                    for (const TrackBinding& tb : s.binding_->tracks) {
                        if (!tb.inMask) continue;
                        Touch(tb.bone);
                        sums_.at(BoneSums::kLayerSum, static_cast<std::size_t>(tb.bone)) += w;
                    }
                }
                for (const FloatBinding& fb : s.binding_->floats) {
                    if (!fb.inMask) continue;
                    FloatTarget& f = TouchFloat(fb.target);
                    if (f.layerSum == 0.0f) layerFloats_.push_back(fb.target);
                    f.layerSum += w;
                }
            }
        }
        for (std::size_t k = i; k < end; ++k)
            if (blend[k]->weight_ > 0.0f) MixState(*blend[k], times_[k], overfull);
        // The bones this layer drove hand down what it left. Only they have a layer sum: every other
        // one went back to zero at the end of the layer that last drove it.
        covered += EndLayer(sums_);
        for (int index : layerFloats_) {
            FloatTarget& f = floats_[static_cast<std::size_t>(index)];
            // A target counts as covered once, in the layer that takes its last part, because
            // remaining is 0 from then on.
            if (f.remaining > 0.0f && f.layerSum >= 1.0f) ++covered;
            // A layer sum of 0.6 leaves 0.4, and a layer of 0.5 below that takes 0.2 and leaves
            // 0.2.
            f.remaining *= 1.0f - std::min(1.0f, f.layerSum);
            // Back to zero, since the next layer uses zero to tell that it has not listed this
            // target yet.
            f.layerSum = 0.0f;
        }
        i = end;
        // Everything the player drives is taken by the layers so far: the ones below would add nothing.
        if (covered == bones_.size() + floats_.size()) break;
    }

    // The sums have to be resolved before the additive states run: Resolve overwrites the pose
    // fields that AddOnTop adds to.
    ResolveSums(sums_);
    for (int index : touched_) Resolve(index);
    for (int index : touchedFloats_) {
        FloatTarget& f = floats_[static_cast<std::size_t>(index)];
        if (f.weight > 0.0f) {
            // A weighted mean, so a single clip at weight 0.3 gives its full value and is not
            // faded towards the earlier one.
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
                // value still holds the result of an earlier frame here; adding to that would make
                // the float grow from frame to frame.
                if (f.stamp != stamp_ || f.weight <= 0.0f) f.value = 0.0f;
            }
            // Lists the target in touchedFloats_ if no blended clip did, so that the loop at the
            // end hands its value to the setter.
            TouchFloat(fb.target);
            f.value += w * (fb.curve->Evaluate(time, fb.hint) - fb.base);
            f.hasValue = true;
        }
    }

    // Transforms are written after all layers and additive states, so each is set from its final
    // pose and not from steps on the way.
    WriteTransforms();
    for (int index : touchedFloats_) {
        FloatTarget& f = floats_[static_cast<std::size_t>(index)];
        // hasValue stays true once set, so a target touched without any share this frame passes on
        // its previous value. Free channels have no setter and are only kept for FreeChannel.
        if (!f.hasValue || !f.setter) continue;
        // The component may have gone since the binding was made; the handle then gives null and
        // the value is dropped.
        if (Component* c = f.component.get()) (*f.setter)(*c, f.value);
    }
}

void PoseMixer::WriteTransforms() {
    for (int index : touched_) {
        Bone& bone = bones_[static_cast<std::size_t>(index)];
        Transform* t = bone.transform.get();
        // A bone whose transform has gone stays in the list until Invalidate and is passed over
        // here.
        if (!t) continue;
        if (bone.writePosition && bone.writeRotation)
            t->SetLocalPositionAndRotation(bone.position, bone.rotation);
        else if (bone.writePosition)
            t->SetLocalPosition(bone.position);
        else if (bone.writeRotation)
            t->SetLocalRotation(bone.rotation);
        if (bone.writeScale) t->SetLocalScale(bone.scale);
    }
}

// Looks up a named float that no setter consumes. The value is the last one mixed, which may be
// from an earlier frame, and there is none before the first mix or after Invalidate.
std::optional<float> PoseMixer::FreeChannel(const Transform* object, std::string_view property) const {
    for (const FloatTarget& f : floats_)
        if (!f.setter && f.object.get() == object && f.property == property && f.hasValue) return f.value;
    return std::nullopt;
}

}  // namespace engine::detail
