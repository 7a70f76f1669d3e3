#pragma once
// A timed call in a clip: when playback passes `time`, the animated object's components that handle
// a message named `functionName` receive it.
#include <string>

#include "engine/core/messages.h"

namespace engine {

// What the handler's argument (the std::any of the message) holds.
enum class AnimationEventArgument {
    Event,   // the AnimationEvent itself, with the clip's name and every parameter
    None,    // nothing: handlers with a parameter get its default value
    Int,     // intParameter
    Float,   // floatParameter
    String,  // stringParameter as std::string
};

struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
    AnimationEventArgument argument = AnimationEventArgument::Event;
    SendMessageOptions messageOptions = SendMessageOptions::RequireReceiver;

    // Filled in when the event fires: the clip that raised it and the name it plays under.
    std::string clipName;
    std::string stateName;
};

}  // namespace engine
