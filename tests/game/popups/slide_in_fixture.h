/*
 * Prepares mission and runner data first, then builds a world of live objects and wires them to
 * the controller through the same public slots that the scene fills. SetUp steps no frame, so a
 * test decides when the first one runs. From there a test queues or raises something, moves time
 * on with Frames or Seconds, and reads the outcome through Shown, Heading and OnScreen. The world
 * owns all the objects; the fixture's plain pointers are good only until TearDown, or until the
 * test destroys the object concerned.
 */
#pragma once
// Slide-in notices built in the test: a world with the real-time tracker, one small object per notice kind
// with its component and labels, the centre-message label, and the controller wired to them, over small
// mission files with eight story sets. Frames are a tenth of a second; real time follows them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "engine/ui/side_anchor.h"
#include "engine/ui/spring_position.h"
#include "engine/ui/sprite.h"
#include "game/common/real_time_tracker.h"
#include "game/popups/ui_message_helper.h"
#include "game/popups/ui_slide_in_error_message.h"
#include "game/popups/ui_slide_in_letters_helper.h"
#include "game/popups/ui_slide_in_task_helper.h"
#include "game/popups/ui_slide_in_task_set_helper.h"
#include "game/popups/ui_slide_in_top_run_tip.h"
#include "game/popups/ui_slide_in_unlock.h"
#include "game/popups/ui_slider_in_controller.h"
#include "game/progression/characters.h"
#include "game/ui/ui_screen_controller.h"
#include "tests/game/progression/missions_fixture.h"

namespace SlideInTesting {

using SlideIn = UISliderInController::SlideIn;
using SlideInType = UISliderInController::SlideInType;

// A screen controller whose top screen the test names.
class NamedTopScreen : public UIScreenController {
  public:
    // Read again on every call, so a test can change screens between two frames by assigning a
    // name, without opening anything.
    std::string top = "FrontUI";
    std::string GetTopScreenName() const override { return top; }
};

// SetUp and TearDown may also be called in pairs from inside a test body to get a fresh world; the
// sound test does this for each of its cases.
class SlideInFixture : public MissionsTesting::MissionsFixture {
  protected:
    static constexpr float kFrame = 0.1f;
    static constexpr int kStorySets = 8;

    // The order matters: runner data before the missions and profile, those before the world, the
    // UI root before anything parented to it, and the notices before the controller's slots that
    // point at them.
    void SetUp() override {
        MissionsFixture::SetUp();
        const std::vector<MissionsTesting::Kind> kinds = {{TaskType::Jump, TaskTarget::Jump},
                                                          {TaskType::Roll, TaskTarget::Roll},
                                                          {TaskType::ReachTaskSet, TaskTarget::ReachTaskSet}};
        // Every set begins as the same three small Jump tasks; only the second one is then
        // replaced.
        std::vector<MissionsTesting::MissionSet> story(
            kStorySets, {{TaskType::Jump, 1}, {TaskType::Jump, 1}, {TaskType::Jump, 1}});
        // The set after the first counts the sets reached, so a second report would show in its progress.
        story[1] = {{TaskType::ReachTaskSet, 10}, {TaskType::Roll, 10}, {TaskType::Roll, 10}};
        // The test profile's runners, read before the profile sizes its symbol counts by them.
        std::ifstream runners(std::filesystem::path(ZARVO_TEST_DATA_DIR) / "profile" / "Resources" /
                              "Characters" / "data.txt");
        // The file is copied as it stands into the test's own resources, and LoadFile reads the
        // runners after that.
        std::stringstream runnersText;
        runnersText << runners.rdbuf();
        WriteResource("Characters/data", runnersText.str());
        // A failure here leaves SetUp before the world exists. The test body is then skipped by
        // gtest, but TearDown still runs, and resetting the empty world_ does nothing.
        ASSERT_TRUE(Characters::LoadFile());
        LoadMissions(kinds, story, {{{TaskType::Roll, 1}, {TaskType::Roll, 1}, {TaskType::Roll, 1}}});

        world_ = std::make_unique<engine::World>();
        RealTimeTracker::Spawn();
        screens = world().CreateGameObject("Screens")->AddComponent<NamedTopScreen>();
        engine::GameObject* ui = world().CreateGameObject("UI");
        // Needed by AddNotice and by the two objects created further down, which all take ui_ as
        // their parent.
        ui_ = ui->transform();

        task = AddNotice<UISlideInTaskHelper>("Task");
        task->line1.Reset(AddWidget<engine::ui::Label>(*task, "Line1"));
        taskSet = AddNotice<UISlideInTaskSetHelper>("TaskSet");
        taskSet->line1.Reset(AddWidget<engine::ui::Label>(*taskSet, "Line1"));
        taskSet->lineReward.Reset(AddWidget<engine::ui::Label>(*taskSet, "Reward"));
        taskSet->lineRewardShadow.Reset(AddWidget<engine::ui::Label>(*taskSet, "RewardShadow"));
        taskSet->superChest.Reset(AddWidget<engine::ui::Sprite>(*taskSet, "SuperChest"));
        taskSet->background.Reset(AddWidget<engine::ui::Sprite>(*taskSet, "Background"));
        taskSet->coinIcon.Reset(AddWidget<engine::ui::Sprite>(*taskSet, "CoinIcon"));
        taskSet->coinLabel.Reset(AddWidget<engine::ui::Label>(*taskSet, "CoinLabel"));
        letters = AddNotice<UISlideInLettersHelper>("Letters");
        letters->_timerLabel.Reset(AddWidget<engine::ui::Label>(*letters, "Label"));
        letters->_slideInBackground.Reset(AddWidget<engine::ui::Sprite>(*letters, "Background"));
        unlock = AddNotice<UISlideInUnlock>("Unlock");
        unlock->UnlockName.Reset(AddWidget<engine::ui::Label>(*unlock, "Name"));
        error = AddNotice<UISlideInErrorMessage>("Error");
        error->messageLabel.Reset(AddWidget<engine::ui::Label>(*error, "Message"));
        tip = AddNotice<UISlideInTopRunTip>("Tip");
        tip->_tipLabel.Reset(AddWidget<engine::ui::Label>(*tip, "Tip"));

        engine::GameObject* centre = world().CreateGameObject("Centre", ui_);
        // The helper works on the label of its own object, so the label is added first and is
        // already there when the helper arrives.
        centreLabel = centre->AddComponent<engine::ui::Label>();
        message = centre->AddComponent<UIMessageHelper>();

        engine::GameObject* area = world().CreateGameObject("Notices", ui_);
        anchor = area->AddComponent<engine::ui::SideAnchor>();
        controller = area->AddComponent<UISliderInController>();
        // The slots for the brag, offer payout and leaderboard timer notices stay empty. Tests of
        // the first two build their notice themselves and call it directly, not through the
        // controller.
        controller->messageHelper.Reset(message);
        controller->taskHelperSlide.Reset(task);
        controller->taskSetHelperSlide.Reset(taskSet);
        controller->letterHelperSlide.Reset(letters);
        controller->unlockSlide.Reset(unlock);
        controller->errorMessageSlide.Reset(error);
        controller->topRunSlide.Reset(tip);
    }

