#pragma once
// The ads controller. Declared with what the run asks of it; the ads themselves come with the services.
#include <functional>
#include <string>

#include "game/common/scene_singleton.h"

class ADSController : public SceneSingleton<ADSController> {
  public:
    // Stores the reward id and tag and the given callbacks, and shows a loaded rewarded video.
    virtual void ShowRewardBasedVideo(int rewardedId, const std::string& tag,
                                      std::function<void(bool)> rewarded, std::function<void()> rewardClosed);
    // Shows an interstitial when its own frequency rule and the no-ads switch allow one.
    virtual void ShowInterstitial();
};
