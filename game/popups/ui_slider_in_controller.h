#pragma once
// The queue of slide-in notices (finished missions, daily-word letters and rewards, errors). Declared here
// with the operations the profile and the daily word use; the notices themselves come with the popups.
// QueueSlideIn is virtual so tests can record requests with a subclass.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/util/enum_table.h"

class UISlideInTaskSetHelper;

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
        int payloadInt() const { return payloadInt_; }

      private:
        SlideInType type_;
        std::string payload_;
        int payloadInt_ = 0;
    };

    // The first controller to wake; nullptr while none is alive.
    static UISliderInController* Instance();

    void Awake() override;

    // Appends the notice; an error or tip equal to the last one queued is dropped.
    virtual void QueueSlideIn(SlideIn slideIn);
    // The notices queued and not yet shown, oldest first.
    const std::vector<SlideIn>& queued() const { return queue_; }
    // The "Net Error." notice for a video that is not ready; nothing over "GameoverUI", which holds the
    // notices while it counts up.
    virtual void OnNetErrorPickedUp();
    // Queues a centre message, a line in the middle of the in-run screen (the tutorial's lessons). It waits
    // beside the notices, in a queue of its own.
    virtual void QueueMessage(std::string message);
    // The centre messages queued and not yet shown, oldest first.
    const std::vector<std::string>& queuedMessages() const { return messages_; }

    // While set, queued notices wait; the game-over screen sets it while it shows. No controller reads false.
    static bool Stop();
    static void SetStop(bool stop);

    // Designer-set: the notice that shows finished mission sets and daily-word rewards.
    engine::Ref<UISlideInTaskSetHelper> taskSetHelperSlide;

  private:
    bool stopping_ = false;
    std::vector<SlideIn> queue_;
    std::vector<std::string> messages_;
};

ENGINE_ENUM_TABLE(UISliderInController::SlideInType, ZARVO_SLIDEINTYPE);
