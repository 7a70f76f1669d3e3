// What each kind of pickup does when the runner touches it, over recording stand-ins of the run.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "game/progression/player_info.h"
#include "game/progression/reward_manager.h"
#include "game/progression/statistics.h"
#include "game/track/daily_letter_pickup.h"
#include "game/track/daily_letter_pickup_manager.h"
#include "game/track/power_up_pickups.h"
#include "pickup_fixture.h"

namespace {

using PickupTesting::PickupFixture;

// Builds pickups in code, touches them through NotifyPickup, and reads the effect back from the
// recording game and statistics and from the shared PlayerInfo and RewardManager. A test makes the
// scene first and then its pickups, each activated through its TrackObject so that it starts out
// collectable. The letter tests also need time to pass: a collection moves the word on after a
// delay, so they step frames between the touch and the check. Key and reward totals live outside
// the scene and are compared with values read beforehand.
class PickupKindsTest : public PickupFixture {
  protected:
    // The component is added while the object is still under construction, so that its collider
    // and renderer references are filled before FinishConstruction completes the object.
    template <class T>
    T& MakePickup(const std::string& name) {
        engine::GameObject* root = world().CreateUnderConstruction(name, nullptr);
        T* pickup = root->template AddComponent<T>();
        pickup->pickupCollider.Reset(root->AddComponent<engine::SphereCollider>());
        pickup->meshRenderer.Reset(root->AddComponent<engine::MeshRenderer>());
        world().FinishConstruction(*root);
        // No TrackObject is added here: adding T has to bring one along, or this call would go
        // through a null pointer.
        pickup->template GetComponent<TrackObject>()->Activate();
        return *pickup;
    }
};

TEST_F(PickupKindsTest, EachKindGivesItsEffectWithThePowerUpFeedbackAndHides) {
    MakeScene();
    PlayerInfo& profile = PlayerInfo::Instance();
    struct Row {
        const char* name;
        // The factories spell out IPickup& as their return type. With a deduced type a lambda
        // would return a copy, and the test would touch that copy instead of the object in the
        // world.
        std::function<IPickup&()> make;
        // Runs twice for a row, after the first and the second touch, so it compares with fixed
        // totals and must not change any state itself.
        std::function<void()> check;
    };
    // Read once before the loop because these totals belong to the profile and the reward queue,
    // which the per-row reset further down does not touch.
    const int keysBefore = profile.amountOfKeys();
    const int rewardsBefore = RewardManager::rewardsToUnlockCount();
    const Row rows[] = {
        {"multiplier", [&]() -> IPickup& { return MakePickup<DoubleScoreMultiplierPickup>("x2"); },
         [&] {
             EXPECT_EQ(game->attachments.added, std::vector<std::string>{"ScoreMultiplier"});
             EXPECT_EQ(stats().doubleMultiplierPickups(), 1);
         }},
        {"jetpack", [&]() -> IPickup& { return MakePickup<FlypackPickup>("jetpack"); },
         [&] { EXPECT_EQ(game->flypackPickups, 1); }},
        {"key", [&]() -> IPickup& { return MakePickup<GemPickup>("key"); },
         [&] {
             EXPECT_EQ(profile.amountOfKeys(), keysBefore + 1);
             EXPECT_EQ(stats().saveMeSymbolPickup(), 1);
             EXPECT_EQ(profile.stats().Get(Statistics::Stat::KeysCollected), 1);
         }},
        {"helmet", [&]() -> IPickup& { return MakePickup<HelmetPickup>("helmet"); },
         [&] {
             EXPECT_EQ(game->attachments.added, std::vector<std::string>{"HHelmet"});
             EXPECT_EQ(stats().helmetPickups(), 1);
         }},
        {"mystery box", [&]() -> IPickup& { return MakePickup<ChestPickup>("box"); },
         [&] {
             // Depends on the row order: the starting count is not read again between rows, so a
             // row that queues a reward must not be placed ahead of this one.
             EXPECT_EQ(RewardManager::rewardsToUnlockCount(), rewardsBefore + 1);
             EXPECT_EQ(stats().chestPickups(), 1);
             EXPECT_EQ(stats().scored, std::vector<PropType>{PropType::chest});
         }},
        {"magnet", [&]() -> IPickup& { return MakePickup<CoinMagnetPickup>("magnet"); },
         [&] {
             EXPECT_EQ(game->attachments.added, std::vector<std::string>{"CoinMagnet"});
             EXPECT_EQ(stats().coinMagnetsPickups(), 1);
         }},
        {"spring shoes",
         [&]() -> IPickup& {
             auto& shoes = MakePickup<SpringJumpPickup>("shoes");
             // Set to true so that the check can tell the flag is passed on to PickupPogostick;
             // the flight test below leaves it alone and sees false.
             shoes.willShowPickup = true;
             return shoes;
         },
         [&] { EXPECT_EQ(game->pogostickPickups, std::vector<bool>{true}); }},
        {"super mystery box", [&]() -> IPickup& { return MakePickup<PickupSuperChest>("super"); },
         [&] {
             EXPECT_EQ(stats().superChestPickups(), 1);
             const auto queued = RewardManager::GetRewardsToUnlockForCelebration();
             // ASSERT leaves just this lambda, which is enough to keep back() from being called on
             // an empty list.
             ASSERT_FALSE(queued.empty());
             EXPECT_EQ(queued.back().CelebrationRewardOrigin, CelebrationRewardOrigin::SuperChest);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Assigns a fresh value into the existing statistics object, so pointers to it stay good
        // while its counters start over. The flypack and pogostick records are not reset, which
        // works because a single row uses each of them.
        stats() = PickupTesting::RecordingStats();
        game->attachments.added.clear();
        IPickup& pickup = row.make();
        particles->PowerUpPickup.minPitch = 0.25f;  // untouched by power-ups
        pickup.NotifyPickup(*particles);
        row.check();
        EXPECT_FALSE(pickup.canPickup);
        EXPECT_FALSE(pickup.meshRenderer->enabled());
        EXPECT_FALSE(pickup.pickupCollider->enabled());
        EXPECT_EQ(particles->PowerUpPickup.minPitch, 0.25f);
        // A second touch does nothing more.
        pickup.NotifyPickup(*particles);
        // A repeated effect would show here: the key row, for example, would find keysBefore + 2,
        // and the helmet row two attachments in the list.
        row.check();
    }
}

// A touch during a flight must not use the shoes up: they stay visible and collectable, and the
// same object then works once the flight is over.
TEST_F(PickupKindsTest, SpringShoesAreLeftAloneDuringAFlight) {
    MakeScene();
    SpringJumpPickup& shoes = MakePickup<SpringJumpPickup>("shoes");
    game->flying = true;
    shoes.NotifyPickup(*particles);
    EXPECT_TRUE(game->pogostickPickups.empty());
    EXPECT_TRUE(shoes.canPickup);
    EXPECT_TRUE(shoes.meshRenderer->enabled());
    game->flying = false;
    shoes.NotifyPickup(*particles);
    EXPECT_EQ(game->pogostickPickups, std::vector<bool>{false});
    EXPECT_FALSE(shoes.canPickup);
}

TEST_F(PickupKindsTest, ActivateAndDeactivateSwitchTheObjectToo) {
    MakeScene();
    HelmetPickup& helmet = MakePickup<HelmetPickup>("helmet");
    helmet.Deactivate();
    EXPECT_FALSE(helmet.gameObject()->activeSelf());
    EXPECT_FALSE(helmet.canPickup);
    // Switched off by hand so that the last check proves Activate turns the collider back on,
    // rather than finding it still on from before.
    helmet.pickupCollider->SetEnabled(false);
    helmet.Activate();
    EXPECT_TRUE(helmet.gameObject()->activeSelf());
    EXPECT_TRUE(helmet.canPickup);
    EXPECT_TRUE(helmet.pickupCollider->enabled());
}

class DailyLetterTest : public PickupKindsTest {
  protected:
    DailyLetterPickup& MakeLetter(const std::string& name) {
        engine::GameObject* root = world().CreateUnderConstruction(name, nullptr);
        auto* pickup = root->AddComponent<DailyLetterPickup>();
        pickup->meshRenderer.Reset(root->AddComponent<engine::MeshRenderer>());
        pickup->LetterMesh.Reset(root->AddComponent<engine::MeshFilter>());
        // One distinct empty mesh per letter, stored at letter - 'A', so comparing pointers is
        // enough to tell which letter is shown.
        for (char c = 'A'; c <= 'Z'; ++c) pickup->Letters.push_back(std::make_shared<engine::Mesh>());
        world().FinishConstruction(*root);
        pickup->GetComponent<TrackObject>()->Activate();
        return *pickup;
    }
    void Seconds(float seconds) {
        // Steps whole frames, so the time run can pass the requested time by a fraction of a
        // frame. The tests stay about half a second away from the two-second mark for that reason.
        for (float t = 0.0f; t < seconds; t += kFrame) Frame();
    }
};

TEST_F(DailyLetterTest, TwoPickupsShowOneLetterAndTheOtherMovesOnTwoSecondsAfterACollection) {
    // The word is set before the letters are made, since they take their first letter from it as
    // they come up.
    PlayerInfo::Instance().InitDailyWord("CAB", 3600);
    MakeScene();
    DailyLetterPickup& first = MakeLetter("first");
    DailyLetterPickup& second = MakeLetter("second");
    EXPECT_EQ(first.letter(), 'C');
    EXPECT_EQ(second.letter(), 'C');
    EXPECT_EQ(first.LetterMesh->sharedMesh(), first.Letters['C' - 'A']);

    first.NotifyPickup(*particles);
    EXPECT_EQ(stats().letterPickups(), 1);
    EXPECT_EQ(stats().scored, std::vector<PropType>{PropType::letters});
    // Checks both sides of the delay: after 1.5 seconds the other pickup still shows C, and after
    // 2.5 seconds in total it shows A.
    Seconds(1.5f);
    EXPECT_EQ(second.letter(), 'C');
    Seconds(1.0f);
    EXPECT_EQ(second.letter(), 'A');
    EXPECT_TRUE(second.meshRenderer->enabled());
    // The collected one stays hidden although it now holds the next letter.
    EXPECT_FALSE(first.meshRenderer->enabled());

    second.NotifyPickup(*particles);
    Seconds(2.5f);
    DailyLetterPickup& third = MakeLetter("third");
    EXPECT_EQ(third.letter(), 'B');
    third.NotifyPickup(*particles);
    // The first pickup has been hidden since its own collection. Activating it again means that
    // its being hidden at the end comes from the finished word and not from that earlier touch.
    first.GetComponent<TrackObject>()->Activate();
    Seconds(2.5f);
    // The word is complete: no letter is left to show.
    EXPECT_EQ(first.letter(), '\0');
    EXPECT_FALSE(first.meshRenderer->enabled());
    EXPECT_FALSE(third.meshRenderer->enabled());
}

TEST_F(DailyLetterTest, ATemplateNamesItsLetterMeshesByPath) {
    PlayerInfo::Instance().InitDailyWord("CAB", 3600);
    MakeScene();
    auto source = engine::Template::Load("Prefabs/Pickups/TestLetter");
    ASSERT_TRUE(source);
    auto place = [&]() -> DailyLetterPickup& {
        auto& pickup = *engine::InstantiateTemplate(world(), *source)->GetComponent<DailyLetterPickup>();
        pickup.GetComponent<TrackObject>()->Activate();
        return pickup;
    };
    DailyLetterPickup& first = place();
    DailyLetterPickup& second = place();
    // Three meshes cover this word: the index counts from 'A', so the highest one needed is 'C' -
    // 'A' = 2.
    ASSERT_EQ(first.Letters.size(), 3u);
    // Both instances share the meshes read from the files.
    EXPECT_EQ(second.Letters, first.Letters);
    ASSERT_TRUE(first.LetterMesh->sharedMesh());
    EXPECT_EQ(first.LetterMesh->sharedMesh()->name(), "C");
    EXPECT_TRUE(second.meshRenderer->enabled());

    first.NotifyPickup(*particles);
    Seconds(2.5f);
    EXPECT_EQ(second.letter(), 'A');
    EXPECT_EQ(second.LetterMesh->sharedMesh(), second.Letters[0]);
    EXPECT_EQ(second.LetterMesh->sharedMesh()->name(), "A");
}

TEST_F(DailyLetterTest, ADestroyedPickupIsDroppedWhenTheLetterMovesOn) {
    PlayerInfo::Instance().InitDailyWord("AB", 3600);
    MakeScene();
    DailyLetterPickup& kept = MakeLetter("kept");
    DailyLetterPickup& gone = MakeLetter("gone");
    // Removed after it has taken its letter and before the word moves on, so the update that
    // follows must cope with a pickup that no longer exists.
    world().DestroyImmediate(gone.gameObject());
    kept.NotifyPickup(*particles);
    Seconds(2.5f);
    // A further update with nothing collected in between leaves the letter at B: updating reads
    // the current state of the word and does not advance it.
    DailyLetterPickupManager::Instance()->UpdateLetter();
    EXPECT_EQ(DailyLetterPickupManager::Instance()->letter(), 'B');
}

TEST_F(DailyLetterTest, AManagerMadeAheadOfTheRunReadsTheProfileWhenFirstAskedAndFindsEveryPickup) {
    PlayerInfo::Instance().InitDailyWord("CAB", 3600);
    // Setting the word made a manager in this world: a new scene starts without one.
    world().DestroyImmediate(DailyLetterPickupManager::Instance()->gameObject());
    MakeScene();
    // Called twice on purpose; the count of managers below shows that the second call adds none.
    DailyLetterPickupManager::Prepare(2);
    DailyLetterPickupManager::Prepare(2);
    // Found before the first letter woke, with nothing told to the manager.
    PlayerInfo::Instance().PickedupLetter('C');
    DailyLetterPickup& first = MakeLetter("first");
    DailyLetterPickup& second = MakeLetter("second");
    EXPECT_EQ(first.letter(), 'A');
    EXPECT_EQ(second.letter(), 'A');
    EXPECT_EQ(world().FindObjectsOfType<DailyLetterPickupManager>().size(), 1u);
    // The second pickup moves from A to B although the test never registers it with the manager.
    first.NotifyPickup(*particles);
    Seconds(2.5f);
    EXPECT_EQ(second.letter(), 'B');
}

}  // namespace
