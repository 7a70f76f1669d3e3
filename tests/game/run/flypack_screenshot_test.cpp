// "Merge" drawn by the GL back-end under a real (or virtual) X display during a jetpack cruise: the
// in-air coins ahead show gold and the track shows far below.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "engine/util/random.h"
#include "game/run/flypack.h"
#include "game/run/game.h"
#include "game/run/running.h"
#include "game/run/start_button.h"
#include "game/runner/character.h"
#include "game/track/in_air_coins_manager.h"
#include "game/track/pickup.h"
#include "game/track/track.h"
#include "game/track/track_object.h"
#include "game/track/track_random.h"
#include "tests/game/run/pixel_checks.h"
#include "tests/game/run/windowed_content_fixture.h"
#include "tests/support/lit_colours.h"

namespace ContentTesting {
namespace {

// Plays the game up to a jetpack cruise and checks the drawn picture by looking up single pixels.
// It taps the start button, puts a jetpack in the runner's way and flies past the take-off, then
// captures one image. Coins and track points are projected through the main camera to find which
// pixels to read. The image, the camera and the objects must belong to the same frame, so no frame
// is pumped after the capture.
class FlypackScreenshotTest : public SeededWindowedFixture {
  protected:
    FlypackScreenshotTest() : SeededWindowedFixture("flight screenshot test", "zarvo-flight") {}
};

bool Gold(engine::Color32 p) {
    // The last test asks for a real gap between red and blue: (220, 170, 40) passes, while the
    // duller (180, 120, 100) meets the first three limits but fails, as 180 is not above 190.
    return p.r > 170 && p.g > 110 && p.b < 110 && p.r > p.b + 90;
}

TEST_F(FlypackScreenshotTest, ACruiseShowsGoldCoinsAheadAndTheTrackFarBelow) {
    ASSERT_TRUE(LoadMerge());
    std::optional<glm::vec2> start;
    // The assignment in the condition looks for the button before each pumped frame and ends the
    // loop as soon as a point is found. The optional stays empty if 900 frames pass without one.
    for (int frame = 0; frame < 900 && !(start = FrontScreenStartButtonPoint()); ++frame) Pumped(1);
    ASSERT_TRUE(start) << "the front screen never showed";
    // Start and end are the same point, which makes this a tap and not a swipe.
    Touch(*start, *start);
    Game* game = Game::Instance();
    Character* runner = Character::Instance();
    Flypack* flypack = Flypack::Instance();
    Track* track = Track::Instance();
    ASSERT_TRUE(game && runner && flypack && track);
    for (int frame = 0; frame < 600 && game->GetCharacterState() != game->GetRunning(); ++frame) Pumped(1);
    ASSERT_EQ(game->GetCharacterState(), game->GetRunning()) << "the run never started";

    // A jetpack just ahead in the runner's lane.
    auto jetpack = engine::Template::Load("Prefabs/Track/Pickups/Jetpack");
    ASSERT_TRUE(jetpack);
    engine::GameObject* pickup = engine::InstantiateTemplate(world(), *jetpack);
    pickup->transform()->SetPosition(track->GetPosition(runner->x, runner->z + 40.0f));
    pickup->GetComponent<IPickup>()->Activate();
    // The runner has to reach the pickup by running, so the wait is bounded and the check after it
    // tells a missed pickup from a failed flight.
    for (int frame = 0; frame < 120 && !game->IsInFlypackMode(); ++frame) Pumped(1);
    ASSERT_TRUE(game->IsInFlypackMode()) << "the runner never took the jetpack";
    Pumped(150);  // into the cruise, with the trail laid ahead
    ASSERT_TRUE(flypack->isActive);

    const engine::DecodedImage image = Capture();
    ASSERT_GT(image.width, 0);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);

    // Gold where the coins ahead project, short of where the fog swallows them.
    const InAirCoinsManager* trail = world().FindObjectOfType<InAirCoinsManager>();
    ASSERT_NE(trail, nullptr);
    int coinsLooked = 0;
    int coinsGold = 0;
    for (const auto& coin : trail->coins()) {
        if (!coin || !coin->gameObject()->activeInHierarchy()) continue;
        // Aims 5 above the coin's own position, and the 30 to 160 window below is measured from
        // the runner to this point.
        const glm::vec3 at = coin->transform()->position() + glm::vec3(0.0f, 5.0f, 0.0f);
        if (at.z < runner->z + 30.0f || at.z > runner->z + 160.0f) continue;
        const glm::vec3 screen = camera->WorldToScreenPoint(at);
        // A point with z at or below 0 lies behind the camera, where its x and y mean nothing.
        // Points outside the image have no pixel to read.
        if (screen.z <= 0.0f || screen.x < 0 || screen.y < 0 || screen.x >= image.width ||
            screen.y >= image.height)
            continue;
        ++coinsLooked;
        bool gold = false;
        // Looks through a 7 by 7 square around the point. Both loops must stop on the first hit,
        // because gold is overwritten for each pixel and a later miss would erase it.
        for (int dy = -3; dy <= 3 && !gold; ++dy)
            for (int dx = -3; dx <= 3 && !gold; ++dx)
                gold = Gold(PixelAt(image, static_cast<int>(screen.x) + dx, static_cast<int>(screen.y) + dy));
        if (gold) ++coinsGold;
    }
    // Without this check an empty view would pass the next one as 0 of 0.
    ASSERT_GT(coinsLooked, 0) << "no coin of the trail is in view ahead";
    EXPECT_EQ(coinsGold, coinsLooked) << coinsGold << " of " << coinsLooked << " coins show gold";

    // The track's ballast in some lane well ahead, far below the runner.
    int lanes = 0;
    // Nine points, three distances in each of three lanes. One match is enough, since coins or
    // other objects may cover the rest.
    for (float ahead : {150.0f, 200.0f, 250.0f})
        for (float x : {-20.0f, 0.0f, 20.0f}) {
            const glm::vec3 onLane = camera->WorldToScreenPoint({x, 0.1f, runner->position().z + ahead});
            if (onLane.z <= 0) continue;
            if (engine::test::LitShadeOf(
                    PixelAt(image, static_cast<int>(onLane.x), static_cast<int>(onLane.y)),
                    engine::test::Hex("#8C8276"), 0.08f))
                ++lanes;
        }
    EXPECT_GE(lanes, 1) << "the track does not show below";
}

}  // namespace
}  // namespace ContentTesting
