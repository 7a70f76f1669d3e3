/*
 * Turns game events and direct requests into slide-in notices and shows them one after another.
 * Requests enter through QueueSlideIn; ShowSlideIn takes the oldest, SetUp picks the notice object
 * for its kind, and ReadyForNextSlide moves on when that notice is done. The flag slideInActive_
 * keeps two from overlapping, and stopping_ holds the queue back. Centre messages run through a
 * separate queue with their own flag, advanced by ReadyForNextMessage. Event subscriptions are
 * made in Start and must be undone in OnDestroy, since the services call back into this object.
 */
#include "game/popups/ui_slider_in_controller.h"

#include <array>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/singletons.h"
#include "engine/scene/fields.h"
#include "engine/ui/side_anchor.h"
#include "game/audio/audio_clip_info_fields.h"
#include "game/audio/sound_manager.h"
#include "game/common/first_awake_instance.h"
#include "game/popups/ui_message_helper.h"
#include "game/popups/ui_slide_in_brag.h"
#include "game/popups/ui_slide_in_error_message.h"
#include "game/popups/ui_slide_in_letters_helper.h"
#include "game/popups/ui_slide_in_offer_payout_helper.h"
#include "game/popups/ui_slide_in_task_helper.h"
#include "game/popups/ui_slide_in_task_set_helper.h"
#include "game/popups/ui_slide_in_top_run_timer.h"
#include "game/popups/ui_slide_in_top_run_tip.h"
#include "game/popups/ui_slide_in_unlock.h"
#include "game/progression/player_info.h"
#include "game/progression/statistics.h"
#include "game/progression/tasks_manager.h"
#include "game/ui/ui_screen_controller.h"

ENGINE_FIELDS(UISliderInController, messageHelper, taskHelperSlide, taskSetHelperSlide, unlockSlide,
              letterHelperSlide, errorMessageSlide, offerPayoutHelperSlide, bragSlide, topRunSlide,
              topRunTimerSlide, slideInSound, slideInFanfare);

UISliderInController* UISliderInController::Instance() {
    return FirstAwakeInstance<UISliderInController>::Get();
}

void UISliderInController::Awake() {
    FirstAwakeInstance<UISliderInController>::Claim(this);
    // Made now: the first mission notice of a run would otherwise copy its text into a new buffer.
    spareTexts_.resize(kSpareTexts);
    // Room for 128 characters also takes each text past the string's built-in storage, which is
    // how ShowSlideIn later recognises a buffer worth keeping.
    for (std::string& spare : spareTexts_) spare.reserve(kSpareTextRoom);
}

void UISliderInController::Start() {
    PlaceAnchor();
    stopping_ = false;
    slideInActive_ = false;
    Subscribe();
    PreloadAllSlide();
}

void UISliderInController::OnDestroy() {
    Unsubscribe();
    // The reference is set only if PlaceAnchor subscribed, so on the notched device class there is
    // nothing to remove.
    if (UIScreenController* screens = screens_.get())
        screens->OnChangedScreen.Remove(this, &UISliderInController::OnChangedScreen);
    screens_.Reset();
}

void UISliderInController::Subscribe() {
    // A second call while subscribed returns here; adding the handlers twice would queue two
    // notices for each event.
    if (tasks_ || profile_) return;
    tasks_ = &TasksManager::Instance();
    profile_ = &PlayerInfo::Instance();
    tasks_->onTaskComplete.Add(this, &UISliderInController::OnTaskComplete);
    tasks_->onTaskSetComplete.Add(this, &UISliderInController::OnTaskSetComplete);
    profile_->OnPickedUpLetter.Add(this, &UISliderInController::OnPickedUpLetter);
    profile_->OnSymbolCollected.Add(this, &UISliderInController::OnSymbolCollected);
    // When the singletons are reset the services are freed, so the hook forgets both pointers;
    // otherwise Unsubscribe would call Remove on dead objects.
    resetHook_ = engine::Singletons::Register([this] {
        tasks_ = nullptr;
        profile_ = nullptr;
    });
}

