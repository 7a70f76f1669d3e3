/*
 * Draws one power-up slot from the ActiveProp it is handed, and borrows the HUD's multiplier label
 * while that prop is the double multiplier. SetPowerupSlot is meant to be called every frame: it
 * refreshes the icon and bar, advances the label's pulse by one step and blinks the icon once the
 * time is below zero. The label belongs to the HUD, so hiding or disabling the slot has to give
 * its colour back through ReturnToNormal.
 */
#include "game/ui/ui_powerup_helper.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "game/progression/player_info.h"
#include "game/progression/upgrades.h"
#include "game/run/game_stats.h"
#include "game/ui/ingame_screen.h"

ENGINE_FIELDS(UIPowerupHelper, slider, sliderBG, icon, iconBG, container);

namespace {

constexpr engine::Color kBlinkGrey{0.5f, 0.5f, 0.5f, 1.0f};

void SetColor(engine::ui::Sprite* sprite, const engine::Color& color) {
    if (sprite) sprite->color = color;
}

}  // namespace

void UIPowerupHelper::Awake() {
    // Without a HUD at this point, the colour set in the header stays the one to return to.
    if (IngameScreen* hud = Hud()) originalColor = hud->MULTIPLIER_LABEL_ORIGINAL_COLOR;
    // Room for the longest icon name, so that showing another power-up copies its name in place.
    if (engine::ui::Sprite* sprite = icon.get()) {
        std::size_t longest = 0;
        for (const auto& [type, row] : Upgrades::upgrades()) longest = std::max(longest, row.iconName.size());
        sprite->spriteName.reserve(longest);
    }
}

void UIPowerupHelper::OnEnable() {
    if (engine::ui::ProgressBar* bar = slider.get())
        if (const engine::ui::Widget* foreground = bar->foreground.get())
            sliderSteps = static_cast<float>(foreground->width);
}

void UIPowerupHelper::OnDisable() {
    // Covers a slot that is switched off without HidePowerupSlot; after a normal parking the reset
    // simply runs a second time.
    if (_powerup.type == PropType::doubleMultiplier) ReturnToNormal();
    // The tier may change in the shop before the slot is used again.
    durationType_ = PropType::_notset;
}

void UIPowerupHelper::SetPowerupSlot(const ActiveProp& powerup) {
    _powerup = powerup;
    ShowIcon(powerup.type);

    // The bar measured its full size when it woke, so it takes its value from the first frame; a power-up
    // without a duration (spring shoes) shows a full bar.
    if (engine::ui::ProgressBar* bar = slider.get()) {
        const float duration = DurationOf(powerup.type);
        // With 3 seconds left of 12 the bar shows 0.25.
        bar->SetValue(duration > 0 ? powerup.timeLeft / duration : 1.0f);
    }

    if (powerup.type == PropType::doubleMultiplier) PulseMultiplier(inverse);

    if (powerup.timeLeft >= 0) {
        if (engine::ui::ProgressBar* bar = slider.get()) bar->gameObject()->SetActive(true);
        SetColor(icon.get(), engine::Color::white);
        SetColor(iconBG.get(), engine::Color::white);
    } else {
        // Still listed after its time ran out (a jetpack until its flight ends): two blinks a second.
        if (engine::ui::ProgressBar* bar = slider.get()) bar->gameObject()->SetActive(false);
        // The cosine repeats every 0.5 seconds and is mapped from -1..1 to 0..1. At -0.25 seconds
        // it gives cos(-pi) = -1, so blink is 0 and the icon is grey; at -0.5 it is back to 1 and
        // white. The blink starts from white, so there is no jump as the time passes zero.
        const float blink = std::cos(powerup.timeLeft * 4.0f * std::numbers::pi_v<float>) * 0.5f + 0.5f;
        const engine::Color color = engine::Color::Lerp(kBlinkGrey, engine::Color::white, blink);
        SetColor(icon.get(), color);
        SetColor(iconBG.get(), color);
    }
}

void UIPowerupHelper::ShowIcon(PropType type) {
    engine::ui::Sprite* sprite = icon.get();
    if (!sprite) return;
    const Upgrade* row = Upgrades::Find(type);
    if (!row) {
        if (sprite->enabled()) sprite->SetEnabled(false);
        // Called every frame, so each type without a row is remembered and warned about once per
        // slot.
        if (std::find(reportedWithoutRow_.begin(), reportedWithoutRow_.end(), type) ==
            reportedWithoutRow_.end()) {
            reportedWithoutRow_.push_back(type);
            engine::Log::Warning("UIPowerupHelper: " + std::string(engine::EnumName(type)) +
                                     " has no row in the upgrade table; its slot shows no icon",
                                 this);
        }
        return;
    }
    if (!sprite->enabled()) sprite->SetEnabled(true);
    if (sprite->spriteName != row->iconName) sprite->spriteName = row->iconName;
}

