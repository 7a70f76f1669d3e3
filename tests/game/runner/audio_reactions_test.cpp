// The runner's sounds: each event it listens to plays its sound through the audio manager.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/audio/sound_info.h"
#include "game/audio/sound_manager.h"
#include "game/runner/character.h"
#include "game/runner/character_audio.h"
#include "game/ui/slidein_powerup_helper.h"
#include "still_game.h"
#include "tests/support/game_test_scene.h"

namespace {

using QuietGame = RunnerTesting::StillGame;

// The clip's name is what Busy() is compared against, so each sound gets its own name and a case
// can tell exactly which one played.
AudioClipInfo Sound(const std::string& name) {
    AudioClipInfo info;
    info.Clip = engine::AudioClip::Create(name, 8000, 1, 8000);
    return info;
}

// A runner with its sounds, a game and the audio manager; the names of the clips the manager's voices
// are busy with.
class RunnerSounds {
  public:
    // The manager and the game are created before the runner, and the runner stays under
    // construction until its sounds are assigned, so CharacterAudio is finished with every clip in
    // place.
    explicit RunnerSounds(bool withHeadstartSound) {
        GameTesting::GameTestSceneOptions options;
        options.profileResources.clear();
        scene_.emplace(options);
        engine::World& w = scene_->world();
        manager = w.CreateGameObject("AudioManager")->AddComponent<SoundManager>();
        game = w.CreateGameObject("Game")->AddComponent<QuietGame>();
        engine::GameObject* root = w.CreateUnderConstruction("Runner", nullptr);
        runner = root->AddComponent<Character>();
        auto* sounds = root->AddComponent<CharacterAudio>();
        sounds->DodgeLeft = Sound("dodge_left");
        sounds->DodgeRight = Sound("dodge_right");
        sounds->MotoIdleSound = Sound("moto_idle");
        sounds->MotoRunSound = Sound("moto_run");
        sounds->StumbleSound = Sound("stumble");
        sounds->StumbleBushSound = Sound("stumble_bush");
        sounds->StumbleSideSound = Sound("stumble_side");
        sounds->PowerupSound = Sound("powerup");
        sounds->PowerdownSound = Sound("powerdown");
        // Without this line TurboHeadstartSound keeps its default value, which is the case where a
        // head-start input must leave all voices idle.
        if (withHeadstartSound) sounds->TurboHeadstartSound = Sound("headstart");
        w.FinishConstruction(*root);
    }

    // Lists the unavailable voices in the order of the manager's sound list. A clip playing on two
    // voices appears twice, so a sound started twice is noticed.
    std::vector<std::string> Busy() const {
        std::vector<std::string> names;
        for (const auto& voice : manager->soundList())
            if (!voice->available) names.push_back(voice->name());
        return names;
    }

    // These pointers own nothing: the objects live in the world of scene_, so they can be used
    // only as long as the rig exists.
    SoundManager* manager = nullptr;
    QuietGame* game = nullptr;
    Character* runner = nullptr;

  private:
    // Optional so that the constructor can adjust the options first and build the scene from them
    // afterwards.
    std::optional<GameTesting::GameTestScene> scene_;
};

TEST(CharacterAudioTest, EachEventPlaysItsSound) {
    using Stumble = BasePlayer::StumbleType;
    // Builds the action for one stumble type. The inner lambda copies the type because it runs
    // later, when the outer parameter is gone.
    auto stumble = [](Stumble type) {
        return [type](RunnerSounds& rig) {
            rig.runner->NotifyOnStumble(type, BasePlayer::StumbleHorizontalHit::Center,
                                        BasePlayer::StumbleVerticalHit::Middle, "Obstacle");
        };
    };
    struct Case {
        const char* event;
        bool withHeadstartSound;
        std::function<void(RunnerSounds&)> raise;
        std::vector<std::string> played;
    };
    // The last member of each case is the complete list of busy voices expected, so an empty list
    // means that nothing may play.
    const std::vector<Case> cases = {
        {"lane change right",
         true,
         [](RunnerSounds& rig) {
             rig.runner->NotifyOnChangeTrack(BasePlayer::OnChangeTrackDirection::Right);
         },
         {"dodge_right"}},
        {"lane change left",
         true,
         [](RunnerSounds& rig) { rig.runner->NotifyOnChangeTrack(BasePlayer::OnChangeTrackDirection::Left); },
         {"dodge_left"}},
        {"stumble", true, stumble(Stumble::Normal), {"stumble"}},
        {"stumble in a bush", true, stumble(Stumble::Bush), {"stumble_bush"}},
        {"stumble on the side", true, stumble(Stumble::Side), {"stumble_side"}},
        {"head-start input",
         true,
         [](RunnerSounds& rig) { rig.game->OnTurboHeadstartInput.Invoke(); },
         {"headstart"}},
        {"head-start input without a sound",
         false,
         [](RunnerSounds& rig) { rig.game->OnTurboHeadstartInput.Invoke(); },
         {}},
        {"score booster",
         true,
         [](RunnerSounds&) { SlideinPowerupHelper::OnScoreBoostActivated.Invoke(); },
         {"powerup"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // A new rig for each case keeps voices made busy by one event out of the next case's
        // result.
        RunnerSounds rig(c.withHeadstartSound);
        // Finishing the runner must not start a sound by itself, otherwise the names read below
        // could not be put down to the event.
        ASSERT_TRUE(rig.Busy().empty());
        c.raise(rig);
        EXPECT_EQ(rig.Busy(), c.played);
    }
}

// The score booster event belongs to no instance, so it outlives each rig. A handler left behind
// by the first runner would still be called when the second one's turn comes.
TEST(CharacterAudioTest, AGoneRunnerNoLongerHearsTheScoreBooster) {
    { RunnerSounds gone(true); }
    RunnerSounds rig(true);
    SlideinPowerupHelper::OnScoreBoostActivated.Invoke();
    // Exactly one entry is expected: the living runner reacts once, and the destroyed one adds
    // nothing.
    EXPECT_EQ(rig.Busy(), std::vector<std::string>{"powerup"});
}

}  // namespace
