// The base rendering as a race opponent uses it: its own handlers, the dizzy stars moved under the
// model, and subscriptions taken back on destruction from the parties it found.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/recording_animation_player.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "game/run/flypack.h"
#include "game/runner/base_player.h"
#include "game/runner/character_model.h"
#include "game/runner/character_rendering.h"
#include "still_game.h"
#include "tests/support/game_test_scene.h"

namespace {

using Strings = std::vector<std::string>;

// Raises runner events on a RacePlayerRendering and reads back which clips it asked for, through a
// clip player that records calls. The fixture wires an opponent by hand while it is under
// construction, finishes it, initialises the runner and only then clears the record, so a test
// body starts from an empty list of calls. The last test takes the game away again and builds a
// second rendering that has no runner beside it.
class QuietGame : public RunnerTesting::SpeedGame {
  public:
    QuietGame() : SpeedGame(1.5f) {}
};

// The empty Awake skips the model's own set-up, so the fixture fills in stumbleTrans by hand
// before the rendering gets the model.
class QuietModel : public CharacterModel {
  public:
    void Awake() override {}
};

class RenderingOpponentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene_.emplace();
        engine::World& w = scene_->world();
        engine::GameObject* ground = w.CreateGameObject("Ground");
        // The box is 10 high and centred at y = -5, so its top lies at y = 0.
        ground->transform()->SetPosition({0.0f, -5.0f, 0.0f});
        ground->AddComponent<engine::BoxCollider>()->SetSize({100.0f, 10.0f, 100.0f});
        game_ = w.CreateGameObject("Game")->AddComponent<QuietGame>();
        flypack_ = w.CreateGameObject("Flypack")->AddComponent<Flypack>();

        engine::GameObject* stars = w.CreateGameObject("Stars");
        stars_ = stars->AddComponent<engine::Animation>();
        stars_->AddClip(std::make_shared<engine::AnimationClip>("xuanyun"));
        // Starts inactive, so that an active stars object in the halo test can only be the work of
        // the halo's start handler.
        stars->SetActive(false);

        engine::GameObject* root = w.CreateUnderConstruction("Opponent", nullptr);
        body_ = root->AddComponent<engine::CharacterController>();
        body_->SetHeight(20.0f);
        body_->SetRadius(2.0f);
        // Half the height of 20, which puts the capsule's foot at the object's origin.
        body_->SetCenter({0.0f, 10.0f, 0.0f});
        runner_ = root->AddComponent<BasePlayer>();
        engine::GameObject* modelObject = w.CreateUnderConstruction("Model", root->transform());
        model_ = modelObject->AddComponent<QuietModel>();
        model_->stumbleTrans.Reset(
            w.CreateUnderConstruction("StumbleTrans", modelObject->transform())->transform());
        rendering_ = root->AddComponent<RacePlayerRendering>();
        rendering_->characterModel.Reset(model_);
        rendering_->stumbleAnim.Reset(stars_);
        rendering_->UseClipPlayer(&clips_);
        const auto clip = [](const char* name) {
            return RacePlayerRendering::ClipList{std::make_shared<engine::AnimationClip>(name)};
        };
        RacePlayerRendering::AnimationClipLists& lists = rendering_->defaultAnimations;
        lists.run = clip("run");
        lists.dodgeLeft = clip("dodgeLeft");
        lists.dodgeRight = clip("dodgeRight");
        lists.hangtime = clip("hangtime");
        w.FinishConstruction(*root);
        runner_->Initialize();
        // Half a unit above the ground, then a move of one unit down: the ground stops the body
        // after about 0.5, so it rests on the floor before a test raises an event.
        body_->transform()->SetPosition({0.0f, 0.5f, 0.0f});
        body_->Move({0.0f, -1.0f, 0.0f});
        clips_.ClearCalls();
    }
    void TearDown() override { scene_.reset(); }

    // Keeps the order of the calls but drops fade times and other verbs, so one list can be
    // compared by clip name alone.
    std::vector<std::string> Names(engine::AnimationVerb verb) const {
        Strings names;
        for (const engine::AnimationCall& call : clips_.calls())
            if (call.verb == verb) names.push_back(call.name);
        return names;
    }

    std::optional<GameTesting::GameTestScene> scene_;
    engine::RecordingAnimationPlayer clips_;
    QuietGame* game_ = nullptr;
    Flypack* flypack_ = nullptr;
    engine::Animation* stars_ = nullptr;
    engine::CharacterController* body_ = nullptr;
    BasePlayer* runner_ = nullptr;
    QuietModel* model_ = nullptr;
    RacePlayerRendering* rendering_ = nullptr;
};

