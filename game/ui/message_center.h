#pragma once
// The root of button message delivery: buttons send their verbs to every active object under it, and the
// screen controller sits inside it.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

class MessageCenter : public engine::Behaviour {
  public:
    // The scene's centre: set when it wakes; before that looked up in the scene (and logged).
    static MessageCenter* Instance();
    // Whether a centre has woken (no lookup).
    static bool IsInstanced();
    // Where a button's message goes: `target` when set, else the centre's object, which is then kept in
    // `target`; null when there is neither.
    static engine::GameObject* TargetOrCentre(engine::Ref<engine::GameObject>& target);

    void Awake() override;
    void OnDestroy() override;
};
