#pragma once
// A panel draws the widgets below it (down to the next panel) as one layer: panels draw in depth
// order, their widgets in widget depth order inside them. Its alpha multiplies theirs (and that of the
// panels below it). Clipping keeps drawing and taps inside a region of the panel's own space: hard at
// the edge, or soft, fading over `clipSoftness` units inside it.
#include <array>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/ui/ancestor_cache.h"
#include "engine/util/enum_table.h"
#include "engine/util/rect.h"

namespace engine::ui {

class UiSystem;

#define ENGINE_UI_CLIPPING(X) X(None, 0) X(Hard, 1) X(Soft, 2)
ENGINE_ENUM(Clipping, ENGINE_UI_CLIPPING);

class Panel : public Behaviour {
  public:
    int depth = 0;
    float alpha = 1;
    Clipping clipping = Clipping::None;
    glm::vec4 clipRegion{0, 0, 300, 200};  // centre x, y and size, in the panel's space
    glm::vec2 clipOffset{0.0f};            // moves the region (a scroll view moves it against its content)
    glm::vec2 clipSoftness{4, 4};
    // Its widgets are taken not to move: where they were when first drawn (or last refreshed) is kept.
    bool widgetsAreStatic = false;

    // Alpha times that of every panel above this one.
    float finalAlpha() const;
    bool clips() const { return clipping != Clipping::None; }
    // The clip region in the panel's space, offset applied.
    Rect ClipRect() const;
    // Its corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> ClipWorldCorners() const;
    // Whether a world point lies inside the clip region (always, without clipping).
    bool IsVisible(const glm::vec3& world) const;
    // Sets the depth of this panel and of every panel below it, inactive ones too, by the same step.
    void SetDepthOfSubtree(int newDepth);
    // Rebuilds the widgets this panel draws, and re-reads where they are, at the next draw.
    void Refresh();

    // The panel that draws `object`: the nearest one at or above it.
    static Panel* Of(const GameObject& object);

    void OnEnable() override;
    void OnDisable() override;

  private:
    // The nearest enabled panel above this one's object.
    const Panel* above() const;

    UiSystem* system_ = nullptr;       // while enabled
    mutable AncestorCache ancestors_;  // of the parent object, used while enabled
};

}  // namespace engine::ui
