/*
 * Drives one button that slides between two positions on a spring and forwards taps by its index.
 * The helper sets it up through InitSlideinButton, then calls Show and Hide, which switch the
 * collider along with the movement, so the collider's state tells whether a tap counts. Pressing
 * lights the background and releasing starts a fade coroutine; whatever sets the background next
 * stops that fade first.
 */
#include "game/ui/slidein_powerup_button.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/spring_position.h"
#include "engine/ui/sprite.h"
#include "game/progression/player_info.h"
#include "game/run/game.h"
#include "game/ui/slidein_powerup_helper.h"

ENGINE_FIELDS(SlideinPowerupButton, trigger, _background, _amount, _model, INACTIVE_BUTTON_BACKGROUND_COLOR,
              ACTIVE_BUTTON_BACKGROUND_COLOR);

// A repeated call changes nothing. The type has to be set before UpdateAmount, which looks up the
// stored amount by it, and the button cannot be tapped until Show.
void SlideinPowerupButton::InitSlideinButton(SlideinPowerupHelper* helper, int buttonIndex, PropType type,
                                             const glm::vec3& pos) {
    if (hasInit) return;
    _helper.Reset(helper);
    index = buttonIndex;
    propType = type;
    _counter = 0;
    hasInit = true;
    transform()->SetLocalPosition(pos);
    UpdateAmount();
    SetTappable(false);
}

void SlideinPowerupButton::Show(const glm::vec3& off, const glm::vec3& on) {
    SetTappable(true);
    ResetPowerupButtonColor();
    // Placed at the start first, so the spring travels from off to on wherever the last slide left
    // the button.
    transform()->SetLocalPosition(off);
    engine::ui::SpringPosition::Begin(*gameObject(), on, kSpringStrength);
}

void SlideinPowerupButton::Hide(bool instant, const glm::vec3& off) {
    // The collider goes off before the slide, so a button on its way out takes no further taps.
    SetTappable(false);
    ResetPowerupButtonColor();
    if (instant) {
        // A spring still running would carry it back on screen.
        if (auto* spring = GetComponent<engine::ui::SpringPosition>()) spring->SetEnabled(false);
        transform()->SetLocalPosition(off);
        return;
    }
    engine::ui::SpringPosition::Begin(*gameObject(), off, kSpringStrength);
}

void SlideinPowerupButton::UpdateAmount() {
    if (engine::ui::Label* label = neighbours_.Need(_amount.get(), "_amount", this))
        label->text = std::to_string(PlayerInfo::Instance().GetUpgradeAmount(propType));
}

void SlideinPowerupButton::Send() {
    // The click is noted before the setup check, so a tap on a button without a helper is noted as
    // well.
    if (Game* game = Game::Instance()) game->wasButtonClicked = true;
    if (!hasInit || !_helper) {
        engine::Log::Error(gameObject()->name() + " was used without being initialized", this);
        return;
    }
    _helper->SlideinPowerupClicked(index);
}

void SlideinPowerupButton::OnPress(bool isPressed) {
    UIButtonSender::OnPress(isPressed);
    if (isPressed)
        OnPressButton();
    else
        OnReleaseButton();
}

void SlideinPowerupButton::OnDisable() {
    StopFade();
    // Quietly: at teardown the background may already be gone.
    if (engine::ui::Sprite* background = _background.get())
        background->color = INACTIVE_BUTTON_BACKGROUND_COLOR;
}

void SlideinPowerupButton::OnPressButton() {
    if (GameIsPaused()) return;
    StopFade();
    SetBackground(ACTIVE_BUTTON_BACKGROUND_COLOR);
}

void SlideinPowerupButton::OnReleaseButton() {
    if (GameIsPaused()) return;
    StopFade();
    fade_ = StartCoroutine(FadeToInactive());
}

void SlideinPowerupButton::ResetPowerupButtonColor() {
    // A fade still running would overwrite this colour on the next frame.
    StopFade();
    SetBackground(INACTIVE_BUTTON_BACKGROUND_COLOR);
}

bool SlideinPowerupButton::tappable() const {
    const auto* collider = GetComponent<engine::Collider>();
    return collider && collider->enabled();
}

engine::Routine SlideinPowerupButton::FadeToInactive() {
    float factor = 0;
    while (factor < 1) {
        SetBackground(
            engine::Color::Lerp(ACTIVE_BUTTON_BACKGROUND_COLOR, INACTIVE_BUTTON_BACKGROUND_COLOR, factor));
        co_await engine::NextFrame();
        // A frame of 0.1 s adds 0.2. The last step can pass 1, so the exact inactive colour is set
        // after the loop.
        factor += engine::Time::deltaTime() / kReleaseFadeSeconds;
    }
    SetBackground(INACTIVE_BUTTON_BACKGROUND_COLOR);
}

void SlideinPowerupButton::StopFade() {
    if (fade_) StopCoroutine(fade_);
    fade_ = engine::Coroutine();
}

void SlideinPowerupButton::SetTappable(bool tappable) {
    if (engine::Collider* collider = neighbours_.Need(GetComponent<engine::Collider>(), "Collider", this))
        collider->SetEnabled(tappable);
}

void SlideinPowerupButton::SetBackground(const engine::Color& color) {
    if (engine::ui::Sprite* background = neighbours_.Need(_background.get(), "_background", this))
        background->color = color;
}

// Having no game counts as not paused, so the button still lights up then.
bool SlideinPowerupButton::GameIsPaused() {
    const Game* game = Game::Instance();
    return game && game->isPaused();
}
