#pragma once
// A named clip: curves on the transforms below the animated object (found by path), named float
// channels, and timed events.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/anim/animation_event.h"
#include "engine/anim/wrap_mode.h"

namespace engine {

namespace detail {
struct PackedTracks;
}

// The transform value a curve drives; the text is the property name clips are written with.
#define ENGINE_CLIP_PROPERTY(X)                                                                              \
    X(PositionX, 0, "localPosition.x")                                                                       \
    X(PositionY, 1, "localPosition.y")                                                                       \
    X(PositionZ, 2, "localPosition.z")                                                                       \
    X(RotationX, 3, "localRotation.x")                                                                       \
    X(RotationY, 4, "localRotation.y") X(RotationZ, 5, "localRotation.z") X(RotationW, 6, "localRotation.w") \
        X(EulerX, 7, "localEulerAngles.x") X(EulerY, 8, "localEulerAngles.y")                                \
            X(EulerZ, 9, "localEulerAngles.z") X(ScaleX, 10, "localScale.x") X(ScaleY, 11, "localScale.y")   \
                X(ScaleZ, 12, "localScale.z")
ENGINE_ENUM(ClipProperty, ENGINE_CLIP_PROPERTY);
inline constexpr int kClipPropertyCount = 13;

struct TransformCurve {
    std::string path;  // below the animated object, "" for the object itself
    ClipProperty property = ClipProperty::PositionX;
    AnimationCurve curve;
};

// A float channel. With a component type it sets that component's registered property (see
// animated_properties.h); without one it is a named value the animation player holds for readers.
struct FloatCurve {
    std::string path;
    std::string component;
    std::string property;
    AnimationCurve curve;
};

class AnimationClip {
  public:
    AnimationClip() = default;
    explicit AnimationClip(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The set length, or else the time of the last key of any curve.
    float length() const {
        if (length_ >= 0.0f) return length_;
        Regroup();
        return curveLength_;
    }
    // A negative length goes back to the curves' length.
    void SetLength(float seconds) { length_ = seconds; }
    float frameRate() const { return frameRate_; }
    void SetFrameRate(float framesPerSecond) { frameRate_ = framesPerSecond; }
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }

    // Replaces the curve on (path, property); a curve without keys removes it.
    void SetCurve(std::string_view path, ClipProperty property, AnimationCurve curve);
    void SetFloatCurve(std::string_view path, std::string_view component, std::string_view property,
                       AnimationCurve curve);
    void ClearCurves();
    const std::vector<TransformCurve>& transformCurves() const { return curves_; }
    const std::vector<FloatCurve>& floatCurves() const { return floatCurves_; }

    // Events stay in time order; events at the same time keep the order they were added in.
    void AddEvent(AnimationEvent event);
    void SetEvents(std::vector<AnimationEvent> events);
    void ClearEvents() { events_.clear(); }
    const std::vector<AnimationEvent>& events() const { return events_; }

    // The transform curves grouped by path: for each property the index into transformCurves(), or -1.
    struct Track {
        std::string path;
        std::array<std::int16_t, kClipPropertyCount> curves{};
        bool position = false, quaternion = false, euler = false, scale = false;
    };
    const std::vector<Track>& tracks() const {
        Regroup();
        return tracks_;
    }
    // The tracks repacked for players, in the order of tracks(); built on first use after a change.
    const detail::PackedTracks& packedTracks() const;
    // Changes whenever the curves change, so players know to bind again.
    std::uint64_t revision() const { return revision_; }

  private:
    void CurvesChanged();
    // The views derived from the curves are rebuilt on demand, so loading many curves stays cheap.
    void Regroup() const {
        if (!grouped_) BuildTracks();
    }
    void BuildTracks() const;

    std::string name_;
    float length_ = -1.0f;
    float frameRate_ = 60.0f;
    WrapMode wrapMode_ = WrapMode::Default;
    std::vector<TransformCurve> curves_;
    std::vector<FloatCurve> floatCurves_;
    std::vector<AnimationEvent> events_;
    std::uint64_t revision_ = 0;
    mutable bool grouped_ = true;
    mutable float curveLength_ = 0.0f;
    mutable std::vector<Track> tracks_;
    mutable std::shared_ptr<const detail::PackedTracks> packed_;
    mutable std::uint64_t packedRevision_ = 0;
};

}  // namespace engine
