#pragma once
// Panel upkeep.
//
// UIPanelStaticDelayer: lets a panel's widgets settle for a few frames, refreshing the panel on each,
// then switches its static-widgets mode on, so the panel stops checking them for movement. Done when
// the panel first shows, and on every later enable with `refreshOnEnable`.
//
// PanelPixelFix: keeps a panel's position and clip region on whole units after every frame.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine::ui {
class Panel;
}

class UIPanelStaticDelayer : public engine::Behaviour {
  public:
    int framesToWait = 2;
    bool refreshOnEnable = false;

    // Refreshes `panel` on each of `delayFrames` frames, then switches its static-widgets mode on.
    static engine::Routine SetStaticDelayed(int delayFrames, engine::Ref<engine::ui::Panel> panel);

    void Awake() override;
    void OnEnable() override;

  private:
    void Settle();

    engine::Ref<engine::ui::Panel> _panel;
    engine::Coroutine _settling;
    bool inited = false;
};

class PanelPixelFix : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Panel> panel;

    void LateUpdate() override;
};
