#pragma once
// The queue of slide-in notices (finished missions and mission sets, daily-word letters and rewards,
// errors, leaderboard tips), shown one at a time on real time, and beside it the queue of centre messages,
// shown on game time by the message helper. QueueSlideIn and QueueMessage are virtual so tests can record
// requests with a subclass.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/messages.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/util/enum_table.h"
#include "game/audio/audio_clip_info.h"
#include "game/progression/characters.h"
#include "game/run/game_neighbours.h"

class PlayerInfo;
class TasksManager;
class UIMessageHelper;
class UIScreenController;
class UISlideIn;
class UISlideInBrag;
class UISlideInErrorMessage;
class UISlideInLettersHelper;
class UISlideInOfferPayoutHelper;
class UISlideInTaskHelper;
class UISlideInTaskSetHelper;
class UISlideInTopRunTimer;
class UISlideInTopRunTip;
class UISlideInUnlock;

// clang-format off
#define ZARVO_SLIDEINTYPE(X) \
    X(Task, 0) X(TaskSet, 1) X(Letters, 2) X(LettersCompleteChest, 3) X(LettersCompleteCoins, 4) \
    X(Unlock, 5) X(ErrorMessage, 6) X(TopRunTip, 7)
// clang-format on

class UISliderInController : public engine::Behaviour {
  public:
    ENGINE_ENUM_DECLARE(SlideInType, ZARVO_SLIDEINTYPE);

    // One notice request; read-only once made.
    class SlideIn {
      public:
        explicit SlideIn(SlideInType type) : type_(type) {}
        SlideIn(SlideInType type, std::string payload) : type_(type), payload_(std::move(payload)) {}
        SlideIn(SlideInType type, int payloadInt) : type_(type), payloadInt_(payloadInt) {}

        SlideInType type() const { return type_; }
        const std::string& payload() const { return payload_; }
        std::string TakePayload() && { return std::move(payload_); }
        int payloadInt() const { return payloadInt_; }

      private:
        SlideInType type_;
        std::string payload_;
        int payloadInt_ = 0;
    };

    // The device class whose notices sit this far below the top edge, whatever the screen.
    static constexpr float kNotchOffset = -132;

    // The first controller to wake; nullptr while none is alive.
    static UISliderInController* Instance();

    void Awake() override;
    // Places the notice area, subscribes to the missions and the profile, and preloads the notices.
    void Start() override;
    void OnDestroy() override;

    // Appends the notice; an error or tip equal to the last one queued is dropped. Shows it at once when
    // nothing is on screen and the queue is not held.
    virtual void QueueSlideIn(SlideIn slideIn);
    // The notices queued and not yet shown, oldest first (the one on screen is no longer among them).
    const std::vector<SlideIn>& queued() const { return queue_; }
    // The "Net Error." notice for a video that is not ready; nothing over "GameoverUI", which holds the
    // notices while it counts up.
    virtual void OnNetErrorPickedUp();
    // Queues a centre message, a line in the middle of the in-run screen (the tutorial's lessons). It waits
    // beside the notices, in a queue of its own.
    virtual void QueueMessage(std::string message);
    // The centre messages queued and not yet shown, oldest first.
    const std::vector<std::string>& queuedMessages() const { return messages_; }

    // While set, queued notices wait; the game-over screen sets it while it shows. Clearing it shows the
    // next notice, unless one is on screen: that one moves the queue on when it is done.
    static bool Stop();
    static void SetStop(bool stop);

    // Takes the first queued notice off the queue and shows it; does not look at Stop.
    void ShowSlideIn();
    // The TaskSet notices still queued.
    int NumberOfTaskSetSlideIns();
    // No notice on screen any more: shows the next unless held.
    void ReadyForNextSlide();
    // The centre message on screen is done: shows the next.
    void ReadyForNextMessage();

    bool slideInActive() const { return slideInActive_; }
    bool messageIsShowing() const { return messageIsShowing_; }

    // Designer-set.
    engine::Ref<UIMessageHelper> messageHelper;
    engine::Ref<UISlideInTaskHelper> taskHelperSlide;
    engine::Ref<UISlideInTaskSetHelper> taskSetHelperSlide;
    engine::Ref<UISlideInUnlock> unlockSlide;
    engine::Ref<UISlideInLettersHelper> letterHelperSlide;
    engine::Ref<UISlideInErrorMessage> errorMessageSlide;
    engine::Ref<UISlideInOfferPayoutHelper> offerPayoutHelperSlide;
    engine::Ref<UISlideInBrag> bragSlide;
    engine::Ref<UISlideInTopRunTip> topRunSlide;
    engine::Ref<UISlideInTopRunTimer> topRunTimerSlide;
    AudioClipInfo slideInSound;
    AudioClipInfo slideInFanfare;

    ENGINE_MESSAGES(UISliderInController, engine::Behaviour, ReadyForNextSlide)

  private:
    void ShowNextMessage();
    // Sets up the notice of `slideIn`'s kind; false when that notice is missing.
    bool SetUp(const SlideIn& slideIn);
    void PlaySound(const AudioClipInfo& sound);
    void PreloadAllSlide();
    void PlaceAnchor();
    void OnChangedScreen(const std::string& name);
    void OnTaskComplete(const std::string& text);
    // `text` in a spare text's buffer when there is one.
    std::string TextFromSpare(std::string_view text);
    void OnTaskSetComplete();
    void OnPickedUpLetter();
    void OnSymbolCollected(Characters::CharacterType character);
    void Subscribe();
    void Unsubscribe();

    bool slideInActive_ = false;
    bool messageIsShowing_ = false;
    bool stopping_ = false;
    bool hasPreloadAllSlide_ = false;
    // The services subscribed to, forgotten when a reset of the singletons frees them.
    TasksManager* tasks_ = nullptr;
    PlayerInfo* profile_ = nullptr;
    int resetHook_ = -1;
    std::vector<SlideIn> queue_;
    std::vector<std::string> messages_;
    std::vector<SlideIn> numOfTaskSetSlide_;
    // Texts of notices already shown, kept for their buffers: a mission notice's text is copied in.
    static constexpr std::size_t kSpareTexts = 4;
    static constexpr std::size_t kSpareTextRoom = 128;  // a mission's text
    std::vector<std::string> spareTexts_;
    engine::Ref<UIScreenController> screens_;  // while subscribed to its screen changes
    GameNeighbours neighbours_;
};

ENGINE_ENUM_TABLE(UISliderInController::SlideInType, ZARVO_SLIDEINTYPE);
