#pragma once
// The checks every free-video button makes before it plays a video: a network, then a loaded video.
class ADSController;

namespace engine {
class Object;
}

namespace FreeVideoOffer {

// False, with "NoNetworkPopup" pushed, when the device reports no network.
bool NetworkOrPopup();
// The ads controller when it has a rewarded video ready; null otherwise (a missing controller is logged).
ADSController* LoadedAds();
// LoadedAds, with the net-error slide-in queued when no video is ready (a missing slide-in controller is
// logged against `context`).
ADSController* LoadedAdsOrNetErrorNotice(const engine::Object* context);
// Plays the rewarded video of `rewardId` through the run controller, with a callback that does nothing:
// the reward itself comes from the ads controller's reward id.
void ShowRewardAd(int rewardId);

}  // namespace FreeVideoOffer
