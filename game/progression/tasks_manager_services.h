#pragma once
// What the mission runner asks of the screens, the reward queue and the runner. The game's own set reaches
// the real services; tests install recording fakes.
#include <memory>
#include <string>

class TasksManagerServices {
  public:
    virtual ~TasksManagerServices() = default;

    // The name on top of the screen stack; empty when there is none.
    virtual std::string TopScreenName() = 0;
    // Asks the screens to show the celebration popup.
    virtual void QueueChestCelebration() = 0;
    // Rolls a super mystery box into the reward queue.
    virtual void AddSuperChestToUnlock() = 0;
    // Whole seconds of game time since the runner entered its lane, truncated.
    virtual int SecondsInSameLane() = 0;

    static TasksManagerServices& Current();
    // nullptr restores the game's own services.
    static void Install(std::unique_ptr<TasksManagerServices> services);
};
