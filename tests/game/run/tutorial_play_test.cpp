// The first run of a fresh profile, played on the shipped main scene: the tutorial chunk comes first; a
// train met head-on takes the runner back to the last checkpoint in its starting lane with no continue
// offer; played on from there, the lessons show one by one and the end volume completes the tutorial,
// which the profile on disk then holds.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/input/input_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/label.h"
#include "game/common/file_util.h"
#include "game/popups/ui_slider_in_controller.h"
#include "game/progression/player_info.h"
#include "game/progression/profile_payload.h"
#include "game/progression/profile_salt.h"
#include "game/progression/profile_save_path.h"
#include "game/run/autoplayer.h"
#include "game/run/game.h"
#include "game/run/running.h"
#include "game/run/save_me_manager.h"
#include "game/runner/character.h"
#include "game/track/track.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_screen_controller.h"
#include "tests/game/run/content_fixture.h"

namespace {

class TutorialPlayTest : public ContentTesting::SeededContentFixture {
  protected:
    // "Merge" on the fresh profile the fixture made: the tutorial not done.
    bool LoadMergeForTheFirstRun() {
        if (!engine::SceneManager::Current().LoadScene("Merge")) {
            ADD_FAILURE() << "Merge does not load: " << Complaints();
            return false;
        }
        Frames(1);
        return true;
    }

    // Steps until `done` or `maxFrames`, noting the lessons shown; whether `done` came.
    template <class Done>
    bool FramesUntil(Done done, int maxFrames) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            NoteShownLesson();
            if (done()) return true;
            Frames(1);
        }
        NoteShownLesson();
        return done();
    }

    // A lesson as the HUD's centre message shows it, once as it comes up.
    void NoteShownLesson() {
        const UIBaseScreen* hud = UIScreenController::Instance()->GetScreenFromCache("IngameUI");
        const engine::Transform* centre = hud ? hud->transform()->Find("CentreMessage") : nullptr;
        const auto* label = centre ? centre->gameObject()->GetComponent<engine::ui::Label>() : nullptr;
        if (label && centre->gameObject()->activeInHierarchy() && !label->text.empty() &&
            (shownLessons_.empty() || shownLessons_.back() != label->text))
            shownLessons_.push_back(label->text);
    }
    std::vector<std::string> shownLessons_;

    // The application goes to the background, one of the profile's save points.
    void LeaveTheApp() {
        engine::InputEvent event;
        event.kind = engine::InputEvent::Kind::FocusLost;
        world().GetSystem<engine::InputSystem>().Push(event);
        Frames(1);
    }

    static std::optional<std::string> SavedValue(const std::string& key) {
        const std::optional<std::string> salt = ProfileSalt::Get();
        if (!salt) return std::nullopt;
        const ProfilePayload payload =
            ProfilePayload::Read(Zarvo::Common::FileUtil::Load(ProfileSavePath(), *salt, std::nullopt, true));
        const std::string* value = payload.values.Find(key);
        return value ? std::optional<std::string>(*value) : std::nullopt;
    }
};

TEST_F(TutorialPlayTest, AHitGoesBackToTheLastCheckpointAndTheEndCompletesAndSavesTheTutorial) {
    ASSERT_TRUE(LoadMergeForTheFirstRun());
    ASSERT_FALSE(PlayerInfo::Instance().tutorialCompleted());
    ASSERT_TRUE(StartRunFromTheFrontScreen());
    Game* game = Game::Instance();
    Character* runner = Character::Instance();
    Track* track = game->track.get();
    UISliderInController* slider = UISliderInController::Instance();
    ASSERT_TRUE(runner && track && slider);
    ASSERT_TRUE(track->IsRunningOnTutorialTrack());
    ASSERT_EQ(runner->trackIndex, 1) << "a run starts in the middle lane";

    // The first lesson: left, past the trains in the middle and the right lane.
    ASSERT_TRUE(FramesUntil([&] { return !shownLessons_.empty(); }, 120));
    EXPECT_EQ(shownLessons_.front(), "Swipe left to change lanes!");
    PressKey(engine::KeyCode::LeftArrow);
    ASSERT_TRUE(FramesUntil([&] { return runner->trackIndex == 0 && runner->z > 230.0f; }, 300));

    // The second asks for the right lane; staying left meets the train there.
    bool carried = false;  // the move back, during which the runner collides with nothing
    const float hitAt = 360.0f;
    ASSERT_TRUE(FramesUntil(
        [&] {
            carried = carried || runner->stopColliding;
            return carried && !runner->stopColliding;
        },
        600));
    EXPECT_FALSE(game->isDead) << "the tutorial has no death";
    EXPECT_FALSE(SaveMeManager::IsOfferOpen());
    EXPECT_TRUE(UIScreenController::Instance()->IsPopupQueueEmpty()) << "no popup";
    EXPECT_FALSE(UIScreenController::Instance()->IsPopupAlreadyQueued("SaveMePopup"));
    EXPECT_EQ(game->GetCharacterState(), static_cast<CharacterState*>(game->GetRunning()));
    EXPECT_EQ(runner->trackIndex, 1) << "back in its starting lane";
    EXPECT_FLOAT_EQ(runner->x, track->GetTrackX(1));
    EXPECT_NEAR(runner->z, 220.0f, 15.0f) << "at the checkpoint before the lesson, not at " << hitAt;
    EXPECT_TRUE(track->IsRunningOnTutorialTrack());

    // Played on from there to the end of the chunk.
    Autoplayer::Create(world());
    ASSERT_TRUE(FramesUntil([&] { return PlayerInfo::Instance().tutorialCompleted() || game->isDead; }, 3600))
        << "the runner stands at " << runner->z;
    ASSERT_TRUE(PlayerInfo::Instance().tutorialCompleted()) << Complaints();
    EXPECT_FALSE(track->IsRunningOnTutorialTrack());
    EXPECT_FALSE(track->tutorial);
    // Shown, or still waiting their turn.
    std::vector<std::string> lessons = shownLessons_;
    lessons.insert(lessons.end(), slider->queuedMessages().begin(), slider->queuedMessages().end());
    EXPECT_EQ(lessons, (std::vector<std::string>{
                           "Swipe left to change lanes!", "Swipe right to change lanes!", "Swipe up to jump!",
                           "Swipe down to roll!", "Now dodge, jump and roll!", "Well done! Keep running!"}))
        << "each lesson once, the ones passed before the move back not again";

    EXPECT_EQ(Complaints(), "") << "the arrow lessons find the camera's arrow";

    LeaveTheApp();
    EXPECT_EQ(SavedValue("TutorialCompleted"), std::optional<std::string>("True"));
}

}  // namespace
