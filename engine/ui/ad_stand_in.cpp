#include "engine/ui/ad_stand_in.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/ad_stand_in_view.h"

namespace engine::ui {

class StandInAd;

// What the client and the ads it hands out share: the timings, the view, and the ads ticked each frame.
// Ads hold it too, so one that outlives the client still works.
class AdStandIn::Core : public std::enable_shared_from_this<Core> {
  public:
    explicit Core(AdStandInTimings timings) : timings_(timings) {}

    const AdStandInTimings& timings() const { return timings_; }
    void Register(StandInAd& ad) { ads_.push_back(&ad); }
    void Unregister(StandInAd& ad) { std::erase(ads_, &ad); }

    // The view of the current world, hooked to this core's frame.
    AdStandInView& View() {
        AdStandInView* view = view_.get();
        if (!view || &view->world() != &World::Get()) {
            view = &AdStandInView::InCurrentWorld();
            view_.Reset(view);
            std::weak_ptr<Core> self = weak_from_this();
            view->onFrame = [self](double now) {
                if (auto core = self.lock()) core->Tick(now);
            };
        }
        return *view;
    }
    // The view when one was built and still exists: taking an ad down never builds one.
    AdStandInView* ExistingView() const { return view_.get(); }

  private:
    void Tick(double now);

    AdStandInTimings timings_;
    std::vector<StandInAd*> ads_;
    std::vector<StandInAd*> ticking_;  // kept between frames so a frame allocates nothing
    Ref<AdStandInView> view_;
};

namespace {

double Now() {
    return Time::state().realtimeSinceStartup;
}

std::string SecondsLeft(const char* what, double seconds) {
    return std::string(what) + " " + std::to_string(static_cast<int>(std::ceil(seconds))) + " s";
}

}  // namespace

// A load that completes after the delay, and the events raised from the frame. A handler may destroy
// the ad that raised its event (a closed interstitial is replaced by a new one): nothing of the ad is
// touched after an event that ended it.
class StandInAd {
  public:
    explicit StandInAd(std::shared_ptr<AdStandIn::Core> core) : core_(std::move(core)) {
        core_->Register(*this);
    }
    virtual ~StandInAd() { core_->Unregister(*this); }
    StandInAd(const StandInAd&) = delete;
    StandInAd& operator=(const StandInAd&) = delete;

    virtual void Tick(double now) = 0;

  protected:
    void StartLoad() {
        if (loadDueAt_ < 0) loadDueAt_ = Now() + core_->timings().loadSeconds;
        core_->View();
    }
    void CancelLoad() { loadDueAt_ = -1; }
    // Whether a pending load has completed by `now` (once).
    bool LoadCompleted(double now) {
        if (loadDueAt_ < 0 || now < loadDueAt_) return false;
        loadDueAt_ = -1;
        return true;
    }
    // False when a handler destroyed this ad.
    bool Raise(Event<>& event) {
        std::weak_ptr<char> alive = life_;
        event.Invoke();
        return !alive.expired();
    }
    AdStandIn::Core& core() { return *core_; }

  private:
    std::shared_ptr<AdStandIn::Core> core_;
    std::shared_ptr<char> life_ = std::make_shared<char>();
    double loadDueAt_ = -1;
};

// A full-screen ad: at most one is on the view at a time.
class FullScreenAd : public StandInAd {
  public:
    using StandInAd::StandInAd;
    ~FullScreenAd() override { TakeDown(); }

  protected:
    // False when another ad is on screen.
    bool PutUp(const std::string& title) {
        AdStandInView& view = core().View();
        if (view.fullScreenShown()) {
            Log::Warning("Ad stand-in: an ad is already on screen; " + title + " not shown");
            return false;
        }
        showing_ = true;
        openPending_ = true;
        shownAt_ = Now();
        view.ShowFullScreen(title, [this] { CloseClicked(); });
        return true;
    }
    void TakeDown() {
        if (!showing_) return;
        showing_ = false;
        if (AdStandInView* view = core().ExistingView()) view->HideFullScreen();
    }
    virtual void CloseClicked() = 0;

    bool showing_ = false;
    bool openPending_ = false;
    double shownAt_ = 0;
};

class StandInInterstitial final : public IInterstitialAd, public FullScreenAd {
  public:
    using FullScreenAd::FullScreenAd;

    void LoadAd(const AdRequest&) override { StartLoad(); }
    bool IsLoaded() const override { return loaded_; }
    void Show() override {
        if (!loaded_ || !PutUp("Interstitial ad")) return;
        loaded_ = false;
        ShowCountdown(Now());
    }
    void Destroy() override {
        CancelLoad();
        loaded_ = false;
        TakeDown();
    }

