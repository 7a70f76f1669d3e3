/*
 * Puts a tip's text into its label, skipped when unset, and slides the notice in after activating
 * it.
 */
#include "game/popups/ui_slide_in_top_run_tip.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"

ENGINE_FIELDS(UISlideInTopRunTip, posOff, posOn, _tipLabel);

void UISlideInTopRunTip::SetupSlideTopRunTip(const std::string& tip) {
    Activate();
    if (_tipLabel) _tipLabel->text = tip;
    SlideIn(nullptr);
}

void UISlideInTopRunTip::ReserveTextRoom() {
    ReserveText(_tipLabel, kTextRoom);
}
