#include "game/progression/settings.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/device/player_prefs.h"
#include "engine/util/format.h"

namespace {

struct SoundOption {
    float optionSound = static_cast<float>(Settings::OPTION_SOUND_DEFAULT);
    bool optionsLoaded = false;
};

SoundOption& State() {
    static SoundOption state;
    static const int resetHook = engine::Singletons::Register([] { state = SoundOption{}; });
    (void)resetHook;
    return state;
}

// A damaged or hand-edited preference must not drive the listener outside 0..1.
float ClampVolume(float volume) {
    if (std::isnan(volume)) return static_cast<float>(Settings::OPTION_SOUND_DEFAULT);
    return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

void Settings::Awake() {
    LoadOptionsIfNeeded();
    // The listener volume belongs to the world this component wakes in, which may be newer than the load.
    engine::AudioListener::SetVolume(State().optionSound);
}

void Settings::LoadOptionsIfNeeded() {
    SoundOption& state = State();
    if (state.optionsLoaded) return;
    const float stored =
        engine::PlayerPrefs::GetFloat(OPTION_SOUND_KEY, static_cast<float>(OPTION_SOUND_DEFAULT));
    state.optionSound = ClampVolume(stored);
    if (state.optionSound != stored) {
        engine::Log::Warning(engine::Format("Settings: stored \"{0}\" {1} is outside 0..1, using {2}",
                                            OPTION_SOUND_KEY, stored, state.optionSound));
    }
    engine::AudioListener::SetVolume(state.optionSound);
    state.optionsLoaded = true;
}

float Settings::optionSound() {
    LoadOptionsIfNeeded();
    return State().optionSound;
}

void Settings::SetOptionSound(float volume) {
    SoundOption& state = State();
    state.optionSound = ClampVolume(volume);
    // Later reads must not reload the preference over the value just set.
    state.optionsLoaded = true;
    engine::AudioListener::SetVolume(state.optionSound);
    engine::PlayerPrefs::SetFloat(OPTION_SOUND_KEY, state.optionSound);
}