    void Tick(double now) override {
        if (LoadCompleted(now)) {
            loaded_ = true;
            if (!Raise(OnAdLoaded)) return;
        }
        if (!showing_) return;
        if (std::exchange(openPending_, false) && !Raise(OnAdOpening)) return;
        ShowCountdown(now);
    }

  private:
    void ShowCountdown(double now) {
        const double left = core().timings().interstitialClosableAfter - (now - shownAt_);
        AdStandInView& view = core().View();
        view.SetCloseButtonShown(left <= 0);
        view.SetCaption(left <= 0 ? std::string() : SecondsLeft("Close in", left));
    }
    void CloseClicked() override {
        TakeDown();
        if (std::exchange(openPending_, false) && !Raise(OnAdOpening)) return;
        Raise(OnAdClosed);
    }

    bool loaded_ = false;
};

class StandInRewardBasedVideo final : public IRewardBasedVideoAd, public FullScreenAd {
  public:
    using FullScreenAd::FullScreenAd;

    void LoadAd(const AdRequest&, const std::string&) override { StartLoad(); }
    bool IsLoaded() const override { return loaded_; }
    void Show() override {
        if (!loaded_ || !PutUp("Rewarded video")) return;
        loaded_ = false;
        core().View().SetCloseButtonShown(true);
        ShowCountdown(core().timings().videoSeconds);
    }

    void Tick(double now) override {
        if (LoadCompleted(now)) {
            loaded_ = true;
            if (!Raise(OnAdLoaded)) return;
        }
        if (!showing_ || !RaiseOpened()) return;
        const double left = core().timings().videoSeconds - (now - shownAt_);
        if (left > 0) {
            ShowCountdown(left);
            return;
        }
        TakeDown();
        if (Raise(OnAdRewarded)) Raise(OnAdClosed);
    }

  private:
    void ShowCountdown(double left) { core().View().SetCaption(SecondsLeft("Reward in", left)); }
    bool RaiseOpened() {
        if (!std::exchange(openPending_, false)) return true;
        return Raise(OnAdOpening) && Raise(OnAdStarted);
    }
    void CloseClicked() override {
        TakeDown();
        if (RaiseOpened()) Raise(OnAdClosed);
    }

    bool loaded_ = false;
};

class StandInBanner final : public IBannerView, public StandInAd {
  public:
    using StandInAd::StandInAd;
    ~StandInBanner() override { Destroy(); }

    void LoadAd(const AdRequest&) override { StartLoad(); }
    void Show() override {
        hidden_ = false;
        if (loaded_) core().View().ShowBanner("Banner ad");
    }
    void Hide() override {
        hidden_ = true;
        if (AdStandInView* view = core().ExistingView()) view->HideBanner();
    }
    void Destroy() override {
        CancelLoad();
        loaded_ = false;
        if (AdStandInView* view = core().ExistingView()) view->HideBanner();
    }

    void Tick(double now) override {
        if (!LoadCompleted(now)) return;
        loaded_ = true;
        if (!hidden_) core().View().ShowBanner("Banner ad");
        Raise(OnAdLoaded);
    }

  private:
    bool loaded_ = false;
    bool hidden_ = false;
};

void AdStandIn::Core::Tick(double now) {
    ticking_.assign(ads_.begin(), ads_.end());
    for (StandInAd* ad : ticking_) {
        // One destroyed by an earlier ad's handler is no longer listed.
        if (std::find(ads_.begin(), ads_.end(), ad) != ads_.end()) ad->Tick(now);
    }
}

AdStandIn::AdStandIn(AdStandInTimings timings)
    : core_(std::make_shared<Core>(timings)),
      rewardBasedVideo_(std::make_unique<StandInRewardBasedVideo>(core_)) {}

AdStandIn::~AdStandIn() = default;

void AdStandIn::Initialize(const std::string& appId) {
    Log::Info("Ad stand-in: initialised for app \"" + appId + "\"");
}

std::unique_ptr<IBannerView> AdStandIn::CreateBannerView(const std::string&, AdSize, AdPosition) {
    return std::make_unique<StandInBanner>(core_);
}

std::unique_ptr<IInterstitialAd> AdStandIn::CreateInterstitial(const std::string&) {
    return std::make_unique<StandInInterstitial>(core_);
}

IRewardBasedVideoAd& AdStandIn::RewardBasedVideo() {
    return *rewardBasedVideo_;
}

}  // namespace engine::ui
