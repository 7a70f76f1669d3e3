#pragma once
// The root of button message delivery: buttons send their verbs to every active object under it, and the
// screen controller sits inside it.
#include "engine/core/component.h"

class MessageCenter : public engine::Behaviour {
  public:
    // The scene's centre: set when it wakes; before that looked up in the scene (and logged).
    static MessageCenter* Instance();
    // Whether a centre has woken (no lookup).
    static bool IsInstanced();

    void Awake() override;
    void OnDestroy() override;
};
