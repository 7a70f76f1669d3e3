#pragma once
// The designer fields of AudioClipInfo, for the .cpp files that register fields holding one.
#include "engine/scene/fields.h"
#include "engine/audio/audio_clip_field.h"
#include "game/audio/audio_clip_info.h"

// Rollof is read as the roll-off mode's number: 0 logarithmic, 1 linear.
ENGINE_FIELDS(AudioClipInfo, Clip, minPitch, maxPitch, minVolume, maxVolume, Rollof);
