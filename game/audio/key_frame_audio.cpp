/*
 * Lists the audio keyframe's fields, inherited ones included, but not Callback.
 */
#include "game/audio/key_frame_audio.h"

#include "game/audio/audio_clip_info_fields.h"

ENGINE_FIELDS(KeyFrameAudio, clip, KeyFrame, state, audioKeyFrameType, Audio);
