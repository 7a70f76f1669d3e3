/*
 * Drives the resume countdown from the real-time clock. BegainCountDown resets the clock state and
 * enables the component; each Update then takes off the elapsed time, redraws the number and, at
 * zero, lets Finish resume the game. Enabling and disabling also show and hide the labels.
 */
#include "game/run/count_down_ingame.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/run/game.h"
#include "game/runner/character.h"
#include "game/ui/ui_screen_controller.h"

ENGINE_FIELDS(CountDownIngame, numLbl, startLbl);

namespace {

// Without a screen controller the game counts as focused, so the countdown still runs.
bool GameIsFocused() {
    return !UIScreenController::isInstanced() || UIScreenController::Instance()->GameIsFocused();
}

}  // namespace

void CountDownIngame::BegainCountDown(float time) {
    countTime = time;
    countingdown = true;
    // Makes the next RealTimeDelta take a new clock reference, so time before this count is not
    // taken off it.
    startCount = false;
    m_actualTime = 0.0;
    m_deltaTime = 0.0f;
    SetEnabled(true);
}

float CountDownIngame::RealTimeDelta() {
    const double now = engine::Time::state().realtimeSinceStartup;
    if (!startCount) {
        startCount = true;
        startTime = now;
        m_deltaTime = 0.0f;
        return 0.0f;
    }
    m_actualTime += std::max(0.0, now - startTime);
    // With 0.0167 s gathered, 0.016 is returned and 0.0007 stays for the next call, so rounding
    // down loses no time over many frames.
    const double whole = std::floor(m_actualTime * 1000.0) / 1000.0;
    m_actualTime -= whole;
    startTime = now;
    m_deltaTime = static_cast<float>(whole);
    return m_deltaTime;
}

void CountDownIngame::OnEnable() {
    ShowLabels(true);
}

void CountDownIngame::OnDisable() {
    ShowLabels(false);
    // Enabling the component again does not continue an old count; BegainCountDown has to start a
    // new one.
    countingdown = false;
}

void CountDownIngame::Update() {
    if (!countingdown) return;
    if (!GameIsFocused()) {
        // Time away from the game does not count: the reference moves along, so focus coming back finds
        // no gap to take off.
        if (startCount) startTime = engine::Time::state().realtimeSinceStartup;
        return;
    }
    countTime -= kCountSpeed * RealTimeDelta();
    WriteNumber();
    Pulse();
    if (countTime <= 0.0f) Finish();
}

void CountDownIngame::ShowLabels(bool shown) {
    if (engine::ui::Label* label = numLbl.get()) label->SetEnabled(shown);
    if (engine::ui::Label* label = startLbl.get()) label->SetEnabled(shown);
}

void CountDownIngame::WriteNumber() {
    engine::ui::Label* label = numLbl.get();
    if (!label) return;
    char digits[24];
    // Rounding up shows 3 while 2.3 is left, and 0 appears just as the count ends. No terminator
    // is written, hence the assignment by range below.
    const auto written =
        std::to_chars(digits, digits + sizeof digits, static_cast<long long>(std::ceil(countTime)));
    label->text.assign(digits, written.ptr);
}

// Each second the number grows back from 1.5 to 2 times its designed size. The factor always applies to
// the designed scale, so the frames never multiply up.
void CountDownIngame::Pulse() {
    engine::ui::Label* label = numLbl.get();
    if (!label) return;
    engine::Transform* labelTransform = label->transform();
    // A zero scale marks the designed size as not yet read; it must be taken before the first
    // pulse changes it.
    if (cachedScale_ == glm::vec3(0.0f)) cachedScale_ = labelTransform->localScale();
    // At 2.8 left the factor is 1.6, and at 2.2 it is 1.9.
    labelTransform->SetLocalScale(cachedScale_ * (2.0f - 0.5f * std::fmod(countTime, 1.0f)));
}

void CountDownIngame::Finish() {
    if (Game* game = Game::Instance()) {
        game->TriggerPause(false, false);
        // The time in the current lane starts again from the moment of resuming.
        if (Character* runner = Character::Instance()) runner->sameLaneTimeStamp = engine::Time::time();
    }
    // Comes last: disabling hides the labels and clears the counting flag through OnDisable.
    SetEnabled(false);
}
