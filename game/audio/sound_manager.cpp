/*
 * Keeps the single manager instance, fills the voice pool when it wakes and routes play and stop
 * requests to the loop components among its children. Most loops go through a selected current
 * loop, while the ride engine has its own pair of methods and leaves that selection alone.
 */
#include "game/audio/sound_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"
#include "game/audio/ingame_loop.h"
#include "game/audio/jingles.h"
#include "game/audio/moto_loop.h"
#include "game/audio/pitched_loops.h"
#include "game/audio/sound_info.h"

ENGINE_FIELDS(SoundManager, initialCapacity, maxCapacity);

namespace {

// Both statics are initialised on the first call only, so the reset hook is registered once
// however often the instance is asked for.
engine::Ref<SoundManager>& TheInstance() {
    static engine::Ref<SoundManager> instance;
    static const int resetHook = engine::Singletons::Register([] { instance.Reset(); });
    (void)resetHook;
    return instance;
}

template <class T>
void FindChildLoop(const SoundManager& manager, engine::Ref<T>& slot) {
    T* loop = manager.gameObject()->GetComponentInChildren<T>(true);
    // Also overwrites the slot when nothing was found, leaving it null for callers to test.
    slot.Reset(loop);
    if (!loop)
        engine::Log::Warning(
            "SoundManager: no " + engine::detail::DemangledName(typeid(T)) + " among the children", &manager);
}

}  // namespace

SoundManager* SoundManager::Instance() {
    return TheInstance().get();
}

void SoundManager::Awake() {
    engine::Ref<SoundManager>& instance = TheInstance();
    // A second manager removes only its own component and returns before it makes voices or
    // touches the first one's state.
    if (instance && instance.get() != this) {
        world().Destroy(this);
        return;
    }
    instance.Reset(this);
    _soundList.clear();
    currentSound_.Reset();
    playCount_ = 0;
    // Made now, so that the pool grows to its ceiling mid-run without making objects.
    const int ceiling = std::max(maxCapacity, initialCapacity);
    // The inner max keeps a negative ceiling from turning into a huge unsigned size.
    _soundList.reserve(static_cast<std::size_t>(std::max(ceiling, 0)));
    spareVoices_.clear();
    nextSpareVoice_ = 0;
    // With capacities 5 and 50 the pool starts with 5 voices and 45 spares. If the initial
    // capacity is the larger, there are no spares.
    for (int i = 0; i < initialCapacity; ++i) _soundList.push_back(MakeVoice());
    for (int i = std::max(initialCapacity, 0); i < ceiling; ++i) spareVoices_.push_back(MakeVoice());
    FindLoops();
    world().DontDestroyOnLoad(gameObject());
}

void SoundManager::FindLoops() {
    FindChildLoop(*this, flyback);
    FindChildLoop(*this, magnet);
    FindChildLoop(*this, revive);
    FindChildLoop(*this, chestOpen);
    FindChildLoop(*this, unlock);
    FindChildLoop(*this, start);
    FindChildLoop(*this, chestShow);
    FindChildLoop(*this, ingame);
    FindChildLoop(*this, moto);
}

// The Ref stores a Behaviour, so the cast crosses over to the SoundLoop side of the same object;
// it gives null when nothing is selected.
SoundLoop* SoundManager::currentSound() const {
    return dynamic_cast<SoundLoop*>(currentSound_.get());
}

// Selecting neither starts the new loop nor stops the previous one, so a loop that should end must
// be stopped before the switch. Selecting a loop that was not found clears the selection, and the
// next BackgroundSoundChange then only warns.
void SoundManager::SetLoopState(LoopType loop) {
    switch (loop) {
        case LoopType::flypack:
            currentSound_.Reset(flyback.get());
            break;
        case LoopType::magnet:
            currentSound_.Reset(magnet.get());
            break;
        case LoopType::revive:
            currentSound_.Reset(revive.get());
            break;
        case LoopType::unlock:
            currentSound_.Reset(unlock.get());
            break;
        case LoopType::start:
            currentSound_.Reset(start.get());
            break;
        case LoopType::chestopen:
            currentSound_.Reset(chestOpen.get());
            break;
        case LoopType::chestshow:
            currentSound_.Reset(chestShow.get());
            break;
        case LoopType::ingame:
        case LoopType::race:
            currentSound_.Reset(ingame.get());
            break;
        case LoopType::moto:
        case LoopType::raceStart:
        case LoopType::none:
            break;
    }
}

void SoundManager::BackgroundSoundChange(bool stop) {
    SoundLoop* loop = currentSound();
    if (!loop) {
        engine::Log::Warning(std::string("SoundManager: no current loop to ") + (stop ? "stop" : "play"),
                             this);
        return;
    }
    if (stop)
        loop->Stop();
    else
        loop->Play();
}

void SoundManager::SetMotoState(bool inMenu, bool isIdle) {
    MotoLoop* engineLoop = moto.get();
    if (!engineLoop) {
        engine::Log::Warning("SoundManager: no MotoLoop to play", this);
        return;
    }
    if (isIdle) {
        if (inMenu)
            engineLoop->PlayIdleInMenu();
        else
            engineLoop->PlayIdleInGame();
    } else {
        if (inMenu)
            engineLoop->PlayRunInMenu();
        else
            engineLoop->PlayRunInGame();
    }
    // Must come after the choice above, since Play is what applies the chosen volume.
    engineLoop->Play();
}

void SoundManager::StopMotoState() {
    if (MotoLoop* engineLoop = moto.get()) engineLoop->Stop();
}
