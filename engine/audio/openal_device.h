#pragma once
// The OpenAL Soft back-end: one AL source per playing voice, buffers uploaded per clip. The device has few
// sources (OpenAL Soft: 256), so a voice holds one only while it plays or is paused.
#include <memory>
#include <unordered_map>

#include <glm/vec3.hpp>

namespace engine {

class AudioClip;
class AudioSource;
struct AudioVoice;

class OpenAlDevice {
  public:
    // Null (with one log line) when no output device can be opened.
    static std::unique_ptr<OpenAlDevice> Open();
    ~OpenAlDevice();

    // False (logged) when no AL source is free; the voice then holds none.
    bool Start(AudioVoice& voice, const AudioSource& source);
    // Gives the voice's AL source back.
    void Stop(AudioVoice& voice);
    void Pause(AudioVoice& voice, bool paused);
    bool StartOneShot(unsigned& deviceSource, const std::shared_ptr<AudioClip>& clip, float volume,
                      const AudioSource& source);
    void Release(unsigned& deviceSource);
    // Pushes the source's settings; returns whether the AL source still plays and its offset in samples.
    bool Sync(unsigned deviceSource, const AudioSource& source, float volumeScale, double& positionSamples);
    void SetPosition(unsigned deviceSource, double samples);
    void SetListener(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up, float volume);

  private:
    OpenAlDevice() = default;
    // Buffers are keyed by clip address; the weak handle tells a freed clip from a new one at the same place.
    unsigned BufferFor(const std::shared_ptr<AudioClip>& clip);
    // A new AL source in `deviceSource`; false (logged) when the device has none left.
    bool GenerateSource(unsigned& deviceSource, const AudioClip& clip, const AudioSource& source);
    void ApplyFilter(unsigned deviceSource, const AudioSource& source);

    struct Buffer {
        unsigned id = 0;
        unsigned version = 0;
        std::weak_ptr<AudioClip> clip;
    };
    void* device_ = nullptr;
    void* context_ = nullptr;
    bool efx_ = false;
    std::unordered_map<const AudioClip*, Buffer> buffers_;
    std::unordered_map<unsigned, unsigned> filters_;  // AL source -> filter
};

}  // namespace engine
