#pragma once
// An ad client for tests: every call is written to `calls`, loads end as scripted when the test calls
// DeliverLoads (events come on the main thread, never inside the load call), and the remaining events
// are raised by hand through the objects' events or the Play helpers.
#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/ad_client.h"

namespace testing_ads {

// How a load ends: loaded, or failed with the network's message.
struct AdLoadResult {
    bool loaded = true;
    std::string message;

    static AdLoadResult Loaded() { return {}; }
    static AdLoadResult Failed(std::string why) { return {false, std::move(why)}; }
};

// The loads of one ad kind end in order as scripted; a load with nothing scripted stays pending.
class AdLoadScript {
  public:
    void Push(AdLoadResult result) { results_.push_back(std::move(result)); }
    std::optional<AdLoadResult> Next() {
        if (results_.empty()) return std::nullopt;
        AdLoadResult result = std::move(results_.front());
        results_.pop_front();
        return result;
    }

  private:
    std::deque<AdLoadResult> results_;
};

class RecordingAdClient;

// The bookkeeping the three ad kinds share: the pending load and the loaded flag.
struct RecordedLoad {
    bool pending = false;
    std::optional<AdLoadResult> result;  // what DeliverLoads raises; none leaves the load pending
    bool loaded = false;
};

class RecordingBannerView final : public engine::IBannerView {
  public:
    RecordingBannerView(RecordingAdClient& client, std::string unitId);
    ~RecordingBannerView() override;
    void LoadAd(const engine::AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

    const std::string& unitId() const { return unitId_; }
    bool visible() const { return visible_; }
    RecordedLoad load;

  private:
    RecordingAdClient& client_;
    std::string unitId_;
    bool visible_ = false;
};

class RecordingInterstitial final : public engine::IInterstitialAd {
  public:
    RecordingInterstitial(RecordingAdClient& client, std::string unitId);
    ~RecordingInterstitial() override;
    void LoadAd(const engine::AdRequest& request) override;
    bool IsLoaded() const override { return load.loaded; }
    void Show() override;
    void Destroy() override;

    const std::string& unitId() const { return unitId_; }
    // The player closes a shown interstitial.
    void PlayClosed() { OnAdClosed.Invoke(); }
    RecordedLoad load;

  private:
    RecordingAdClient& client_;
    std::string unitId_;
};

class RecordingRewardBasedVideo final : public engine::IRewardBasedVideoAd {
  public:
    explicit RecordingRewardBasedVideo(RecordingAdClient& client) : client_(client) {}
    void LoadAd(const engine::AdRequest& request, const std::string& adUnitId) override;
    bool IsLoaded() const override { return load.loaded; }
    void Show() override;

    // The player watches the shown video to its end, or closes it early.
    void PlayWatched() {
        OnAdOpening.Invoke();
        OnAdStarted.Invoke();
        OnAdRewarded.Invoke();
        OnAdClosed.Invoke();
    }
    void PlayClosedEarly() {
        OnAdOpening.Invoke();
        OnAdStarted.Invoke();
        OnAdClosed.Invoke();
    }
    const std::string& lastUnitId() const { return lastUnitId_; }
    RecordedLoad load;

  private:
    RecordingAdClient& client_;
    std::string lastUnitId_;
};

class RecordingAdClient final : public engine::IAdClient {
  public:
    void Initialize(const std::string& appId) override { calls.push_back("Initialize " + appId); }
    std::unique_ptr<engine::IBannerView> CreateBannerView(const std::string& adUnitId, engine::AdSize size,
                                                          engine::AdPosition position) override {
        calls.push_back("CreateBannerView " + adUnitId +
                        (size == engine::AdSize::SmartBanner ? " smart" : " ?") +
                        (position == engine::AdPosition::Top ? " top" : " ?"));
        return std::make_unique<RecordingBannerView>(*this, adUnitId);
    }
    std::unique_ptr<engine::IInterstitialAd> CreateInterstitial(const std::string& adUnitId) override {
        calls.push_back("CreateInterstitial " + adUnitId);
        return std::make_unique<RecordingInterstitial>(*this, adUnitId);
    }
    engine::IRewardBasedVideoAd& RewardBasedVideo() override {
        calls.push_back("RewardBasedVideo");
        return video_;
    }

