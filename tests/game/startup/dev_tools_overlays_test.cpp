#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/messages.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/input/input_event.h"
#include "engine/input/input_system.h"
#include "engine/render/overlay.h"
#include "engine/render/render_system.h"
#include "game/startup/audio_test.h"
#include "game/startup/test_animation.h"

namespace {

// Stands in for the menu animation component, which answers the overlay by message.
class FakeMenuAnimations : public engine::Behaviour {
    // Makes the two methods reachable by message name; the calls are noted in the order they
    // arrive.
    ENGINE_MESSAGES(FakeMenuAnimations, engine::Behaviour, StartPlayIdleRummagesAnimation,
                    StopPlayIdleRummagesAnimation)
  public:
    void StartPlayIdleRummagesAnimation() { calls.push_back("start"); }
    void StopPlayIdleRummagesAnimation() { calls.push_back("stop"); }
    std::vector<std::string> calls;
};

class DevOverlayTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Singletons::ResetAll(); }
    void TearDown() override { engine::Singletons::ResetAll(); }

    void Frame() { world.Step(1.0f / 30); }

    // Taps the button drawn last frame with this label; false when no such button was drawn.
    bool Tap(const std::string& label) {
        const engine::Overlay& overlay = world.GetSystem<engine::RenderSystem>().overlay();
        for (const engine::OverlayText& text : overlay.lastFrameTexts()) {
            if (text.text != label) continue;
            // One unit right and one down from the text's top left corner, since y grows upwards
            // here; this lands inside the button.
            const glm::vec2 inside = text.topLeft + glm::vec2(1, -1);
            engine::InputSystem& input = world.GetSystem<engine::InputSystem>();
            // Press and release get a frame each, so the overlay sees them as two separate steps
            // of one tap.
            input.Push({engine::InputEvent::Kind::PointerDown, inside});
            Frame();
            input.Push({engine::InputEvent::Kind::PointerUp, inside});
            Frame();
            return true;
        }
        return false;
    }

    engine::World world;
};

TEST_F(DevOverlayTest, AudioTestPlaysItsSource) {
    engine::GameObject* go = world.CreateGameObject("Speaker");
    engine::AudioSource* source = go->AddComponent<engine::AudioSource>();
    // 44,100 samples on one channel at 44,100 Hz make one second, far longer than the two frames
    // of a tap, so the source is still playing when it is checked.
    source->clip = engine::AudioClip::Create("beep", 44100, 1, 44100);
    go->AddComponent<AudioTest>();
    Frame();
    EXPECT_FALSE(source->isPlaying());
    ASSERT_TRUE(Tap("Play"));
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(DevOverlayTest, TestAnimationButtonsDriveBothPlayersAndTheMenu) {
    std::vector<std::shared_ptr<engine::AnimationClip>> clips;
    for (const char* name : {"run", "jump", "roll", "idle"}) {
        auto clip = std::make_shared<engine::AnimationClip>(name);
        // Ten seconds, so that a started clip cannot run out during the frames of the taps.
        clip->SetLength(10);
        clips.push_back(clip);
    }
    auto addPlayer = [&](const std::string& name) {
        engine::GameObject* go = world.CreateGameObject(name);
        // The object is inactive while the player is set up, so that it wakes with its clips in
        // place and with automatic play already off.
        go->SetActive(false);
        engine::Animation* player = go->AddComponent<engine::Animation>();
        player->clips = clips;
        player->playAutomatically = false;
        go->SetActive(true);
        return player;
    };
    engine::Animation* own = addPlayer("Runner");
    engine::Animation* other = addPlayer("Double");
    FakeMenuAnimations* menu = world.CreateGameObject("Menu")->AddComponent<FakeMenuAnimations>();
    TestAnimation* tester = own->gameObject()->AddComponent<TestAnimation>();
    tester->Animations = clips;
    tester->topMenu.Reset(menu);
    tester->_other.Reset(other);
    Frame();
    EXPECT_EQ(tester->_Animation.get(), own);

    // The buttons count from one: "3" plays the third clip in the list, roll, on both players.
    ASSERT_TRUE(Tap("3"));
    EXPECT_TRUE(own->IsPlaying("roll"));
    EXPECT_TRUE(other->IsPlaying("roll"));
    ASSERT_TRUE(Tap("RandomContinue"));
    ASSERT_TRUE(Tap("StopRandom"));
    EXPECT_EQ(menu->calls, (std::vector<std::string>{"start", "stop"}));

    // A short clip list leaves the other buttons without effect.
    tester->Animations.resize(1);
    // The button is still drawn, but its clip would be the fourth in a list that now holds one, so
    // idle does not start.
    ASSERT_TRUE(Tap("4"));
    EXPECT_FALSE(own->IsPlaying("idle"));
}

}  // namespace
