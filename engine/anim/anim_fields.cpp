/*
 * Reads animation curves, gradients and clip references from field nodes, reporting problems
 * through the FieldContext and returning false if there were any. The FieldReader specialisations
 * are the way in: they settle null and wrongly shaped nodes, then hand lists and members to the
 * helpers. Scope objects name the field or index being read while they live, so each must enclose
 * the read it describes. List readers carry on past a bad item to report several problems in one
 * pass. A curve or gradient may therefore be assigned with only its good parts, and callers must
 * heed the returned bool.
 */
#include "engine/anim/anim_fields.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/clip_loader.h"

namespace engine {
namespace {

// Describes a node for an error message: a scalar abc comes out as 'abc', other kinds as a short
// phrase. The kinds are tested first because only a scalar's text is worth quoting.
std::string Shown(const FieldNode& node) {
    if (node.IsNull()) return "null";
    if (node.IsSequence()) return "a list";
    if (node.IsMap()) return "a map";
    std::string quoted = "'";
    quoted += node.text();
    quoted += '\'';
    return quoted;
}

bool ReadFinite(const FieldNode& node, float& out, FieldContext& context) {
    std::optional<double> value = node.AsNumber();
    // Compared as a double before narrowing, since converting a value beyond float's range is
    // undefined. 1e39 is refused, the float limit being about 3.4e38, and so is an infinity. On
    // failure `out` is left as it was.
    if (!value || std::abs(*value) > std::numeric_limits<float>::max())
        return context.Fail("expected a number, not " + Shown(node));
    out = static_cast<float>(*value);
    return true;
}

// A slope: a number, or an infinity (".inf", "-.inf") for a step.
bool ReadSlope(const FieldNode& node, float& out, FieldContext& context) {
    // Infinities must be caught here because ReadFinite refuses them. The sign is stripped first
    // so that one list of spellings serves both: "-.inf" becomes ".inf" with negative set.
    if (node.IsScalar()) {
        std::string_view t = node.text();
        const bool negative = !t.empty() && t.front() == '-';
        if (negative || (!t.empty() && t.front() == '+')) t.remove_prefix(1);
        if (t == ".inf" || t == ".Inf" || t == ".INF" || t == "inf" || t == "Infinity") {
            out = negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
            return true;
        }
    }
    // Only the local view lost its sign, so a slope such as -5 is still read whole from the node.
    return ReadFinite(node, out, context);
}

bool ReadWrap(const FieldNode& node, WrapMode& out, FieldContext& context) {
    return FieldReader<WrapMode>::Read(node, out, context);
}

// Adds the good keys to `curve` and returns false if any key was bad. A key is [time, value],
// [time, value, in, out] or a map with those names; without slopes it gets automatic ones at the
// end.
bool ReadKeys(const FieldNode& keys, AnimationCurve& curve, FieldContext& context) {
    FieldContext::Scope scope(context, "keys");
    if (!keys.IsSequence()) return context.Fail("expected a list of keys, not " + Shown(keys));
    bool ok = true;
    std::vector<float> automatic;  // times of keys that take automatic tangents
    for (std::size_t i = 0; i < keys.size(); ++i) {
        FieldContext::Scope item(context, i);
        const FieldNode k = keys[i];
        // Nodes left unset test false below, which is how a key without slopes is told apart.
        FieldNode time, value, in, out;
        if (k.IsSequence() && (k.size() == 2 || k.size() == 4)) {
            time = k[0];
            value = k[1];
            if (k.size() == 4) {
                in = k[2];
                out = k[3];
            }
        } else if (k.IsMap()) {
            if (!OnlyKnown(k, {"time", "value", "in", "out"}, context)) {
                ok = false;
                continue;
            }
            time = k.Get("time");
            value = k.Get("value");
            in = k.Get("in");
            out = k.Get("out");
            if (!time || !value) {
                ok = context.Fail("a key needs a time and a value");
                continue;
            }
            // With this rule, testing `in` alone is enough later to know whether the key has
            // slopes.
            if (static_cast<bool>(in) != static_cast<bool>(out)) {
                ok = context.Fail("give both slopes (in and out) or neither");
                continue;
            }
        } else {
            ok = context.Fail("expected [time, value], [time, value, in, out] or a map, not " + Shown(k));
            continue;
        }
        Keyframe key;
        // Each read stands to the left of `&& good`, so it runs even after an earlier one failed
        // and every bad member of the key is reported.
        bool good = true;
        {
            FieldContext::Scope field(context, "time");
            good = ReadFinite(time, key.time, context) && good;
        }
        {
            FieldContext::Scope field(context, "value");
            good = ReadFinite(value, key.value, context) && good;
        }
        if (in) {
            FieldContext::Scope field(context, "in");
            good = ReadSlope(in, key.inTangent, context) && good;
        }
        if (out) {
            FieldContext::Scope field(context, "out");
            good = ReadSlope(out, key.outTangent, context) && good;
        }
        if (!good) {
            ok = false;
            continue;
        }
        // A negative result means the time is taken: in [[0, 1], [0, 2]] the second key is
        // reported and the first stays.
        if (curve.AddKey(key) < 0) {
            FieldContext::Scope field(context, "time");
            ok = context.Fail("a key already stands at time " + std::string(time.text()));
            continue;
        }
        // The time is remembered rather than the index, which could shift when a later key goes in
        // front. For times 0, 2, 1 the slope at 0 must see the key at 1, so smoothing waits for
        // the whole list. The exact comparison below works because it is the same float that was
        // stored.
        if (!in) automatic.push_back(key.time);
    }
    // Once every key is in, so each automatic slope sees its final neighbours.
    for (float t : automatic)
        for (int i = 0; i < curve.length(); ++i)
            if (curve[i].time == t) curve.SmoothTangents(i);
    return ok;
}

// A list of gradient keys {<value>, time}; `readValue` reads the value member into the key.
template <class Key, class ReadValue>
bool ReadGradientKeys(const FieldNode& node, std::vector<Key>& out, FieldContext& context,
                      const char* listName, const char* valueName, ReadValue readValue) {
    FieldContext::Scope scope(context, listName);
    if (!node.IsSequence()) return context.Fail("expected a list, not " + Shown(node));
    bool ok = true;
    for (std::size_t i = 0; i < node.size(); ++i) {
        FieldContext::Scope item(context, i);
        const FieldNode k = node[i];
        // Both members are required here, so the two reads below never get a missing node.
        if (!k.IsMap() || !k.Get(valueName) || !k.Get("time")) {
            ok = context.Fail(std::string("expected {") + valueName + ", time}");
            continue;
        }
        if (!OnlyKnown(k, {valueName, "time"}, context)) {
            ok = false;
            continue;
        }
        Key key;
        bool good;
        {
            FieldContext::Scope field(context, valueName);
            good = readValue(k.Get(valueName), key);
        }
        {
            FieldContext::Scope field(context, "time");
            good = ReadFinite(k.Get("time"), key.time, context) && good;
        }
        // Only a key whose two members were both read is kept, in the order listed.
        if (good)
            out.push_back(key);
        else
            ok = false;
    }
    return ok;
}

bool ReadColorKeys(const FieldNode& node, std::vector<GradientColorKey>& out, FieldContext& context) {
    // The lambda captures the context because the shared loop passes only the node and the key.
    return ReadGradientKeys(node, out, context, "colorKeys", "color",
                            [&context](const FieldNode& v, GradientColorKey& key) {
                                return FieldReader<Color>::Read(v, key.color, context);
                            });
}

bool ReadAlphaKeys(const FieldNode& node, std::vector<GradientAlphaKey>& out, FieldContext& context) {
    return ReadGradientKeys(
        node, out, context, "alphaKeys", "alpha",
        [&context](const FieldNode& v, GradientAlphaKey& key) { return ReadFinite(v, key.alpha, context); });
}

}  // namespace

// Reads the members of a curve's map without checking for unknown names; that is left to the
// caller. Missing or bad keys do not stop the wrap modes from being read, so their errors are
// reported too.
bool detail::ReadCurveMembers(const FieldNode& map, AnimationCurve& out, FieldContext& context) {
    AnimationCurve curve;
    bool ok = true;
    if (FieldNode keys = map.Get("keys"))
        ok = ReadKeys(keys, curve, context);
    else
        ok = context.Fail("a curve needs keys");
    WrapMode mode{};
    // The curve's own default wrap mode stays when the member is absent or cannot be read.
    if (FieldNode pre = map.Get("preWrapMode")) {
        FieldContext::Scope scope(context, "preWrapMode");
        if (ReadWrap(pre, mode, context))
            curve.SetPreWrapMode(mode);
        else
            ok = false;
    }
    if (FieldNode post = map.Get("postWrapMode")) {
        FieldContext::Scope scope(context, "postWrapMode");
        if (ReadWrap(post, mode, context))
            curve.SetPostWrapMode(mode);
        else
            ok = false;
    }
    // Replaces `out` even when something failed, so no keys from an earlier value are mixed with
    // the new ones.
    out = std::move(curve);
    return ok;
}

bool FieldReader<AnimationCurve>::Read(const FieldNode& node, AnimationCurve& out, FieldContext& context) {
    if (node.IsNull()) {
        out = AnimationCurve();
        return true;
    }
    // A bare list is short for a map with only "keys"; the wrap modes keep their defaults.
    if (node.IsSequence()) {
        AnimationCurve curve;
        const bool ok = ReadKeys(node, curve, context);
        out = std::move(curve);
        return ok;
    }
    if (!node.IsMap()) return context.Fail("expected a curve (a list of keys or a map), not " + Shown(node));
    // Kept in a variable so that an unknown name does not stop the members from being read and
    // checked.
    const bool known = OnlyKnown(node, {"keys", "preWrapMode", "postWrapMode"}, context);
    return detail::ReadCurveMembers(node, out, context) && known;
}

bool FieldReader<Gradient>::Read(const FieldNode& node, Gradient& out, FieldContext& context) {
    if (node.IsNull()) {
        out = Gradient();
        return true;
    }
    if (!node.IsMap()) return context.Fail("expected a gradient map, not " + Shown(node));
    bool ok = OnlyKnown(node, {"mode", "colorKeys", "alphaKeys"}, context);
    GradientMode mode = GradientMode::Blend;
    if (FieldNode m = node.Get("mode")) {
        FieldContext::Scope scope(context, "mode");
        ok = FieldReader<GradientMode>::Read(m, mode, context) && ok;
    }
    // A list that is absent stays empty and is no error here; the Gradient constructor receives it
    // as it is.
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    if (FieldNode c = node.Get("colorKeys")) ok = ReadColorKeys(c, colors, context) && ok;
    if (FieldNode a = node.Get("alphaKeys")) ok = ReadAlphaKeys(a, alphas, context) && ok;
    out = Gradient(std::move(colors), std::move(alphas), mode);
    return ok;
}

bool FieldReader<std::shared_ptr<AnimationClip>>::Read(const FieldNode& node,
                                                       std::shared_ptr<AnimationClip>& out,
                                                       FieldContext& context) {
    // Null and empty text both mean "no clip" and succeed, unlike a path that cannot be loaded.
    if (node.IsNull() || (node.IsScalar() && node.text().empty())) {
        out.reset();
        return true;
    }
    if (!node.IsScalar()) return context.Fail("expected a clip's resource path, not " + Shown(node));
    const std::string path(node.text());
    std::shared_ptr<AnimationClip> clip = LoadAnimationClip(path);
    // Returns before `out` is touched, so a missing clip leaves the previous one in place.
    if (!clip) return context.Fail("missing clip '" + path + "'");
    out = std::move(clip);
    return true;
}

}  // namespace engine
