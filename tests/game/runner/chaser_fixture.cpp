/*
 * Builds a small world for chaser tests and steps it by hand at 60 frames a second. SetUp creates
 * the run controller, the on-foot state, the runner and then the chaser, hands the chaser a
 * recording clip player, and ends one stepped frame later with the chaser enabled. Tests then move
 * the runner with PlaceRunner, advance time with Frames or Seconds, and read the outcome from the
 * chaser, the recorded clip calls and the sum of GuardJump reports. TearDown has to unhook the
 * mission recorder, which calls back into the fixture.
 */
#include "chaser_fixture.h"

#include "runner_stage.h"

#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/util/random.h"
#include "game/progression/mission_reports.h"
#include "game/startup/layers.h"

namespace ChaserTesting {
namespace {

// The clips carry a name and nothing else, which is enough because tests compare the recorded
// calls by clip name.
FollowingGuard::ClipList Clips(std::initializer_list<const char*> names) {
    FollowingGuard::ClipList list;
    for (const char* name : names) list.push_back(std::make_shared<engine::AnimationClip>(name));
    return list;
}

}  // namespace

void ChaserFixture::SetUp() {
    GameTesting::GameTestSceneOptions options;
    options.layerNames = true;
    scene_.emplace(options);
    Layers::Init();
    // A fixed seed makes the random draws repeat from run to run and from one SetUp to the next.
    engine::Random::InitState(11);
    guardJumpReports_ = 0;
    MissionReports::SetRecorder([this](TaskTarget target, std::int32_t amount, int) {
        // Adds the reported amount instead of counting calls, so one report of 2 would show as 2.
        if (target == TaskTarget::GuardJump) guardJumpReports_ += amount;
    });
    engine::World& w = world();
    GameTesting::MakeLaneTrack(w);

    RunnerTesting::MakeGround(w, "ground");

    game_ = w.CreateGameObject("Game")->AddComponent<ChaserGame>();
    game_->IsInGame.SetValue(true);
    running_ = w.CreateGameObject("Running")->AddComponent<Running>();

    engine::GameObject* runnerRoot = w.CreateUnderConstruction("Character", nullptr);
    body_ = RunnerTesting::AddBody(*runnerRoot, 3.0f);
    runner_ = runnerRoot->AddComponent<Character>();
    w.FinishConstruction(*runnerRoot);

    // The chaser stays disabled until the run controller has set it up, as at the end of the run intro.
    engine::GameObject* chaserRoot = w.CreateUnderConstruction("Chaser", nullptr);
    engine::GameObject* guard = w.CreateUnderConstruction("Guard", chaserRoot->transform());
    engine::GameObject* guardBody = w.CreateUnderConstruction("Body", guard->transform());
    engine::GameObject* dog = w.CreateUnderConstruction("Dog", chaserRoot->transform());
    dog->transform()->SetLocalPosition(kDogStart);
    looks_ = {guardBody->AddComponent<engine::MeshRenderer>(), dog->AddComponent<engine::MeshRenderer>()};
    guardModel_ = guard->transform();
    dogModel_ = dog->transform();
    loop_ = chaserRoot->AddComponent<engine::AudioSource>();
    loop_->clip = engine::AudioClip::Create("guard_proximity", 44100 * 4, 1, 44100);
    loop_->loop = true;
    chaser_ = chaserRoot->AddComponent<FollowingGuard>();
    chaser_->SetEnabled(false);
    chaser_->enemies = {engine::Ref<engine::Transform>(guardModel_),
                        engine::Ref<engine::Transform>(dogModel_)};
    chaser_->guardProximityLoop.Reset(loop_);
    FollowingGuard::DefaultAnimations& a = chaser_->defaultAnimations;
    a.introGuard = Clips({"Guard_intro"});
    a.runGuard = Clips({"Guard_Run"});
    a.jumpGuard = Clips({"Guard_jump"});
    a.dodgeLeftGuard = Clips({"Guard_dodgeLeft"});
    a.dodgeRigthGuard = Clips({"Guard_dodgeRight"});
    a.rollGuard = Clips({"Guard_roll"});
    a.catchupGuard = Clips({"Guard_catchUp"});
    a.runDog = Clips({"Dog_run"});
    for (int set = 0; set < 2; ++set) {
        FollowingGuard::CatchAnimationSet catchSet;
        catchSet.guard =
            std::make_shared<engine::AnimationClip>(set == 0 ? "Guard_catch_a" : "Guard_catch_b");
        catchSet.catchAvatarAnimationPlayOffset = kCatchOffsets[set];
        chaser_->caughtLeft.push_back(catchSet);
    }
    chaser_->UseClipPlayer(&clips_);
    // Comes after the defaults so that an override can replace them, and before Initialize so that
    // the chaser is set up with the changed data.
    Configure(*chaser_);
    w.FinishConstruction(*chaserRoot);

    runner_->Initialize();
    PlaceRunner({0.0f, 0.0f, 100.0f});
    body_->Move({0.0f, -1.0f, 0.0f});  // settle on the ground
    chaser_->Initialize();
    chaser_->SetEnabled(true);
    w.Step(kFrame);
}

void ChaserFixture::TearDown() {
    // The recorder holds a pointer to this fixture, so it is cleared before the fixture can go
    // away.
    MissionReports::SetRecorder({});
    scene_.reset();
}

void ChaserFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) world().Step(kFrame);
}

void ChaserFixture::Seconds(float seconds) {
    // Rounds to the nearest frame: 0.1 s at 60 frames a second is 6 frames, even if the division
    // gives 5.9999995. A plain cast would cut that down to 5.
    Frames(static_cast<int>(seconds / kFrame + 0.5f));
}

void ChaserFixture::PlaceRunner(glm::vec3 feet) {
    body_->transform()->SetPosition(feet);
    // Sets the runner's own x and z along with the transform. A test that needs them to differ
    // overwrites x afterwards.
    runner_->x = feet.x;
    runner_->z = feet.z;
}

bool ChaserFixture::ModelsShown() const {
    for (const engine::Renderer* look : looks_)
        if (!look->enabled()) return false;
    return true;
}

std::vector<std::string> ChaserFixture::Started(engine::AnimationVerb verb) const {
    std::vector<std::string> names;
    for (const engine::AnimationCall& call : clips_.CallsOf(verb)) names.push_back(call.name);
    return names;
}

}  // namespace ChaserTesting
