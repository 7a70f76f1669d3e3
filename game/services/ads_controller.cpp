#include "game/services/ads_controller.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(ADSController);

void ADSController::ShowRewardBasedVideo(int /*rewardedId*/, const std::string& /*tag*/,
                                         std::function<void(bool)> /*rewarded*/,
                                         std::function<void()> /*rewardClosed*/) {
    // TODO(ads): the rewarded video comes with the services.
}

void ADSController::ShowInterstitial() {
    // TODO(ads): the interstitial.
}
