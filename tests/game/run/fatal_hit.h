#pragma once
// A scripted fatal hit in a played run, as an obstacle gives it. A helmet the runner picked up would take
// the hit and a flight or a bounce meets no obstacle, so the hit waits for the runner on foot; a running
// helmet is ended silently first.
#include "game/run/character_attachment_collection.h"
#include "game/run/character_state.h"
#include "game/run/game.h"
#include "game/run/running.h"
#include "game/run/save_me_manager.h"
#include "game/runner/character.h"
#include "game/runner/hhelmet.h"

namespace ContentTesting {

// Whether a fatal hit would end the run now, or the run has ended already; ends a running helmet.
inline bool ReadyForAFatalHit() {
    Game* game = Game::Instance();
    if (!game || game->isDead) return true;
    if (game->IsInFlypackMode() || game->IsInSpringJumpMode()) return false;
    if (HHelmet* helmet = game->Attachment().HHelmet(); helmet && helmet->IsActive()) {
        helmet->stop = CharacterAttachment::StopFlag::StopSilently;
        return false;
    }
    return game->GetCharacterState() == game->GetRunning();
}

// The hit itself, unless the run has ended already.
inline void HitFatally() {
    const Game* game = Game::Instance();
    Character* runner = Character::Instance();
    if (game && runner && !game->isDead)
        runner->OnCriticalHit.Invoke(BasePlayer::CriticalHitType::HitObstacle);
}

// The run's fourth death: the continue price is past the last offer, so the death wait goes straight on to
// the game over. Call it after the run started (a new run sets the price back to 1).
inline void SpendEveryContinue() {
    SaveMeManager::_numberOfUsedKeysInCurrentRun = 8;
}

// A fatal hit that ends the run on the game-over screen, with no continue offered.
inline void HitFatallyWithNoContinueLeft() {
    SpendEveryContinue();
    HitFatally();
}

}  // namespace ContentTesting
