/*
 * Builds a small physics world with one runner in it and turns what happens to that runner into
 * text a test can compare. SetUp wires the scene, the recording doubles and the runner, then
 * attaches the log last. Tests add boxes and drive the runner through Approach, which moves the
 * body, copies its position into the runner's own coordinates and steps the world until a listener
 * adds a line. The two Base checks try a piece of runner behaviour and then undo their traces, so
 * they can run at the start of a test.
 */
#include "collisions_fixture.h"

#include "runner_stage.h"

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/transform.h"
#include "game/startup/layers.h"
#include "game/track/track_random.h"

namespace CollisionsTesting {

// The listeners capture this log by address, so it must stay where it is for as long as the runner
// can raise events.
void RunnerLog::Attach(Character& runner) {
    using B = BasePlayer;
    runner.OnStumble.Add(&runner, [this, &runner](B::StumbleType type, B::StumbleHorizontalHit h,
                                                  B::StumbleVerticalHit v, const std::string& name) {
        // Read while the event is being raised, so a test can tell whether the flag was already
        // set when listeners ran.
        stumblingSeen.push_back(runner.isStumbling);
        lines.push_back("Stumble " + std::string(engine::EnumName(type)) + " " +
                        std::string(engine::EnumName(h)) + " " + std::string(engine::EnumName(v)) + " " +
                        name);
    });
    runner.OnCriticalHit.Add(&runner, [this](B::CriticalHitType type) {
        lines.push_back("Critical " + std::string(engine::EnumName(type)));
    });
    runner.OnHitByTrain.Add(&runner, [this] { lines.push_back("HitByTrain"); });
    runner.OnFallIntoWater.Add(&runner, [this] { lines.push_back("FallIntoWater"); });
    runner.OnJumpOverTrain.Add(&runner, [this] { lines.push_back("JumpOverTrain"); });
    runner.OnPassedObstacle.Add(&runner, [this](Character::ObstacleType type) {
        lines.push_back("Passed " + std::string(engine::EnumName(type)));
    });
    runner.OnRollGuard.Add(&runner, [this] { lines.push_back("RollGuard"); });
    // Kept out of `lines`, so a lane change alone does not end Approach.
    runner.OnChangeTrack.Add(&runner, [this](B::OnChangeTrackDirection direction) {
        laneChanges.push_back(std::string(engine::EnumName(direction)));
    });
}

void CollisionsFixture::SetUp() {
    GameTesting::GameTestSceneOptions options;
    options.resources = std::filesystem::path(ZARVO_TEST_DATA_DIR) / "track" / "Resources";
    options.layerNames = true;
    scene_.emplace(options);
    // The source is static and points into this fixture, so TearDown has to clear it before the
    // fixture goes away. The generator's fixed seed keeps track choices the same on each run.
    TrackRandom::SetSource(&random_);
    Layers::Init();
    engine::World& w = world();
    track_ = &GameTesting::MakeLaneTrack(w);

    RunnerTesting::MakeGround(w, "ground");

    game_ = w.CreateGameObject("Game")->AddComponent<RecordingGame>();
    game_->IsInGame.SetValue(true);
    guard_ = w.CreateGameObject("Guard")->AddComponent<RecordingGuard>();
    running_ = w.CreateGameObject("Running")->AddComponent<Running>();

    // Runner and hit volume stay under construction until FinishConstruction, so the collider and
    // speed references are already set when the hierarchy goes live.
    engine::GameObject* root = w.CreateUnderConstruction("Character", nullptr);
    body_ = RunnerTesting::AddBody(*root, kBodyRadius);
    engine::GameObject* hit = w.CreateUnderConstruction("HitVolume", root->transform());
    auto* hitVolume = hit->AddComponent<engine::CapsuleCollider>();
    hitVolume->isTrigger = true;
    // With radius 4 against the body's 3, the trigger meets a wall at z 100 when the runner is at
    // 96, before the body is stopped at about 97.
    hitVolume->radius = kHitRadius;
    hitVolume->height = 10.0f;
    hitVolume->center = {0.0f, 5.0f, 0.0f};
    auto* relay = hit->AddComponent<OnTriggerObject>();
    speed_ = root->AddComponent<RecordingSpeed>();
    speed_->currentSpeed = 0.0f;  // the tests move the runner themselves
    runner_ = root->AddComponent<Character>();
    runner_->characterCollider.Reset(hitVolume);
    runner_->speed.Reset(speed_);
    w.FinishConstruction(*root);

    runner_->Initialize();
    // Until the base's own Initialize fills them in, the fixture does.
    if (!runner_->game) runner_->game.Reset(game_);
    if (!runner_->layers) runner_->layers = &Layers::Instance();
    if (!runner_->track) runner_->track.Reset(track_);
    if (!runner_->characterController) runner_->characterController.Reset(body_);
    if (!runner_->characterColliderTrigger) runner_->characterColliderTrigger.Reset(relay);
    // Hooks the relay up only if Initialize has not done so; a second pair of listeners would
    // handle each contact twice.
    if (relay->OnEnter.empty()) {
        Character* character = runner_;
        relay->OnEnter.Add(character,
                           [character](engine::Collider& c) { character->OnCharacterColliderEnter(c); });
        relay->OnExit.Add(character,
                          [character](engine::Collider& c) { character->OnCharacterColliderExit(c); });
    }
    events_ = {};
    events_.Attach(*runner_);
    Place({0.0f, 0.0f, 0.0f});
    // Settle on the ground.
    body_->Move({0.0f, -1.0f, 0.0f});
    w.Step(kFrame);
}

void CollisionsFixture::TearDown() {
    TrackRandom::SetSource(nullptr);
    scene_.reset();
}

engine::BoxCollider& CollisionsFixture::AddObstacle(const std::string& name, const std::string& tag,
                                                    const std::string& layer, glm::vec3 size, float frontZ,
                                                    float middleX, float bottomY, bool trigger) {
    engine::GameObject* go = world().CreateGameObject(name);
    go->SetTag(tag);
    go->SetLayer(engine::LayerMask::NameToLayer(layer));
    // Positions are box centres, so half the size is added to the front and bottom. Size {10, 10,
    // 100} with front 500 and bottom 0 gives centre y 5, z 550.
    go->transform()->SetPosition({middleX, bottomY + size.y * 0.5f, frontZ + size.z * 0.5f});
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->isTrigger = trigger;
    return *box;
}

void CollisionsFixture::Place(glm::vec3 feet) {
    body_->transform()->SetPosition(feet);
    // The runner's x is an offset from the track's own x, not a world coordinate, while z is taken
    // over unchanged.
    runner_->x = feet.x - track_->GetPosition(0.0f, 0.0f).x;
    runner_->z = feet.z;
}

// Returns quietly when nothing was reported, so the caller must check the log. A step of 2 along z
// covers at most 400 in the default 200 frames.
void CollisionsFixture::Approach(glm::vec3 step, int frames) {
    const std::size_t reported = events_.lines.size();
    for (int i = 0; i < frames && events_.lines.size() == reported; ++i) {
        body_->Move(step);
        // Move changes only the body. Without this copy, the forward step in Frame would start
        // from the runner's previous position.
        Sync();
        Frame();
    }
}

void CollisionsFixture::Sync() {
    const glm::vec3 at = body_->transform()->position();
    runner_->x = at.x - track_->GetPosition(0.0f, 0.0f).x;
    runner_->z = at.z;
}

void CollisionsFixture::Frame() {
    runner_->ApplyGravity();
    runner_->MoveForward();
    world().Step(kFrame);
}

void CollisionsFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

bool CollisionsFixture::BaseClassifiesImpacts() {
    // An obstacle far ahead of the runner is met before its front corner zone ends.
    engine::BoxCollider& probe = AddObstacle("probe", "", "Obstacle", {10, 10, 100}, 500.0f, 60.0f);
    const bool built = runner_->GetImpactZ(probe) == BasePlayer::ImpactZ::Before;
    world().DestroyImmediate(probe.gameObject());
    return built;
}

bool CollisionsFixture::BaseChangesLanes() {
    // The base's lane-change routine takes the direction at its first step.
    Character& r = *runner_;
    const int movement = r.trackMovement;
    const int target = r.trackIndexTarget;
    const float lane = r.trackIndexPosition;
    const float offset = r.x;
    // The qualified call bypasses any override in Character. The routine runs up to its first wait
    // inside StartCoroutine, so its effect can be read on the next line without a frame passing.
    r.StartCoroutine(r.BasePlayer::ChangeTrackCoroutine(1, 0.5f));
    const bool built = r.trackMovement == 1;
    // Stops every coroutine on the runner, not just this one, so call this check before starting
    // others.
    r.StopAllCoroutines();
    r.trackMovement = movement;
    r.trackIndexTarget = target;
    r.trackIndexPosition = lane;
    r.x = offset;
    r.characterRotation = 0.0f;
    // Drops all lane changes logged so far, including any from before the check; `lines` is left
    // as it is.
    events_.laneChanges.clear();
    return built;
}

}  // namespace CollisionsTesting
