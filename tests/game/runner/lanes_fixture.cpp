#include "lanes_fixture.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace LanesTesting {

void TestRunner::Update() {
    if (!driving) return;
    ApplyGravity();
    MoveForward();
    CheckInAirJump();
}

void TestRunner::HandleStumble(StumbleType type, StumbleHorizontalHit horizontal, StumbleVerticalHit vertical,
                               const std::string& colliderName) {
    stumbles.push_back({type, horizontal, vertical, colliderName});
}

void TestRunner::OnCharacterColliderEnter(engine::Collider& collider) {
    contacts.push_back("enter " + collider.name());
}

void TestRunner::OnCharacterColliderExit(engine::Collider& collider) {
    contacts.push_back("exit " + collider.name());
}

void LanesFixture::SetUp() {
    // The track reads the profile's tutorial flag when it wakes.
    scene_.emplace();
    GameTesting::MakeLaneTrack(world());

    game_ = world().CreateGameObject("Game")->AddComponent<QuietGame>();

    ground_ = AddBox("Ground", {0.0f, -0.5f, 450.0f}, {100.0f, 1.0f, 1100.0f}).gameObject();

    engine::GameObject* body = world().CreateUnderConstruction("Runner", nullptr);
    controller_ = body->AddComponent<engine::CharacterController>();
    controller_->SetHeight(kControllerHeight);
    controller_->SetRadius(2.0f);
    controller_->SetCenter(kControllerCenter);
    speed_ = body->AddComponent<RecordingSpeed>();
    speed_->currentSpeed = kForwardSpeed;
    engine::GameObject* volume = world().CreateUnderConstruction("HitVolume", body->transform());
    hitVolume_ = volume->AddComponent<engine::CapsuleCollider>();
    hitVolume_->isTrigger = true;
    hitVolume_->SetRadius(2.0f);
    hitVolume_->SetHeight(kHitVolumeHeight);
    hitVolume_->SetCenter(kHitVolumeCenter);
    volume->AddComponent<OnTriggerObject>();
    model_ = world().CreateUnderConstruction("Model", body->transform())->AddComponent<CharacterModel>();
    particles_ =
        world().CreateUnderConstruction("Feedback", body->transform())->AddComponent<PickupParticles>();
    runner_ = body->AddComponent<TestRunner>();
    runner_->characterCollider.Reset(hitVolume_);
    runner_->speed.Reset(speed_);
    world().FinishConstruction(*body);

    runner_->Initialize();
    runner_->Restart();
}

void LanesFixture::TearDown() {
    scene_.reset();
}

engine::BoxCollider& LanesFixture::AddBox(const std::string& name, const glm::vec3& center,
                                          const glm::vec3& size) {
    engine::GameObject* go = world().CreateGameObject(name);
    go->transform()->SetPosition(center);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return *box;
}

void LanesFixture::MakeLedge(float edgeZ, float drop) {
    ground_->SetActive(false);
    const float start = -100.0f;
    AddBox("Ledge", {0.0f, -0.5f, (start + edgeZ) * 0.5f}, {100.0f, 1.0f, edgeZ - start});
    AddBox("Floor", {0.0f, -drop - 0.5f, edgeZ + 500.0f}, {100.0f, 1.0f, 1000.0f});
}

void LanesFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) world().Step(kFrame);
}

int LanesFixture::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
        world().Step(kFrame);
        if (done()) return frame;
    }
    return -1;
}

float LanesFixture::Now() const {
    return static_cast<float>(world().time().time);
}

glm::vec3 LanesFixture::Feet() const {
    return controller_->transform()->position();
}

}  // namespace LanesTesting
