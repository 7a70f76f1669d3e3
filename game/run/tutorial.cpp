#include "game/run/tutorial.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/util/mathf.h"
#include "game/common/my_tween.h"
#include "game/popups/ui_slider_in_controller.h"
#include "game/progression/player_info.h"
#include "game/run/game.h"
#include "game/runner/character.h"
#include "game/track/track.h"

ENGINE_FIELDS(Tutorial, displayText, text, displayMesh, meshDir, time, endTutorial);

void Tutorial::Start() {
    game.Reset(Game::Instance());
    if (game && !hasInited) {
        character = game->character;
        track = game->track;
        hasInited = true;
    }
    _isActive = true;
}

void Tutorial::Update() {
    if (PlayerInfo::Instance().tutorialCompleted()) SetEnabled(false);
}

void Tutorial::OnTriggerExit(engine::Collider& other) {
    // A switched-off volume still hears its trigger; once the tutorial is done none may fire again.
    if (!_isActive || PlayerInfo::Instance().tutorialCompleted() || !IsRunnerBody(other)) return;
    // Carried back to a checkpoint, the runner passes through volumes without taking their lessons.
    if (character && character->stopColliding) return;

    if (displayText) {
        if (UISliderInController* slider = UISliderInController::Instance())
            slider->QueueMessage(text);
        else if (!noSliderWarned_) {
            noSliderWarned_ = true;
            engine::Log::Warning("Tutorial: no UISliderInController for the message \"" + text + "\"", this);
        }
    }
    if (displayMesh) StartCoroutine(ShowArrow());
    if (endTutorial) {
        if (Track* laid = track.get()) {
            laid->SetIsRunningOnTutorialTrack(false);
            laid->tutorial = false;
        }
        PlayerInfo::Instance().SetTutorialCompleted(true);
    }
    _isActive = false;
}

// The player's runner by its own body: its hit volume, the chaser, pickups and race opponents leave
// volumes too, and none of them takes a lesson.
bool Tutorial::IsRunnerBody(const engine::Collider& other) const {
    const Character* runner = other.GetComponent<Character>();
    return runner && (!character || runner == character.get());
}

engine::GameObject* Tutorial::Arrow() {
    if (_mesh) return _mesh.get();
    const engine::Camera* camera = engine::Camera::main();
    engine::Transform* found = camera ? camera->transform()->Find("Arrow") : nullptr;
    if (found) {
        _mesh.Reset(found->gameObject());
        return _mesh.get();
    }
    if (!meshMissingWarned_) {
        meshMissingWarned_ = true;
        engine::Log::Warning("Tutorial: the main camera has no child \"Arrow\"; the lesson shows no arrow",
                             this);
    }
    return nullptr;
}

engine::Routine Tutorial::ShowArrow() {
    engine::GameObject* arrow = Arrow();
    if (!arrow) co_return;
    engine::Ref<engine::GameObject> held(arrow);
    engine::Transform* arrowTransform = arrow->transform();
    arrowTransform->SetRotation(engine::Mathf::AngleAxis(meshDir, {0.0f, 0.0f, 1.0f}) *
                                engine::Mathf::Euler(0.0f, 180.0f, 0.0f));
    arrow->SetActive(true);
    // The renderer, not its material, is held: the renderer keeps its own copy for as long as it lives.
    const engine::Ref<engine::Renderer> renderer(arrow->GetComponentInChildren<engine::Renderer>(true));
    const glm::vec3 base(0.0f, 0.0f, kArrowDepth);
    // Named before the wait: g++ 12 destroys a lambda written inside a co_await expression twice.
    const auto step = [this, held, renderer, base](float t) {
        engine::GameObject* shown = held.get();
        if (!shown) return;
        engine::Transform* moved = shown->transform();
        const glm::vec3 up = moved->up() * kArrowTravel;
        moved->SetLocalPosition(engine::Mathf::LerpUnclamped(base - up, base + up, t));
        if (engine::Renderer* drawn = renderer.get())
            if (const engine::MaterialPtr material = drawn->material())
                material->SetMainTextureOffset(glm::vec2(0.0f, kArrowScroll * t));
        if (!game || !game->IsInGame.Value()) moved->SetLocalPosition({1000.0f, 1000.0f, 0.0f});
    };
    co_await myTween::To(time, 0.0f, 1.0f, step);
    if (engine::GameObject* shown = held.get()) shown->SetActive(false);
}
