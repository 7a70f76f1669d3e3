#pragma once
// Turns touch 0 into named messages on the objects it hits. Each frame the touch is ray-cast through
// the event cameras from the highest depth: a 2D camera ranks the colliders it hits by panel depth, then
// widget depth, then distance; a world camera by distance. Hits outside their panels' clip or the
// camera's rectangle drop; the first camera with a hit ends the search.
//
// Messages (each with its argument): "OnPress" (bool), "OnHover" (bool), "OnSelect" (bool),
// "OnClick", "OnDoubleClick" (a second click within 0.25 s of real time), "OnDragStart", "OnDrag"
// (glm::vec2 screen pixels moved), "OnDragEnd". A drag starts once the touch has moved
// `dragThreshold` pixels from where it went down; past `clickThreshold` the release is no click.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"

namespace engine {
class World;
}

namespace engine::ui {

class UiCamera;
class UiSystem;

struct UiHit {
    GameObject* object = nullptr;
    UiCamera* camera = nullptr;
    glm::vec3 point{0.0f};
    float distance = 0;
};

struct CurrentTouch {
    bool down = false;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};       // this frame
    glm::vec2 totalDelta{0.0f};  // since it went down
    bool dragging = false;
    Ref<GameObject> pressed;  // what it went down on
    Ref<GameObject> current;  // what it is over now
    UiCamera* camera = nullptr;
};

class EventRouter {
  public:
    static constexpr double kDoubleClickSeconds = 0.25;

    explicit EventRouter(UiSystem& system) : system_(system) {}

    // The object under a screen point, as a tap there would find it.
    UiHit HitTest(glm::vec2 screen) const;
    void Process(World& world);

    const CurrentTouch& touch() const { return touch_; }
    // The object that took the last press, and the last click, for scripted checks.
    GameObject* lastPressed() const { return lastPressed_.get(); }
    GameObject* lastClicked() const { return lastClicked_.get(); }
    GameObject* selected() const { return selected_.get(); }
    // The object let go of its selection by itself (a text field submitted): the next press on it
    // selects it again.
    void ForgetSelected(const GameObject& object) {
        if (selected_.get() == &object) selected_.Reset();
    }

  private:
    void Began(glm::vec2 position, World& world);
    void Moved(glm::vec2 position, glm::vec2 delta);
    void Ended(glm::vec2 position, World& world);

    UiSystem& system_;
    CurrentTouch touch_;
    Ref<GameObject> lastPressed_;
    Ref<GameObject> lastClicked_;
    Ref<GameObject> selected_;
    double lastClickTime_ = -1;
    // Kept between hit tests, so a touch takes nothing from the heap.
    mutable std::vector<UiCamera*> cameraOrder_;
    mutable std::vector<RaycastHit> rayHits_;
};

}  // namespace engine::ui
