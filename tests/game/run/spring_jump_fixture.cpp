/*
 * Builds a small scene in which one spring bounce runs frame by frame, and gives tests the means
 * to start, steer and finish it. The template files and the upgrade table are written to a
 * temporary resource folder during set-up, because the scene built later refers to them by path. A
 * test calls MakeBounceScene first, which fills the pointers the other helpers use, then
 * PickUpSpringShoes, and after that steps frames, sends strokes or runs to the end.
 */
#include "spring_jump_fixture.h"

#include <filesystem>
#include <fstream>

#include "engine/device/resources.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/template.h"
#include "game/progression/upgrades.h"
#include "game/track/coin_line_manager.h"

namespace SpringTesting {

// The stop comes before the first yield, so a bounce is already over when this state starts
// waiting for frames. The loop reads the controls but leaves the runner where it is, which lets a
// test blame any later movement on something else.
engine::Routine FlightStandIn::Begin() {
    if (SpringJump* bounce = SpringJump::Instance(); bounce && bounce->isActive) bounce->Stop();
    for (;;) {
        if (Game* controller = Game::Instance()) controller->HandleControls();
        co_await engine::NextFrame();
    }
}

// The bounds are recorded even when the script is empty. A scripted value is returned without
// being checked against them, so a test must queue values that fit; an empty script gives the
// lower bound.
int ScriptedRandom::Range(int min, int max) {
    ranges.emplace_back(min, max);
    if (ints.empty()) return min;
    const int next = ints.front();
    ints.pop_front();
    return next;
}

void SpringJumpFixture::SetUp() {
    ControllerFixture::SetUp();
    engine::Resources::SetFolder(resources_.path());
    // Templates cached from an earlier folder must go, or the same path could yield a template
    // from another test.
    engine::Template::ClearCache();
    std::filesystem::create_directories(resources_ / "Prefabs/Test");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // anything loads the template.
    std::ofstream(resources_ / "Prefabs/Test/Coin.yaml") << "name: \"Coin\"\ncomponents:\n  - TrackObject:\n";
    // Chest weight 2 and gem weight 1 fit the children A, A and B written next, since
    // MakeBounceScene maps A to chest and B to gem.
    WriteUpgrades({{"chest", 2}, {"gem", 1}});
    WriteBox({"A", "A", "B"});
}

void SpringJumpFixture::TearDown() {
    ControllerFixture::TearDown();
}

// Each value is itself JSON held in a string, hence the doubled escapes: {"chest", 2} becomes
// "chest": "{\"spawnProbability\":2}".
void SpringJumpFixture::WriteUpgrades(const std::vector<std::pair<const char*, int>>& weights) {
    std::filesystem::create_directories(resources_ / "Text");
    std::ofstream table(resources_ / "Text/Upgrades.txt");
    table << "{";
    const char* separator = "";
    for (const auto& [name, weight] : weights) {
        table << separator << "\"" << name << "\": \"{\\\"spawnProbability\\\":" << weight << "}\"";
        separator = ", ";
    }
    table << "}";
    // Closing flushes the text, and clearing the cache makes LoadFile read it rather than an
    // earlier version.
    table.close();
    engine::Resources::ClearCache();
    ASSERT_TRUE(Upgrades::LoadFile());
}

// Repeated names make separate children. Clearing the template cache at the end lets a test
// rewrite the box before building its scene.
void SpringJumpFixture::WriteBox(std::initializer_list<const char*> childNames) {
    std::ofstream box(resources_ / "Prefabs/Test/Box.yaml");
    box << "name: \"Box\"\nchildren:\n";
    for (const char* name : childNames)
        box << "  - name: \"" << name << "\"\n    components:\n      - TrackObject:\n      - ChestPickup:\n";
    box.close();
    engine::Template::ClearCache();
}

void SpringJumpFixture::MakeBounceScene(const std::function<void(SpringJump&)>& configure) {
    MakeTrack();

    engine::GameObject* runnerObject = world().CreateGameObject("Character");
    body = runnerObject->AddComponent<engine::CharacterController>();
    body->SetHeight(10.0f);
    body->SetRadius(2.0f);
    body->SetCenter({0.0f, 5.0f, 0.0f});
    speed = runnerObject->AddComponent<ControllerTesting::RecordingSpeed>();
    runner = runnerObject->AddComponent<BouncingRunner>();
    runner->speed.Reset(speed);
    runner->characterController.Reset(body);
    runner->characterModel.Reset(MakeModel(*runnerObject));
    MakeCameraRig();

    engine::GameObject* states = world().CreateGameObject("States");
    running = states->AddComponent<ControllerTesting::RecordingRunning>();
    flypack = states->AddComponent<FlightStandIn>();

    // Built under construction so that the pool has its coin template before its components wake.
    engine::GameObject* pickups = world().CreateUnderConstruction("Pickups", nullptr);
    CoinPool* pool = pickups->AddComponent<CoinPool>();
    pool->coinPrefab = engine::AssetRef<engine::Template>("Prefabs/Test/Coin");
    pickups->AddComponent<CoinLineManager>();
    coins = pickups->AddComponent<SpringJumpCoinsManager>();
    world().FinishConstruction(*pickups);

    engine::GameObject* springObject = world().CreateUnderConstruction("SpringJump", nullptr);
    spring = springObject->AddComponent<SpringJump>();
    spring->mysteryBoxTemplate = engine::AssetRef<engine::Template>("Prefabs/Test/Box");
    spring->weightList = {{"A", PropType::chest}, {"B", PropType::gem}};
    // A flat top: the height is the whole jumpHeight once faded in.
    spring->jumpCurve.curve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    spring->finalJumpSpeed = 5.0f;
    spring->UseRandomSource(random);
    // Runs after the defaults above, so a test can override any of them, and before
    // FinishConstruction, so the state wakes with the final values.
    if (configure) configure(*spring);
    world().FinishConstruction(*springObject);
    springJump = spring;

    engine::GameObject* controller = world().CreateGameObject("Game");
    endless = controller->AddComponent<EndlessManager>();
    bounceGame = controller->AddComponent<CountingGame>();
    game = bounceGame;
    Frame(2);  // the menu is staged
}

void SpringJumpFixture::PickUpSpringShoes(bool willShowPickup, float z) {
    runner->x = 20.0f;  // the middle lane, at world x 0
    runner->trackIndex = 1;
    // The position is held both in the transform and in the runner's own x and z, so they are set
    // to agree.
    runner->transform()->SetPosition({0.0f, kTakeOffHeight, z});
    runner->z = z;
    speed->currentSpeed = kSpeed;
    // The runner spends one frame in the running state first, so the bounce takes over from a run
    // in progress.
    game->ChangeState(running);
    Frame();
    game->PickupPogostick(willShowPickup);
}

void SpringJumpFixture::Stroke(glm::vec2 delta) {
    constexpr glm::vec2 kCentre{270.0f, 480.0f};
    // The three events are queued for the coming frames, then Frame(3) plays them. A positive y is
    // an upward swipe: {0, -100} drags from (270, 480) to (270, 380).
    std::int64_t frame = NextFrameNumber();
    Pointer(frame, engine::InputEvent::Kind::PointerDown, kCentre);
    Pointer(frame + 1, engine::InputEvent::Kind::PointerMove, kCentre + delta);
    Pointer(frame + 2, engine::InputEvent::Kind::PointerUp, kCentre + delta);
    Frame(3);
}

// Running out of frames is not a failure here, so callers check the state themselves.
int SpringJumpFixture::BounceToTheEnd(int maxFrames) {
    return headless().RunUntil([this] { return !game->IsInSpringJumpMode(); }, maxFrames);
}

}  // namespace SpringTesting
