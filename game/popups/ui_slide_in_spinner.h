#pragma once
// A notice with a spinner turning in steps on game time; shown only by scene wiring.
#include <string>

#include "engine/core/object.h"
#include "game/popups/ui_slide_in.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class UISlideInSpinner : public UISlideIn {
  public:
    engine::Ref<engine::ui::Sprite> spinner;
    engine::Ref<engine::ui::Label> messageLabel;
    int numberofSteps = 8;
    glm::vec3 _singleStepRotation{0, 0, -45};  // euler degrees
    float _singleStepThreshold = 0.1f;
    float _currentDuration = 0;
    int _currentStep = 0;

    void SetupSlidein(const std::string& message);
    void Update() override;

  protected:
    void ReserveTextRoom() override;
};
