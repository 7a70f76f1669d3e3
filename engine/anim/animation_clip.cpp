/*
 * Stores a clip's curves and time-ordered events, and derives from the curves the per-path tracks
 * and packed data used for sampling. Curve edits go through CurvesChanged, which marks the derived
 * data stale; it is rebuilt only when needed. Events take no part in that and are kept sorted as
 * they are added.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

#include "engine/anim/track_packing.h"

namespace engine {

// Path and property together identify a curve, so setting one again replaces it in place. A curve
// without keys removes the entry, or does nothing if there is none.
void AnimationClip::SetCurve(std::string_view path, ClipProperty property, AnimationCurve curve) {
    auto it = std::find_if(curves_.begin(), curves_.end(),
                           [&](const TransformCurve& c) { return c.path == path && c.property == property; });
    if (curve.length() == 0) {
        if (it != curves_.end()) curves_.erase(it);
    } else if (it != curves_.end()) {
        it->curve = std::move(curve);
    } else {
        curves_.push_back(TransformCurve{std::string(path), property, std::move(curve)});
    }
    // Needed after a removal as well: tracks hold indices into curves_, and erasing an entry
    // shifts those behind it.
    CurvesChanged();
}

void AnimationClip::SetFloatCurve(std::string_view path, std::string_view component,
                                  std::string_view property, AnimationCurve curve) {
    auto it = std::find_if(floatCurves_.begin(), floatCurves_.end(), [&](const FloatCurve& c) {
        return c.path == path && c.component == component && c.property == property;
    });
    if (curve.length() == 0) {
        if (it != floatCurves_.end()) floatCurves_.erase(it);
    } else if (it != floatCurves_.end()) {
        it->curve = std::move(curve);
    } else {
        floatCurves_.push_back(
            FloatCurve{std::string(path), std::string(component), std::string(property), std::move(curve)});
    }
    CurvesChanged();
}

void AnimationClip::ClearCurves() {
    curves_.clear();
    floatCurves_.clear();
    CurvesChanged();
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // Inserts behind events of equal time, so they keep the order they were added in: with events
    // at 0.2, 0.5 and 0.5, another at 0.5 goes last.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
    // A stable sort, for the same reason: events sharing a time stay in the order given.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    events_ = std::move(events);
}

void AnimationClip::CurvesChanged() {
    ++revision_;
    grouped_ = false;
}

void AnimationClip::BuildTracks() const {
    grouped_ = true;
    curveLength_ = 0.0f;
    // The length is the latest end time over both kinds of curve, and zero without curves.
    for (const auto& c : curves_) curveLength_ = std::max(curveLength_, c.curve.endTime());
    for (const auto& c : floatCurves_) curveLength_ = std::max(curveLength_, c.curve.endTime());

    tracks_.clear();
    // Tracks index curves with 16 bits; a clip with more curves than that keeps the first ones.
    for (std::size_t i = 0; i < curves_.size() && i <= 0x7fff; ++i) {
        const TransformCurve& c = curves_[i];
        auto track =
            std::find_if(tracks_.begin(), tracks_.end(), [&](const Track& t) { return t.path == c.path; });
        if (track == tracks_.end()) {
            tracks_.push_back(Track{c.path, {}, false, false, false, false});
            track = tracks_.end() - 1;
            // Minus one marks a property this path has no curve for.
            track->curves.fill(-1);
        }
        const int p = static_cast<int>(c.property);
        track->curves[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(i);
        // These comparisons depend on the order of ClipProperty: positions, then quaternion parts,
        // then Euler angles, then scale. A new property placed elsewhere would set the wrong flag.
        if (p <= static_cast<int>(ClipProperty::PositionZ))
            track->position = true;
        else if (p <= static_cast<int>(ClipProperty::RotationW))
            track->quaternion = true;
        else if (p <= static_cast<int>(ClipProperty::EulerZ))
            track->euler = true;
        else
            track->scale = true;
    }
}

const detail::PackedTracks& AnimationClip::packedTracks() const {
    // Compares revisions, so several edits in a row cost one repacking, at the next call.
    if (!packed_ || packedRevision_ != revision_) {
        packed_ = std::make_shared<detail::PackedTracks>(detail::PackTracks(tracks(), curves_));
        packedRevision_ = revision_;
    }
    return *packed_;
}

}  // namespace engine
