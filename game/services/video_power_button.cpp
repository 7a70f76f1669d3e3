/*
 * Slides a button between two positions with a spring and switches its collider to match. Show and
 * Hide both work through SetTappable and SpringTo, and the two event handlers end in Hide. The
 * screen subscription lasts from OnEnable to OnDisable, while the run-end one is made by the first
 * Show and kept until OnDestroy, even while the button is disabled.
 */
#include "game/services/video_power_button.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "engine/ui/spring_position.h"
#include "game/common/first_awake_instance.h"
#include "game/run/game.h"
#include "game/ui/ui_screen_controller.h"

ENGINE_FIELDS(VideoPowerButton);

VideoPowerButton* VideoPowerButton::instance() {
    return FirstAwakeInstance<VideoPowerButton>::Get();
}

void VideoPowerButton::Awake() {
    FirstAwakeInstance<VideoPowerButton>::Claim(this);
}

void VideoPowerButton::OnEnable() {
    UIScreenController* screens = UIScreenController::InstanceIfLoaded();
    if (!neighbours_.Need(screens, "UIScreenController", this)) return;
    screens->OnChangedScreen.Add(this, &VideoPowerButton::OnChangedScreen);
    screens_.Reset(screens);
}

void VideoPowerButton::OnDisable() {
    // Unsubscribes from the controller remembered in OnEnable instead of looking one up again, so
    // Add and Remove reach the same object.
    if (UIScreenController* screens = screens_.get())
        screens->OnChangedScreen.Remove(this, &VideoPowerButton::OnChangedScreen);
    screens_.Reset(nullptr);
}

void VideoPowerButton::OnDestroy() {
    if (subscribedToGameEnd_) Game::OnGameEnded.Remove(this, &VideoPowerButton::OnGameEnded);
    subscribedToGameEnd_ = false;
}

void VideoPowerButton::Show(const glm::vec3& off, const glm::vec3& on) {
    if (!subscribedToGameEnd_) {
        Game::OnGameEnded.Add(this, &VideoPowerButton::OnGameEnded);
        subscribedToGameEnd_ = true;
    }
    SetTappable(true);
    // The jump to `off` must come before the spring, so that each Show slides in from there
    // wherever the last motion left the button.
    transform()->SetLocalPosition(off);
    SpringTo(on);
}

void VideoPowerButton::Hide(bool /*instant*/, const glm::vec3& off) {
    // Taps stop counting when the slide out begins, not when it ends.
    SetTappable(false);
    SpringTo(off);
}

void VideoPowerButton::OnGameEnded() {
    Hide(false, kOff);
}

void VideoPowerButton::OnChangedScreen(const std::string& name) {
    if (name == "SaveMePopup") Hide(false, kOff);
}

void VideoPowerButton::SetTappable(bool tappable) {
    if (engine::Collider* collider = neighbours_.Need(GetComponent<engine::Collider>(), "Collider", this))
        collider->SetEnabled(tappable);
}

void VideoPowerButton::SpringTo(const glm::vec3& target) {
    const Game* game = neighbours_.Need(Game::Instance(), "Game", this);
    engine::ui::SpringPosition::Begin(*gameObject(), target, game ? game->videoPowerupSpeed : kDefaultSpeed);
}
