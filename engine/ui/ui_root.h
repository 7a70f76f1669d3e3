#pragma once
// The top of a 2D UI tree: its children are laid out in UI units, a fixed number of which (the active
// height) spans the screen's height. Fit rules: Height keeps `manualHeight`; Width keeps `manualWidth`
// across the screen; Both keeps the whole manualWidth x manualHeight rectangle on screen. The root's
// origin is the screen's centre. It re-fits every frame the screen size or a reference changes.
#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/util/enum_table.h"
#include "engine/util/rect.h"

namespace engine::ui {

#define ENGINE_UI_FIT_RULES(X) X(Height, 0) X(Width, 1) X(Both, 2)
ENGINE_ENUM(FitRule, ENGINE_UI_FIT_RULES);

class UiRoot : public Behaviour {
  public:
    FitRule fitRule = FitRule::Height;
    int manualHeight = 960;
    int manualWidth = 540;

    // Screen size used for the fit: the screen's unless a test or a render target sets one.
    void Refit(glm::vec2 screenPixels);
    // UI units spanning the screen's height and width.
    float activeHeight() const { return activeHeight_; }
    glm::vec2 activeSize() const { return {screen_.x * adjustment_, activeHeight_}; }
    // UI units per screen pixel.
    float pixelSizeAdjustment() const { return adjustment_; }
    // The screen as a rectangle in root units, centred on the origin.
    Rect ActiveRect() const;
    glm::vec2 ScreenToRoot(glm::vec2 pixel) const { return (pixel - screen_ * 0.5f) * adjustment_; }
    glm::vec2 RootToScreen(glm::vec2 point) const { return point / adjustment_ + screen_ * 0.5f; }

    // Height and width as the screens code asks for them: the designed value on the kept axis, the
    // screen's extent in UI units on the other.
    float UIHeight() const;
    float UIWidth() const;

    // The root above `object`, or null.
    static UiRoot* Of(const GameObject& object);

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class UiSystem;
    bool NeedsRefit(glm::vec2 screenPixels) const;

    glm::vec2 screen_{0.0f};
    float activeHeight_ = 0;
    float adjustment_ = 1;
    FitRule fittedRule_ = FitRule::Height;
    int fittedHeight_ = -1;
    int fittedWidth_ = -1;
};

}  // namespace engine::ui
