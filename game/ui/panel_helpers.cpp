/*
 * Looks after panels in two ways. UIPanelStaticDelayer finds its panel in Awake, and OnEnable then
 * starts a coroutine that refreshes it for some frames before making its widgets static.
 * PanelPixelFix rounds its panel's position and clip region in LateUpdate.
 */
#include "game/ui/panel_helpers.h"

#include <cmath>

#include <glm/vec3.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/scene/fields.h"
#include "engine/ui/panel.h"

ENGINE_FIELDS(UIPanelStaticDelayer, framesToWait, refreshOnEnable);
ENGINE_FIELDS(PanelPixelFix, panel);

// The reference is resolved again after each wait, since the panel may be gone by then. With 2
// frames it refreshes, waits, refreshes, waits, then goes static; with 0 it goes static without
// waiting.
engine::Routine UIPanelStaticDelayer::SetStaticDelayed(int delayFrames,
                                                       engine::Ref<engine::ui::Panel> panel) {
    for (int frame = 0; frame < delayFrames; ++frame) {
        if (engine::ui::Panel* p = panel.get()) p->Refresh();
        co_await engine::NextFrame();
    }
    if (engine::ui::Panel* p = panel.get()) p->widgetsAreStatic = true;
}

void UIPanelStaticDelayer::Awake() {
    _panel = GetComponent<engine::ui::Panel>();
    if (!_panel) engine::Log::Warning("UIPanelStaticDelayer is not set on a panel", gameObject());
}

void UIPanelStaticDelayer::OnEnable() {
    // `inited` turns true only once a settling has started, so an enable that stopped at a missing
    // panel or a negative count is tried again next time.
    if (!inited || refreshOnEnable) Settle();
}

void UIPanelStaticDelayer::Settle() {
    if (!_panel) return;
    if (framesToWait < 0) {
        engine::Log::Warning("UIPanelStaticDelayer.framesToWait can not be less than 0", gameObject());
        return;
    }
    _panel->widgetsAreStatic = false;
    // A settling still under way from an earlier enable would switch static mode on too early.
    if (_settling.running()) StopCoroutine(_settling);
    _settling = StartCoroutine(SetStaticDelayed(framesToWait, _panel));
    inited = true;
}

void PanelPixelFix::LateUpdate() {
    engine::ui::Panel* p = panel.get();
    if (!p) return;
    // nearbyint rounds halves to even in the default rounding mode.
    engine::Transform* t = p->transform();
    const glm::vec3 position = t->localPosition();
    // 2.5 becomes 2 and 3.5 becomes 4. The depth in z is left alone.
    const glm::vec3 whole{std::nearbyint(position.x), std::nearbyint(position.y), position.z};
    // Writing only on a difference leaves the transform of a resting panel untouched.
    if (whole != position) t->SetLocalPosition(whole);
    for (int i = 0; i < 4; ++i) p->clipRegion[i] = std::nearbyint(p->clipRegion[i]);
}
