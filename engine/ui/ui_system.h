#pragma once
// The world's 2D UI: after LateUpdate it re-fits the roots to the screen, moves anchored objects and
// widgets, then gives every UI camera the quads of the panels it sees (its UI draw list, drawn with the
// camera's own renderers), panel by panel in depth order and widget by widget in depth order inside each,
// each widget's quads rebuilt only when it changed and projected to the screen again only when they or
// where they are drawn changed. Runs of quads sharing a texture and a clip make one draw call. A frame
// whose quads all land where the last one's did, in the same draw calls, is the last one taken back with
// the changed widgets projected over their own quads.
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/core/world.h"
#include "engine/ui/event_router.h"
#include "engine/ui/screen_quads.h"
#include "engine/util/color.h"
#include "engine/util/rect.h"

namespace engine {
class Camera;
class UiDrawList;
}  // namespace engine

namespace engine::ui {

class Geometry;
class Panel;
class SideAnchor;
class TextInput;
class UiCamera;
class UiRoot;
class Widget;

class UiSystem final : public WorldSystem {
  public:
    explicit UiSystem(World& world);

    static UiSystem& Of(World& world) { return world.GetSystem<UiSystem>(); }
    // The size roots fit to: the screen's.
    static glm::vec2 ScreenSize();

    void Add(UiRoot& root) {
        Insert(roots_, &root);
        ++structure_;
    }
    void Remove(UiRoot& root) {
        Erase(roots_, &root);
        ++structure_;
    }
    void Add(Panel& panel) {
        Insert(panels_, &panel);
        ++structure_;
    }
    void Remove(Panel& panel) {
        Erase(panels_, &panel);
        ++structure_;
    }
    // Rises whenever a root or panel is switched on or off, or goes: what a widget found above it may
    // then have changed.
    std::uint64_t structureVersion() const { return structure_; }
    void Add(Widget& widget) { Insert(widgets_, &widget); }
    void Remove(Widget& widget) { Erase(widgets_, &widget); }
    void Add(SideAnchor& anchor) { Insert(anchors_, &anchor); }
    void Remove(SideAnchor& anchor) { Erase(anchors_, &anchor); }
    void Add(UiCamera& camera) { Insert(cameras_, &camera); }
    void Remove(UiCamera& camera) { Erase(cameras_, &camera); }

    const std::vector<UiCamera*>& cameras() const { return cameras_; }
    const std::vector<Widget*>& widgets() const { return widgets_; }

    // Touch 0 into messages, once a frame (the event cameras' Update calls it).
    void ProcessInput();
    EventRouter& events() { return events_; }

    // The text field being typed into, and whether Escape went to one this frame (the back key then
    // stays unseen). The input system's text input is on while there is one.
    TextInput* focusedInput() const { return focused_; }
    void SetFocusedInput(TextInput* input);
    void TakeEscapeThisFrame() { escapeFrame_ = world_.time().frameCount; }
    bool escapeTaken() const { return focused_ || escapeFrame_ == world_.time().frameCount; }

    // Fits roots, then places side anchors and anchored widgets (done each frame; callable at once).
    void Layout();

    struct Stats {
        int widgets = 0;    // drawn
        int rebuilt = 0;    // whose quads were rebuilt
        int projected = 0;  // whose quads were projected to the screen again, not copied from the last frame
        int quads = 0;
        int drawCalls = 0;  // of every UI camera
    };
    const Stats& lastStats() const { return stats_; }

    void OnLateFrame(World& world) override;
    void OnComponentGone(Component& component) override;

  private:
    // What the drawing order of a widget is worked out from.
    struct SortKey {
        Widget* widget = nullptr;
        Panel* panel = nullptr;
        std::uint64_t panelOrder = 0;  // 0 without a panel, else 1 + the panel's creation index
        int panelDepth = 0;
        int widgetDepth = 0;
        std::size_t order = 0;
        int layer = 0;
        bool operator==(const SortKey&) const = default;
    };
    struct Entry {
        Widget* widget = nullptr;
        Panel* panel = nullptr;
        std::uint64_t panelOrder = 0;
        int panelDepth = 0;
        int widgetDepth = 0;
        std::size_t order = 0;
        int layer = 0;
        // Filled while drawing.
        const Geometry* geometry = nullptr;
        const glm::mat4* model = nullptr;
        Color tint{};
        Rect clip{};
        glm::vec2 softness{0.0f};
        ScreenQuads::Fit fit = ScreenQuads::Fit::None;
    };
    template <class T>
    static void Insert(std::vector<T*>& list, T* item) {
        for (T* existing : list)
            if (existing == item) return;
        list.push_back(item);
    }
    template <class T>
    static void Erase(std::vector<T*>& list, T* item) {
        std::erase(list, item);
    }
    // The widgets to draw this frame in drawing order, for every camera to take those it sees.
    void SortDrawable();
    void Draw(Camera& camera, UiDrawList& list);

    World& world_;
    std::vector<UiRoot*> roots_;
    std::vector<Panel*> panels_;
    std::vector<Widget*> widgets_;
    std::vector<SideAnchor*> anchors_;
    std::vector<UiCamera*> cameras_;
    std::vector<Entry> drawable_;
    // The keys of this frame's drawable widgets, in registration order, and those drawable_ was sorted
    // from: while they are equal, so is the order.
    std::vector<SortKey> keys_, sortedKeys_;
    std::vector<Entry> entries_;
    Stats stats_;
    std::uint64_t structure_ = 0;
    EventRouter events_{*this};
    std::int64_t inputFrame_ = -1;
    TextInput* focused_ = nullptr;
    std::int64_t escapeFrame_ = -1;
};

}  // namespace engine::ui
