#pragma once
// The game's one gateway to the ad network: a banner (offered, never requested by the game), an
// interstitial shown under a frequency counter, and the rewarded video whose reward id says what it grants.
// Ads stay off while the preference "key_no_ads" reads 1, which is its value on a fresh install.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/device/ad_client.h"
#include "game/common/scene_singleton.h"

enum class AdsState { None = 0, Created = 1, Loading = 2, Loaded = 3, Error = 4 };

class ADSController : public SceneSingleton<ADSController> {
  public:
    static constexpr std::string_view kNoAdsKey = "key_no_ads";
    static constexpr int kNoAdsDefault = 1;
    // The application and ad unit identifiers: members "appIdAndroid", "bannerAndroid",
    // "interstitialAndroid" and "rewardAndroid".
    static constexpr std::string_view kSettingsResource = "Settings/ads";

    // Reward ids: what a watched video grants.
    static constexpr int kRewardNone = -1;
    static constexpr int kRewardFreeGift = 0;
    static constexpr int kRewardFreeKeys = 1;
    static constexpr int kRewardFreeCoins = 2;
    static constexpr int kRewardSaveMe = 3;
    static constexpr int kRewardHeadStart = 7;

    std::unique_ptr<engine::IBannerView> bannerView;
    std::unique_ptr<engine::IInterstitialAd> interstitial;
    // The client's shared object, taken when the component starts; the client owns it.
    engine::IRewardBasedVideoAd* rewardBasedVideo = nullptr;
    bool isNoAds = false;
    int countToShowAds = 1;
    int currentCount = 0;
    std::string appIdAndroid;
    std::string bannerAndroid;
    std::string interstitialAndroid;
    std::string rewardAndroid;
    // The other phone platform's identifiers: kept empty, never used.
    std::string appIdIos;
    std::string bannerIOS;
    std::string interstitialIOS;
    std::string rewardIOS;
    engine::AdRequest adRequest;
    bool interstitialAutoShow = false;
    AdsState interstitialState = AdsState::None;
    bool rewardVideoAutoShow = false;
    AdsState rewardState = AdsState::None;
    std::function<void(bool)> rewarded;
    std::function<void()> rewardClosed;
    int rewardedId = kRewardNone;
    std::string rewardedTag;

    void Start() override;

    virtual bool IsRewardLoaded() const;
    // A rewarded video is on the screen: from its show until it closes.
    virtual bool IsRewardShowing() const { return rewardShowing_; }
    // Stores the reward id and tag (also while ads are off) and the callbacks given, and shows a loaded
    // rewarded video.
    virtual void ShowRewardBasedVideo(int rewardedId, const std::string& tag,
                                      std::function<void(bool)> rewarded, std::function<void()> rewardClosed);
    // Counts every call; every (countToShowAds + 1)th call shows a loaded interstitial.
    virtual void ShowInterstitial();
    void RequestInterstitial(bool autoShow);
    void RequestRewardBasedVideo(bool autoShow, std::function<void(bool)> callBack);
    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void DestroyInterstitial();

    // Grants what `rewardedId` says.
    void OnFreeReward();

    void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& message);
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleAdLeftApplication();

    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const std::string& message);
    void HandleInterstitialOpened();
    void HandleInterstitialClosed();
    void HandleInterstitialLeftApplication();

    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();

  protected:
    void Init() override;

  private:
    // The installed client; without one, ads cannot load and this is logged once.
    engine::IAdClient* Client();
    void ReadSettings();

    bool reportedNoClient_ = false;
    bool rewardShowing_ = false;
};
