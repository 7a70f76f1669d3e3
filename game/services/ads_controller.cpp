/*
 * Loads an interstitial and a rewarded video ahead of need, and offers a banner, through the
 * installed ad client. Init has to come before Start: it reads the identifiers and the no-ads
 * preference, and Start then hooks the video's events and requests both first loads. From there
 * the client's events carry the flow: a loaded event sets the state and may show at once, a closed
 * event requests the next load, and the rewarded event grants what the last stored reward id
 * names. With isNoAds set, nothing is requested or shown.
 */
#include "game/services/ads_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/device/player_prefs.h"
#include "engine/device/resources.h"
#include "engine/scene/fields.h"
#include "engine/util/json.h"
#include "engine/util/random.h"
#include "game/popups/save_me_button.h"
#include "game/progression/free_reward_manager.h"
#include "game/progression/reward_random.h"
#include "game/progression/settings.h"
#include "game/run/game.h"
#include "game/services/watch_free_view_system.h"
#include "game/ui/ui_screen_controller.h"

ENGINE_FIELDS(ADSController, countToShowAds);

namespace {

// A member that is absent or not text leaves `into` untouched, so one bad entry does not affect
// the others.
void ReadIdentifier(const engine::Json& document, const char* member, std::string& into) {
    const auto it = document.find(member);
    if (it != document.end() && it->is_string()) {
        into = it->get<std::string>();
        return;
    }
    engine::Log::Warning(std::string("ADSController: the settings resource \"") +
                         std::string(ADSController::kSettingsResource) + "\" sets no text \"" + member +
                         "\"; it stays \"" + into + "\"");
}

// Closes whatever popup is in front: the free-reward popup, once its reward is taken.
void CloseActivePopup() {
    if (UIScreenController::isInstanced()) UIScreenController::Instance()->ClosePopup(nullptr);
}

}  // namespace

void ADSController::Init() {
    // Has to come first, because the client is initialised with the appIdAndroid read here.
    ReadSettings();
    // The client is initialised even when ads turn out to be off.
    if (engine::IAdClient* client = Client()) client->Initialize(appIdAndroid);
    isNoAds = engine::PlayerPrefs::GetInt(kNoAdsKey, kNoAdsDefault) == 1;
}

void ADSController::ReadSettings() {
    const std::optional<std::string> text = engine::Resources::LoadText(kSettingsResource);
    // A missing resource and text that does not parse both end as an empty optional; the warning
    // below tells them apart by `text`.
    const std::optional<engine::Json> document = text ? engine::ParseJson(*text) : std::nullopt;
    if (!document || !document->is_object()) {
        engine::Log::Warning("ADSController: the settings resource \"" + std::string(kSettingsResource) +
                             (text ? "\" is not a JSON object" : "\" is missing") +
                             "; the ad identifiers stay as they are");
        return;
    }
    ReadIdentifier(*document, "appIdAndroid", appIdAndroid);
    ReadIdentifier(*document, "bannerAndroid", bannerAndroid);
    ReadIdentifier(*document, "interstitialAndroid", interstitialAndroid);
    ReadIdentifier(*document, "rewardAndroid", rewardAndroid);
}

engine::IAdClient* ADSController::Client() {
    engine::IAdClient* client = engine::AdClient::Current();
    if (!client && !reportedNoClient_) {
        reportedNoClient_ = true;
        engine::Log::Info("ADSController: no ad client is installed: no ad loads", this);
    }
    return client;
}

