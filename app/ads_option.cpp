#include "app/ads_option.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/device/ad_client.h"
#include "engine/device/player_prefs.h"
#include "engine/ui/ad_stand_in.h"

void PrepareAds(const AppOptions& options) {
    engine::AdClient::SetCurrent(std::make_shared<engine::ui::AdStandIn>());
    if (!options.adsOn) return;
    engine::PlayerPrefs::SetInt("key_no_ads", *options.adsOn ? 0 : 1);
    engine::Log::Info(*options.adsOn ? "Ads switched on from the command line"
                                     : "Ads switched off from the command line");
}
