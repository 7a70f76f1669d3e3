#pragma once
// An ad client for tests: every call is written to `calls`, loads end as scripted when the test calls
// DeliverLoads (events come on the main thread, never inside the load call), and the remaining events
// are raised by hand through the objects' events or the Play helpers. Each pending load takes the next
// scripted result of its kind when delivered.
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

// The bookkeeping the three ad kinds share: the pending load and the loaded flag.
struct RecordedLoad {
    bool pending = false;
    bool loaded = false;

    void Start(AdLoadScript& script) {
        pending = true;
        script_ = &script;
    }
    // Ends a pending load with the next scripted result; with none scripted it stays pending.
    void Deliver(engine::Event<>& onLoaded, engine::Event<const std::string&>& onFailed) {
        if (!pending) return;
        const std::optional<AdLoadResult> ended = script_->Next();
        if (!ended) return;
        pending = false;
        loaded = ended->loaded;
        if (ended->loaded)
            onLoaded.Invoke();
        else
            onFailed.Invoke(ended->message);
    }

  private:
    AdLoadScript* script_ = nullptr;
};

class RecordingBannerView;
class RecordingInterstitial;

class RecordingRewardBasedVideo final : public engine::IRewardBasedVideoAd {
  public:
    explicit RecordingRewardBasedVideo(std::vector<std::string>& calls, AdLoadScript& script)
        : calls_(calls), script_(script) {}
    void LoadAd(const engine::AdRequest& /*request*/, const std::string& adUnitId) override {
        calls_.push_back("Video LoadAd " + adUnitId);
        load.Start(script_);
    }
    bool IsLoaded() const override { return load.loaded; }
    void Show() override {
        calls_.push_back("Video Show");
        load.loaded = false;
    }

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
    RecordedLoad load;

  private:
    std::vector<std::string>& calls_;
    AdLoadScript& script_;
};

// What the client and every object it handed out share: the objects may outlive the client.
struct RecordingAdLedger {
    std::vector<std::string> calls;
    AdLoadScript bannerLoads, interstitialLoads, videoLoads;
    std::vector<RecordingInterstitial*> interstitials;
    std::vector<RecordingBannerView*> banners;
    RecordingRewardBasedVideo video{calls, videoLoads};

    template <class T>
    static void Forget(std::vector<T*>& list, T* ad) {
        list.erase(std::remove(list.begin(), list.end(), ad), list.end());
    }
};

class RecordingBannerView final : public engine::IBannerView {
  public:
    RecordingBannerView(std::shared_ptr<RecordingAdLedger> ledger, std::string unitId)
        : ledger_(std::move(ledger)), unitId_(std::move(unitId)) {
        ledger_->banners.push_back(this);
    }
    ~RecordingBannerView() override { RecordingAdLedger::Forget(ledger_->banners, this); }
    void LoadAd(const engine::AdRequest& /*request*/) override {
        ledger_->calls.push_back("Banner LoadAd " + unitId_);
        load.Start(ledger_->bannerLoads);
    }
    void Show() override {
        ledger_->calls.push_back("Banner Show");
        visible_ = true;
    }
    void Hide() override {
        ledger_->calls.push_back("Banner Hide");
        visible_ = false;
    }
    void Destroy() override {
        ledger_->calls.push_back("Banner Destroy");
        visible_ = false;
    }

    const std::string& unitId() const { return unitId_; }
    bool visible() const { return visible_; }
    RecordedLoad load;

  private:
    std::shared_ptr<RecordingAdLedger> ledger_;
    std::string unitId_;
    bool visible_ = false;
};

class RecordingInterstitial final : public engine::IInterstitialAd {
  public:
    RecordingInterstitial(std::shared_ptr<RecordingAdLedger> ledger, std::string unitId)
        : ledger_(std::move(ledger)), unitId_(std::move(unitId)) {
        ledger_->interstitials.push_back(this);
    }
    ~RecordingInterstitial() override { RecordingAdLedger::Forget(ledger_->interstitials, this); }
    void LoadAd(const engine::AdRequest& /*request*/) override {
        ledger_->calls.push_back("Interstitial LoadAd " + unitId_);
        load.Start(ledger_->interstitialLoads);
    }
    bool IsLoaded() const override { return load.loaded; }
    void Show() override {
        ledger_->calls.push_back("Interstitial Show");
        load.loaded = false;
    }
    void Destroy() override {
        ledger_->calls.push_back("Interstitial Destroy");
        load.loaded = false;
    }

    const std::string& unitId() const { return unitId_; }
    // The player closes a shown interstitial; its holder may replace it from the event.
    void PlayClosed() { OnAdClosed.Invoke(); }
    RecordedLoad load;

  private:
    std::shared_ptr<RecordingAdLedger> ledger_;
    std::string unitId_;
};

class RecordingAdClient final : public engine::IAdClient {
  public:
    void Initialize(const std::string& appId) override { calls.push_back("Initialize " + appId); }
    std::unique_ptr<engine::IBannerView> CreateBannerView(const std::string& adUnitId, engine::AdSize size,
                                                          engine::AdPosition position) override {
        calls.push_back("CreateBannerView " + adUnitId +
                        (size == engine::AdSize::SmartBanner ? " smart" : " ?") +
                        (position == engine::AdPosition::Top ? " top" : " ?"));
        return std::make_unique<RecordingBannerView>(ledger_, adUnitId);
    }
    std::unique_ptr<engine::IInterstitialAd> CreateInterstitial(const std::string& adUnitId) override {
        calls.push_back("CreateInterstitial " + adUnitId);
        return std::make_unique<RecordingInterstitial>(ledger_, adUnitId);
    }
    engine::IRewardBasedVideoAd& RewardBasedVideo() override {
        calls.push_back("RewardBasedVideo");
        return ledger_->video;
    }

    // The objects the client has handed out and that still exist; the newest.
    RecordingInterstitial* interstitial() const {
        return ledger_->interstitials.empty() ? nullptr : ledger_->interstitials.back();
    }
    RecordingBannerView* banner() const {
        return ledger_->banners.empty() ? nullptr : ledger_->banners.back();
    }
    RecordingRewardBasedVideo& video() { return ledger_->video; }

    // Ends every pending load that has a scripted result, raising loaded or failed.
    void DeliverLoads() {
        for (RecordingInterstitial* ad : std::vector<RecordingInterstitial*>(ledger_->interstitials))
            ad->load.Deliver(ad->OnAdLoaded, ad->OnAdFailedToLoad);
        for (RecordingBannerView* ad : std::vector<RecordingBannerView*>(ledger_->banners))
            ad->load.Deliver(ad->OnAdLoaded, ad->OnAdFailedToLoad);
        ledger_->video.load.Deliver(ledger_->video.OnAdLoaded, ledger_->video.OnAdFailedToLoad);
    }

  private:
    std::shared_ptr<RecordingAdLedger> ledger_ = std::make_shared<RecordingAdLedger>();

  public:
    std::vector<std::string>& calls = ledger_->calls;
    AdLoadScript& bannerLoads = ledger_->bannerLoads;
    AdLoadScript& interstitialLoads = ledger_->interstitialLoads;
    AdLoadScript& videoLoads = ledger_->videoLoads;
};

}  // namespace testing_ads
