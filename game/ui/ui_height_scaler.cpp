/*
 * Overwrites the UI root's manualHeight once, on waking, with a height worked out from the screen
 * size; the designed value is passed in so that it can be handed back.
 */
#include "game/ui/ui_height_scaler.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_root.h"
#include "game/ui/ui_layout_context.h"

ENGINE_FIELDS(UIHeightScaler);

int UIHeightScaler::ReferenceHeightFor(int widthPixels, int heightPixels, int designed) {
    if (!IsOutOfProportion(widthPixels, heightPixels)) return kReferenceHeight;
    if (heightPixels <= kReferenceHeight) return designed;
    // A 1080 by 2340 display gives 2340 / (1080 / 720) = 2340 / 1.5 = 1560 units, at which the
    // width comes to 720.
    return static_cast<int>(static_cast<float>(heightPixels) /
                            (static_cast<float>(widthPixels) / kReferenceWidth));
}

void UIHeightScaler::Awake() {
    _root = GetComponent<engine::ui::UiRoot>();
    if (!_root) {
        engine::Log::Error("UIHeightScaler is not on a UI root", gameObject());
        return;
    }
    _root->manualHeight =
        ReferenceHeightFor(engine::Screen::width(), engine::Screen::height(), _root->manualHeight);
}
