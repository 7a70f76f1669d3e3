/*
 * Builds a physics scene for the runner base, steps it at a fixed rate and records what the runner
 * is told. SetUp first resets process-wide state and points files and resources at test folders,
 * then builds the track, the ground and the runner, and last initializes and restarts the runner.
 * Each step calls TestRunner::Update, which drives the base while `driving` is set; stumbles and
 * contacts are only recorded. TearDown releases the world before it resets the singletons and
 * folders.
 */
#include "lanes_fixture.h"

#include <stdlib.h>

#include "engine/core/game_object.h"
#include "engine/core/singletons.h"
#include "engine/core/transform.h"
#include "engine/device/files.h"
#include "engine/device/resources.h"
#include "engine/scene/template.h"
#include "game/progression/player_info.h"

namespace LanesTesting {

void TestRunner::Update() {
    // With driving off gravity stops as well, so the runner hangs where it is and a test can call
    // the base's methods one at a time.
    if (!driving) return;
    ApplyGravity();
    MoveForward();
    CheckInAirJump();
}

void TestRunner::HandleStumble(StumbleType type, StumbleHorizontalHit horizontal, StumbleVerticalHit vertical,
                               const std::string& colliderName) {
    // The base is not called, so a stumble has no effect beyond this record.
    stumbles.push_back({type, horizontal, vertical, colliderName});
}

void TestRunner::OnCharacterColliderEnter(engine::Collider& collider) {
    // Enters and exits share one list, which keeps their relative order.
    contacts.push_back("enter " + collider.name());
}

void TestRunner::OnCharacterColliderExit(engine::Collider& collider) {
    contacts.push_back("exit " + collider.name());
}

void LanesFixture::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zarvo-lanes-XXXXXX").string();
    // mkdtemp replaces the trailing X characters in place, so the string must be writable and
    // names the real folder only after the call. On failure SetUp returns here and gtest skips the
    // test body but still runs TearDown.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    engine::Files::SetPersistentDataPath(folder_);
    engine::Template::ClearCache();
    engine::Singletons::ResetAll();
    engine::Log::SetConsoleEnabled(false);
    // The track reads the profile's tutorial flag when it wakes.
    engine::Resources::SetFolder(std::filesystem::path(ZARVO_TEST_DATA_DIR) / "profile" / "Resources");
    // Has to come after ResetAll, so that the flag is set on the instance the track will read, and
    // before the track wakes below.
    PlayerInfo::Instance().SetTutorialCompleted(true);
    log_ = std::make_unique<engine::LogCapture>();
    world_ = std::make_unique<engine::World>();

    engine::GameObject* trackRoot = world_->CreateUnderConstruction("Track", nullptr);
    engine::GameObject* left = world_->CreateUnderConstruction("TrackLeft", trackRoot->transform());
    engine::GameObject* right = world_->CreateUnderConstruction("TrackRight", trackRoot->transform());
    left->transform()->SetLocalPosition({-20.0f, 0.0f, 0.0f});
    right->transform()->SetLocalPosition({20.0f, 0.0f, 0.0f});
    Track* track = trackRoot->AddComponent<Track>();
    track->trackLeft.Reset(left);
    track->trackRight.Reset(right);
    world_->FinishConstruction(*trackRoot);

    game_ = world_->CreateGameObject("Game")->AddComponent<QuietGame>();

    // The top lies at y = -0.5 + 0.5 = 0, and the box spans z from 450 - 550 = -100 to 1000.
    ground_ = AddBox("Ground", {0.0f, -0.5f, 450.0f}, {100.0f, 1.0f, 1100.0f}).gameObject();

    engine::GameObject* body = world_->CreateUnderConstruction("Runner", nullptr);
    controller_ = body->AddComponent<engine::CharacterController>();
    controller_->SetHeight(kControllerHeight);
    controller_->SetRadius(2.0f);
    // A height of 10 centred at y 5 puts the capsule's bottom at the object's origin, which is why
    // Feet can return the transform's position.
    controller_->SetCenter(kControllerCenter);
    speed_ = body->AddComponent<RecordingSpeed>();
    speed_->currentSpeed = kForwardSpeed;
    engine::GameObject* volume = world_->CreateUnderConstruction("HitVolume", body->transform());
    hitVolume_ = volume->AddComponent<engine::CapsuleCollider>();
    // A trigger reports overlaps but does not block movement.
    hitVolume_->isTrigger = true;
    hitVolume_->SetRadius(2.0f);
    hitVolume_->SetHeight(kHitVolumeHeight);
    hitVolume_->SetCenter(kHitVolumeCenter);
    volume->AddComponent<OnTriggerObject>();
    model_ = world_->CreateUnderConstruction("Model", body->transform())->AddComponent<CharacterModel>();
    particles_ =
        world_->CreateUnderConstruction("Feedback", body->transform())->AddComponent<PickupParticles>();
    runner_ = body->AddComponent<TestRunner>();
    // Bound while the body is under construction, so the references are in place when the runner
    // wakes.
    runner_->characterCollider.Reset(hitVolume_);
    runner_->speed.Reset(speed_);
    world_->FinishConstruction(*body);

    runner_->Initialize();
    runner_->Restart();
}

void LanesFixture::TearDown() {
    world_.reset();
    log_.reset();
    engine::Log::SetConsoleEnabled(true);
    engine::Singletons::ResetAll();
    engine::Template::ClearCache();
    engine::Resources::SetFolder({});
    engine::Files::SetPersistentDataPath({});
    // The error_code overload does not throw on a failed removal, so cleanup cannot fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

engine::BoxCollider& LanesFixture::AddBox(const std::string& name, const glm::vec3& center,
                                          const glm::vec3& size) {
    engine::GameObject* go = world_->CreateGameObject(name);
    go->transform()->SetPosition(center);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return *box;
}

// With edgeZ 50 and drop 10 the ledge covers z -100 to 50 with its top at 0, and the floor covers
// z 50 to 1050 with its top at -10. edgeZ must be above -100, or the ledge gets no positive
// length. The ground is switched off because it would otherwise bridge the drop.
void LanesFixture::MakeLedge(float edgeZ, float drop) {
    ground_->SetActive(false);
    const float start = -100.0f;
    AddBox("Ledge", {0.0f, -0.5f, (start + edgeZ) * 0.5f}, {100.0f, 1.0f, edgeZ - start});
    AddBox("Floor", {0.0f, -drop - 0.5f, edgeZ + 500.0f}, {100.0f, 1.0f, 1000.0f});
}

void LanesFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_->Step(kFrame);
}

// The condition is tested only after a step, so at least one frame runs even if it already holds,
// and a limit of 0 gives -1 without testing it.
int LanesFixture::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
        world_->Step(kFrame);
        if (done()) return frame;
    }
    return -1;
}

float LanesFixture::Now() const {
    return static_cast<float>(world_->time().time);
}

glm::vec3 LanesFixture::Feet() const {
    return controller_->transform()->position();
}

}  // namespace LanesTesting
