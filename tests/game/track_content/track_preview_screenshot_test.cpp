// The laid track drawn by the GL back-end under a real (or virtual) X display, from where a run starts:
// the lanes show the ground's colour, the obstacles their warning and train colours, gold coins and a
// power-up lie in the lanes, the sky fills the top.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/gl_backend.h"
#include "engine/render/gl_window.h"
#include "engine/render/image_codec.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_system.h"
#include "engine/render/screen_capture.h"
#include "engine/scene/template.h"
#include "engine/util/random.h"
#include "game/progression/upgrades.h"
#include "game/run/game.h"
#include "game/startup/load_scene.h"
#include "game/startup/track_preview.h"
#include "game/track/coin.h"
#include "game/track/flag_object.h"
#include "game/track/pickup.h"
#include "game/track/spawn_upgrade_manager.h"
#include "game/track/track_random.h"
#include "packaged_track_fixture.h"
#include "tests/support/captured_frame.h"
#include "tests/support/lit_colours.h"

namespace TrackContentTesting {
namespace {

// As the main scene sets them: the sky behind everything, the fog colour and the sun.
const engine::Color kSky(0.72f, 0.85f, 0.95f, 1.0f);
const engine::Color kFog(0.62f, 0.78f, 0.92f, 1.0f);
constexpr float kLaneX[] = {-20.0f, 0.0f, 20.0f};

using engine::test::Hex;

bool LitShadeOf(engine::Color32 pixel, const engine::Color& colour, float tolerance = 0.06f) {
    return engine::test::LitShadeOf(pixel, colour, tolerance);
}

// Adds a GL window and back-end to the packaged track scene, so that stepping the world also draws
// it. The window must outlive the scene, whose render system holds a back-end built on it.
class TrackPreviewScreenshotTest : public PackagedTrackFixture {
  protected:
    void SetUp() override {
        // Checked before anything is built. GoogleTest still calls TearDown after a skip, which is
        // why that method tests window_ first.
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP()
                << "DISPLAY is not set: the GL drawing tests need an X display (the test script starts Xvfb)";
        PackagedTrackFixture::SetUp();
        window_ = engine::CreateGlWindow({"track preview test", 540, 960, false, false});
        ASSERT_TRUE(window_) << "no GL 3.3 window on this display";
        auto backend = engine::CreateGlBackend(*window_);
        ASSERT_TRUE(backend);
        world().GetSystem<engine::RenderSystem>().SetBackend(std::move(backend));
    }
    void TearDown() override {
        // The scene goes first, taking its back-end with it while the window still exists. Left to
        // the destructors the order would be reversed, since a derived class's members are
        // destroyed before those of its base.
        if (window_) PackagedTrackFixture::TearDown();
        window_.reset();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            window_->PumpEvents();
            Frame();
        }
    }

    // The callback gives the capture a frame to be drawn in. On failure the test is marked failed
    // but carries on with an empty image, so callers must check the size before reading pixels.
    engine::DecodedImage Capture() {
        auto image = engine::test::CaptureFrame("zarvo-track-preview", [this] { Frames(1); });
        EXPECT_TRUE(image) << "no screenshot";
        return image ? *image : engine::DecodedImage{};
    }

    std::unique_ptr<engine::Window> window_;
};

engine::Color32 PixelAt(const engine::DecodedImage& image, const glm::vec3& screen) {
    const int x = std::clamp(static_cast<int>(screen.x), 0, image.width - 1);
    const int y = std::clamp(static_cast<int>(screen.y), 0, image.height - 1);
    return image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                        static_cast<std::size_t>(x)];
}

