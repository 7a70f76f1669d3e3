#include "game/common/globals_anim_events.h"

#include "engine/anim/animation_event.h"
#include "engine/core/component.h"
#include "engine/core/singletons.h"

namespace Globals {
namespace {

std::vector<AddedAnimationEventInfo>& Infos() {
    static std::vector<AddedAnimationEventInfo> infos;
    return infos;
}

// Beside each record: whether it named a player. A dead player's handle reads null, and must not match a
// null argument.
std::vector<bool>& HadPlayer() {
    static std::vector<bool> hadPlayer;
    static const int resetHook = engine::Singletons::Register([] {
        Infos().clear();
        hadPlayer.clear();
    });
    (void)resetHook;
    return hadPlayer;
}

}  // namespace

const std::vector<AddedAnimationEventInfo>& addedAnimEvents() {
    HadPlayer();
    return Infos();
}

bool TryAddAnimationEvent(engine::Component* animation, std::string_view clipName,
                          const engine::AnimationEvent& event) {
    std::vector<bool>& hadPlayer = HadPlayer();
    std::vector<AddedAnimationEventInfo>& infos = Infos();
    for (std::size_t i = 0; i < infos.size(); ++i) {
        const AddedAnimationEventInfo& info = infos[i];
        const bool samePlayer = animation ? info.animation.get() == animation
                                          : (!hadPlayer[i] && info.animation.get() == nullptr);
        if (samePlayer && info.clipName == clipName && info.time == event.time &&
            info.functionName == event.functionName)
            return false;
    }
    infos.push_back(
        {engine::Ref<engine::Component>(animation), std::string(clipName), event.time, event.functionName});
    hadPlayer.push_back(animation != nullptr);
    return true;
}

}  // namespace Globals
