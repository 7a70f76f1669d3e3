#pragma once
// A scripted fatal hit in a played run, as an obstacle gives it. A helmet the runner picked up would take
// the hit and a flight or a bounce meets no obstacle, so the hit waits for the runner on foot; a running
// helmet is ended silently first.
#include "game/run/character_attachment_collection.h"
#include "game/run/character_state.h"
#include "game/run/game.h"
#include "game/run/running.h"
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

}  // namespace ContentTesting
