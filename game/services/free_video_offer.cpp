/*
 * Checks whether a free video can play and asks the run controller to play it. Callers make the
 * network and loaded-video checks first: ShowRewardAd itself only tests that a Game exists.
 */
#include "game/services/free_video_offer.h"

#include "engine/core/log.h"
#include "game/popups/ui_slider_in_controller.h"
#include "game/run/game.h"
#include "game/services/ads_controller.h"
#include "game/ui/ui_screen_controller.h"

namespace FreeVideoOffer {

bool NetworkOrPopup() {
    if (UIScreenController::CheckNetwork()) return true;
    // Without a screen controller no popup appears, but the answer is still false.
    if (UIScreenController* screens = UIScreenController::Instance()) screens->PushPopup("NoNetworkPopup");
    return false;
}

ADSController* LoadedAds() {
    ADSController* ads = ADSController::Instance();
    return ads && ads->IsRewardLoaded() ? ads : nullptr;
}

ADSController* LoadedAdsOrNetErrorNotice(const engine::Object* context) {
    if (ADSController* ads = LoadedAds()) return ads;
    if (UISliderInController* slider = UISliderInController::Instance())
        slider->OnNetErrorPickedUp();
    else
        engine::Log::Warning("UISliderInController is missing: no net-error notice", context);
    return nullptr;
}

void ShowRewardAd(int rewardId) {
    Game* game = Game::Instance();
    if (!game) {
        engine::Log::Warning("Game is missing: the rewarded video is not shown");
        return;
    }
    // A do-nothing callable is not the same as a null one: ADSController::ShowRewardBasedVideo
    // keeps its earlier callback when given null.
    game->showRewardAd(
        rewardId, [](bool) {}, std::string());
}

}  // namespace FreeVideoOffer