void ADSController::Start() {
    if (isNoAds) return;
    engine::IAdClient* client = Client();
    if (!client) return;
    // Stays null when ads are off or no client is installed, which is why every later use tests it
    // first.
    rewardBasedVideo = &client->RewardBasedVideo();
    // The handlers go on before the first load is requested below, so its result cannot be missed.
    // They are added once, since the same video object serves every load.
    rewardBasedVideo->OnAdLoaded.Add(this, &ADSController::HandleRewardBasedVideoLoaded);
    rewardBasedVideo->OnAdFailedToLoad.Add(this, &ADSController::HandleRewardBasedVideoFailedToLoad);
    rewardBasedVideo->OnAdOpening.Add(this, &ADSController::HandleRewardBasedVideoOpened);
    rewardBasedVideo->OnAdStarted.Add(this, &ADSController::HandleRewardBasedVideoStarted);
    rewardBasedVideo->OnAdRewarded.Add(this, &ADSController::HandleRewardBasedVideoRewarded);
    rewardBasedVideo->OnAdClosed.Add(this, &ADSController::HandleRewardBasedVideoClosed);
    rewardBasedVideo->OnAdLeavingApplication.Add(this, &ADSController::HandleRewardBasedVideoLeftApplication);
    RequestInterstitial(false);
    RequestRewardBasedVideo(false, nullptr);
}

bool ADSController::IsRewardLoaded() const {
    return !isNoAds && rewardBasedVideo && rewardBasedVideo->IsLoaded();
}

void ADSController::ShowRewardBasedVideo(int id, const std::string& tag,
                                         std::function<void(bool)> rewardedCallback,
                                         std::function<void()> closedCallback) {
    // OnFreeReward reads the id and tag later, when the rewarded event arrives, so the latest call
    // decides what is granted.
    rewardedId = id;
    rewardedTag = tag;
    if (isNoAds) return;
    // A null callback keeps the one already stored, so the automatic shows, which pass null, do
    // not wipe what an earlier caller gave.
    if (rewardedCallback) rewarded = std::move(rewardedCallback);
    if (closedCallback) rewardClosed = std::move(closedCallback);
    if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) {
        // Set before Show, so that a closed event raised during that call still leaves the flag
        // false afterwards.
        rewardShowing_ = true;
        rewardBasedVideo->Show();
        // The video is spent: if the state stayed Loaded, the next request with autoShow would try
        // to show it again instead of loading a new one.
        rewardState = AdsState::None;
        rewardVideoAutoShow = false;
    }
}

void ADSController::ShowInterstitial() {
    engine::Log::Info("Show Interstitial");
    // With countToShowAds at 1, the first call raises currentCount from 0 to 1 and returns; the
    // second resets it to 0 and goes on to show.
    if (currentCount < countToShowAds) {
        ++currentCount;
        return;
    }
    // Reset even when no ad is ready, so a missed turn waits for a full new count.
    currentCount = 0;
    if (isNoAds || !interstitial || !interstitial->IsLoaded()) return;
    interstitial->Show();
    interstitialAutoShow = false;
    interstitialState = AdsState::None;
}

void ADSController::RequestInterstitial(bool autoShow) {
    if (isNoAds) return;
    // This still goes through the frequency counter, so the call may only count up and show
    // nothing.
    if (interstitialState == AdsState::Loaded && autoShow) {
        ShowInterstitial();
        return;
    }
    // A new object is made only when no load is pending and no loaded ad is held. Otherwise the
    // call just updates the auto-show wish below.
    if (interstitialState != AdsState::Loading && (!interstitial || !interstitial->IsLoaded())) {
        if (engine::IAdClient* client = Client()) {
            // The old object may be the one whose closed event is running: its event outlives it safely.
            interstitial = client->CreateInterstitial(interstitialAndroid);
            // Handlers belong to one interstitial object, so each new one needs its own set, added
            // before its load starts.
            interstitial->OnAdLoaded.Add(this, &ADSController::HandleInterstitialLoaded);
            interstitial->OnAdFailedToLoad.Add(this, &ADSController::HandleInterstitialFailedToLoad);
            interstitial->OnAdOpening.Add(this, &ADSController::HandleInterstitialOpened);
            interstitial->OnAdClosed.Add(this, &ADSController::HandleInterstitialClosed);
            interstitial->OnAdLeavingApplication.Add(this, &ADSController::HandleInterstitialLeftApplication);
            interstitial->LoadAd(adRequest);
            interstitialState = AdsState::Loading;
        }
    }
    interstitialAutoShow = autoShow;
}

