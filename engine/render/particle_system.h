#pragma once
// A particle emitter: particles leave the object's position in a 25-degree cone around its forward axis,
// fly in a straight line in world space and die at the end of their lifetime. Simulated on game time in
// the frame (after LateUpdate) with any back-end; drawn as camera-facing quads with its material.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/util/color.h"
#include "engine/util/random.h"

namespace engine {

class ParticleSystem : public Behaviour {
  public:
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        Color color = Color::white;
        float size = 1;
        float lifetime = 1;
        float age = 0;
    };

    ParticleSystem();
    ParticleSystem(const ParticleSystem&) = delete;
    // Copies the settings; the copy starts with no particles.
    ParticleSystem& operator=(const ParticleSystem& other);

    // "withChildren" also acts on the particle systems of every descendant.
    void Play(bool withChildren = true);
    // Stops emitting; live particles fly on until they die.
    void Stop(bool withChildren = true);
    // Removes every live particle.
    void Clear(bool withChildren = true);
    // Runs `seconds` of the system at once (from the start when `restart`), then pauses it; Play resumes.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds played since the last start.
    float time() const { return time_; }

    float emissionRate() const { return emissionRate_; }  // particles per second
    void SetEmissionRate(float rate) { emissionRate_ = rate < 0 ? 0 : rate; }
    float startSpeed() const { return startSpeed_; }
    void SetStartSpeed(float speed) { startSpeed_ = speed; }
    Color startColor() const { return startColor_; }
    void SetStartColor(const Color& color) { startColor_ = color; }
    float startSize() const { return startSize_; }
    void SetStartSize(float size) { startSize_ = size; }
    float startLifetime() const { return startLifetime_; }
    void SetStartLifetime(float seconds) { startLifetime_ = seconds; }
    int maxParticles() const { return maxParticles_; }
    void SetMaxParticles(int count);
    float playbackSpeed() const { return playbackSpeed_; }
    void SetPlaybackSpeed(float speed) { playbackSpeed_ = speed < 0 ? 0 : speed; }
    // Starts playing whenever the component is enabled.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    const MaterialPtr& sharedMaterial() const { return material_; }
    void SetSharedMaterial(MaterialPtr material) { material_ = std::move(material); }

    // One frame of game time; the render system calls it.
    void Advance(float gameSeconds);

    void OnEnable() override;
    void OnDisable() override;

    static constexpr float kConeAngleDegrees = 25;

  private:
    std::vector<ParticleSystem*> Family(bool withChildren);
    void Step(float seconds, bool emit);
    void Emit(float ageAlready);

    float emissionRate_ = 10;
    float startSpeed_ = 5;
    Color startColor_ = Color::white;
    float startSize_ = 1;
    float startLifetime_ = 5;
    int maxParticles_ = 1000;
    float playbackSpeed_ = 1;
    bool playOnAwake_ = true;
    MaterialPtr material_;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    float emitDebt_ = 0;  // fraction of a particle owed by emission
    RandomGenerator random_;
};

// The soft white dot, alpha blended, that new particle systems draw with.
MaterialPtr DefaultParticleMaterial();

}  // namespace engine
