// The voice pool: choosing a voice for a clip and freeing it when its play has ended.
#include <algorithm>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/util/random.h"
#include "game/audio/audio_clip_info.h"
#include "game/audio/sound_info.h"
#include "game/audio/sound_manager.h"

namespace {
// Free again this long after the clip's end.
constexpr float kVoiceTail = 0.1f;
}  // namespace

// An info without a clip is skipped silently, whereas the overload below logs a warning for a
// missing clip. The sound is placed at the manager's own position.
std::shared_ptr<SoundInfo> SoundManager::PlayAudioClip(const AudioClipInfo& info) {
    if (!info.Clip) return nullptr;
    return PlayAudioClip(info.Clip, info.Rollof, info.minVolume, info.maxVolume, info.minPitch, info.maxPitch,
                         transform()->position());
}

// Takes a voice from ChooseVoice, sets it up, starts it and leaves a FreeAfter coroutine to
// release it. The result is null when there is no clip or no voice can be had, so callers must
// check it.
std::shared_ptr<SoundInfo> SoundManager::PlayAudioClip(std::shared_ptr<engine::AudioClip> clip,
                                                       engine::AudioRolloffMode rolloff, float minVolume,
                                                       float maxVolume, float minPitch, float maxPitch,
                                                       const glm::vec3& position) {
    if (!clip) {
        engine::Log::Warning("SoundManager.PlayAudioClip: no clip", this);
        return nullptr;
    }
    std::shared_ptr<SoundInfo> voice = ChooseVoice(*clip);
    if (!voice) {
        engine::Log::Error("SoundManager.PlayAudioClip: no voice left for " + clip->name(), this);
        return nullptr;
    }
    engine::AudioSource& source = *voice->audioSource();
    // The name ties a voice to its clip: ChooseVoice looks for it on the next play, so a repeated
    // sound tends to get a voice that already holds its clip.
    if (voice->name() != clip->name()) voice->SetName(clip->name());
    if (source.clip != clip) source.clip = clip;

    // The token rises with each play and serves twice: FreeAfter compares it to see whether the
    // voice is still on the same play, and ChooseVoice reads it as the age of a sound.
    const std::uint64_t token = ++playCount_;
    voice->playToken = token;
    voice->available = false;
    voice->gameObject()->transform()->SetPosition(position);
    source.rolloffMode = rolloff;
    source.volume = engine::Random::Range(minVolume, maxVolume);
    source.pitch = engine::Random::Range(minPitch, maxPitch);
    source.Play();
    // A slower pitch plays longer; a voice is kept until its clip has really ended.
    const float length = source.pitch > 0 ? clip->length() / source.pitch : clip->length();
    // A 2 s clip at pitch 0.5 lasts 4 s and is freed after 4.1 s; a pitch of zero or below falls
    // back to the plain clip length.
    StartCoroutine(FreeAfter(voice, token, length + kVoiceTail));
    return voice;
}

// Prefers a free voice already named after the clip, then the first free one still carrying the
// empty name, then the last free one, then a new voice while the list is below maxCapacity. After
// that it takes over a busy voice, and returns null only if none is usable.
std::shared_ptr<SoundInfo> SoundManager::ChooseVoice(const engine::AudioClip& clip) {
    std::shared_ptr<SoundInfo> firstEmpty;
    std::shared_ptr<SoundInfo> lastFree;
    for (const std::shared_ptr<SoundInfo>& voice : _soundList) {
        if (!voice->available || !voice->usable()) continue;
        if (voice->name() == clip.name()) return voice;
        if (!firstEmpty && voice->name() == SoundInfo::kEmptyName) firstEmpty = voice;
        // Overwritten on each pass, so it ends as the free voice furthest down the list.
        lastFree = voice;
    }
    if (firstEmpty) return firstEmpty;
    if (lastFree) return lastFree;
    if (static_cast<int>(_soundList.size()) < maxCapacity) return AddVoice();
    // Every voice is busy: the one whose sound started first is cut.
    std::shared_ptr<SoundInfo> oldest;
    // The lowest token started first: of 7, 4 and 9, the voice with 4 is taken. Its pending
    // FreeAfter then finds a newer token and leaves it alone.
    for (const std::shared_ptr<SoundInfo>& voice : _soundList)
        if (voice->usable() && (!oldest || voice->playToken < oldest->playToken)) oldest = voice;
    return oldest;
}

// Spares are used up before a voice is made on the spot.
std::shared_ptr<SoundInfo> SoundManager::AddVoice() {
    std::shared_ptr<SoundInfo> voice;
    while (!voice && nextSpareVoice_ < spareVoices_.size()) {
        // The index moves on whether or not the spare is usable, so no slot is looked at twice and
        // an unusable spare is dropped.
        std::shared_ptr<SoundInfo>& spare = spareVoices_[nextSpareVoice_++];
        if (spare->usable()) voice = std::move(spare);
        spare.reset();
    }
    if (!voice) voice = MakeVoice();
    _soundList.push_back(voice);
    return voice;
}

std::shared_ptr<SoundInfo> SoundManager::MakeVoice() {
    engine::GameObject* object = world().CreateGameObject(SoundInfo::kEmptyName, transform());
    auto* source = object->AddComponent<engine::AudioSource>();
    // Its voice in the audio system is made with the pool, not on its first play in a run.
    world().GetSystem<engine::AudioSystem>().VoiceOf(*source);
    return std::make_shared<SoundInfo>(*this, *object, *source);
}

// Matches by address; a voice that is not listed changes nothing.
void SoundManager::removeSound(const SoundInfo* voice) {
    std::erase_if(_soundList,
                  [voice](const std::shared_ptr<SoundInfo>& entry) { return entry.get() == voice; });
}

// The voice is taken by value so that the coroutine keeps it alive through the wait, even if
// removeSound drops it from the list.
engine::Routine SoundManager::FreeAfter(std::shared_ptr<SoundInfo> voice, std::uint64_t token,
                                        float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Taken over meanwhile: the newer play frees it.
    if (voice->playToken != token) co_return;
    // The source may be gone after the wait, hence the null test before stopping it.
    if (engine::AudioSource* source = voice->audioSource()) source->Stop();
    voice->available = true;
}
