#include "app/autoplayed_run.h"

#include "engine/core/world.h"
#include "engine/input/input_event.h"
#include "engine/input/input_system.h"
#include "game/run/autoplayer.h"
#include "game/run/game.h"
#include "game/startup/load_scene.h"

void AutoplayedRun::PushEnter(bool down) {
    engine::InputEvent event;
    event.kind = down ? engine::InputEvent::Kind::KeyDown : engine::InputEvent::Kind::KeyUp;
    event.key = engine::KeyCode::Return;
    world_.GetSystem<engine::InputSystem>().Push(event);
}

bool AutoplayedRun::over() const {
    const Game* game = Game::Instance();
    return started_ && game && game->isDead;
}

void AutoplayedRun::BeforeFrame() {
    if (over()) return;
    // The main scene builds over several frames; its run controller is complete once the loader says so.
    if (!LoadScene::finished) return;
    const Game* game = Game::Instance();
    if (!game) return;
    if (!autoplayer_) autoplayer_.Reset(Autoplayer::Create(world_));
    if (pressed_) {
        PushEnter(false);
        pressed_ = false;
    } else if (!started_ && game->IsInTopMenu.Value()) {
        PushEnter(true);
        pressed_ = true;
    }
    if (game->IsInGame.Value()) started_ = true;
}
