#pragma once
// The checks every free-video button makes before it plays a video: a network, then a loaded video.
class ADSController;

namespace FreeVideoOffer {

// False, with "NoNetworkPopup" pushed, when the device reports no network.
bool NetworkOrPopup();
// The ads controller when it has a rewarded video ready; null otherwise (a missing controller is logged).
ADSController* LoadedAds();
// Plays the rewarded video of `rewardId` through the run controller, with a callback that does nothing:
// the reward itself comes from the ads controller's reward id.
void ShowRewardAd(int rewardId);

}  // namespace FreeVideoOffer
