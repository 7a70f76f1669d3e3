/*
 * Builds animation clips from YAML text and caches those loaded from resource files.
 * LoadAnimationClip resolves the path, looks in the cache, and on a miss reads the file and hands
 * its text to ParseAnimationClip, which fills a clip field by field. Faults inside the text go
 * through one ClipContext, whose nested scopes name the field at fault. Most faults cost only the
 * curve, event or field they occur in; text that does not parse or whose root is not a map gives
 * null. The cache is shared between threads under its own mutex.
 */
#include "engine/anim/clip_loader.h"

#include <cmath>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/anim/anim_fields.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/device/files.h"
#include "engine/device/resources.h"
#include "engine/scene/data_node.h"

namespace engine {
namespace {

// Reports faults as "<source>: <field>: <what>"; clips hold no object references.
class ClipContext final : public FieldContext {
  public:
    explicit ClipContext(std::string_view source) : FieldContext(false), source_(source) {}

    // Anything that tries to bind an object reference while a clip is read ends up as a reported
    // fault.
    bool BindRef(std::string_view, const RefKind&, void*) override {
        return Fail("clips hold no references");
    }

  private:
    void Report(std::string_view fieldPath, std::string_view message) override {
        std::string line = source_ + ": ";
        if (!fieldPath.empty()) line += std::string(fieldPath) + ": ";
        Log::Error(line + std::string(message));
    }
    std::string source_;
};

// The scope puts the key into the path of any fault reported during the read. Callers check that
// the key is present first, so an absent field keeps its default and is no fault.
template <class T>
bool ReadMember(const FieldNode& map, std::string_view key, T& out, FieldContext& context) {
    FieldContext::Scope scope(context, key);
    return FieldReader<T>::Read(map.Get(key), out, context);
}

// Each faulty curve is reported and skipped, and the rest of the list is still read. The target is
// chosen in order: a channel, then a component's property, then a transform property.
void ReadCurves(const FieldNode& list, AnimationClip& clip, FieldContext& context) {
    FieldContext::Scope scope(context, "curves");
    if (!list.IsSequence()) {
        context.Fail("expected a list");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        FieldContext::Scope item(context, i);
        const FieldNode c = list[i];
        if (!c.IsMap()) {
            context.Fail("expected a map");
            continue;
        }
        // The result is not used here: an unknown key does not cost the curve, whereas in
        // ReadEvent it drops the event.
        OnlyKnown(c, {"path", "property", "component", "channel", "keys", "preWrapMode", "postWrapMode"},
                  context);
        std::string path, property, component, channel;
        // An absent member stays empty and is sorted out below; one that is present but unreadable
        // drops the curve.
        if (c.Get("path") && !ReadMember(c, "path", path, context)) continue;
        if (c.Get("channel") && !ReadMember(c, "channel", channel, context)) continue;
        if (c.Get("property") && !ReadMember(c, "property", property, context)) continue;
        if (c.Get("component") && !ReadMember(c, "component", component, context)) continue;

        // A curve with some bad keys keeps its good ones; the faults are already reported.
        AnimationCurve curve;
        detail::ReadCurveMembers(c, curve, context);
        if (curve.length() == 0) {
            FieldContext::Scope keys(context, "keys");
            context.Fail("no usable key");
            continue;
        }
        if (!channel.empty()) {
            if (!property.empty() || !component.empty()) {
                context.Fail("a channel takes no property or component");
                continue;
            }
            // A channel is stored as a float curve with an empty component name and the channel as
            // its property.
            clip.SetFloatCurve(path, "", channel, std::move(curve));
            continue;
        }
        FieldContext::Scope at(context, "property");
        if (property.empty()) {
            context.Fail("missing (or give a channel)");
            continue;
        }
        if (!component.empty()) {
            // With a component the property name is passed on as written; only names without one
            // must match a ClipProperty.
            clip.SetFloatCurve(path, component, property, std::move(curve));
            continue;
        }
        const auto transformProperty = EnumParse<ClipProperty>(property);
        if (!transformProperty) {
            context.Fail("unknown transform property '" + property + "'");
            continue;
        }
        clip.SetCurve(path, *transformProperty, std::move(curve));
    }
}

// Returns false when the event has any fault, and ReadEvents then drops it.
bool ReadEvent(const FieldNode& e, AnimationEvent& event, FieldContext& context) {
    if (!e.IsMap()) return context.Fail("expected a map");
    bool ok =
        OnlyKnown(e, {"time", "function", "int", "float", "string", "argument", "requireReceiver"}, context);
    if (!e.Get("time") || !e.Get("function")) return context.Fail("an event needs a time and a function");
    // The read stands before `&& ok` so that it runs even after an earlier fault; the other way
    // round, only the first fault would be reported.
    ok = ReadMember(e, "time", event.time, context) && ok;
    ok = ReadMember(e, "function", event.functionName, context) && ok;
    if (event.functionName.empty()) {
        FieldContext::Scope scope(context, "function");
        ok = context.Fail("expected a function name");
    }
    // One parameter given is what the handler receives; with several it gets the whole event.
    int given = 0;
    if (e.Get("int")) {
        ok = ReadMember(e, "int", event.intParameter, context) && ok;
        event.argument = AnimationEventArgument::Int;
        ++given;
    }
    if (e.Get("float")) {
        ok = ReadMember(e, "float", event.floatParameter, context) && ok;
        event.argument = AnimationEventArgument::Float;
        ++given;
    }
    if (e.Get("string")) {
        ok = ReadMember(e, "string", event.stringParameter, context) && ok;
        event.argument = AnimationEventArgument::String;
        ++given;
    }
    // With int alone the handler gets the int; with int and string, or with none of the three, it
    // gets the event.
    if (given != 1) event.argument = AnimationEventArgument::Event;
    // Read after the count above so that an explicit choice wins: `int` given together with
    // `argument: none` ends as None.
    if (FieldNode argument = e.Get("argument")) {
        static constexpr std::pair<std::string_view, AnimationEventArgument> kArguments[] = {
            {"event", AnimationEventArgument::Event},
            {"none", AnimationEventArgument::None},
            {"int", AnimationEventArgument::Int},
            {"float", AnimationEventArgument::Float},
            {"string", AnimationEventArgument::String}};
        bool known = false;
        for (const auto& [name, kind] : kArguments)
            if (argument.text() == name) {
                event.argument = kind;
                known = true;
            }
        if (!known) {
            FieldContext::Scope scope(context, "argument");
            ok = context.Fail("expected event, none, int, float or string");
        }
    }
    if (e.Get("requireReceiver")) {
        bool require = true;
        ok = ReadMember(e, "requireReceiver", require, context) && ok;
        // Only an explicit false changes the options; true leaves the event's default in place.
        if (!require) event.messageOptions = SendMessageOptions::DontRequireReceiver;
    }
    return ok;
}

void ReadEvents(const FieldNode& list, AnimationClip& clip, FieldContext& context) {
    FieldContext::Scope scope(context, "events");
    if (!list.IsSequence()) {
        context.Fail("expected a list");
        return;
    }
    std::vector<AnimationEvent> events;
    for (std::size_t i = 0; i < list.size(); ++i) {
        FieldContext::Scope item(context, i);
        AnimationEvent event;
        if (ReadEvent(list[i], event, context)) events.push_back(std::move(event));
    }
    // The good events are handed over in one go, even if none were left.
    clip.SetEvents(std::move(events));
}

// The mutex guards both other members. Clips are keyed by resolved file path, and resetHook stays
// 0 until the clear function has been registered.
struct ClipCache {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> clips;
    int resetHook = 0;
};

ClipCache& Cache() {
    static ClipCache cache;
    return cache;
}

}  // namespace

// Returns null only if the text does not parse or its root is not a map. After any other fault the
// caller still gets a clip, without the parts that failed.
std::shared_ptr<AnimationClip> ParseAnimationClip(std::string_view yaml, std::string_view source,
                                                  std::string_view defaultName) {
    std::string error;
    std::optional<detail::DataNode> data = detail::ParseYaml(yaml, error);
    if (!data) {
        Log::Error(std::string(source) + ": " + error);
        return nullptr;
    }
    ClipContext context(source);
    // The node points into `data`, which therefore has to outlive all the reading below.
    const FieldNode root(&*data);
    if (!root.IsMap()) {
        context.Fail("expected a map of clip fields");
        return nullptr;
    }
    OnlyKnown(root, {"name", "length", "frameRate", "wrapMode", "curves", "events"}, context);

    auto clip = std::make_shared<AnimationClip>(std::string(defaultName));
    if (root.Get("name")) {
        std::string name;
        if (ReadMember(root, "name", name, context) && !name.empty()) clip->SetName(name);
    }
    if (root.Get("frameRate")) {
        float rate = 0;
        if (ReadMember(root, "frameRate", rate, context)) {
            // Written so that NaN fails the test too, as with the length below.
            if (rate > 0) {
                clip->SetFrameRate(rate);
            } else {
                FieldContext::Scope scope(context, "frameRate");
                context.Fail("expected more than 0");
            }
        }
    }
    if (root.Get("wrapMode")) {
        WrapMode mode = WrapMode::Default;
        if (ReadMember(root, "wrapMode", mode, context)) clip->SetWrapMode(mode);
    }
    if (FieldNode curves = root.Get("curves")) ReadCurves(curves, *clip, context);
    // Comes after the curves so that a length given in the file is set last, whatever adding
    // curves does to it, and before the event check, which compares against the final length.
    if (root.Get("length")) {
        float length = 0;
        if (ReadMember(root, "length", length, context)) {
            if (length >= 0) {
                clip->SetLength(length);
            } else {
                FieldContext::Scope scope(context, "length");
                context.Fail("expected 0 or more");
            }
        }
    }
    if (FieldNode events = root.Get("events")) ReadEvents(events, *clip, context);
    // Only a warning: the event stays in the clip. An event exactly at the length counts as
    // inside.
    for (const AnimationEvent& e : clip->events())
        if (e.time < 0.0f || e.time > clip->length())
            Log::Warning(std::string(source) + ": event '" + e.functionName + "' at " +
                         std::to_string(e.time) + " lies outside the clip's length " +
                         std::to_string(clip->length()));
    return clip;
}

// Repeated calls for a cached file return the same shared clip, so a change made through one
// pointer is seen by all its holders.
std::shared_ptr<AnimationClip> LoadAnimationClip(std::string_view resourcePath) {
    const auto file = Resources::ResolvePath(resourcePath, {".yaml", ".yml"});
    if (!file) {
        Log::Error("Animation clip not found: '" + std::string(resourcePath) + "'");
        return nullptr;
    }
    ClipCache& cache = Cache();
    // The key is the resolved path, so different resource paths that lead to the same file string
    // share one entry.
    const std::string key = file->string();
    {
        // The lock is let go before the file is read and parsed, so a slow load does not hold up
        // lookups of other clips.
        std::lock_guard lock(cache.mutex);
        // Registered once, on first use. The mutex is held here and ClearAnimationClipCache locks
        // it as well, so Register must not run the hook at once.
        if (!cache.resetHook) cache.resetHook = Singletons::Register(ClearAnimationClipCache);
        auto it = cache.clips.find(key);
        if (it != cache.clips.end()) return it->second;
    }
    std::string error;
    const auto text = Files::ReadAllBytes(*file, &error);
    if (!text) {
        Log::Error("Animation clip '" + std::string(resourcePath) + "': " + error);
        return nullptr;
    }
    auto clip = ParseAnimationClip(*text, key, file->stem().string());
    // Failures are not cached, so the next call tries the file again.
    if (clip) {
        std::lock_guard lock(cache.mutex);
        // If another thread stored the same file in the meantime, emplace keeps that entry, and
        // this caller gets the clip it parsed itself.
        cache.clips.emplace(key, clip);
    }
    return clip;
}

// Drops only the cache's own references: clips still held elsewhere live on, and the next load
// reads the file anew. The hook stays registered.
void ClearAnimationClipCache() {
    ClipCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    cache.clips.clear();
}

}  // namespace engine
