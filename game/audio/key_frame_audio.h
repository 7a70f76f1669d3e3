#pragma once
// A keyframe action that plays a sound: once, or starting or stopping a loop at that frame.
#include <functional>

#include "engine/util/enum_table.h"
#include "game/audio/audio_clip_info.h"
#include "game/audio/key_frame_action.h"

// clang-format off
#define ZARVO_AUDIOKEYFRAMETYPE(X) \
    X(oneShot, 0) \
    X(loopStart, 1) \
    X(loopStop, 2)
// clang-format on

ENGINE_ENUM(AudioKeyFrameType, ZARVO_AUDIOKEYFRAMETYPE);

struct KeyFrameAudio : KeyFrameAction {
    using ExtraKeyframeCall = std::function<void(KeyFrameAudio&)>;

    AudioKeyFrameType audioKeyFrameType = AudioKeyFrameType::oneShot;
    AudioClipInfo Audio;
    ExtraKeyframeCall Callback;  // set in code, not by designers
};
