#include "game/ui/ingame_screen.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/side_anchor.h"
#include "engine/ui/sprite.h"
#include "game/ui/slidein_powerup_helper.h"

ENGINE_FIELDS(IngameScreen, dynamicallyLoadedElements, FooterPrefab, selectedFooterButton, scoreLabel,
              multiplierLabel, coinLabel, countdownStartingLabel, countdownLabel, pauseButton, bottonRight,
              topLeft, topRight, slideinPowerupHelper, topLeftGo, topRightGo, scoreBG, _multiplier,
              MULTIPLIER_LABEL_ORIGINAL_COLOR, SCOREBOOSTER_ACTIVE_COLOR);

// TODO(hud): the HUD's behaviour.
void IngameScreen::Init() {
    UIBaseScreen::Init();
}
void IngameScreen::Show() {
    UIBaseScreen::Show();
}
void IngameScreen::Hide() {
    UIBaseScreen::Hide();
}
void IngameScreen::SetPauseButtonVisibility(bool /*isActive*/) {}
void IngameScreen::ResetMultiplierLabelColour() {}
void IngameScreen::ClickVideoHeadSprint() {}
float IngameScreen::UpdateRealTimeDelta() {
    return 0;
}
void IngameScreen::OnEnable() {}
void IngameScreen::OnDestroy() {}
void IngameScreen::Update() {}
void IngameScreen::resetMultiplierLabel() {}
