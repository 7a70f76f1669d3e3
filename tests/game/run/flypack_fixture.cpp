#include "flypack_fixture.h"

#include <fstream>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/device/resources.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "game/progression/upgrades.h"

namespace FlypackTesting {

// Returns landingDistance, 2600 by default, whatever length is asked for; the request is only
// recorded. Pickups are placed before the return, so the flight has them by the time it learns its
// landing distance.
float FixedJetpackTrack::LayJetpackPieces(float characterZ, float flyLength) {
    requests.emplace_back(characterZ, flyLength);
    if (flypack)
        for (float start : jetpackChunkStarts) flypack->PlacePickups(start);
    return landingDistance;
}

void FlypackFixture::SetUp() {
    scene_.emplace();
    auto fixed = std::make_unique<FixedPowerupStats>();
    // Taken before the move, which leaves `fixed` empty; GameStats owns the object from then on.
    stats = fixed.get();
    GameStats::Replace(std::move(fixed));
}

void FlypackFixture::TearDown() {
    // Lets go of the flight's routine while the scene it works on still exists. The driver is null
    // when a test made no scene.
    if (driver) driver->routine = engine::Routine();
    scene_.reset();
    // Later tests read the test profile's tables.
    engine::Resources::SetFolder(GameTesting::TestProfileResources());
    // Must follow the folder switch, or it would load the tables written by WriteResources again.
    Upgrades::LoadFile();
    engine::Time::SetTimeScale(1.0f);
}

void FlypackFixture::WriteResources(const FlypackSceneOptions& options) {
    resources_.emplace();
    std::filesystem::create_directories(*resources_ / "Text");
    // Each upgrade's value is a JSON text held in a string, so its inner quotes are escaped once
    // for C++ and once more for the outer JSON.
    std::ofstream(*resources_ / "Text" / "Upgrades.txt")
        << "{\n"
           "  \"flypack\": \"{\\\"numberOfTiers\\\":3,\\\"durations\\\":\\\"8-10-12\\\"}\",\n"
           "  \"headstart\": "
           "\"{\\\"numberOfTiers\\\":0,\\\"durations\\\":\\\"9.5\\\",\\\"speed\\\":\\\"2000\\\"}\"\n"
           "}\n";
    // A group "A/B" with two pickups becomes A/B.yaml with the children pickup0 and pickup1, each
    // carrying one component.
    if (!options.headStartGroup.empty()) {
        const std::filesystem::path file = *resources_ / (options.headStartGroup + ".yaml");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file);
        out << "name: \"Group\"\nchildren:\n";
        int index = 0;
        for (const std::string& pickup : options.groupPickups)
            out << "  - name: \"pickup" << index++ << "\"\n    components:\n      - " << pickup << ":\n";
    }
    engine::Resources::SetFolder(resources_->path());
    engine::Template::ClearCache();
    ASSERT_TRUE(Upgrades::LoadFile());
}

void FlypackFixture::MakeScene(const FlypackSceneOptions& options) {
    WriteResources(options);
    engine::World& w = world();

    // Kept under construction until both lane edges, at x -20 and 20, are assigned.
    engine::GameObject* trackRoot = w.CreateUnderConstruction("Track", nullptr);
    engine::GameObject* left = w.CreateUnderConstruction("TrackLeft", trackRoot->transform());
    engine::GameObject* right = w.CreateUnderConstruction("TrackRight", trackRoot->transform());
    left->transform()->SetLocalPosition({-20.0f, 0.0f, 0.0f});
    right->transform()->SetLocalPosition({20.0f, 0.0f, 0.0f});
    track = trackRoot->AddComponent<FixedJetpackTrack>();
    track->trackLeft.Reset(left);
    track->trackRight.Reset(right);
    w.FinishConstruction(*trackRoot);

    coins = w.CreateGameObject("InAirCoins")->AddComponent<RecordingInAirCoins>();
    game = w.CreateGameObject("Game")->AddComponent<TestGame>();

    engine::GameObject* runnerObject = w.CreateGameObject("Runner");
    auto* body = runnerObject->AddComponent<engine::CharacterController>();
    body->SetHeight(10.0f);
    body->SetRadius(2.0f);
    body->SetCenter({0.0f, 5.0f, 0.0f});
    runner = runnerObject->AddComponent<RecordingRunner>();
    runner->characterController.Reset(body);
    runner->characterCollider.Reset(runnerObject->AddComponent<engine::CapsuleCollider>());
    runner->track.Reset(track);
    game->character.Reset(runner);

    engine::GameObject* cameraObject = w.CreateGameObject("Camera");
    lens = cameraObject->AddComponent<engine::Camera>();
    lens->SetAspect(kAspect);
    camera = cameraObject->AddComponent<CharacterCamera>();

    // Built after the track, coins, game, runner and camera, and finished only once the head-start
    // template is set, so the flight wakes with both in place.
    engine::GameObject* states = w.CreateUnderConstruction("States", nullptr);
    running = states->AddComponent<Running>();
    spring = states->AddComponent<RecordingSpring>();
    flypack = states->AddComponent<Flypack>();
    if (!options.headStartGroup.empty())
        flypack->TurboHeadstartPickupTemplate = engine::AssetRef<engine::Template>(options.headStartGroup);
    driver = states->AddComponent<StateDriver>();
    w.FinishConstruction(*states);
    game->UseStates(running);
    track->flypack.Reset(flypack);

    // The position is set on the transform and in z alike. The camera starts 33 units behind the
    // runner (1000 - 967) and 33 up.
    runner->transform()->SetPosition({0.0f, 0.0f, 1000.0f});
    runner->z = 1000.0f;
    camera->position = {0.0f, 33.0f, 967.0f};
    camera->target = {0.0f, 20.0f, 1000.0f};
    cameraObject->transform()->SetPosition(camera->position);
}

void FlypackFixture::StartJetpack() {
    flypack->headStart = false;
    flypack->powerType = PropType::flypack;
    game->ChangeState(flypack);
    driver->routine = flypack->Begin();
}

void FlypackFixture::StartHeadStart() {
    flypack->headStart = true;
    flypack->powerType = PropType::headstart;
    game->ChangeState(flypack);
    driver->routine = flypack->Begin();
}

void FlypackFixture::Frame() {
    world().Step(kFrame);
}

void FlypackFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

// Looks at the latest change only, and is false before the first one.
bool FlypackFixture::Landed() const {
    return !game->changes.empty() && game->changes.back() == running;
}

// Steps no frame if the flight has already landed, and a landing on the last allowed frame still
// counts. The default 2000 frames are 40 seconds at 0.02 each.
bool FlypackFixture::FlyUntilLanded(int limit) {
    for (int i = 0; i < limit && !Landed(); ++i) Frame();
    return Landed();
}

}  // namespace FlypackTesting
