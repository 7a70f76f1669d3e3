/*
 * Emits, moves and retires particles in steps of at most 1/30 second. Advance does this for each
 * frame of game time and Simulate for a requested stretch at once; both go through Step, which
 * ages the live particles and then calls Emit for the new ones. The playing and paused flags
 * decide whether time moves and whether births happen, so a stopped system still carries its live
 * particles to their end. Enabling registers the system with the world's RenderSystem, and
 * disabling unregisters it.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
// Long simulations advance in steps this long, so emission and motion stay smooth.
constexpr float kMaxStep = 1.0f / 30.0f;
// Each system gets the next number, so systems do not share a seed, and creating them in the same
// order hands out the same seeds.
std::uint32_t NextSeed() {
    static std::uint32_t seed = 0x5eed;
    return seed++;
}
}  // namespace

ParticleSystem::ParticleSystem() : material_(DefaultParticleMaterial()), random_(NextSeed()) {}

// The random generator, clock and play state are not settings and are left as they are in the
// target.
ParticleSystem& ParticleSystem::operator=(const ParticleSystem& other) {
    Behaviour::operator=(other);
    emissionRate_ = other.emissionRate_;
    startSpeed_ = other.startSpeed_;
    startColor_ = other.startColor_;
    startSize_ = other.startSize_;
    startLifetime_ = other.startLifetime_;
    maxParticles_ = other.maxParticles_;
    playbackSpeed_ = other.playbackSpeed_;
    playOnAwake_ = other.playOnAwake_;
    material_ = other.material_;
    return *this;
}

void ParticleSystem::SetMaxParticles(int count) {
    // A negative count becomes 0. Surplus particles are cut from the end of the list, which is not
    // ordered by age because Step fills gaps from the back.
    maxParticles_ = std::max(0, count);
    if (particles_.size() > static_cast<std::size_t>(maxParticles_))
        particles_.resize(static_cast<std::size_t>(maxParticles_));
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        // Only a stopped system starts its clock again; a paused or playing one keeps its time and
        // the fraction of a particle it owes.
        if (!ps->playing_ && !ps->paused_) {
            ps->time_ = 0;
            ps->emitDebt_ = 0;
        }
        ps->playing_ = true;
        ps->paused_ = false;
    }
}

void ParticleSystem::Stop(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        ps->playing_ = false;
        // The pause must be lifted as well, or Advance would return early and leave the live
        // particles hanging.
        ps->paused_ = false;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) ps->particles_.clear();
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    for (ParticleSystem* ps : Family(withChildren)) {
        if (restart) {
            ps->particles_.clear();
            ps->time_ = 0;
            ps->emitDebt_ = 0;
        }
        // A stopped system that is asked to simulate from the start emits as if it were playing.
        bool emit = ps->playing_ || ps->paused_ || restart;
        // 0.05 seconds become one step of 1/30 and a shorter one for the rest. A negative time
        // gives no steps but still ends paused. The playback speed is not applied here.
        for (float left = std::max(0.0f, seconds); left > 0; left -= kMaxStep)
            ps->Step(std::min(left, kMaxStep), emit);
        ps->playing_ = false;
        ps->paused_ = true;
    }
}

void ParticleSystem::Advance(float gameSeconds) {
    if (paused_) return;
    float dt = gameSeconds * playbackSpeed_;
    if (dt <= 0) return;
    // Once stopped and empty there is nothing to move, so time_ stands still too.
    if (!playing_ && particles_.empty()) return;
    for (float left = dt; left > 0; left -= kMaxStep) Step(std::min(left, kMaxStep), playing_);
}

void ParticleSystem::Step(float dt, bool emit) {
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, which avoids shifting the rest. The index stays put
            // because the particle moved in has not been aged in this step yet.
            particles_[i] = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.position += p.velocity * dt;
        ++i;
    }
    time_ += dt;
    if (!emit) return;
    // Births come after the loop above, so new particles are not moved twice. At 45 per second a
    // step of 1/30 adds 1.5: one is born and 0.5 is carried over. Without the carry, rates below
    // 30 per second would never emit at this step length.
    emitDebt_ += emissionRate_ * dt;
    int count = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(count);
    // Spread this step's births over the step, so a burst of steps does not stack them in one spot.
    for (int k = 0; k < count; ++k) Emit(dt * (static_cast<float>(k) + 0.5f) / static_cast<float>(count));
}

// The particle starts as if born ageAlready seconds ago, moved along its path by that time. With
// two births in a step, the ages are a quarter and three quarters of the step.
void ParticleSystem::Emit(float ageAlready) {
    // A birth refused here is lost, not postponed: Step has already taken it off the debt, so no
    // burst follows when room appears.
    if (particles_.size() >= static_cast<std::size_t>(maxParticles_) || startLifetime_ <= 0) return;
    // The square root spreads directions evenly over the cone instead of crowding them round its
    // axis: a draw of 0.25 gives half the cone angle, 12.5 degrees.
    float theta = glm::radians(kConeAngleDegrees) * std::sqrt(random_.value());
    float phi = glm::two_pi<float>() * random_.value();
    glm::vec3 local(std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta));
    Particle p;
    // Velocity is stored in world space, so turning or moving the object later does not bend the
    // paths of live particles.
    p.velocity = transform()->rotation() * local * startSpeed_;
    p.position = transform()->position() + p.velocity * ageAlready;
    p.color = startColor_;
    p.size = startSize_;
    p.lifetime = startLifetime_;
    p.age = ageAlready;
    particles_.push_back(p);
}

void ParticleSystem::OnEnable() {
    world().GetSystem<RenderSystem>().Register(*this);
    // Starts this system alone, not its descendants. One that was still playing when disabled just
    // carries on.
    if (playOnAwake_ && !playing_) Play(false);
}

void ParticleSystem::OnDisable() {
    // Uses FindSystem and accepts null, so disabling also works when the world has no render
    // system.
    if (auto* system = world().FindSystem<RenderSystem>()) system->Unregister(*this);
}

MaterialPtr DefaultParticleMaterial() {
    static MaterialPtr shared;
    // A static initialiser runs once, so the hook is registered once however often this is called.
    // After a reset the next call builds a new material, while systems holding the old one keep it
    // alive.
    static const int resetHook = Singletons::Register([] { shared.reset(); });
    (void)resetHook;
    if (!shared) {
        constexpr int kSize = 32;
        auto dot = std::make_shared<Texture2D>(kSize, kSize);
        dot->SetName("Default-Particle");
        dot->SetWrapMode(TextureWrapMode::Clamp);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Maps pixel centres to the range -1 to 1: x = 0 gives -0.96875 and x = 31 gives
                // 0.96875, so the dot is symmetric.
                float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1,
                      dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
                // Falls from 1 at the centre to 0 at radius 1; the corners lie further out and are
                // clamped to 0. Squaring it below softens the edge: halfway out, 0.5 becomes an
                // alpha of 0.25.
                float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                dot->SetPixel(x, y, {1, 1, 1, a * a});
            }
        dot->Apply();
        shared = std::make_shared<Material>(ShaderKind::Transparent, "Default-Particle");
        shared->SetMainTexture(dot);
    }
    return shared;
}

}  // namespace engine
