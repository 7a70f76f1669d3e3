#pragma once
// The panel and UI root above a UI object, kept between frames: looked up again only when the chain of
// transforms from the object up is no longer the one they were found for, or when the UI system has seen
// a panel or root switched on or off or gone since. A move leaves them be (a HUD moves some of its
// widgets every frame), and so does a deeper chain than it keeps, which is looked up every time.
#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::ui {

class Panel;
class UiRoot;
class UiSystem;

class AncestorCache {
  public:
    // The nearest enabled panel at or above `object`, as Panel::Of; `system` is the UI system the owner
    // is registered with, or null to look up every time.
    Panel* panel(const GameObject& object, const UiSystem* system);
    // The root above `object`, as UiRoot::Of.
    UiRoot* root(const GameObject& object, const UiSystem* system);
    void Forget() { depth_ = 0; }

  private:
    static constexpr std::size_t kDeepest = 16;
    bool Known(const GameObject& object, const UiSystem& system) const;
    void Find(const GameObject& object, const UiSystem& system);

    std::array<const Transform*, kDeepest> chain_{};
    std::size_t depth_ = 0;  // 0: nothing known
    std::uint64_t structure_ = 0;
    Panel* panel_ = nullptr;
    UiRoot* root_ = nullptr;
};

}  // namespace engine::ui
