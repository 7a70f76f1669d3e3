// After a death: the fall to the ground, the death wait that offers a continue, the declined continue and
// the game-over screen.
#include <cmath>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "game/progression/mission_reports.h"
#include "game/run/game.h"
#include "game/run/save_me_manager.h"
#include "game/runner/character.h"
#include "game/services/ads_controller.h"
#include "game/ui/ui_screen_controller.h"

namespace {
// A tap ends the death wait, but never this early.
constexpr float kShortestDeathWait = 0.5f;
// From this price on a death offers no continue.
constexpr int kPriceWithoutOffer = 5;
constexpr float kSkipDelay = 0.1f;

bool TappedThisFrame() {
    if (engine::Input::GetMouseButtonUp(0)) return true;
    if (engine::Input::touchCount() == 0) return false;
    const engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
    return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}
}  // namespace

engine::Routine Game::SwitchToDieStateWhenGrounded() {
    while (character && character->characterController && !character->characterController->isGrounded() &&
           type != BasePlayer::CriticalHitType::FallIntoWater) {
        character->MoveWithGravity();
        co_await engine::NextFrame();
    }
    ChangeState(nullptr, DieSequence());
}

engine::Routine Game::DieSequence() {
    const float waitUntil = engine::Time::time() + waitTimeBeforeScreen;
    const float skipUntil = engine::Time::time() + kShortestDeathWait;
    while (engine::Time::time() < skipUntil) co_await engine::NextFrame();
    MissionReports::PlayerDidThis(
        TaskTarget::TimeDeath, static_cast<std::int32_t>(std::floor(engine::Time::time() - startTime)), -1);
    bool offer = SaveMeManager::_numberOfUsedKeysInCurrentRun < kPriceWithoutOffer;
    if (offer && !UIScreenController::isInstanced()) {
        // Nobody could take the offer: the run ends as without one.
        engine::Log::Warning("Game: no screen controller to offer a continue", this);
        offer = false;
    }
    if (offer) {
        UIScreenController::Instance()->QueuePopup("SaveMePopup");
        SaveMeManager::OpenOffer();
    }
    while (engine::Time::time() < waitUntil && !TappedThisFrame()) co_await engine::NextFrame();
    ingameTouchDetection = false;
    // The offer's popup decides from here.
    if (offer) co_return;
    ChangeState(nullptr, TopMenu());
    StartCoroutine(DelayGameOverScreen());
}

engine::Routine Game::SkipRevive() {
    ingameTouchDetection = false;
    co_await engine::WaitForSeconds(kSkipDelay);
    ChangeState(nullptr, TopMenu());
    StartCoroutine(DelayGameOverScreen());
}

engine::Routine Game::DelayGameOverScreen() {
    if (ADSController* ads = neighbours_.Need(ADSController::Instance(), "ADSController", this))
        ads->ShowInterstitial();
    co_await engine::NextFrame();
    // The game-over screen completes the run; its home and play buttons lead on from there.
    if (UIScreenController::isInstanced())
        UIScreenController::Instance()->GameOverTriggered();
    else
        neighbours_.ReportMissing("UIScreenController", this);
}
