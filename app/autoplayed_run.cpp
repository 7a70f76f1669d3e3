#include "app/autoplayed_run.h"

#include <optional>

#include "engine/core/world.h"
#include "engine/input/input_event.h"
#include "engine/input/input_system.h"
#include "game/run/autoplayer.h"
#include "game/run/game.h"
#include "game/run/start_button.h"
#include "game/startup/load_scene.h"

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
    auto& input = world_.GetSystem<engine::InputSystem>();
    if (pressed_) {
        engine::InputEvent up;
        up.kind = engine::InputEvent::Kind::PointerUp;
        up.position = pressedAt_;
        input.Push(up);
        pressed_ = false;
    } else if (!started_ && game->IsInTopMenu.Value()) {
        // The front screen shows once the camera's intro pan is over.
        if (const std::optional<glm::vec2> start = FrontScreenStartButtonPoint()) {
            engine::InputEvent down;
            down.kind = engine::InputEvent::Kind::PointerDown;
            down.position = pressedAt_ = *start;
            input.Push(down);
            pressed_ = true;
        }
    }
    if (game->IsInGame.Value()) started_ = true;
}