    // The objects the client has handed out and that still exist; the newest last.
    RecordingInterstitial* interstitial() const {
        return interstitials_.empty() ? nullptr : interstitials_.back();
    }
    RecordingBannerView* banner() const { return banners_.empty() ? nullptr : banners_.back(); }
    RecordingRewardBasedVideo& video() { return video_; }

    // Ends every pending load that has a scripted result, raising loaded or failed.
    void DeliverLoads() {
        for (RecordingInterstitial* ad : std::vector<RecordingInterstitial*>(interstitials_))
            if (Deliver(ad->load)) Raise(ad->load, ad->OnAdLoaded, ad->OnAdFailedToLoad);
        for (RecordingBannerView* ad : std::vector<RecordingBannerView*>(banners_))
            if (Deliver(ad->load)) Raise(ad->load, ad->OnAdLoaded, ad->OnAdFailedToLoad);
        if (Deliver(video_.load)) Raise(video_.load, video_.OnAdLoaded, video_.OnAdFailedToLoad);
    }

    std::vector<std::string> calls;
    AdLoadScript bannerLoads, interstitialLoads, videoLoads;

  private:
    friend class RecordingBannerView;
    friend class RecordingInterstitial;
    friend class RecordingRewardBasedVideo;

    static bool Deliver(const RecordedLoad& load) { return load.pending && load.result; }
    static void Raise(RecordedLoad& load, engine::Event<>& loaded,
                      engine::Event<const std::string&>& failed) {
        AdLoadResult result = *load.result;
        load.pending = false;
        load.result.reset();
        load.loaded = result.loaded;
        if (result.loaded)
            loaded.Invoke();
        else
            failed.Invoke(result.message);
    }
    static void Start(RecordedLoad& load, AdLoadScript& script) {
        load.pending = true;
        load.result = script.Next();
    }
    template <class T>
    static void Forget(std::vector<T*>& list, T* ad) {
        list.erase(std::remove(list.begin(), list.end(), ad), list.end());
    }

    std::vector<RecordingInterstitial*> interstitials_;
    std::vector<RecordingBannerView*> banners_;
    RecordingRewardBasedVideo video_{*this};
};

inline RecordingBannerView::RecordingBannerView(RecordingAdClient& client, std::string unitId)
    : client_(client), unitId_(std::move(unitId)) {
    client_.banners_.push_back(this);
}

inline RecordingBannerView::~RecordingBannerView() {
    RecordingAdClient::Forget(client_.banners_, this);
}
inline void RecordingBannerView::LoadAd(const engine::AdRequest&) {
    client_.calls.push_back("Banner LoadAd " + unitId_);
    RecordingAdClient::Start(load, client_.bannerLoads);
}
inline void RecordingBannerView::Show() {
    client_.calls.push_back("Banner Show");
    visible_ = true;
}
inline void RecordingBannerView::Hide() {
    client_.calls.push_back("Banner Hide");
    visible_ = false;
}
inline void RecordingBannerView::Destroy() {
    client_.calls.push_back("Banner Destroy");
    visible_ = false;
}

inline RecordingInterstitial::RecordingInterstitial(RecordingAdClient& client, std::string unitId)
    : client_(client), unitId_(std::move(unitId)) {
    client_.interstitials_.push_back(this);
}
inline RecordingInterstitial::~RecordingInterstitial() {
    RecordingAdClient::Forget(client_.interstitials_, this);
}
inline void RecordingInterstitial::LoadAd(const engine::AdRequest&) {
    client_.calls.push_back("Interstitial LoadAd " + unitId_);
    RecordingAdClient::Start(load, client_.interstitialLoads);
}
inline void RecordingInterstitial::Show() {
    client_.calls.push_back("Interstitial Show");
    load.loaded = false;
}
inline void RecordingInterstitial::Destroy() {
    client_.calls.push_back("Interstitial Destroy");
    load.loaded = false;
}

inline void RecordingRewardBasedVideo::LoadAd(const engine::AdRequest&, const std::string& adUnitId) {
    client_.calls.push_back("Video LoadAd " + adUnitId);
    lastUnitId_ = adUnitId;
    RecordingAdClient::Start(load, client_.videoLoads);
}
inline void RecordingRewardBasedVideo::Show() {
    client_.calls.push_back("Video Show");
    load.loaded = false;
}

}  // namespace testing_ads
