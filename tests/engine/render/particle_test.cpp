// Particle systems: emission on game time, lifetime, limits, play states and Simulate.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/particle_system.h"
#include "render_test_support.h"

namespace engine {
namespace {

// Fixture for tests that count particles after a known stretch of game time. Unless a test changes
// the settings, the expected count is 20 times the seconds played.
class ParticleTest : public testing::RenderTest {
  protected:
    ParticleSystem* MakeSystem(const std::string& name = "Emitter", Transform* parent = nullptr) {
        GameObject* go = world.CreateGameObject(name, parent);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->SetEmissionRate(20);
        // Longer than any test runs, so no particle dies unless a test shortens the lifetime.
        ps->SetStartLifetime(100);
        return ps;
    }
    // Runs whole frames at 60 to the second, which relies on Frame advancing game time by that
    // step. Rounding keeps a product just under a whole number from losing a frame: 0.25 seconds
    // is 15 frames.
    void Seconds(float seconds) {
        for (int i = 0; i < int(std::lround(seconds * 60)); ++i) Frame();
    }
};

TEST_F(ParticleTest, EmitsAtItsRateOnGameTime) {
    ParticleSystem* ps = MakeSystem();
    EXPECT_TRUE(ps->isPlaying());  // plays once enabled
    Seconds(1);
    EXPECT_NEAR(ps->particleCount(), 20, 1);
    // Frames still run at time scale 0, but no game time passes, so nothing is emitted.
    Time::SetTimeScale(0);
    Seconds(1);
    EXPECT_NEAR(ps->particleCount(), 20, 1);
    Time::SetTimeScale(1);
    ps->SetPlaybackSpeed(2);
    Seconds(1);
    // The 20 from before plus one second at double speed, which adds 40. The system's own time is
    // 1 + 0 + 2 = 3. The tolerance of one particle covers an emission that falls on a frame
    // boundary.
    EXPECT_NEAR(ps->particleCount(), 60, 1);
    EXPECT_NEAR(ps->time(), 3, 0.05f);
}

TEST_F(ParticleTest, ParticlesLeaveInTheConeAtTheirSpeedAndDie) {
    ParticleSystem* ps = MakeSystem();
    ps->transform()->SetPosition({1, 2, 3});
    ps->transform()->SetEulerAngles({-90, 0, 0});  // forward is up
    ps->SetStartSpeed(4);
    ps->SetStartLifetime(0.5f);
    ps->SetStartColor({1, 0, 0, 0.5f});
    ps->SetStartSize(0.25f);
    // Four times the lifetime, so the count has settled: 20 a second for 0.5 seconds leaves about
    // 10 alive.
    Seconds(2);
    // Born over the last half second only.
    EXPECT_NEAR(ps->particleCount(), 10, 1);
    for (const auto& p : ps->particles()) {
        EXPECT_NEAR(glm::length(p.velocity), 4, 1e-4f);
        // The angle between the velocity and the emitter's forward direction, which the rotation
        // above turned to +y. The small slack allows for rounding in acos.
        float angle = glm::degrees(std::acos(glm::dot(glm::normalize(p.velocity), glm::vec3(0, 1, 0))));
        EXPECT_LE(angle, ParticleSystem::kConeAngleDegrees + 1e-3f);
        EXPECT_LT(p.age, 0.5f);
        // Straight from the emitter: position = origin + velocity x age.
        EXPECT_LT(glm::length(p.position - (glm::vec3(1, 2, 3) + p.velocity * p.age)), 1e-3f);
        EXPECT_EQ(p.color, Color(1, 0, 0, 0.5f));
        EXPECT_EQ(p.size, 0.25f);
    }
}

TEST_F(ParticleTest, NeverMoreThanMaxParticles) {
    ParticleSystem* ps = MakeSystem();
    ps->SetEmissionRate(1000);
    ps->SetMaxParticles(50);
    // Without the limit about 500 particles would be born in this time.
    Seconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 50);
    // Lowering the limit removes the surplus at once, with no frame in between.
    ps->SetMaxParticles(10);
    EXPECT_EQ(ps->particleCount(), 10);
}

TEST_F(ParticleTest, StopLetsTheLivingOnesDieAndClearRemovesThem) {
    ParticleSystem* ps = MakeSystem();
    ps->SetStartLifetime(1);
    Seconds(0.5f);
    int alive = ps->particleCount();
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    // At 0.75 seconds even the oldest particle is younger than its lifetime of 1, so some must
    // remain. One more second takes the clock to 1.75, past the death of those born just before
    // the stop at 0.5.
    Seconds(0.25f);
    EXPECT_LE(ps->particleCount(), alive);
    EXPECT_GT(ps->particleCount(), 0);
    Seconds(1);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    Seconds(0.5f);
    EXPECT_GT(ps->particleCount(), 0);
    // Clear removes the particles but does not change the play state, unlike Stop, which does the
    // reverse.
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleTest, SimulateRunsAheadThenPausesUntilPlay) {
    ParticleSystem* ps = MakeSystem();
    ps->SetPlayOnAwake(false);
    ps->Stop();
    // Works through the two seconds inside the call, without any frame: 2 x 20 = 40 particles.
    ps->Simulate(2);
    EXPECT_NEAR(ps->particleCount(), 40, 1);
    EXPECT_TRUE(ps->isPaused());
    EXPECT_FALSE(ps->isPlaying());
    Seconds(1);
    EXPECT_NEAR(ps->particleCount(), 40, 1);  // paused: nothing moves
    // The last argument turns off the restart, so 20 more join the 40. The later call leaves it at
    // its default and begins again from zero, giving 0.5 x 20 = 10.
    ps->Simulate(1, true, false);             // onwards from where it stands
    EXPECT_NEAR(ps->particleCount(), 60, 1);
    ps->Simulate(0.5f);  // restart
    EXPECT_NEAR(ps->particleCount(), 10, 1);
    EXPECT_NEAR(ps->time(), 0.5f, 1e-4f);
    // Play goes on from the simulated state and does not start over, so a second adds 20 to the
    // 10.
    ps->Play();
    Seconds(1);
    EXPECT_NEAR(ps->particleCount(), 30, 1);
}

TEST_F(ParticleTest, ChildrenFollowUnlessAskedNotTo) {
    ParticleSystem* parent = MakeSystem("Parent");
    ParticleSystem* child = MakeSystem("Child", parent->transform());
    // Both systems play from the moment they are made, so the child can only have stopped because
    // its parent passed the call on.
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    // The default restart applies to the child as well, which gives it 1 x 20 particles whatever
    // it held before.
    parent->Simulate(1);
    EXPECT_NEAR(child->particleCount(), 20, 1);
    parent->Clear(false);
    EXPECT_EQ(parent->particleCount(), 0);
    EXPECT_GT(child->particleCount(), 0);
}

TEST_F(ParticleTest, PlayOnAwakeOffWaitsForPlay) {
    GameObject* go = world.CreateGameObject("Quiet");
    // The object is inactive while the component is added, so the setting can be changed before
    // the system is first enabled. On an active object it would already be playing.
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->SetPlayOnAwake(false);
    go->SetActive(true);
    EXPECT_FALSE(ps->isPlaying());
    Seconds(1);
    EXPECT_EQ(ps->particleCount(), 0);
}

// Keeps the particle vertices of the last camera drawn.
class ParticleRecorder final : public RenderBackend {
  public:
    const char* name() const override { return "particles"; }
    void BeginFrame(const FrameTarget&) override {}
    void DrawCamera(const CameraPass& pass, const SceneLighting&) override {
        // A copy, so the vertices can still be read once the frame is over. Each camera overwrites
        // the one before it.
        vertices = pass.particleVertices;
    }
    void DrawOverlay(std::span<const OverlayQuad>) override {}
    void EndFrame() override {}
    void Present() override {}
    bool ReadPixels(const RenderTexture*, const RectInt&, std::vector<std::uint8_t>&) override {
        return false;
    }
    std::vector<ParticleVertex> vertices;
};

TEST_F(ParticleTest, DrawnAsQuadsFacingTheCamera) {
    AddCamera("Camera", {0, 0, -10}, {0, 0, 0});
    ParticleSystem* ps = MakeSystem();
    ps->SetStartSpeed(0);
    // Simulate leaves the system paused, so neither of the frames below moves or adds particles,
    // and the vertices drawn can be compared with the list read afterwards.
    ps->Simulate(0.5f);
    Frame();
    EXPECT_EQ(backend().lastFrame().cameras[0].particles, std::size_t(ps->particleCount()));
    EXPECT_EQ(system().lastStats().particles, ps->particleCount());

    // Two triangles a particle, its size across, square to the camera's right (+x) and up (+y).
    auto recorder = std::make_unique<ParticleRecorder>();
    // The raw pointer is taken before ownership moves to the render system. It stays valid for as
    // long as that backend is installed.
    const ParticleRecorder* drawn = recorder.get();
    system().SetBackend(std::move(recorder));
    Frame();
    const auto& particles = ps->particles();
    ASSERT_FALSE(particles.empty());
    ASSERT_EQ(drawn->vertices.size(), particles.size() * 6);
    // The corners of two triangles that share the diagonal from (-1, -1) to (1, 1). The order
    // matters, because the vertices are compared one by one.
    const glm::vec2 corners[6] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (std::size_t i = 0; i < particles.size(); ++i)
        for (std::size_t v = 0; v < 6; ++v) {
            const ParticleVertex& vertex = drawn->vertices[i * 6 + v];
            // A corner is one unit from the centre along each axis, so half the size is the right
            // factor. The camera looks along +z, which leaves z unchanged.
            const glm::vec3 expected =
                particles[i].position + glm::vec3(corners[v] * (particles[i].size * 0.5f), 0.0f);
            EXPECT_LT(glm::length(vertex.position - expected), 1e-5f) << "particle " << i << " vertex " << v;
            // Maps corners from -1..1 to 0..1: (-1, -1) becomes uv (0, 0) and (1, 1) becomes (1,
            // 1).
            EXPECT_EQ(vertex.uv, (corners[v] + 1.0f) * 0.5f);
            EXPECT_EQ(vertex.color, particles[i].color);
        }
}

}  // namespace
}  // namespace engine
