#include "game/ui/resume_button_helper.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/ui/ui_button_overlay_off.h"

ENGINE_FIELDS(ResumeButtonHelper, label);

// TODO(pause): the resume button's behaviour.
void ResumeButtonHelper::EnableButton() {
    buttonEnabled = true;
}
void ResumeButtonHelper::DisableButton() {
    buttonEnabled = false;
}
void ResumeButtonHelper::OnApplicationPause(bool /*paused*/) {}
void ResumeButtonHelper::OnApplicationFocus(bool /*focused*/) {}