TEST_F(TrackPreviewScreenshotTest, TheStartViewShowsLanesObstaclesPickupsAndSky) {
    engine::RandomGenerator draws(1);
    // A fixed seed makes the draws repeatable, so the counts expected below do not vary by chance.
    // It is in place before the pickups and the track are instantiated.
    TrackRandom::SetSource(&draws);
    engine::GameObject* cameraObject = world().CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kSky);
    engine::GameObject* sun = world().CreateGameObject("Directional Light");
    sun->transform()->SetEulerAngles({50, -30, 0});
    engine::Light* light = sun->AddComponent<engine::Light>();
    // The expected ground colour below repeats this 0.9, so the two must change together.
    light->SetIntensity(0.9f);
    engine::RenderSettings::SetFogColor(kFog);
    // The coin pool and placers beside the track, and power-ups allowed from the first chunk on.
    ASSERT_TRUE(Upgrades::LoadFile());
    world().CreateGameObject("Game")->AddComponent<Game>();
    auto pickups = engine::Template::Load("Prefabs/Track/PickupManagers");
    ASSERT_TRUE(pickups);
    ASSERT_NE(engine::InstantiateTemplate(world(), *pickups), nullptr);
    SpawnUpgradeManager::Instance().spawnZ = 0.0f;
    SpawnUpgradeManager::Instance().spawnSpacing = 0.0f;
    Track* track = LoadTrack();
    ASSERT_NE(track, nullptr);

    // Standing at the start: the runner's view before the first step.
    TrackPreview* preview = world().CreateGameObject("Track Preview")->AddComponent<TrackPreview>();
    // With no speed the view stays at the start through all the frames, which the fixed z ranges
    // below rely on.
    preview->minSpeed = preview->maxSpeed = 0.0f;
    LoadScene::finished = true;
    Frames(160);  // the chunks' contents are switched on a few objects a frame
    ASSERT_TRUE(preview->started());
    const engine::DecodedImage image = Capture();
    // Stops here on an empty image, before PixelAt indexes into it.
    ASSERT_GT(image.width, 0);

    // The lanes just ahead: the ground's colour, lit from above.
    const glm::vec3 up(0, 1, 0);
    // The cosine between the ground's normal and the direction towards the sun, held at zero for a
    // sun below the horizon.
    const float ndl = std::max(0.0f, glm::dot(up, -glm::normalize(sun->transform()->forward())));
    const engine::Color ballast = Hex("#8C8276");
    const engine::Color lit =
        ballast * (engine::RenderSettings::ambientLight() + light->color() * 0.9f * ndl);
    for (float x : {-20.0f, 0.0f, 20.0f}) {
        const engine::Color32 p = PixelAt(image, camera->WorldToScreenPoint({x, 0.1f, 15.0f}));
        const engine::Color32 e = engine::ToColor32(lit);
        // The worst of the three channels decides. The differences are taken as int, so a pixel of
        // 100 against an expected 107 gives -7 and passes as 7 instead of wrapping round.
        EXPECT_LE(std::max({std::abs(p.r - e.r), std::abs(p.g - e.g), std::abs(p.b - e.b)}), 8)
            << "lane at x " << x << ": (" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ")";
    }

    // The obstacles laid ahead, each front face in its own colour (warning stripes, blocks, trains).
    int shown = 0;
    // Keyed by material address: renderers sharing one material count once, however many of them
    // show.
    std::set<const engine::Material*> colours;
    for (const engine::Ref<TrackPiece>& piece : track->ActiveTrackPieces())
        for (const FlagObject* flag : piece->gameObject()->GetComponentsInChildren<FlagObject>())
            for (engine::MeshRenderer* r :
                 flag->gameObject()->GetComponentsInChildren<engine::MeshRenderer>()) {
                const engine::Bounds b = r->bounds();
                if (b.min().z < 40.0f || b.min().z > 400.0f || !r->sharedMaterial()) continue;
                // The middle of the face towards the camera, moved 0.05 nearer: a box from z 100
                // to 140 is sampled at z 99.95.
                const glm::vec3 s = camera->WorldToScreenPoint({b.center.x, b.center.y, b.min().z - 0.05f});
                // Points behind the camera or outside the picture are dropped, because PixelAt
                // would clamp them to an edge pixel that has nothing to do with the obstacle.
                if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x >= image.width || s.y >= image.height) continue;
                // A mismatch is passed over, not failed, since a nearer object may cover this
                // face. The minimum counts after the loop decide the result.
                if (!LitShadeOf(PixelAt(image, s), r->sharedMaterial()->color())) continue;
                ++shown;
                colours.insert(r->sharedMaterial().get());
            }
    EXPECT_GE(shown, 5);
    EXPECT_GE(colours.size(), 2u);

    // Gold coins in the lanes ahead and at least one power-up in its own colour, seen through their middle.
    int coins = 0, powerUps = 0;
    for (const engine::Ref<TrackPiece>& piece : track->ActiveTrackPieces())
        for (IPickup* pickup : piece->gameObject()->GetComponentsInChildren<IPickup>()) {
            engine::MeshRenderer* body = pickup->meshRenderer.get();
            // Leaves out pickups that cannot be taken at present and those with nothing drawn.
            if (!pickup->canPickup || !body || !body->enabled() || !body->sharedMaterial()) continue;
            const engine::Bounds b = body->bounds();
            if (b.center.z < 20.0f || b.center.z > 250.0f) continue;
            const glm::vec3 s = camera->WorldToScreenPoint(b.center);
            if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x >= image.width || s.y >= image.height) continue;
            const engine::Color32 p = PixelAt(image, s);
            // Coins are held to two fixed gold shades and must be within 1 unit of a lane's
            // middle: x 19.4 counts for the lane at 20, x 7 for none. Every other pickup counts as
            // a power-up when its own material's colour shows. A coin that fails its check is not
            // tried as a power-up.
            if (dynamic_cast<Coin*>(pickup)) {
                const bool inLane = std::any_of(std::begin(kLaneX), std::end(kLaneX),
                                                [&](float x) { return std::abs(b.center.x - x) < 1.0f; });
                if (inLane && (LitShadeOf(p, Hex("#FFC61A")) || LitShadeOf(p, Hex("#D99A0B")))) ++coins;
            } else if (LitShadeOf(p, body->sharedMaterial()->color())) {
                ++powerUps;
            }
        }
    EXPECT_GE(coins, 3);
    EXPECT_GE(powerUps, 1);

    // Sky (or fog) over the top of the picture.
    for (int x : {0, image.width / 2, image.width - 1}) {
        // Rows run from the bottom up, so the last row is the top of the picture. At 540 by 960 it
        // starts at index 959 * 540 = 517860, and the samples are columns 0, 270 and 539.
        const engine::Color32 p =
            image.pixels[static_cast<std::size_t>(image.height - 1) * static_cast<std::size_t>(image.width) +
                         static_cast<std::size_t>(x)];
        // Compared directly with no lighting term, as the background is not a lit surface, and
        // with a tighter limit than the ground's 8.
        const auto near = [&p](const engine::Color& c) {
            const engine::Color32 e = engine::ToColor32(c);
            return std::max({std::abs(p.r - e.r), std::abs(p.g - e.g), std::abs(p.b - e.b)}) <= 4;
        };
        EXPECT_TRUE(near(kSky) || near(kFog))
            << "top at " << x << ": (" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ")";
    }
    TrackRandom::SetSource(nullptr);
}

}  // namespace
}  // namespace TrackContentTesting
