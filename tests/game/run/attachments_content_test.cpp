// The timed power-ups as the main scene ships them: they ride under the runner with their magnet volumes,
// sounds and the helmet's crash burst, and in a started run a magnet met on the track pulls the coins of
// every lane ahead.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "content_fixture.h"
#include "engine/anim/animation_player.h"
#include "engine/anim/animation_state.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "engine/util/random.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/running.h"
#include "game/run/start_button.h"
#include "game/runner/character.h"
#include "game/runner/character_rendering.h"
#include "game/runner/coin_magnet.h"
#include "game/runner/hhelmet.h"
#include "game/runner/long_magnet.h"
#include "game/runner/score_multiplier.h"
#include "game/track/coin.h"
#include "game/track/on_trigger_object.h"
#include "game/track/track.h"
#include "game/track/track_object.h"
#include "game/track/track_random.h"

namespace ContentTesting {
namespace {

using AttachmentsContentTest = ContentFixture;

// Climbs the parents starting at the child itself, so a transform counts as being under itself. A
// null child gives false.
bool Under(const engine::Transform* child, const engine::Transform* ancestor) {
    for (const engine::Transform* at = child; at; at = at->parent())
        if (at == ancestor) return true;
    return false;
}

TEST_F(AttachmentsContentTest, TheRunnerCarriesThePowerUpsWithTheirVolumesSoundsAndBurst) {
    ASSERT_TRUE(LoadMerge());
    EXPECT_EQ(Complaints(), "");
    Game* game = Game::Instance();
    Character* runner = Character::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(runner, nullptr);
    CharacterAttachmentCollection& attachments = game->Attachment();
    ASSERT_NE(attachments.HHelmet(), nullptr);
    ASSERT_NE(attachments.CoinMagnet(), nullptr);
    ASSERT_NE(attachments.ScoreMultiplier(), nullptr);
    ASSERT_NE(world().FindObjectOfType<LongMagnet>(), nullptr);

    // Taken from the loaded track, so the width check below follows the lanes of the scene. With
    // lanes 20 apart the volumes would have to be 60 wide.
    const float laneSpacing = Track::Instance()->GetTrackX(1) - Track::Instance()->GetTrackX(0);
    for (OnTriggerObject* relay : {runner->coinMagnetCollider.get(), runner->coinMagnetLongCollider.get()}) {
        ASSERT_NE(relay, nullptr);
        SCOPED_TRACE(relay->gameObject()->name());
        EXPECT_TRUE(Under(relay->transform(), runner->transform()));
        const auto* box = relay->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger);
        EXPECT_FALSE(box->enabled()) << "off until a magnet runs";
        // A lane and a half to either side.
        EXPECT_FLOAT_EQ(box->size.x, 3.0f * laneSpacing);
    }
    // Both volumes passed the same width check above; the long magnet's differs by reaching
    // further along the track.
    EXPECT_GT(runner->coinMagnetLongCollider->GetComponent<engine::BoxCollider>()->size.z,
              runner->coinMagnetCollider->GetComponent<engine::BoxCollider>()->size.z);

    const HHelmet* helmet = attachments.HHelmet();
    ASSERT_NE(helmet->crashEffect.get(), nullptr);
    // The burst must rest switched off, or it would show before any crash.
    EXPECT_FALSE(helmet->crashEffect->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Under(helmet->crashEffect->transform(), runner->transform()));
    for (const AudioClipInfo* sound : std::vector<const AudioClipInfo*>{
             &helmet->crashSound, &helmet->powerDownSound, &attachments.CoinMagnet()->powerDownSound,
             &attachments.ScoreMultiplier()->powerDownSound})
        EXPECT_NE(sound->Clip, nullptr);
    EXPECT_EQ(helmet->crashSound.Clip->name(), "helmet_crash");
    EXPECT_EQ(attachments.CoinMagnet()->powerDownSound.Clip->name(), "powerdown");

    // The animation for holding a magnet is looked up by name, so the clip player must know a
    // state called exactly this.
    engine::IAnimationPlayer* clips = CharacterRendering::Instance()->clipPlayer();
    ASSERT_NE(clips, nullptr);
    EXPECT_NE(clips->GetState("hold_magnet"), nullptr);
}

using SeededRunTest = SeededContentFixture;

TEST_F(SeededRunTest, AMagnetMetOnTheTrackPullsTheCoinsOfEveryLaneAhead) {
    ASSERT_TRUE(LoadMerge());
    Game* game = Game::Instance();
    ASSERT_TRUE(StartRunFromTheFrontScreen());

    Character* runner = Character::Instance();
    const Track* track = Track::Instance();
    // Read once, after the run has started, so that the magnet and the coins are laid out from the
    // same point while the runner moves on.
    const float z = runner->position().z;
    // Puts an instance of a template in a lane, a distance ahead of the z read above, and
    // activates it as a track object. Gives null when the template does not load, which the
    // callers assert on.
    auto place = [&](const char* path, int lane, float ahead) -> engine::GameObject* {
        auto source = engine::Template::Load(path);
        if (!source) return nullptr;
        engine::GameObject* placed = engine::InstantiateTemplate(world(), *source);
        placed->transform()->SetPosition(track->GetPosition(track->GetTrackX(lane), z + ahead));
        placed->GetComponent<TrackObject>()->Activate();
        return placed;
    };
    // The magnet lies in the runner's own lane, so it is met without any swipe. At 40 ahead
    // against 160 for the coins, it leaves 120 units of track in which the pull can start.
    ASSERT_NE(place("Prefabs/Track/Pickups/Magnet", runner->trackIndex, 40.0f), nullptr);
    std::vector<Coin*> coins;
    // One coin in each of the three lanes at the same distance. A runner who keeps to one lane
    // cannot touch them all, so the others have to be pulled in.
    for (int lane = 0; lane < 3; ++lane) {
        engine::GameObject* coin = place("Prefabs/Track/Pickups/Coin", lane, 160.0f);
        ASSERT_NE(coin, nullptr);
        coins.push_back(coin->GetComponent<Coin>());
    }
    CoinMagnet* magnet = game->Attachment().CoinMagnet();
    // Stops on the frame the magnet starts. The limit of 120 frames turns a missed magnet into a
    // failed assertion instead of an endless loop.
    for (int frame = 0; frame < 120 && !magnet->IsActive(); ++frame) Frames(1);
    ASSERT_TRUE(magnet->IsActive());
    // The three flags add up as 0 or 1 each, so the sum is the number of coins still waiting. The
    // loop ends when it reaches 0 or after 180 frames.
    for (int frame = 0; frame < 180 && coins[0]->canPickup + coins[1]->canPickup + coins[2]->canPickup > 0;
         ++frame)
        Frames(1);
    for (const Coin* coin : coins) EXPECT_FALSE(coin->canPickup);
    // The coin in the runner's own lane has to be credited to the magnet too; picked up by touch
    // alone it would leave the count at 2. More than 3 is allowed, since other coins on the track
    // may be pulled as well.
    EXPECT_GE(GameStats::Instance().coinsCoinMagnet(), 3);
}

}  // namespace
}  // namespace ContentTesting
