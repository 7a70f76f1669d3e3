#pragma once
// The ad network as the game sees it: banners, interstitials and the one shared rewarded video. Every
// event is raised on the main thread. The app installs the client it uses; tests install a recording one.
#include <memory>
#include <string>

#include "engine/core/event.h"

namespace engine {

// Every load sends the same empty request: the game targets nothing.
struct AdRequest {};

// The full-width banner whose height the network picks for the screen.
enum class AdSize { SmartBanner };
enum class AdPosition { Top };

class IBannerView {
  public:
    virtual ~IBannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;

    Event<> OnAdLoaded;
    Event<const std::string&> OnAdFailedToLoad;  // why the load failed
    Event<> OnAdOpening;
    Event<> OnAdClosed;
    Event<> OnAdLeavingApplication;
};

class IInterstitialAd {
  public:
    virtual ~IInterstitialAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;

    Event<> OnAdLoaded;
    Event<const std::string&> OnAdFailedToLoad;
    Event<> OnAdOpening;
    Event<> OnAdClosed;
    Event<> OnAdLeavingApplication;
};

// The client's one rewarded-video object, shared by every caller; a shown video must be loaded again.
class IRewardBasedVideoAd {
  public:
    virtual ~IRewardBasedVideoAd() = default;
    virtual void LoadAd(const AdRequest& request, const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    Event<> OnAdLoaded;
    Event<const std::string&> OnAdFailedToLoad;
    Event<> OnAdOpening;
    Event<> OnAdStarted;
    Event<> OnAdRewarded;  // the video was watched to its end
    Event<> OnAdClosed;
    Event<> OnAdLeavingApplication;
};

class IAdClient {
  public:
    virtual ~IAdClient() = default;
    virtual void Initialize(const std::string& appId) = 0;
    virtual std::unique_ptr<IBannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                          AdPosition position) = 0;
    virtual std::unique_ptr<IInterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
    virtual IRewardBasedVideoAd& RewardBasedVideo() = 0;
};

class AdClient {
  public:
    AdClient() = delete;

    // Null until the app or a test installs a client.
    static IAdClient* Current();
    // Replaces the process-wide client; null uninstalls it. Objects taken from the old client stay
    // with their holders.
    static void SetCurrent(std::shared_ptr<IAdClient> client);
};

}  // namespace engine