float UIPowerupHelper::DurationOf(PropType type) {
    // Holds one type at a time; a change of type, or the reset in OnDisable, makes the next call
    // read the profile again.
    if (type != durationType_) {
        durationType_ = type;
        duration_ = PlayerInfo::Instance().GetPowerupDuration(type);
    }
    return duration_;
}

void UIPowerupHelper::setContainerPosition(float x, float y, float z) {
    engine::GameObject* target = container.get();
    if (!target) return;
    // Placed every frame: a write of the same value would still make its widgets re-read their matrices.
    engine::Transform* placed = target->transform();
    const glm::vec3 position{x, y, z};
    if (placed->localPosition() != position) placed->SetLocalPosition(position);
}

// The handler stacks slots by this height; without a background it is 0 and only the fixed gaps
// separate them.
float UIPowerupHelper::getSliderHeight() const {
    const engine::ui::Sprite* background = iconBG.get();
    return background ? static_cast<float>(background->height) : 0.0f;
}

float UIPowerupHelper::getSliderWidth() const {
    const engine::ui::Sprite* background = iconBG.get();
    return background ? static_cast<float>(background->width) - 5.0f : 0.0f;
}

void UIPowerupHelper::HidePowerupSlot() {
    if (_powerup.type == PropType::doubleMultiplier) ReturnToNormal();
}

// lerpTime is the phase: up to 1 fades to green, 1 to 2 fades to dark green or, when inverted, to
// white, and past 2 the cycle restarts with inverse flipped. The label therefore runs green, dark
// green, green, white, and round again. At 60 frames a second a step adds about 0.137, so one fade
// lasts some 7 frames.
void UIPowerupHelper::PulseMultiplier(bool inverted) {
    FadeTarget target;
    if (lerpTime <= 1) {
        target = FadeTarget::green;
    } else if (lerpTime <= 2) {
        target = inverted ? FadeTarget::white : FadeTarget::darkgreen;
    } else {
        // This frame only restarts the cycle and leaves the label as it is. It also keeps none,
        // which is 3, from indexing the three colour targets.
        target = FadeTarget::none;
        inverse = !inverse;
        lerpTime = 0;
    }
    currentFadeTarget = target;
    if (target != FadeTarget::none) {
        if (engine::ui::Label* label = MultiplierLabel()) {
            // Taken once at the start of a fade, so each fade sets out from the colour the label
            // has then. Taking it every frame would bend the fade, as the label is already moving.
            if (target != oldFadeTarget) storedColor = label->color;
            const float t = target == FadeTarget::green ? lerpTime : lerpTime - 1;
            label->color =
                engine::Color::Lerp(storedColor, colorTargets[static_cast<std::size_t>(target)], t);
        }
    }
    lerpTime += engine::Time::deltaTime() * kPulseRate;
    oldFadeTarget = target;
}

void UIPowerupHelper::ReturnToNormal() {
    // At phase 1 the next pulse opens at full green, with t = 1, whatever colour was stored
    // before.
    lerpTime = 1;
    inverse = false;
    engine::ui::Label* label = MultiplierLabel();
    if (!label) return;
    // A label can only have come from a HUD, so Hud() is not null here.
    if (GameStats::Instance().scoreBoosterActivated())
        label->color = Hud()->SCOREBOOSTER_ACTIVE_COLOR;
    else if (label->color != originalColor)
        label->color = originalColor;
}

IngameScreen* UIPowerupHelper::Hud() {
    // Found once and kept; while there is no HUD, each call searches the world again.
    if (!_ingameScreen) {
        _ingameScreen.Reset(world().FindObjectOfType<IngameScreen>());
    }
    return neighbours_.Need(_ingameScreen.get(), "IngameScreen", this);
}

engine::ui::Label* UIPowerupHelper::MultiplierLabel() {
    IngameScreen* hud = Hud();
    return hud ? neighbours_.Need(hud->multiplierLabel.get(), "IngameScreen.multiplierLabel", this) : nullptr;
}
