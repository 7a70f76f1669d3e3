/*
 * Turns sound data into 16-bit interleaved samples with one or two channels. Load finds a resource
 * and hands it to LoadWav, which converts what SDL decoded and passes through Create, so the size
 * checks there cover loaded and code-built clips alike. SetData overwrites samples in place and
 * raises the version that marks an uploaded copy as out of date.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/device/resources.h"

namespace engine {

// Zero samples are accepted and give an empty clip; otherwise the clip starts as silence.
std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    if (lengthSamples < 0 || channels < 1 || channels > 2 || frequency <= 0) {
        Log::Error("AudioClip.Create: bad size for " + name);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    clip->samples_ = lengthSamples;
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    clip->pcm_.assign(static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels), 0);
    return clip;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    if (offsetSamples < 0) return false;
    // The offset counts samples per channel while `data` counts single floats: offset 10 in a
    // stereo clip starts at element 20.
    std::size_t start = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channels_);
    if (start + data.size() > pcm_.size()) return false;
    // Clamping first keeps the product inside 16 bits: 1 becomes 32767, -1 becomes -32767 and 0.5
    // becomes 16384.
    for (std::size_t i = 0; i < data.size(); ++i)
        pcm_[start + i] = static_cast<std::int16_t>(std::lround(std::clamp(data[i], -1.0f, 1.0f) * 32767.0f));
    ++version_;
    return true;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    auto file = Resources::ResolvePath(resourcePath, {".wav"});
    if (!file) {
        Log::Error("AudioClip: no sound resource " + std::string(resourcePath));
        return nullptr;
    }
    auto slash = resourcePath.rfind('/');
    return LoadWav(*file, std::string(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1)));
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file, std::string name) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &bytes)) {
        Log::Error("AudioClip: cannot read " + file.string() + ": " + SDL_GetError());
        return nullptr;
    }
    // Frees SDL's buffer on each way out, the unsupported format included.
    std::unique_ptr<Uint8, void (*)(Uint8*)> owned(buffer, SDL_FreeWAV);
    int channels = std::clamp<int>(spec.channels, 1, 2);
    std::vector<std::int16_t> pcm;
    switch (spec.format) {
        case AUDIO_S16LSB: {
            pcm.resize(bytes / 2);
            SDL_memcpy(pcm.data(), buffer, pcm.size() * 2);
            break;
        }
        case AUDIO_U8:
            pcm.resize(bytes);
            // Unsigned bytes rest at 128, so 128 becomes 0, 255 becomes 32512 and 0 becomes
            // -32768.
            for (Uint32 i = 0; i < bytes; ++i) pcm[i] = static_cast<std::int16_t>((buffer[i] - 128) << 8);
            break;
        case AUDIO_F32LSB: {
            pcm.resize(bytes / 4);
            for (std::size_t i = 0; i < pcm.size(); ++i) {
                float f;
                SDL_memcpy(&f, buffer + i * 4, 4);
                pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(f, -1.0f, 1.0f) * 32767.0f));
            }
            break;
        }
        default:
            Log::Error("AudioClip: unsupported sample format in " + file.string());
            return nullptr;
    }
    if (spec.channels > 2) {  // keep the first two channels
        std::vector<std::int16_t> stereo;
        // Takes whole frames only: 14 samples of six channels give samples 0, 1, 6 and 7, and the
        // last two are dropped.
        for (std::size_t i = 0; i + spec.channels <= pcm.size(); i += spec.channels) {
            stereo.push_back(pcm[i]);
            stereo.push_back(pcm[i + 1]);
        }
        pcm.swap(stereo);
    }
    auto clip = Create(std::move(name), static_cast<int>(pcm.size() / static_cast<std::size_t>(channels)), channels,
                       spec.freq);
    if (!clip) return nullptr;
    // Replaces the silence from Create; the version can stay, as nobody else has seen this clip
    // yet.
    clip->pcm_ = std::move(pcm);
    return clip;
}

}  // namespace engine
