#pragma once
// One designer-set action of an animation clip at a frame: switch particle emission on or off.
// Declared here for KeyFrameAudio until the keyframe behaviour of the track effects takes it over.
#include <string>

struct KeyFrameAction {
    std::string clip;  // the animation clip's name
    int KeyFrame = 0;  // frame number in the clip
    bool state = false;
};
