/*
 * Works out how many UI units span the screen from the fit rule and the reference size, and keeps
 * the result with the inputs it came from. The UI system compares those inputs with the present
 * ones during layout and refits on a difference.
 */
#include "engine/ui/ui_root.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

ENGINE_FIELDS(UiRoot, fitRule, manualHeight, manualWidth);

void UiRoot::Refit(glm::vec2 screenPixels) {
    // At least one pixel a side, since both are divided by below.
    screen_ = glm::max(screenPixels, glm::vec2(1.0f));
    float height = static_cast<float>(std::max(manualHeight, 1));
    float width = static_cast<float>(std::max(manualWidth, 1));
    float aspect = screen_.y / screen_.x;
    switch (fitRule) {
        case FitRule::Height:
            activeHeight_ = height;
            break;
        case FitRule::Width:
            activeHeight_ = width * aspect;
            break;
        case FitRule::Both:
            // The larger height wins so neither side is cut: 540 x 960 on a 1000 x 2000 screen
            // gives max(960, 540 * 2) = 1080, and 0.54 units per pixel.
            activeHeight_ = std::max(height, width * aspect);
            break;
    }
    adjustment_ = activeHeight_ / screen_.y;
    fittedRule_ = fitRule;
    fittedHeight_ = manualHeight;
    fittedWidth_ = manualWidth;
}

bool UiRoot::NeedsRefit(glm::vec2 screenPixels) const {
    return screenPixels != screen_ || fitRule != fittedRule_ || manualHeight != fittedHeight_ ||
           manualWidth != fittedWidth_;
}

Rect UiRoot::ActiveRect() const {
    glm::vec2 size = activeSize();
    return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

float UiRoot::UIHeight() const {
    // Under Both this stays manualHeight even where activeHeight() is larger.
    return fitRule == FitRule::Width ? screen_.y * adjustment_ : static_cast<float>(manualHeight);
}

float UiRoot::UIWidth() const {
    return fitRule == FitRule::Height ? screen_.x * adjustment_ : static_cast<float>(manualWidth);
}

UiRoot* UiRoot::Of(const GameObject& object) {
    return object.GetComponentInParent<UiRoot>();
}

void UiRoot::OnEnable() {
    Refit(UiSystem::ScreenSize());
    UiSystem::Of(world()).Add(*this);
}

void UiRoot::OnDisable() {
    UiSystem::Of(world()).Remove(*this);
}

}  // namespace engine::ui
