#pragma once
// Scene lookups with warnings, node names for logs, and small text helpers.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/util/clock.h"
#include "engine/util/color.h"
#include "engine/util/rect.h"

class MyUtils {
  public:
    MyUtils() = delete;

    // The one active T in the scene; warns when there is none or more than one (and returns the first).
    template <class T>
    static T* FindObject() {
        const std::vector<T*> all = FindAll<T>();
        if (all.empty()) {
            engine::Log::Warning("Could not find object of type " + TypeName<T>() + ".");
            return nullptr;
        }
        if (all.size() > 1)
            engine::Log::Warning("More than one instance found of type " + TypeName<T>() + ".");
        return all.front();
    }

    // The first active T in the scene; the warning names the object of `owner`, who asked.
    template <class T>
    static T* FindObject(const engine::Component& owner) {
        const std::vector<T*> all = FindAll<T>();
        if (all.empty()) {
            engine::Log::Warning("Game object '" + owner.gameObject()->name() +
                                 "' could not find object of type " + TypeName<T>() + ".");
            return nullptr;
        }
        return all.front();
    }

    // The first T on the node or, failing that, on the nearest ancestor that has one.
    template <class T>
    static T* FindComponentInThisOrParents(const engine::Transform* node) {
        for (; node; node = node->parent())
            if (T* found = node->gameObject()->GetComponent<T>()) return found;
        return nullptr;
    }
    // The same, starting at the parent of the component's node.
    template <class T>
    static T* FindComponentInParents(const engine::Component* component) {
        return component ? FindComponentInThisOrParents<T>(component->transform()->parent()) : nullptr;
    }

    // "/Root/Child/Node"; "" for no node.
    static std::string GetLongName(const engine::Transform* node);
    // The long names of the components' nodes, joined with ", ".
    static std::string GetLongNameList(std::span<const engine::Component* const> components);

    // The date and time a text gives in the invariant forms ("MM/dd/yyyy HH:mm:ss", "yyyy-MM-dd",
    // "yyyy-MM-ddTHH:mm:ss.fffffffZ", with or without time, seconds and AM/PM); `defaultValue` for an empty
    // text or one that does not parse. A text with a zone gives the device-local time.
    static engine::DateTime StringToDateTime(std::string_view text, engine::DateTime defaultValue);

    // Each word's first letter upper case and the rest lower case; words all in capitals stay.
    static std::string toTitleCase(std::string_view text);

    // 32 characters '0' or '1', the most significant bit first.
    static std::string GetIntBinaryString(std::int32_t n);

    // A debug bar: a button with the text at the bottom of the screen, `ratio` of its width wide, lifted
    // 20 pixels per `offset`, handed to the overlay that draws it.
    struct OverlayButton {
        std::string text;
        engine::Rect rect;  // pixels, y downward
        engine::Color colour;
    };
    using OverlaySink = std::function<void(const OverlayButton&)>;
    static void Bar(std::string_view text, float ratio, int offset, const engine::Color& colour,
                    const OverlaySink& draw);

  private:
    template <class T>
    static std::vector<T*> FindAll() {
        engine::World* world = engine::World::Current();
        return world ? world->FindObjectsOfType<T>() : std::vector<T*>{};
    }
    template <class T>
    static std::string TypeName() {
        return engine::detail::DemangledName(typeid(T));
    }
};