TEST_F(RenderingOpponentTest, TheDizzyStarsLiveUnderTheModelAndShowForTheHalo) {
    EXPECT_EQ(stars_->transform()->parent(), model_->stumbleTrans.get());
    runner_->NotifyOnHaloStart(nullptr);
    EXPECT_TRUE(stars_->gameObject()->activeSelf());
    EXPECT_TRUE(stars_->IsPlaying("xuanyun"));
    runner_->NotifyOnHaloEnd();
    EXPECT_FALSE(stars_->gameObject()->activeSelf());
    EXPECT_FALSE(stars_->IsPlaying("xuanyun"));
}

TEST_F(RenderingOpponentTest, ItsLaneChangeRunsAtTheGameSpeedAndAtOneWhileTheJetpackIsOn) {
    runner_->NotifyOnChangeTrack(BasePlayer::OnChangeTrackDirection::Right);
    EXPECT_EQ(Names(engine::AnimationVerb::CrossFade), (Strings{"dodgeRight"}));
    EXPECT_EQ(Names(engine::AnimationVerb::CrossFadeQueued), (Strings{"run"}));
    EXPECT_FLOAT_EQ(clips_.GetState("dodgeRight")->speed(), 1.5f);
    // The game still reports 1.5 here. The 1.0 read below, for the dodge and for the queued run
    // alike, therefore comes from the jetpack's flag and not from a slower game.
    flypack_->isActive = true;
    runner_->NotifyOnChangeTrack(BasePlayer::OnChangeTrackDirection::Left);
    EXPECT_FLOAT_EQ(clips_.GetState("dodgeLeft")->speed(), 1.0f);
    EXPECT_FLOAT_EQ(clips_.GetState("run")->speed(), 1.0f);
}

TEST_F(RenderingOpponentTest, ItsHangtimeDrawsEachTime) {
    runner_->NotifyOnHangtime();
    // The list holds one clip, so both draws must give it; two recorded calls show that a repeat
    // of the same clip is not swallowed.
    runner_->NotifyOnHangtime();
    EXPECT_EQ(Names(engine::AnimationVerb::CrossFade), (Strings{"hangtime", "hangtime"}));
}

TEST_F(RenderingOpponentTest, DestroyedItTakesBackItsSubscriptions) {
    // Guards the checks below: an event that had no subscriber to begin with would also read as
    // empty after the destruction.
    EXPECT_FALSE(game_->OnIntroRun.empty());
    // Only the rendering component goes. The game and the runner stay alive, so their events can
    // still be read and raised.
    scene_->world().DestroyImmediate(rendering_);
    EXPECT_TRUE(game_->OnIntroRun.empty());
    EXPECT_TRUE(runner_->OnJump.empty());
    EXPECT_TRUE(runner_->OnRoll.empty());
    EXPECT_TRUE(runner_->OnHaloStart.empty());
    EXPECT_TRUE(runner_->OnChangeTrack.empty());
    runner_->NotifyOnJump();
    EXPECT_TRUE(clips_.calls().empty());
}

TEST_F(RenderingOpponentTest, WithoutARunControllerItSetsUpAndGoesQuietly) {
    // Both steps come before the new rendering is built, so that its set-up finds no run
    // controller, neither as an object nor as a remembered singleton.
    scene_->world().DestroyImmediate(game_->gameObject());
    engine::Singletons::ResetAll();
    engine::GameObject* root = scene_->world().CreateUnderConstruction("Alone", nullptr);
    auto* model = root->AddComponent<QuietModel>();
    auto* rendering = root->AddComponent<RacePlayerRendering>();
    rendering->characterModel.Reset(model);
    scene_->world().FinishConstruction(*root);
    rendering->Initialize();
    EXPECT_EQ(rendering->game.get(), nullptr);
    EXPECT_EQ(rendering->player.get(), nullptr);
    // Destruction has to cope with the null game and player too, since there is nobody to
    // unsubscribe from.
    scene_->world().DestroyImmediate(root);
}

}  // namespace
