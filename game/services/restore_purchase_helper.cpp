/*
 * Ties a button and its label to one cooldown slot. A tap passes the cooldown, network and
 * loaded-video checks in that order. The slot is not started here: ADSController does that when
 * the reward is taken.
 */
#include "game/services/restore_purchase_helper.h"

#include <string>

#include "engine/ui/label.h"
#include "game/popups/ui_slider_in_controller.h"
#include "game/services/free_video_offer.h"
#include "game/services/watch_free_view_system.h"

ENGINE_FIELDS(RestorePurchaseHelper, FreeDelayTime);

void RestorePurchaseHelper::Update() {
    engine::ui::Label* label = neighbours_.Need(FreeDelayTime.get(), "FreeDelayTime", this);
    if (!label) return;
    const WatchFreeViewSystem& cooldowns = WatchFreeViewSystem::Instance();
    // Stays empty once the cooldown is over, which clears the text of the last wait.
    std::string shown;
    if (!cooldowns.IsCoolingDownOver(kCooldownSlot))
        shown = "CD " + cooldowns.GetCoolingDownTime(kCooldownSlot);
    // Update runs every frame, so the label is written only when its text changes.
    if (label->text != shown) label->text = std::move(shown);
}

void RestorePurchaseHelper::OnClick() {
    if (!WatchFreeViewSystem::Instance().IsCoolingDownOver(kCooldownSlot)) return;
    if (!FreeVideoOffer::NetworkOrPopup()) return;
    if (!FreeVideoOffer::LoadedAds()) {
        if (UISliderInController* slider =
                neighbours_.Need(UISliderInController::Instance(), "UISliderInController", this))
            slider->OnNetErrorPickedUp();
        return;
    }
    FreeVideoOffer::ShowRewardAd(kRewardId);
}
