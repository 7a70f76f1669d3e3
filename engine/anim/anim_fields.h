#pragma once
// Designer-field kinds of the animation module. Include this beside the ENGINE_FIELDS of a type that
// holds curves, gradients or clips.
//
//   AnimationCurve                 a list of keys, or {keys: [...], preWrapMode: Loop, postWrapMode: Loop};
//                                  a key is [time, value] (automatic tangents), [time, value, in, out] or
//                                  {time, value, in, out}; ".inf" as a slope holds the value (a step)
//   Gradient                       {mode: Blend|Fixed, colorKeys: [{color: "#FF8800", time: 0}, ...],
//                                   alphaKeys: [{alpha: 1, time: 0}, ...]}
//   std::shared_ptr<AnimationClip> a clip's resource path ("Animations/Runner/run"); null or "" for none
#include <memory>

#include "engine/anim/animation_curve.h"
#include "engine/anim/gradient.h"
#include "engine/scene/fields.h"

namespace engine {

class AnimationClip;

template <>
struct FieldReader<AnimationCurve> {
    // Keeps the good keys and reports each bad one.
    static bool Read(const FieldNode& node, AnimationCurve& out, FieldContext& context);
};

template <>
struct FieldReader<Gradient> {
    static bool Read(const FieldNode& node, Gradient& out, FieldContext& context);
};

template <>
struct FieldReader<std::shared_ptr<AnimationClip>> {
    static bool Read(const FieldNode& node, std::shared_ptr<AnimationClip>& out, FieldContext& context);
};

namespace detail {
// The keys and wrap modes of a curve written as members of `map` (which may hold other members too).
bool ReadCurveMembers(const FieldNode& map, AnimationCurve& out, FieldContext& context);
}  // namespace detail

}  // namespace engine
