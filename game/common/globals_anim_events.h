#pragma once
// A process-wide record of the clip events the game has added, so the same event is added only once.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Component;
struct AnimationEvent;
}  // namespace engine

namespace Globals {

struct AddedAnimationEventInfo {
    // Weak: a record outlives the animation player it names and then matches nothing.
    engine::Ref<engine::Component> animation;
    std::string clipName;
    float time = 0.0f;
    std::string functionName;
};

// Every record so far, oldest first; it only grows.
const std::vector<AddedAnimationEventInfo>& addedAnimEvents();

// False when a record with the same animation player, clip name, exactly the same time and function name
// exists; otherwise records the event and returns true. It does not attach the event to the clip.
bool TryAddAnimationEvent(engine::Component* animation, std::string_view clipName,
                          const engine::AnimationEvent& event);

}  // namespace Globals
