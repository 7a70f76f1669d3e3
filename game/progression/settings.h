#pragma once
// The player's sound volume, kept in the device preferences (not in the profile) and applied to the listener.
#include <string_view>

#include "engine/core/component.h"

class Settings : public engine::Behaviour {
  public:
    static constexpr std::string_view OPTION_SOUND_KEY = "OPTION_SOUND";
    static constexpr int OPTION_SOUND_DEFAULT = 1;

    void Awake() override;

    // Once per process: reads the stored volume (default 1) and applies it to the listener.
    static void LoadOptionsIfNeeded();

    // The volume, 0 to 1.
    static float optionSound();
    // Clamped to 0..1, applied to the listener and written to the preferences.
    static void SetOptionSound(float volume);
};
