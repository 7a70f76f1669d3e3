/*
 * Runs the UI's frame: input is routed once from the cameras' Update, then OnLateFrame lays
 * everything out, sorts the active widgets and fills one draw list per active UI camera. Work is
 * skipped where its inputs stand still: the sort is kept while its keys are equal, and a camera's
 * list is taken back from the last frame when the quads fit where they were. Layout has to come
 * before drawing, as the quads are projected from the placed transforms and the synced cameras.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/ui_draw_list.h"
#include "engine/ui/panel.h"
#include "engine/ui/screen_quads.h"
#include "engine/ui/side_anchor.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"

namespace engine::ui {
namespace {

struct ScreenMapping {
    glm::mat4 viewProjection{1.0f};
    Rect pixels;

    glm::vec2 operator()(const glm::vec3& world) const {
        return Pixel(viewProjection * glm::vec4(world, 1.0f));
    }
    glm::vec2 Pixel(const glm::vec4& clip) const { return ClipToPixel(clip, pixels); }
};

// Rects that do not overlap give a zero width or height, not a negative one.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

// The result is the upright box around the projected corners, so a rotated panel clips to a larger
// area than its own shape.
Rect ScreenClip(const Panel& panel, const ScreenMapping& map) {
    auto corners = panel.ClipWorldCorners();
    glm::vec2 lo = map(corners[0]), hi = lo;
    for (const glm::vec3& c : corners) {
        glm::vec2 p = map(c);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Intersect({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, map.pixels);
}

}  // namespace

UiSystem::UiSystem(World& world) : world_(world) {}

glm::vec2 UiSystem::ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void UiSystem::ProcessInput() {
    std::int64_t frame = world_.time().frameCount;
    // With several event cameras enabled, the first Update of the frame does the work, so a touch
    // is not handled twice.
    if (frame == inputFrame_) return;
    inputFrame_ = frame;
    events_.Process(world_);
}

void UiSystem::Layout() {
    glm::vec2 screen = ScreenSize();
    for (UiRoot* root : roots_)
        if (root->NeedsRefit(screen)) root->Refit(screen);
    // Cameras take their size from the roots' active height, so the roots are fitted first.
    for (UiCamera* camera : cameras_) camera->Sync();
    for (SideAnchor* anchor : anchors_) anchor->Apply();
    for (Widget* widget : widgets_) {
        widget->UpdateAnchors();
        if (widget->resizeCollider) widget->ResizeCollider();
    }
}

void UiSystem::OnLateFrame(World&) {
    Layout();
    stats_ = {};
    // Cleared for all widgets, so one that is not drawn this frame does not keep an old queue.
    for (Widget* widget : widgets_) widget->SetDrawCallQueue(std::nullopt);
    RenderSystem* render = world_.FindSystem<RenderSystem>();
    if (!render || cameras_.empty()) return;
    bool sorted = false;
    for (UiCamera* uiCamera : cameras_) {
        Camera* camera = uiCamera->camera();
        if (!camera || !camera->isActiveAndEnabled() || uiCamera->eventType != EventType::UI) continue;
        // Sorted at most once a frame and only when some camera will draw; all the cameras share
        // the order.
        if (!sorted) SortDrawable();
        sorted = true;
        Draw(*camera, render->uiDrawList(*camera));
    }
}

void UiSystem::SortDrawable() {
    keys_.clear();
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        Widget* w = widgets_[i];
        if (!w->isActiveAndEnabled()) continue;
        Panel* p = w->panel();
        // The creation index is raised by one so that 0 can stand for a widget without a panel.
        keys_.push_back(
            {w, p, p ? p->creationIndex() + 1 : 0, p ? p->depth : 0, w->depth, i, w->gameObject()->layer()});
    }
    // The order is a function of the keys alone.
    if (keys_ == sortedKeys_) return;
    // The swap keeps the new keys for the next comparison and reuses the old buffer.
    keys_.swap(sortedKeys_);
    drawable_.clear();
    for (const SortKey& k : sortedKeys_)
        drawable_.push_back({k.widget, k.panel, k.panelOrder, k.panelDepth, k.widgetDepth, k.order, k.layer});
    std::sort(drawable_.begin(), drawable_.end(), [](const Entry& a, const Entry& b) {
        if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
        // Panels of one depth keep the order they were made in.
        if (a.panel != b.panel) return a.panelOrder < b.panelOrder;
        if (a.widgetDepth != b.widgetDepth) return a.widgetDepth < b.widgetDepth;
        // Registration order settles ties, since std::sort may otherwise swap equal widgets and
        // make them flicker.
        return a.order < b.order;
    });
}

void UiSystem::Draw(Camera& camera, UiDrawList& list) {
    list.Clear();
    // Bit n lets layer n through: a mask of 5 takes layers 0 and 2.
    const int mask = camera.cullingMask();
    // Entries are copied for each camera because the fields filled below depend on its view.
    entries_.clear();
    for (const Entry& e : drawable_)
        if (mask & (1 << e.layer)) entries_.push_back(e);
    if (entries_.empty()) return;

    ScreenMapping map{camera.projectionMatrix() * camera.worldToCameraMatrix(), camera.pixelRect()};
    const Panel* clipPanel = nullptr;
    Rect clip = map.pixels;
    float panelAlpha = 1;
    bool keepMatrices = false;
    glm::vec2 softness{0.0f};
    bool first = true;
    auto source = [&map](const Entry& e) {
        return ScreenQuads::Source{*e.geometry,        e.widget->rebuilds(), *e.model,
                                   map.viewProjection, map.pixels,           e.tint};
    };
    // Whether the list's last frame holds each widget's quads where this one puts them, in the same
    // draw calls, widget after widget.
    bool asLastFrame = true;
    // The vertex where the next widget's quads should start, at six per quad: after widgets of 3
    // and 5 quads it is 48.
    std::uint32_t at = 0;
    for (Entry& e : entries_) {
        // Widgets of one panel are adjacent after the sort, so the clip, alpha and softness are
        // worked out once per panel.
        if (e.panel != clipPanel || first) {
            clipPanel = e.panel;
            clip = e.panel && e.panel->clips() ? ScreenClip(*e.panel, map) : map.pixels;
            panelAlpha = e.panel ? e.panel->finalAlpha() : 1.0f;
            keepMatrices = e.panel && e.panel->widgetsAreStatic;
            softness = glm::vec2(0.0f);
            if (e.panel && e.panel->clipping == Clipping::Soft) {
                // The softness in screen pixels along the panel's axes.
                const Transform* t = e.panel->transform();
                // Measured as the projected length of an offset from the panel's origin, so scale,
                // rotation and zoom are all counted in.
                glm::vec2 o = map(t->TransformPoint({0, 0, 0}));
                softness = {glm::length(map(t->TransformPoint({e.panel->clipSoftness.x, 0, 0})) - o),
                            glm::length(map(t->TransformPoint({0, e.panel->clipSoftness.y, 0})) - o)};
            }
        }
        first = false;
        // Fetching the geometry may rebuild it, so the counter is read before and after.
        int before = e.widget->rebuilds();
        e.geometry = &e.widget->geometry();
        if (e.widget->rebuilds() != before) ++stats_.rebuilt;
        ++stats_.widgets;
        stats_.quads += static_cast<int>(e.geometry->quads().size());
        e.tint = e.widget->color;
        e.tint.a *= panelAlpha;  // as Widget::finalAlpha, with the panel's worked out once
        e.model = &e.widget->DrawMatrix(keepMatrices);
        e.clip = clip;
        e.softness = softness;
        // After the first widget that does not fit the rest are not tested, as the whole list is
        // then built anew.
        if (asLastFrame) {
            e.fit = e.widget->screenQuads().FitAt(list, source(e), clip, softness, at);
            asLastFrame = e.fit != ScreenQuads::Fit::None;
            at += static_cast<std::uint32_t>(e.geometry->quads().size() * 6);
        }
    }
    // The sizes must match too: if the last widgets went away, those left would all fit but the
    // old list would still hold the extra quads.
    if (asLastFrame && at == list.previousVertices().size()) {
        list.RestorePrevious();
        for (const Entry& e : entries_) {
            ScreenQuads& quads = e.widget->screenQuads();
            if (e.fit == ScreenQuads::Fit::Same) {
                e.widget->SetDrawCallQueue(quads.Keep(list));
            } else {
                // The place and draw call still hold but the vertices do not, so only this
                // widget's quads are projected again.
                e.widget->SetDrawCallQueue(quads.Overwrite(list, source(e)));
                ++stats_.projected;
            }
        }
    } else {
        for (const Entry& e : entries_) {
            ScreenQuads& quads = e.widget->screenQuads();
            e.widget->SetDrawCallQueue(quads.AddTo(list, source(e), e.clip, e.softness));
            if (!quads.copied()) ++stats_.projected;
        }
    }
    stats_.drawCalls += static_cast<int>(list.drawCalls().size());
}

void UiSystem::OnComponentGone(Component& component) {
    if (auto* w = dynamic_cast<Widget*>(&component)) Erase(widgets_, w);
    // Panels and roots go through Remove to raise the structure version, which tells widgets that
    // what they found above them may have changed.
    if (auto* p = dynamic_cast<Panel*>(&component)) Remove(*p);
    if (auto* r = dynamic_cast<UiRoot*>(&component)) Remove(*r);
    if (auto* a = dynamic_cast<SideAnchor*>(&component)) Erase(anchors_, a);
    if (auto* c = dynamic_cast<UiCamera*>(&component)) Erase(cameras_, c);
    // Drops the focus before the field is gone, which also turns text input off.
    if (focused_ && dynamic_cast<TextInput*>(&component) == focused_) SetFocusedInput(nullptr);
}

void UiSystem::SetFocusedInput(TextInput* input) {
    // The focus is recorded even without an input system, so escapeTaken() still sees it.
    focused_ = input;
    if (auto* system = world_.FindSystem<InputSystem>()) system->SetTextInput(input != nullptr);
}

}  // namespace engine::ui
