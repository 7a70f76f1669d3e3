#pragma once
// The one audio manager of the process: plays effects on a pool of reusable voices and switches between
// the loop components on its child objects (music, ride engine, magnet, jetpack and the jingles).
// Callers select a loop with SetLoopState, then play or stop it with BackgroundSoundChange.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/audio/loop_type.h"

namespace engine {
class AudioClip;
}

struct AudioClipInfo;
class SoundInfo;
class SoundLoop;
class FlybackLoop;
class MagnetLoop;
class ReviveLoop;
class ChestOpenSound;
class UnlockSound;
class StartSound;
class ChestShowSound;
class IngameLoop;
class MotoLoop;

class SoundManager final : public engine::Behaviour {
  public:
    // Null until the first manager wakes.
    static SoundManager* Instance();

    int initialCapacity = 5;
    // The pool grows to this many voices before the oldest busy voice is taken over.
    int maxCapacity = 50;

    // Found among the children when the manager wakes.
    engine::Ref<FlybackLoop> flyback;
    engine::Ref<MagnetLoop> magnet;
    engine::Ref<ReviveLoop> revive;
    engine::Ref<ChestOpenSound> chestOpen;
    engine::Ref<UnlockSound> unlock;
    engine::Ref<StartSound> start;
    engine::Ref<ChestShowSound> chestShow;
    engine::Ref<IngameLoop> ingame;
    engine::Ref<MotoLoop> moto;

    void Awake() override;

    // Null (nothing plays) when the record has no clip; otherwise plays it at the manager's position.
    std::shared_ptr<SoundInfo> PlayAudioClip(const AudioClipInfo& info);
    // Picks a voice, plays the clip on it at a random volume and pitch from the ranges, and returns it.
    std::shared_ptr<SoundInfo> PlayAudioClip(std::shared_ptr<engine::AudioClip> clip,
                                             engine::AudioRolloffMode rolloff, float minVolume,
                                             float maxVolume, float minPitch, float maxPitch,
                                             const glm::vec3& position);

    // Makes the loop of that type the current one; moto, raceStart and none keep the current loop.
    void SetLoopState(LoopType loop);
    // Stops (true) or plays (false) the current loop.
    void BackgroundSoundChange(bool stop);
    // Gives the ride engine the idle or the run clip at the menu or in-game volume and plays it.
    void SetMotoState(bool inMenu, bool isIdle);
    void StopMotoState();

    // Takes the voice out of the pool list; its object stays.
    void removeSound(const SoundInfo* voice);

    const std::vector<std::shared_ptr<SoundInfo>>& soundList() const { return _soundList; }
    // The selected loop; null before the first selection.
    SoundLoop* currentSound() const;

  private:
    std::shared_ptr<SoundInfo> ChooseVoice(const engine::AudioClip& clip);
    // The next spare voice, else a new one; appended to the pool list.
    std::shared_ptr<SoundInfo> AddVoice();
    std::shared_ptr<SoundInfo> MakeVoice();
    void FindLoops();
    static engine::Routine FreeAfter(std::shared_ptr<SoundInfo> voice, std::uint64_t token, float seconds);

    std::vector<std::shared_ptr<SoundInfo>> _soundList;
    // Voices made at wake for the pool to grow into, handed out in the order they were made.
    std::vector<std::shared_ptr<SoundInfo>> spareVoices_;
    std::size_t nextSpareVoice_ = 0;
    engine::Ref<engine::Behaviour> currentSound_;
    std::uint64_t playCount_ = 0;
};
