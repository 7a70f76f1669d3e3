#include "game/ui/game_over_screen.h"

#include "engine/audio/audio_clip_field.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/audio/score_counter_sound_player.h"
#include "game/ui/ui_button_overlay_off.h"

ENGINE_FIELDS(GameOverScreen, dynamicallyLoadedElements, FooterPrefab, selectedFooterButton, scoreLabel,
              collectedCoinLabel, doubleBtnBox, playButtonFill, playButtonOverlayOff, playButtonLabel,
              iconsParrent, foot, footOriginePosY, ClickCatcherBox, doubleAmiSound, volume, yellow);

// TODO(game over): the screen's behaviour.
void GameOverScreen::Init() {
    UIBaseScreen::Init();
}
void GameOverScreen::Show() {
    UIBaseScreen::Show();
}
void GameOverScreen::Hide() {
    UIBaseScreen::Hide();
}
void GameOverScreen::SetupBeforeChest() {}
void GameOverScreen::SetupAfterChest() {}
void GameOverScreen::StopCoinsCountUp() {}
void GameOverScreen::DoubleOnClick() {}
void GameOverScreen::DoubleCoinsSet() {}
void GameOverScreen::SetDoubleBtnActive(bool /*isActive*/, bool /*isCanView*/) {}
void GameOverScreen::Awake() {}
void GameOverScreen::OnEnable() {}
void GameOverScreen::OnDisable() {}
void GameOverScreen::OnApplicationPause(bool /*paused*/) {}
void GameOverScreen::OnApplicationFocus(bool /*focused*/) {}
void GameOverScreen::OnApplicationQuit() {}
