#pragma once
// Sound data: 16-bit interleaved samples, loaded from WAV resources or built in code.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
    // A WAV file under the resources ("Sounds/coin"); null (logged) when missing or unreadable.
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file, std::string name);

    const std::string& name() const { return name_; }
    int samples() const { return samples_; }  // per channel
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    float length() const { return frequency_ > 0 ? static_cast<float>(samples_) / static_cast<float>(frequency_) : 0; }
    const std::vector<std::int16_t>& pcm() const { return pcm_; }
    // Interleaved floats in -1..1 written from `offsetSamples` on; false when they don't fit.
    bool SetData(std::span<const float> data, int offsetSamples);
    // Changes whenever the data changes, so back-ends know to upload again.
    std::uint32_t version() const { return version_; }

private:
    std::string name_;
    int samples_ = 0;
    int channels_ = 1;
    int frequency_ = 44100;
    std::vector<std::int16_t> pcm_;
    std::uint32_t version_ = 1;
};

}  // namespace engine