void UISliderInController::Unsubscribe() {
    if (tasks_) {
        tasks_->onTaskComplete.Remove(this, &UISliderInController::OnTaskComplete);
        tasks_->onTaskSetComplete.Remove(this, &UISliderInController::OnTaskSetComplete);
    }
    if (profile_) {
        profile_->OnPickedUpLetter.Remove(this, &UISliderInController::OnPickedUpLetter);
        profile_->OnSymbolCollected.Remove(this, &UISliderInController::OnSymbolCollected);
    }
    tasks_ = nullptr;
    profile_ = nullptr;
    // The hook captures this controller, so it must not outlive it. An id of -1 means none is
    // registered, which makes a repeated call harmless.
    if (resetHook_ >= 0) engine::Singletons::Unregister(resetHook_);
    resetHook_ = -1;
}

void UISliderInController::QueueSlideIn(SlideIn slideIn) {
    // An error or tip repeating the last one still waiting would only say the same thing twice.
    const bool droppedWhenRepeated =
        slideIn.type() == SlideInType::ErrorMessage || slideIn.type() == SlideInType::TopRunTip;
    // Only the last waiting notice is compared. The same error is queued again if another kind was
    // queued in between, or if its twin has already left the queue to be shown.
    if (droppedWhenRepeated && !queue_.empty() && queue_.back().type() == slideIn.type() &&
        queue_.back().payload() == slideIn.payload())
        return;
    queue_.push_back(std::move(slideIn));
    // While a notice is on screen or the queue is held, the request just waits; ReadyForNextSlide
    // or SetStop(false) picks it up later.
    if (!stopping_ && !slideInActive_) ShowSlideIn();
}

void UISliderInController::OnNetErrorPickedUp() {
    // The check for an instance comes first, so the notice is still queued when there is no screen
    // controller to ask.
    if (UIScreenController::isInstanced() &&
        UIScreenController::Instance()->GetTopScreenName() == "GameoverUI")
        return;
    QueueSlideIn(SlideIn(SlideInType::ErrorMessage, "Net Error."));
}

void UISliderInController::QueueMessage(std::string message) {
    messages_.push_back(std::move(message));
    // With a message already showing, this one waits until ReadyForNextMessage reaches it.
    if (!messageIsShowing_) ShowNextMessage();
    if (!slideInActive_) ShowSlideIn();
}

// Without a live controller the answer is false, as nothing is being held.
bool UISliderInController::Stop() {
    const UISliderInController* controller = Instance();
    return controller && controller->stopping_;
}

// A notice still on screen moves the queue on itself when it is done; starting the next now would lay
// two over each other.
void UISliderInController::SetStop(bool stop) {
    UISliderInController* controller = Instance();
    if (!controller) return;
    // Setting the hold leaves a notice already on screen alone; it only keeps ReadyForNextSlide
    // and QueueSlideIn from starting another.
    controller->stopping_ = stop;
    if (!stop && !controller->slideInActive_) controller->ShowSlideIn();
}

void UISliderInController::ShowSlideIn() {
    while (!queue_.empty()) {
        SlideIn next = std::move(queue_.front());
        // The notice leaves the queue before SetUp, because a mission-set notice counts the sets
        // still waiting behind it. While the multiplier is counting up, three held sets at
        // multiplier 5 show x3, x4 and x5; leaving the current one in would make each a step too
        // low.
        queue_.erase(queue_.begin());
        // A notice whose kind is missing from the scene is skipped; the ones behind it still show.
        const bool shown = SetUp(next);
        // The payload is taken only after SetUp has read it. A capacity above that of an empty
        // string means a separately allocated buffer, the only sort worth reusing, and the pool
        // stops at four.
        if (next.payload().capacity() > std::string().capacity() && spareTexts_.size() < kSpareTexts)
            spareTexts_.push_back(std::move(next).TakePayload());
        if (shown) {
            slideInActive_ = true;
            return;
        }
    }
}

int UISliderInController::NumberOfTaskSetSlideIns() {
    // The list is a member that is cleared and refilled, so its storage is reused from one count
    // to the next.
    numOfTaskSetSlide_.clear();
    for (const SlideIn& waiting : queue_)
        if (waiting.type() == SlideInType::TaskSet) numOfTaskSetSlide_.push_back(waiting);
    return static_cast<int>(numOfTaskSetSlide_.size());
}