void ADSController::RequestRewardBasedVideo(bool autoShow, std::function<void(bool)> callBack) {
    if (isNoAds) return;
    // Both callers pass none: this drops the caller's callback after every close.
    if (rewarded) rewarded = std::move(callBack);
    // The kRewardNone passed here replaces the stored id, so a video shown this way grants nothing
    // through OnFreeReward.
    if (rewardState == AdsState::Loaded && autoShow) {
        ShowRewardBasedVideo(kRewardNone, std::string(), nullptr, nullptr);
        return;
    }
    // The client's one video object is loaded again rather than replaced, so no handlers are added
    // here.
    if (rewardBasedVideo && !rewardBasedVideo->IsLoaded()) rewardBasedVideo->LoadAd(adRequest, rewardAndroid);
    rewardVideoAutoShow = autoShow;
}

void ADSController::RequestBanner() {
    if (isNoAds) return;
    engine::IAdClient* client = Client();
    if (!client) return;
    // The assignment releases any earlier view, so a second request replaces the banner, and the
    // new view needs its own handlers.
    bannerView =
        client->CreateBannerView(bannerAndroid, engine::AdSize::SmartBanner, engine::AdPosition::Top);
    bannerView->OnAdLoaded.Add(this, &ADSController::HandleAdLoaded);
    bannerView->OnAdFailedToLoad.Add(this, &ADSController::HandleAdFailedToLoad);
    bannerView->OnAdOpening.Add(this, &ADSController::HandleAdOpened);
    bannerView->OnAdClosed.Add(this, &ADSController::HandleAdClosed);
    bannerView->OnAdLeavingApplication.Add(this, &ADSController::HandleAdLeftApplication);
    bannerView->LoadAd(adRequest);
}

void ADSController::ShowBanner() {
    engine::Log::Info("ShowBanner");
    if (!isNoAds && bannerView) bannerView->Show();
}

void ADSController::HideBanner() {
    engine::Log::Info("HideBanner");
    if (!isNoAds && bannerView) bannerView->Hide();
}

void ADSController::DestroyBanner() {
    if (!isNoAds && bannerView) bannerView->Destroy();
}

void ADSController::DestroyInterstitial() {
    if (!isNoAds && interstitial) interstitial->Destroy();
}

// The banner handlers only log; no state follows the banner's life.
void ADSController::HandleAdLoaded() {
    engine::Log::Info("Banner: Đã load xong");
}
void ADSController::HandleAdFailedToLoad(const std::string& /*message*/) {
    engine::Log::Info("Banner: Lỗi khi load");
}
void ADSController::HandleAdOpened() {
    engine::Log::Info("Banner: Đã hiển thị");
}
void ADSController::HandleAdClosed() {
    engine::Log::Info("Banner: Đã đóng");
}
void ADSController::HandleAdLeftApplication() {
    engine::Log::Info("Banner: Rời khỏi ứng dụng");
}

void ADSController::HandleInterstitialLoaded() {
    if (isNoAds) return;
    engine::Log::Info("Interstitial: Đã load xong");
    // Set before the show: ShowInterstitial puts the state back to None when it shows, and the
    // reverse order would leave Loaded behind for an ad already used.
    interstitialState = AdsState::Loaded;
    if (interstitialAutoShow) ShowInterstitial();
}

void ADSController::HandleInterstitialFailedToLoad(const std::string& /*message*/) {
    if (isNoAds) return;
    engine::Log::Info("Interstitial: Load lỗi");
    // Nothing retries from here, but Error does not block the next RequestInterstitial as Loading
    // would.
    interstitialState = AdsState::Error;
}

void ADSController::HandleInterstitialOpened() {
    engine::Log::Info("Interstitial: Đã show");
}

void ADSController::HandleInterstitialClosed() {
    if (isNoAds) return;
    engine::Log::Info("Interstitial: Đã đóng");
    // Each close starts the next load. Without auto-show, the new ad waits for a ShowInterstitial
    // call.
    RequestInterstitial(false);
}

void ADSController::HandleInterstitialLeftApplication() {
    engine::Log::Info("Interstitial: Rời khỏi ứng dụng");
}

