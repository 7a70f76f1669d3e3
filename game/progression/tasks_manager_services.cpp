/*
 * Connects the mission runner to the screens, the reward queue and the runner through one
 * replaceable object. Current creates the game's implementation when the slot is empty, so
 * installing nullptr takes effect at the next call. Each query looks up its target again and falls
 * back to an empty name or 0 when that target is absent.
 */
#include "game/progression/tasks_manager_services.h"

#include <cmath>

#include "engine/core/singletons.h"
#include "engine/core/time.h"
#include "game/progression/reward_manager.h"
#include "game/runner/character.h"
#include "game/ui/ui_screen_controller.h"

namespace {

class GameServices final : public TasksManagerServices {
  public:
    std::string TopScreenName() override {
        UIScreenController* screens = UIScreenController::InstanceIfLoaded();
        return screens ? screens->GetTopScreenName() : std::string();
    }

    void QueueChestCelebration() override {
        if (UIScreenController* screens = UIScreenController::Instance()) screens->QueueChest();
    }

    void AddSuperChestToUnlock() override {
        RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::SuperChest);
    }

    int SecondsInSameLane() override {
        const Character* runner = Character::Instance();
        if (!runner) return 0;
        // Truncation drops the started second: entering the lane at 10.5 and asking at 14.4 gives
        // 3.
        return static_cast<int>(std::trunc(engine::Time::time() - runner->sameLaneTimeStamp));
    }
};

std::unique_ptr<TasksManagerServices>& Slot() {
    static std::unique_ptr<TasksManagerServices> services;
    // As a static this registers the callback once, however often Slot runs; the callback empties
    // the slot.
    static const int resetHook = engine::Singletons::Register([] { services.reset(); });
    (void)resetHook;
    return services;
}

}  // namespace

TasksManagerServices& TasksManagerServices::Current() {
    std::unique_ptr<TasksManagerServices>& services = Slot();
    if (!services) services = std::make_unique<GameServices>();
    return *services;
}

void TasksManagerServices::Install(std::unique_ptr<TasksManagerServices> services) {
    Slot() = std::move(services);
}