void UISliderInController::ReadyForNextSlide() {
    // Cleared before looking for the next notice, since ShowSlideIn only ever sets the flag. If
    // the queue is empty or held it stays false, and a later request can then show at once.
    slideInActive_ = false;
    if (!stopping_) ShowSlideIn();
}

void UISliderInController::ReadyForNextMessage() {
    messageIsShowing_ = false;
    ShowNextMessage();
}

void UISliderInController::ShowNextMessage() {
    if (messages_.empty()) return;
    UIMessageHelper* helper = neighbours_.Need(messageHelper.get(), "messageHelper", this);
    // Without a label to show them on, the messages wait in the queue.
    if (!helper) return;
    // Moved into a local because the slot is erased next, and because a helper that hands back at
    // once re-enters this method and changes the queue while the text is still in use.
    const std::string message = std::move(messages_.front());
    messages_.erase(messages_.begin());
    // Marked first: a helper that cannot show it hands back at once.
    messageIsShowing_ = true;
    helper->ShowMessage(message, false);
}

bool UISliderInController::SetUp(const SlideIn& slideIn) {
    // Letters and errors get the plain sound; every other kind gets the fanfare.
    const bool plain = slideIn.type() == SlideInType::Letters || slideIn.type() == SlideInType::ErrorMessage;
    // Shared by all kinds: a missing notice returns false before any sound plays, so ShowSlideIn
    // can pass over it silently. The controller is set before the setup runs because the
    // mission-set notice asks it how many sets are still queued.
    const auto show = [&](auto* notice, std::string_view field, auto setUp) {
        if (!neighbours_.Need(notice, field, this)) return false;
        notice->SetController(this);
        PlaySound(plain ? slideInSound : slideInFanfare);
        setUp(*notice);
        return true;
    };
    // A reference into the caller's request, which ShowSlideIn keeps alive until this returns; the
    // notices copy the text into their labels.
    const std::string& text = slideIn.payload();
    switch (slideIn.type()) {
        case SlideInType::Task:
            return show(taskHelperSlide.get(), "taskHelperSlide",
                        [&](UISlideInTaskHelper& notice) { notice.SetupSlideInTask(text); });
        case SlideInType::TaskSet:
            // The multiplier is read when the notice is shown, not when it was queued, so sets
            // finished while it waited are already counted in it.
            return show(taskSetHelperSlide.get(), "taskSetHelperSlide", [](UISlideInTaskSetHelper& notice) {
                notice.SetupSlideInTaskSet(PlayerInfo::Instance().rawMultiplier());
            });
        case SlideInType::Letters:
            return show(letterHelperSlide.get(), "letterHelperSlide",
                        [](UISlideInLettersHelper& notice) { notice.SetupLetters(); });
        // Both daily-word rewards reuse the mission-set notice object, which works because only
        // one notice is up at a time and each setup switches the shared widgets on or off for its
        // own form.
        case SlideInType::LettersCompleteChest:
            return show(taskSetHelperSlide.get(), "taskSetHelperSlide",
                        [](UISlideInTaskSetHelper& notice) { notice.SetupChestForDailyChallenge(); });
        // The request carries no amount; the notice shows what NewKeyAmount or NewCoinAmount last
        // wrote into it.
        case SlideInType::LettersCompleteCoins:
            return show(taskSetHelperSlide.get(), "taskSetHelperSlide",
                        [](UISlideInTaskSetHelper& notice) { notice.SetupCoinForDailyChallenge(); });
        case SlideInType::Unlock:
            return show(unlockSlide.get(), "unlockSlide",
                        [&](UISlideInUnlock& notice) { notice.SetupSlideInUnlock(text); });
        case SlideInType::ErrorMessage:
            return show(errorMessageSlide.get(), "errorMessageSlide",
                        [&](UISlideInErrorMessage& notice) { notice.SetupErrorMessage(text); });
        case SlideInType::TopRunTip:
            return show(topRunSlide.get(), "topRunSlide",
                        [&](UISlideInTopRunTip& notice) { notice.SetupSlideTopRunTip(text); });
    }
    return false;
}

