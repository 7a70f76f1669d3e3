/*
 * Builds a small physics world with a ground box, runner, camera and on-foot state, and steps it
 * at a fixed frame time. BeginRunning hands the state's routine to the driver, and each Frame
 * steps the world, where the driver's update advances that routine by one step. The scripted
 * gravity moves the runner and refreshes its z, which RunTo watches to know when to stop.
 */
#include "running_fixture.h"

#include <stdlib.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/singletons.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/device/files.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"

namespace RunningTesting {

void ScriptedRunner::ApplyGravity() {
    Character::ApplyGravity();
    // The runner has no speed ramp here: it moves forward at a fixed speed, and the state's forward step
    // then adds only the vertical move.
    characterController->Move(glm::vec3(0.0f, 0.0f, forwardSpeed * engine::Time::deltaTime()));
    // Copied after the move, so that code reading these fields sees this frame's place.
    x = position().x;
    z = position().z;
}

void ScriptedRunner::Jump() {
    // Counted before the ground check, so a jump asked for in the air is recorded although it has
    // no effect.
    ++jumps;
    if (!characterController->isGrounded()) return;
    isFalling = false;
    isJumping = true;
    IsGrounded.SetValue(false);
    verticalSpeed = CalculateJumpVerticalSpeed(jumpHeight);
}

void RunningFixture::SetUp() {
    // mkdtemp writes the folder's real name over the six X characters, so it needs this writable
    // string.
    std::string pattern = (std::filesystem::temp_directory_path() / "zarvo-running-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    engine::Files::SetPersistentDataPath(folder_);
    engine::Singletons::ResetAll();
    engine::Log::SetConsoleEnabled(false);
    log_ = std::make_unique<engine::LogCapture>();
    world_ = std::make_unique<engine::World>();

    AddSurface("Ground", 0.0f, -200.0f, 5000.0f);

    game = world_->CreateGameObject("Game")->AddComponent<TestGame>();

    engine::GameObject* runnerObject = world_->CreateGameObject("Runner");
    auto* body = runnerObject->AddComponent<engine::CharacterController>();
    // Height 10 around a centre 5 up puts the capsule's bottom at the object's origin, so the
    // runner's position is that of its feet.
    body->SetHeight(10.0f);
    body->SetRadius(2.0f);
    body->SetCenter({0.0f, 5.0f, 0.0f});
    runner = runnerObject->AddComponent<ScriptedRunner>();
    runner->characterController.Reset(body);
    engine::GameObject* model = world_->CreateGameObject("Model", runnerObject->transform());
    model->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
    runner->characterRoot.Reset(model->transform());

    engine::GameObject* cameraObject = world_->CreateGameObject("Camera");
    cameraObject->AddComponent<engine::Camera>();
    camera = cameraObject->AddComponent<RecordingCamera>();

    engine::GameObject* states = world_->CreateGameObject("States");
    running = states->AddComponent<Running>();
    driver = states->AddComponent<StateDriver>();

    PlaceRunner({0.0f, 0.0f, 0.0f});
}

void RunningFixture::TearDown() {
    // The routine works on the state and the objects around it, so it is dropped while they still
    // exist.
    driver->routine = engine::Routine();
    world_.reset();
    log_.reset();
    engine::Log::SetConsoleEnabled(true);
    engine::Singletons::ResetAll();
    engine::Files::SetPersistentDataPath({});
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

engine::BoxCollider& RunningFixture::AddSurface(const std::string& tag, float top, float zStart, float zEnd) {
    engine::GameObject* object = world_->CreateGameObject(tag);
    object->SetTag(tag);
    const float depth = 10.0f;
    // The box is placed by its centre. A top of 20 from -50 to 100 gives a centre at y = 15, z =
    // 25 and a length of 150.
    object->transform()->SetPosition({0.0f, top - depth * 0.5f, (zStart + zEnd) * 0.5f});
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize({120.0f, depth, zEnd - zStart});
    return *box;
}

void RunningFixture::PlaceRunner(const glm::vec3& feet) {
    // Setting a position alone gives the controller no contact. Starting half a unit up and moving
    // down by as much lets it meet the surface.
    runner->transform()->SetPosition(feet + glm::vec3(0.0f, 0.5f, 0.0f));
    runner->characterController->Move({0.0f, -0.5f, 0.0f});
    // Set by hand because the gravity step that normally refreshes it has not run yet.
    runner->z = feet.z;
    runner->lastGroundedY = runner->position().y;
}

void RunningFixture::BeginRunning() {
    driver->routine = running->Begin();
}

void RunningFixture::Frame() {
    world_->Step(kFrame);
}

void RunningFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void RunningFixture::RunTo(float z) {
    // At 2 units a frame the runner stops at or less than one step past the target, and a target
    // already behind it steps nothing. The small slack absorbs rounding from the repeated moves,
    // which could otherwise cost an extra frame; the guard ends the loop if the runner gets stuck.
    for (int guard = 0; runner->z < z - 1e-3f && guard < 100000; ++guard) Frame();
}

}  // namespace RunningTesting
