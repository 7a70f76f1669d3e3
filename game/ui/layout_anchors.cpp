/*
 * Sets positions and heights for UI objects from the UI root's manualHeight, from a texture's
 * width or from measured widget bounds. The work hangs on different moments: SplashScaler checks
 * its flags in Update, CenterAnchor runs from Start, UIWidgetResizer from OnEnable, and
 * CenterLabelAndSpriteUnit waits for a caller. A missing root or reference makes the step that
 * needs it do nothing.
 */
#include "game/ui/layout_anchors.h"

#include <glm/vec3.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "engine/util/bounds.h"
#include "engine/util/mathf.h"
#include "game/ui/ui_layout_context.h"

ENGINE_FIELDS(SplashScaler, _textureToScale, repositionNow);
ENGINE_FIELDS(CenterAnchor, useY);
ENGINE_FIELDS(CenterLabelAndSpriteUnit);
ENGINE_FIELDS(UIWidgetResizer, _anchorBackground);

void SplashScaler::Update() {
    if (repositionNow) {
        repositionNow = false;
        Reposition();
    } else if (!passed) {
        passed = true;
        Reposition();
    }
}

void SplashScaler::Reposition() {
    transform()->SetLocalPosition(glm::vec3(0.0f));
    // The width is the input and stays unchanged: 640 wide gives 640 * 1.775 = 1136 high.
    if (engine::ui::Image* texture = _textureToScale.get())
        texture->height = engine::Mathf::RoundToInt(static_cast<float>(texture->width) * Y_SCALE);
}

void CenterAnchor::Start() {
    if (hasInited) return;
    // Set before the checks below, so a start without a root is not tried again.
    hasInited = true;
    if (!useY) return;
    const engine::ui::UiRoot* root = ScreenControllerRoot();
    if (!root) return;
    glm::vec3 p = transform()->localPosition();
    p.y = static_cast<float>(root->manualHeight) * 0.5f;
    transform()->SetLocalPosition(p);
}

void CenterLabelAndSpriteUnit::CenterUnit(float aditionalOffset) {
    engine::Transform* self = transform();
    self->SetLocalPosition(glm::vec3(0.0f));
    const engine::Bounds bounds = engine::ui::CalculateRelativeWidgetBounds(*self, *self);
    // With extents.x of 100 and an offset of 10, x becomes -50 + 10 = -40.
    self->SetLocalPosition({-0.5f * bounds.extents.x + aditionalOffset, 0, 0});
}

void UIWidgetResizer::OnEnable() {
    AdjustAnchorBackgroundToResolution();
}

void UIWidgetResizer::AdjustAnchorBackgroundToResolution() {
    const engine::ui::UiRoot* root = ScreenControllerRoot();
    if (!root) root = engine::ui::UiRoot::Of(*gameObject());
    engine::ui::Widget* background = _anchorBackground.get();
    if (!root || !background) return;
    // A manualHeight of 1136 gives 1136 - 84 = 1052.
    background->height = root->manualHeight - _pixelsOutsideTheBackground;
}
