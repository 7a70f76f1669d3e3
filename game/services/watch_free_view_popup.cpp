/*
 * Handles the popup's button as a chain of checks: NetworkOrPopup can end the tap first, then
 * LoadedAds, and the reward video is requested once both have passed.
 */
#include "game/services/watch_free_view_popup.h"

#include "game/popups/ui_slider_in_controller.h"
#include "game/services/free_video_offer.h"
#include "game/ui/ui_screen_controller.h"

ENGINE_FIELDS(WatchFreeViewPopup, dynamicallyLoadedElements, FooterPrefab, selectedFooterButton);

void WatchFreeViewPopup::OnFreeViewClick() {
    if (!FreeVideoOffer::NetworkOrPopup()) return;
    if (!FreeVideoOffer::LoadedAds()) {
        // Queued directly, not through OnNetErrorPickedUp: this notice also shows over the game-over screen.
        if (UISliderInController* slider =
                neighbours_.Need(UISliderInController::Instance(), "UISliderInController", this))
            slider->QueueSlideIn(
                UISliderInController::SlideIn(UISliderInController::SlideInType::ErrorMessage, "Net Error."));
        // Runs whether or not the slider was found, so a missing notice doesn't keep the popup
        // open.
        if (UIScreenController* screens = UIScreenController::Instance()) screens->ClosePopup(nullptr);
        return;
    }
    FreeVideoOffer::ShowRewardAd(rewardId);
}