void ADSController::HandleRewardBasedVideoLoaded() {
    if (isNoAds) return;
    engine::Log::Info("Reward Based Video: Đã load xong");
    rewardState = AdsState::Loaded;
    // False means no reward: true comes only from the rewarded event.
    if (rewarded) rewarded(false);
    // Honours a request made with autoShow before the video was ready; ShowRewardBasedVideo clears
    // the wish once it has shown.
    if (rewardVideoAutoShow) ShowRewardBasedVideo(kRewardNone, std::string(), nullptr, nullptr);
}

void ADSController::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    if (isNoAds) return;
    engine::Log::Info("Reward Based Video: Load lỗi");
    engine::Log::Info(message);
    rewardState = AdsState::Error;
    // The callback hears the same false as after a successful load, so it cannot tell the two
    // apart by its argument.
    if (rewarded) rewarded(false);
}

void ADSController::HandleRewardBasedVideoOpened() {
    engine::Log::Info("Reward Based Video: Đã mở");
}

void ADSController::HandleRewardBasedVideoStarted() {
    engine::Log::Info("Reward Based Video: Đã bắt đầu chạy");
}

void ADSController::HandleRewardBasedVideoRewarded() {
    engine::Log::Info("Reward Based Video: Đã xem hoàn thành = Xử lý trả thưởng");
    // The callback runs before the grant, because the default case of OnFreeReward counts on the
    // caller having acted already.
    if (rewarded) rewarded(true);
    OnFreeReward();
}

void ADSController::HandleRewardBasedVideoClosed() {
    // Cleared ahead of the ads-off return, so IsRewardShowing cannot stay true after a close.
    rewardShowing_ = false;
    if (isNoAds) return;
    engine::Log::Info("Reward Based Video: Đã đóng");
    // rewardClosed is not cleared: it runs at each close until a later show passes another.
    if (rewardClosed) rewardClosed();
    RequestRewardBasedVideo(false, nullptr);
}

void ADSController::HandleRewardBasedVideoLeftApplication() {
    engine::Log::Info("Reward Based Video: Rời khỏi ứng dụng");
}

void ADSController::OnFreeReward() {
    engine::Log::Info(",Id:" + std::to_string(rewardedId) + ",tag:" + rewardedTag);
    // Leaving here also skips the pause and volume steps at the end.
    if (rewardedId == kRewardNone) return;
    Game* game = Game::Instance();
    switch (rewardedId) {
        case kRewardFreeGift:
        case kRewardFreeKeys:
        case kRewardFreeCoins: {
            FreeRewardManager* rewards = FreeRewardManager::Instance();
            if (!rewards) break;
            // The gift is an even draw between two rewards: a value of 0.3 gives viewcoins, while
            // 0.5 or more gives viewkeys.
            if (rewardedId == kRewardFreeGift) {
                const FreeRewardType type = RewardRandom::Source().value() < 0.5f ? FreeRewardType::viewcoins
                                                                                  : FreeRewardType::viewkeys;
                rewards->SetFreeRewardType(type, CloseActivePopup, 0);
            } else {
                // Taking the reward starts the offer's cooldown slot, which has the reward's number.
                const int slot = rewardedId;
                // The callback captures its own copy of the number, so it starts the right slot
                // even if rewardedId changes before it runs.
                rewards->SetFreeRewardType(
                    rewardedId == kRewardFreeKeys ? FreeRewardType::viewkeys : FreeRewardType::viewcoins,
                    [slot] { WatchFreeViewSystem::Instance().SetFreeTime(slot); }, 0);
            }
            break;
        }
        case kRewardSaveMe:
            SaveMeButton::ReviveGameSuc();
            break;
        case kRewardHeadStart:
            // This break leaves only the switch, so the volume below is still set when there is no
            // game.
            if (!game) break;
            game->TriggerPause(false, false);
            game->Megaheadstart();
            game->isInVideoPowerups = false;
            break;
        default:
            // The caller's callback, called just before, acted.
            break;
    }
    // The gift, keys and coins cases do not need a Game, so the pointer may still be null here.
    if (game && !game->isPaused() && game->ingameTouchDetection) game->TriggerPause(false, true);
    engine::AudioListener::SetVolume(Settings::optionSound());
}
