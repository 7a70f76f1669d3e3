#pragma once
// The desktop stand-in for the ad network, drawn with the widget toolkit (so it lives here, above the
// device layer that declares the client). Every load succeeds after a short delay; an interstitial is a
// full-screen panel whose close button appears after a while; a rewarded video is a panel counting
// down, ending in rewarded and then closed, or closed early by its close button (closed only); the
// banner is a labelled strip at the top. All of it runs on real time, so it also plays while the game
// stands still (time scale 0), and it leaves the sound alone. Events are raised from the frame.
#include <memory>
#include <string>

#include "engine/device/ad_client.h"

namespace engine::ui {

struct AdStandInTimings {
    double loadSeconds = 0.5;
    double interstitialClosableAfter = 2;
    double videoSeconds = 5;
};

class AdStandIn final : public IAdClient {
  public:
    explicit AdStandIn(AdStandInTimings timings = {});
    ~AdStandIn() override;
    AdStandIn(const AdStandIn&) = delete;
    AdStandIn& operator=(const AdStandIn&) = delete;

    void Initialize(const std::string& appId) override;
    std::unique_ptr<IBannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                  AdPosition position) override;
    std::unique_ptr<IInterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
    IRewardBasedVideoAd& RewardBasedVideo() override;

    class Core;

  private:
    std::shared_ptr<Core> core_;
    std::unique_ptr<IRewardBasedVideoAd> rewardBasedVideo_;
};

}  // namespace engine::ui
