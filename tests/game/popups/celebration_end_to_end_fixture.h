#pragma once
// The reward celebration played on the shipped main scene as a player plays it: rewards queued in the
// saved profile of an earlier launch, taps on the real open area and anywhere to continue, and the profile
// read back from its slot files as the next launch reads it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/game_object.h"
#include "engine/core/singletons.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_camera.h"
#include "game/popups/celebration_popup.h"
#include "game/progression/celebration_reward.h"
#include "game/progression/player_info.h"
#include "game/progression/reward_manager.h"
#include "game/runner/character_model.h"
#include "game/startup/strings.h"
#include "game/ui/ui_model_controller.h"
#include "game/ui/ui_screen_controller.h"
#include "tests/game/run/content_fixture.h"
#include "tests/support/game_test_scene.h"

namespace ContentTesting {

class CelebrationEndToEndFixture : public SeededContentFixture {
  protected:
    static constexpr const char* kCelebration = "CelebrationPopup";

    static CelebrationReward Reward(CelebrationRewardOrigin origin, CelebrationRewardType type, int amount) {
        CelebrationReward reward;
        reward.CelebrationRewardOrigin = origin;
        reward.rewardType = type;
        reward.amount = amount;
        return reward;
    }

    // Queued and saved by an earlier launch; this one starts from the slot files.
    void QueueInTheSavedProfile(const std::vector<CelebrationReward>& rewards) {
        for (const CelebrationReward& reward : rewards) RewardManager::AddRewardToUnlock(reward, true);
        PlayerInfo::Instance().SaveIfDirty();
        Relaunch();
    }

    // What the next launch reads: every singleton gone, the profile loaded again from its slot files.
    PlayerInfo& Relaunch() {
        engine::Singletons::ResetAll();
        SeedTheTrackAgain();
        Strings::ResetForTests();
        GameTesting::LoadRunnerTables();
        return PlayerInfo::Instance();
    }

    UIScreenController& controller() { return *UIScreenController::Instance(); }
    CelebrationPopup* popup() {
        return dynamic_cast<CelebrationPopup*>(controller().GetScreenFromCache(kCelebration));
    }
    bool CelebrationInFront() {
        return !controller().IsPopupQueueEmpty() && controller().popupQueue().front() == kCelebration &&
               popup() && popup()->isActive();
    }
    bool OpenAreaOn() {
        const engine::GameObject* open = popup() ? popup()->openButton.get() : nullptr;
        const auto* area = open ? open->GetComponent<engine::BoxCollider>() : nullptr;
        return area && area->enabled() && open->activeInHierarchy();
    }

    // One frame, seen by the watcher the test sets.
    void Step() {
        Frames(1);
        if (watch) watch();
    }
    bool Until(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    void Tap(glm::vec2 at) {
        Touch(at, at);
        if (watch) watch();
    }
    glm::vec2 ScreenPointOf(const engine::GameObject& object) {
        const glm::vec3 p =
            controller().uiCamera->camera()->WorldToScreenPoint(object.transform()->position());
        return {p.x, p.y};
    }

    // The waiting box's open area, tapped once it takes taps.
    bool TapTheOpenArea() {
        if (!Until([&] { return CelebrationInFront() && OpenAreaOn(); }, 3.0f)) {
            ADD_FAILURE() << "the open area never took taps";
            return false;
        }
        Tap(ScreenPointOf(*popup()->openButton));
        return true;
    }
    // Once the continue prompt shows, a tap away from every control.
    bool TapToContinue(float revealSeconds) {
        if (!Until([&] { return CelebrationInFront() && popup()->waitingForInput(); }, revealSeconds)) {
            ADD_FAILURE() << "the continue prompt never came\n" << Complaints();
            return false;
        }
        Tap(ScreenPointOf(*popup()->gameObject()) + glm::vec2(0.0f, 200.0f));
        return true;
    }

    // The live models under the celebration's model anchor.
    std::vector<CharacterModel*> CelebrationModels() {
        std::vector<CharacterModel*> out;
        const UIModelController* models = UIModelController::Instance();
        if (!models || !models->TutorialPopupAnchor) return out;
        for (engine::Transform* child : models->TutorialPopupAnchor->transform()->children())
            if (CharacterModel* model = child->gameObject()->GetComponent<CharacterModel>();
                model && !child->gameObject()->destroyed())
                out.push_back(model);
        return out;
    }

    static std::vector<CelebrationRewardOrigin> Origins(const std::vector<CelebrationReward>& rewards) {
        std::vector<CelebrationRewardOrigin> out;
        for (const CelebrationReward& reward : rewards) out.push_back(reward.CelebrationRewardOrigin);
        return out;
    }

    std::function<void()> watch;
};

}  // namespace ContentTesting
