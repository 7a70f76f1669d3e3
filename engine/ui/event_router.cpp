/*
 * Turns the state of touch 0 into messages sent by name to scene objects. Process picks Began,
 * Moved or Ended from the touch phase; these keep the gesture in touch_ and ask HitTest what lies
 * under the finger. Began has to come first, since Moved and Ended return at once unless
 * touch_.down is set. The selection and the last press and click are held outside touch_, so they
 * outlive the reset at each new press.
 */
#include "engine/ui/event_router.h"

#include <algorithm>
#include <any>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"

namespace engine::ui {
namespace {

// Null, destroyed and inactive targets are skipped here, so callers can pass whatever a Ref yields
// without checking it.
void Send(GameObject* target, const char* message, const std::any& arg = {}) {
    if (target && !target->destroyed() && target->activeInHierarchy())
        target->SendMessage(message, arg, SendMessageOptions::DontRequireReceiver);
}

// Inside every clipping panel at or above the object.
bool InsideClips(const GameObject& object, const glm::vec3& point) {
    // The walk starts at the object itself, and one enabled panel that rejects the point is
    // enough; disabled panels do not clip.
    for (const GameObject* go = &object; go; go = go->parentObject())
        if (const Panel* p = go->GetComponent<Panel>(); p && p->isActiveAndEnabled() && !p->IsVisible(point))
            return false;
    return true;
}

// Both depths stay 0 for cameras that are not of type UI, which leaves distance to decide.
struct Ranked {
    RaycastHit hit;
    int panelDepth = 0;
    int widgetDepth = 0;
};

// Panel depth outranks widget depth: panel 2 with widget 0 is in front of panel 1 with widget 50.
bool InFront(const Ranked& a, const Ranked& b) {
    if (a.panelDepth != b.panelDepth) return a.panelDepth > b.panelDepth;
    if (a.widgetDepth != b.widgetDepth) return a.widgetDepth > b.widgetDepth;
    return a.hit.distance < b.hit.distance;
}

}  // namespace

UiHit EventRouter::HitTest(glm::vec2 screen) const {
    // Highest depth first, ties in registration order: an insertion sort, as std::stable_sort takes a
    // buffer from the heap and there are only a few cameras.
    std::vector<UiCamera*>& order = cameraOrder_;
    order.assign(system_.cameras().begin(), system_.cameras().end());
    const auto depthOf = [](const UiCamera* uiCamera) {
        const Camera* camera = uiCamera->camera();
        return camera ? camera->depth() : 0.0f;
    };
    for (std::size_t i = 1; i < order.size(); ++i) {
        UiCamera* moving = order[i];
        std::size_t to = i;
        // The strict comparison keeps ties in registration order: depths 0, 5, 5 become 5, 5, 0
        // with the two fives unswapped.
        for (; to > 0 && depthOf(order[to - 1]) < depthOf(moving); --to) order[to] = order[to - 1];
        order[to] = moving;
    }
    for (UiCamera* uiCamera : order) {
        Camera* camera = uiCamera->camera();
        if (!camera || !camera->isActiveAndEnabled() || !uiCamera->isActiveAndEnabled()) continue;
        if (!camera->pixelRect().Contains(screen)) continue;
        Ray ray = camera->ScreenPointToRay(glm::vec3(screen, 0));
        // An event mask of -1 stands for whatever the camera itself draws.
        int mask = uiCamera->eventMask == -1 ? camera->cullingMask() : uiCamera->eventMask;
        float reach = camera->farClipPlane() - camera->nearClipPlane();
        Physics::RaycastAll(ray.origin, ray.direction, reach, mask, QueryTriggers::Collide, rayHits_);
        // The frontmost: the highest panel, then the highest widget, then the nearest.
        std::optional<Ranked> best;
        for (const RaycastHit& h : rayHits_) {
            GameObject* go = h.gameObject();
            if (!go || !InsideClips(*go, h.point)) continue;
            Ranked r{h, 0, 0};
            if (uiCamera->eventType == EventType::UI) {
                if (const Panel* p = Panel::Of(*go)) r.panelDepth = p->depth;
                if (const Widget* w = go->GetComponent<Widget>()) r.widgetDepth = w->depth;
            }
            if (!best || InFront(r, *best)) best = r;
        }
        // A camera that hits nothing lets the touch fall through to the next one down.
        if (!best) continue;
        return {best->hit.gameObject(), uiCamera, best->hit.point, best->hit.distance};
    }
    return {};
}

void EventRouter::Process(World& world) {
    InputSystem* input = world.FindSystem<InputSystem>();
    if (!input) return;
    const Touch* touch = nullptr;
    for (const Touch& t : input->touches())
        if (t.fingerId == 0) touch = &t;
    if (!touch) {
        // The touch went away without an end (the system cancelled it): release what it held.
        if (touch_.down) Ended(touch_.position, world);
        return;
    }
    switch (touch->phase) {
        case TouchPhase::Began:
            Began(touch->position, world);
            break;
        case TouchPhase::Moved:
            Moved(touch->position, touch->deltaPosition);
            break;
        case TouchPhase::Stationary:
            // Clears the last move, so readers of touch() do not see it repeated while the finger
            // rests.
            touch_.delta = {0, 0};
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            // Movement arriving with the release is applied first, so that it counts in totalDelta
            // before Ended tests for a click.
            if (touch->deltaPosition != glm::vec2(0.0f)) Moved(touch->position, touch->deltaPosition);
            Ended(touch->position, world);
            break;
    }
}

void EventRouter::Began(glm::vec2 position, World&) {
    UiHit hit = HitTest(position);
    touch_ = {};
    touch_.down = true;
    touch_.position = position;
    touch_.pressed = Ref<GameObject>(hit.object);
    touch_.current = Ref<GameObject>(hit.object);
    touch_.camera = hit.camera;
    lastPressed_ = Ref<GameObject>(hit.object);
    // Pressing the selected object again sends no OnSelect. A press on empty space has a null hit,
    // which deselects the old object and selects nothing.
    if (selected_.get() != hit.object) {
        Send(selected_.get(), "OnSelect", false);
        selected_ = Ref<GameObject>(hit.object);
        Send(hit.object, "OnSelect", true);
    }
    Send(hit.object, "OnHover", true);
    Send(hit.object, "OnPress", true);
}

void EventRouter::Moved(glm::vec2 position, glm::vec2 delta) {
    if (!touch_.down) return;
    touch_.position = position;
    touch_.delta = delta;
    touch_.totalDelta += delta;
    GameObject* pressed = touch_.pressed.get();
    float threshold = touch_.camera ? touch_.camera->dragThreshold : 10.0f;
    // totalDelta is a vector sum, so 8 pixels right and 8 back left give 0 and start no drag.
    if (!touch_.dragging && glm::length(touch_.totalDelta) > threshold) {
        touch_.dragging = true;
        Send(pressed, "OnDragStart");
    }
    // The first OnDrag follows OnDragStart in the same frame and carries that frame's movement
    // only. With a threshold of 10, two moves of 6 start the drag at 12, and OnDrag gets 6.
    if (touch_.dragging) Send(pressed, "OnDrag", delta);
    // Hover follows the object under the finger, while drag messages stay with the pressed one.
    GameObject* over = HitTest(position).object;
    if (over != touch_.current.get()) {
        Send(touch_.current.get(), "OnHover", false);
        touch_.current = Ref<GameObject>(over);
        Send(over, "OnHover", true);
    }
}

void EventRouter::Ended(glm::vec2 position, World& world) {
    if (!touch_.down) return;
    GameObject* pressed = touch_.pressed.get();
    GameObject* over = HitTest(position).object;
    float clickThreshold = touch_.camera ? touch_.camera->clickThreshold : 40.0f;
    // Dragging does not rule out a click: with thresholds of 10 and 40, a 20 pixel move sends both
    // OnDragEnd and OnClick.
    bool click = pressed && over == pressed && glm::length(touch_.totalDelta) <= clickThreshold;
    Send(pressed, "OnPress", false);
    if (touch_.dragging) Send(pressed, "OnDragEnd");
    Send(touch_.current.get(), "OnHover", false);
    if (click) {
        double now = world.time().realtimeSinceStartup;
        bool twice = lastClicked_.get() == pressed && lastClickTime_ >= 0 &&
                     now - lastClickTime_ < kDoubleClickSeconds;
        lastClicked_ = Ref<GameObject>(pressed);
        // Setting -1 after a double click stops a third click from pairing with the second: clicks
        // at 1.0, 1.2 and 1.4 s give single, double, single.
        lastClickTime_ = twice ? -1 : now;
        Send(pressed, "OnClick");
        if (twice) Send(pressed, "OnDoubleClick");
    }
    // Cleared only after the messages, so their handlers still see the gesture in touch().
    touch_.down = false;
    touch_.dragging = false;
    touch_.pressed = {};
    touch_.current = {};
}

}  // namespace engine::ui
