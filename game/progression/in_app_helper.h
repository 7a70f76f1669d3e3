#pragma once
// The scene's link to the purchase service: hands the service the designer's purchase sound.
#include <memory>

#include "engine/core/component.h"

namespace engine {
class AudioClip;
}

class InAppHelper : public engine::Behaviour {
  public:
    // The first helper to wake; nullptr while none is alive.
    static InAppHelper* Instance();

    void Awake() override;
    void Start() override;

    // Designer-set.
    std::shared_ptr<engine::AudioClip> purchaseSuccessSound;
};