void UISliderInController::PlaySound(const AudioClipInfo& sound) {
    // Without a sound manager the notice still shows, only silently.
    if (SoundManager* audio = neighbours_.Need(SoundManager::Instance(), "SoundManager", this))
        audio->PlayAudioClip(sound);
}

void UISliderInController::PreloadAllSlide() {
    // The flag limits preloading to once per controller, even if Start runs again.
    if (hasPreloadAllSlide_) return;
    hasPreloadAllSlide_ = true;
    const std::array<UISlideIn*, 9> notices{
        taskHelperSlide.get(),   taskSetHelperSlide.get(), letterHelperSlide.get(),      unlockSlide.get(),
        errorMessageSlide.get(), bragSlide.get(),          offerPayoutHelperSlide.get(), topRunSlide.get(),
        topRunTimerSlide.get()};
    for (UISlideIn* notice : notices)
        if (notice) StartCoroutine(notice->PreloadSlideIn());
}

void UISliderInController::PlaceAnchor() {
    if (!UIScreenController::isInstanced()) return;
    UIScreenController* screens = UIScreenController::Instance();
    // The notched device class gets one fixed offset and returns without subscribing, so screen
    // changes never move its notice area.
    if (screens->curDeviceType == UIScreenController::DeviceType::iPhoneX) {
        if (auto* anchor = neighbours_.Need(GetComponent<engine::ui::SideAnchor>(), "SideAnchor", this))
            anchor->pixelOffset = glm::vec2(0, kNotchOffset);
        return;
    }
    // Already subscribed, so a repeated Start does not add the handler twice.
    if (screens_) return;
    screens->OnChangedScreen.Add(this, &UISliderInController::OnChangedScreen);
    screens_.Reset(screens);
}

void UISliderInController::OnChangedScreen(const std::string&) {
    UIScreenController* screens = screens_.get();
    engine::ui::SideAnchor* anchor =
        neighbours_.Need(GetComponent<engine::ui::SideAnchor>(), "SideAnchor", this);
    if (!screens || !anchor) return;
    // A banner 90 high gives an offset of (0, -90) on "IngameUI", moving the area down by the
    // banner's height; any other screen puts it back to zero.
    anchor->pixelOffset =
        screens->GetTopScreenName() == "IngameUI" ? glm::vec2(0, -screens->bannerHeight) : glm::vec2(0, 0);
}

void UISliderInController::OnTaskComplete(const std::string& text) {
    QueueSlideIn(SlideIn(SlideInType::Task, TextFromSpare(text)));
}

// Buffers circulate: one is taken here, travels through the queue as the payload, and returns to
// the pool in ShowSlideIn. With four in the pool, a fifth mission text waiting at the same time
// gets a newly made string.
std::string UISliderInController::TextFromSpare(std::string_view text) {
    if (spareTexts_.empty()) return std::string(text);
    std::string made = std::move(spareTexts_.back());
    spareTexts_.pop_back();
    // Assigning over the old text reuses its buffer; a text longer than the buffer makes it grow.
    made.assign(text);
    return made;
}

// The missions report the finished set themselves; reporting it here too would count it twice.
void UISliderInController::OnTaskSetComplete() {
    QueueSlideIn(SlideIn(SlideInType::TaskSet));
}

void UISliderInController::OnPickedUpLetter() {
    QueueSlideIn(SlideIn(SlideInType::Letters));
}

void UISliderInController::OnSymbolCollected(Characters::CharacterType character) {
    PlayerInfo& profile = PlayerInfo::Instance();
    const Characters::Model* runner = Characters::Find(character);
    // Queues no notice, only counts. A character that Find does not know, or one still short of
    // its price, changes nothing: at a price of 50, 49 symbols return here and 50 go on to raise
    // the statistic.
    if (!runner || profile.GetCollectedSymbols(character) < runner->Price) return;
    Statistics& stats = profile.stats();
    stats.Set(Statistics::Stat::OwnCharacters, stats.Get(Statistics::Stat::OwnCharacters) + 1);
}
