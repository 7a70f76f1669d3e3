/*
 * Fits a scroll area into the UI height left over by fixed elements. RearrangeWidgets derives that
 * height and passes it to the panel's clip region, the touch collider and the scroll bar, then
 * adds the blockers, which are measured from the collider. It runs from Start, from Update on
 * request, and from the two getters when no layout has been completed yet. Unset parts are skipped
 * one by one, so the rest is still laid out.
 */
#include "game/ui/scroll_view_height_resizer.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "engine/util/mathf.h"
#include "game/ui/ui_layout_context.h"

ENGINE_FIELDS(ScrollViewHeightResizer, _scrollBar, _scrollCollider, _scrollPanel, _grid, _staticObjectsHeight,
              _centerOffset, _addTopCollider, _addBottomcollider, _zDepth, rearrange);

namespace {

void SetLocalY(engine::Transform& t, float y) {
    glm::vec3 p = t.localPosition();
    p.y = y;
    t.SetLocalPosition(p);
}

// A child of `parent` whose box collider, centred at depth `z`, spans `size` pixels around `centre`.
void AddBlocker(engine::GameObject& parent, const char* name, glm::vec2 centre, glm::vec2 size, float z) {
    engine::GameObject* blocker = parent.world().CreateGameObject(name, parent.transform());
    // On the layer of the scroll area, so the UI camera that takes its touches takes the blocker's.
    blocker->SetLayer(parent.layer());
    engine::Transform* t = blocker->transform();
    t->SetLocalPosition({centre.x, centre.y, t->localPosition().z});
    // The scale gives the box its width and height. Its z stays 1, so the centre depth set below
    // is not stretched.
    t->SetLocalScale({size.x, size.y, 1});
    blocker->AddComponent<engine::BoxCollider>()->SetCenter({0, 0, z});
}

}  // namespace

void ScrollViewHeightResizer::Start() {
    // The pass at the end of Start covers a request made earlier, so Update need not repeat it.
    rearrange = false;
    if (!_scrollBar) engine::Log::Error("ScrollBar not set in ScrollViewHeightResizer", gameObject());
    if (!_scrollCollider)
        engine::Log::Error("ScrollCollider not set in ScrollViewHeightResizer", gameObject());
    if (!_scrollPanel) engine::Log::Error("ScrollPanel not set in ScrollViewHeightResizer", gameObject());
    if (!_grid) engine::Log::Error("Grid not set in ScrollViewHeightResizer", gameObject());
    RearrangeWidgets();
}

void ScrollViewHeightResizer::Update() {
    if (!rearrange) return;
    engine::Log::Info("ScrollViewResizer update (rearrange) " + gameObject()->name(), gameObject());
    RearrangeWidgets();
    // Cleared even when no root was found, so a failed request is not repeated, and logged, every
    // frame.
    rearrange = false;
}

void ScrollViewHeightResizer::RearrangeWidgets() {
    const engine::ui::UiRoot* root = ScreenControllerRoot();
    if (!root) {
        engine::Log::Warning("Root is not set in the UIScreenController", gameObject());
        return;
    }
    const int uiHeight = root->manualHeight;
    // With a UI height of 1136 and 200 of static objects, 936 is left.
    const float areaHeight = static_cast<float>(uiHeight) - _staticObjectsHeight;

    if (engine::GameObject* panelObject = _scrollPanel.get()) {
        if (auto* panel = panelObject->GetComponent<engine::ui::Panel>()) {
            // The fourth component is the region's height; the other three keep their values.
            panel->clipRegion.w = areaHeight;
            // Position and clip offset cancel, so the clip window sits where the region says.
            SetLocalY(*panelObject->transform(), -panel->clipOffset.y);
        }
    }
    if (engine::GameObject* grid = _grid.get()) SetLocalY(*grid->transform(), 0);
    if (engine::GameObject* collider = _scrollCollider.get()) {
        engine::Transform* t = collider->transform();
        // Integer division: a height of 1137 gives 568, so the centre starts from a whole unit.
        SetLocalY(*t, _centerOffset + static_cast<float>(uiHeight / 2));
        glm::vec3 scale = t->localScale();
        // The collider's y scale holds the area's height, and AddBlockers reads it back as such.
        scale.y = areaHeight;
        t->SetLocalScale(scale);
    }
    if (engine::GameObject* bar = _scrollBar.get()) {
        // Background and foreground share one rounded height, so the bar's two parts cannot differ
        // by a unit. 936 puts the bar at y 468.
        const int barHeight = engine::Mathf::RoundToInt(areaHeight);
        if (auto* background = bar->GetComponent<engine::ui::Widget>()) background->height = barHeight;
        if (auto* progress = bar->GetComponent<engine::ui::ProgressBar>())
            if (engine::ui::Widget* foreground = progress->foreground.get()) foreground->height = barHeight;
        SetLocalY(*bar->transform(), static_cast<float>(barHeight / 2));
    }
    // Must follow the collider's placement, since the blockers fill the space it leaves.
    AddBlockers();
    // Reached only with a root, so after an early return the getters try the layout again.
    _isCalculated = true;
}

void ScrollViewHeightResizer::AddBlockers() {
    // A getter may have run the layout before Start does, and Update can run it again; the flag
    // prevents a second set of blockers.
    if (_blockersAdded || (!_addTopCollider && !_addBottomcollider)) return;
    const engine::GameObject* collider = _scrollCollider.get();
    if (!collider) return;
    // Set only once a collider is there, so a pass without one leaves the blockers to a later
    // pass.
    _blockersAdded = true;
    const float screenWidth = static_cast<float>(engine::Screen::width());
    const float screenHeight = static_cast<float>(engine::Screen::height());
    const float centre = collider->transform()->localPosition().y;
    const float extent = collider->transform()->localScale().y;
    if (_addTopCollider) {
        // With a screen height of 1136, a centre of 568 and an extent of 936, the area ends at
        // 1036. That leaves 100 above, centred at 1086.
        const float above = screenHeight - (centre + extent / 2);
        AddBlocker(*gameObject(), "TopScrollBlocker", {0, screenHeight - above / 2}, {screenWidth, above},
                   _zDepth);
    }
    if (_addBottomcollider) {
        // The same numbers leave 568 - 468 = 100 below, centred at 50.
        const float below = centre - extent / 2;
        AddBlocker(*gameObject(), "BottomScrollBlocker", {0, below / 2}, {screenWidth, below}, _zDepth);
    }
}

glm::vec4 ScrollViewHeightResizer::clipping() {
    // Callers may ask before Start has run, so the layout is made on demand.
    if (!_isCalculated) RearrangeWidgets();
    const engine::GameObject* panelObject = _scrollPanel.get();
    const auto* panel = panelObject ? panelObject->GetComponent<engine::ui::Panel>() : nullptr;
    if (!panel) return glm::vec4(0.0f);
    // The clip offset is added to x and y only; width and height are passed on as they are.
    return {panel->clipRegion.x + panel->clipOffset.x, panel->clipRegion.y + panel->clipOffset.y,
            panel->clipRegion.z, panel->clipRegion.w};
}

glm::vec3 ScrollViewHeightResizer::scrollPanelPosition() {
    if (!_isCalculated) RearrangeWidgets();
    const engine::GameObject* panelObject = _scrollPanel.get();
    // Without a panel the result is the origin, which a caller cannot tell from a panel that
    // really lies there.
    return panelObject ? panelObject->transform()->localPosition() : glm::vec3(0.0f);
}