    void TearDown() override {
        // The world goes first: the controller drops its listeners on the missions and the profile
        // when it is destroyed, so both must still be there.
        world_.reset();
        MissionsFixture::TearDown();
    }

    engine::World& world() { return *world_; }

    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) world().Step(kFrame);
    }
    // Whole frames up to `seconds` from now.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }
    // At a scale of 0 the game time stands still while Frames goes on stepping the world, which is
    // how a pause is played.
    void SetTimeScale(float scale) { world().time().timeScale = scale; }

    // On screen: set up and not yet done.
    static bool Shown(const UISlideIn& notice) {
        return notice.gameObject()->activeSelf() && notice.isShowing();
    }
    // Where the notice is heading: posOn while it comes or rests, posOff once it leaves.
    static glm::vec3 Heading(const UISlideIn& notice) {
        // The spring's target tells the direction at once, without waiting for the movement to
        // settle. A notice without a spring is not being pulled anywhere, so its present local
        // position is the answer.
        const auto* spring = notice.gameObject()->GetComponent<engine::ui::SpringPosition>();
        return spring ? spring->target : notice.transform()->localPosition();
    }
    // The notices on screen now, by object name.
    std::vector<std::string> OnScreen() const {
        std::vector<std::string> names;
        // The names come in this fixed order, not in the order of appearance, so expected lists
        // must follow it. The centre message is not among them.
        for (const UISlideIn* notice :
             std::vector<const UISlideIn*>{task, taskSet, letters, unlock, error, tip})
            if (Shown(*notice)) names.push_back(notice->gameObject()->name());
        return names;
    }

    NamedTopScreen* screens = nullptr;
    UISlideInTaskHelper* task = nullptr;
    UISlideInTaskSetHelper* taskSet = nullptr;
    UISlideInLettersHelper* letters = nullptr;
    UISlideInUnlock* unlock = nullptr;
    UISlideInErrorMessage* error = nullptr;
    UISlideInTopRunTip* tip = nullptr;
    engine::ui::Label* centreLabel = nullptr;
    UIMessageHelper* message = nullptr;
    engine::ui::SideAnchor* anchor = nullptr;
    UISliderInController* controller = nullptr;

  private:
    template <class Kind>
    Kind* AddNotice(const char* name) {
        // The object is live at once, so a component that looks at its labels on waking does so
        // before the fixture has set them. The notices hang from the UI root here, not from the
        // controller's object as in the scene.
        return world().CreateGameObject(name, ui_)->AddComponent<Kind>();
    }
    template <class Widget>
    Widget* AddWidget(const UISlideIn& notice, const char* name) {
        // Made a child of the notice, so it moves with it and sleeps with it.
        return world().CreateGameObject(name, notice.transform())->AddComponent<Widget>();
    }

    std::unique_ptr<engine::World> world_;
    engine::Transform* ui_ = nullptr;
};

}  // namespace SlideInTesting
