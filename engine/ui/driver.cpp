/*
 * Plays taps, drags, keys and text into a headless run, with UI objects named by path. Tap and
 * Drag let Aim turn the path into a screen point, schedule pointer events for coming frames, step
 * the run, and have Check tell whether the press landed on the intended object. Events are
 * scheduled for framesRun() + 1, so they must be queued before the Step that is to play them.
 */
#include "engine/ui/driver.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_event.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/runtime/headless.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

// Walks up from the object and puts each parent's name in front, giving "Root/Panel/Close"; null
// reads as "nothing".
std::string PathOf(const GameObject* go) {
    if (!go) return "nothing";
    std::string path = go->name();
    for (const GameObject* p = go->parentObject(); p; p = p->parentObject()) path = p->name() + "/" + path;
    return path;
}

InputEvent Pointer(InputEvent::Kind kind, glm::vec2 position) {
    InputEvent e;
    e.kind = kind;
    e.position = position;
    return e;
}

}  // namespace

// Sets `screen` only on success and `why` only on failure. The point is the centre of the
// collider's bounds, so the target needs a collider.
bool Driver::Aim(std::string_view path, glm::vec2& screen, std::string& why) const {
    World& world = headless_.world();
    GameObject* target = world.Find(path);
    if (!target) {
        why = "no object '" + std::string(path) + "'";
        return false;
    }
    const Collider* collider = target->GetComponent<Collider>();
    if (!collider) {
        why = "'" + std::string(path) + "' has no collider";
        return false;
    }
    UiSystem& system = UiSystem::Of(world);
    // Runs before the bounds are read, so the aim follows the current layout rather than that of
    // an earlier frame.
    system.Layout();
    const UiCamera* best = nullptr;
    for (const UiCamera* c : system.cameras()) {
        const Camera* camera = c->camera();
        if (!camera || !camera->isActiveAndEnabled()) continue;
        // An event mask of -1 stands for the camera's own culling mask. A target on layer 5 needs
        // bit 32 in whichever mask applies.
        int mask = c->eventMask == -1 ? camera->cullingMask() : c->eventMask;
        if (!(mask & (1 << target->layer()))) continue;
        // The camera with the greatest depth wins; on a tie the first in the list stays.
        if (!best || camera->depth() > best->camera()->depth()) best = c;
    }
    if (!best) {
        why = "no event camera sees the layer of '" + std::string(path) + "'";
        return false;
    }
    screen = glm::vec2(best->camera()->WorldToScreenPoint(collider->bounds().center));
    return true;
}

// Only meaningful once the frame with the press has run. It wants the very object: a press taken
// by a child or by something covering the target counts as a miss, and the message names what took
// it.
DriveResult Driver::Check(const GameObject& target) const {
    const GameObject* hit = UiSystem::Of(headless_.world()).events().lastPressed();
    if (hit == &target) return {true, {}};
    return {false, "aimed at " + PathOf(&target) + " but the touch went down on " + PathOf(hit)};
}

void Driver::Type(std::string_view utf8) {
    InputEvent e;
    e.kind = InputEvent::Kind::Text;
    e.text = utf8;
    headless_.ScheduleInput(headless_.framesRun() + 1, e);
    headless_.Step(1);
}

void Driver::Send(InputEvent::Kind kind, glm::vec2 at) {
    headless_.ScheduleInput(headless_.framesRun() + 1, Pointer(kind, at));
    headless_.Step(1);
}

void Driver::Key(KeyCode key) {
    headless_.PressKey(key);
    headless_.Step(2);
}

// Down and up fall in the same frame. A miss is reported but does not cut the tap short: the
// second frame still runs before the result is returned.
DriveResult Driver::Tap(std::string_view path) {
    glm::vec2 at;
    std::string why;
    if (!Aim(path, at, why)) return {false, why};
    const GameObject* target = headless_.world().Find(path);
    std::int64_t next = headless_.framesRun() + 1;
    headless_.ScheduleInput(next, Pointer(InputEvent::Kind::PointerDown, at));
    headless_.ScheduleInput(next, Pointer(InputEvent::Kind::PointerUp, at));
    headless_.Step(1);
    DriveResult result = Check(*target);
    headless_.Step(1);
    return result;
}

DriveResult Driver::Drag(std::string_view path, glm::vec2 pixels, int frames) {
    glm::vec2 at;
    std::string why;
    if (!Aim(path, at, why)) return {false, why};
    const GameObject* target = headless_.world().Find(path);
    // At least one move, which also keeps the division below from dividing by zero.
    frames = std::max(frames, 1);
    std::int64_t next = headless_.framesRun() + 1;
    headless_.ScheduleInput(next, Pointer(InputEvent::Kind::PointerDown, at));
    // Moves are spread evenly and end on the full distance: 100 pixels over 4 frames gives offsets
    // of 25, 50, 75 and 100 in the frames after the press, with the release one frame later.
    for (int i = 1; i <= frames; ++i)
        headless_.ScheduleInput(next + i,
                                Pointer(InputEvent::Kind::PointerMove,
                                        at + pixels * (static_cast<float>(i) / static_cast<float>(frames))));
    headless_.ScheduleInput(next + frames + 1, Pointer(InputEvent::Kind::PointerUp, at + pixels));
    headless_.Step(1);
    DriveResult result = Check(*target);
    // The press frame has already run, so the moves and the release remain: with 4 moves that is 5
    // more frames, 6 in all.
    headless_.Step(frames + 1);
    return result;
}

}  // namespace engine::ui
