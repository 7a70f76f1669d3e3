#pragma once
// The registered renderers of each transform, found by the transform: the render system hears which
// transforms moved and places their renderers again. Open addressing on the transform's address; the
// table grows but never shrinks, so once it has held a run's renderers adding and removing allocate
// nothing. Renderers on one transform are chained through the renderer itself.
#include <cstddef>
#include <vector>

namespace engine {

class Renderer;
class Transform;

class RendererTable {
  public:
    // `renderer` must not be in the table; it is filed under its own transform.
    void Add(Renderer& renderer);
    // Does nothing for a renderer not in the table.
    void Remove(Renderer& renderer);
    // The first renderer on `transform`; the rest follow through NextOnTransform. Null when there is none.
    Renderer* First(const Transform* transform) const;
    static Renderer* NextOnTransform(const Renderer& renderer);
    // Room for renderers on `transforms` transforms in all, so that filing them allocates nothing.
    void Reserve(std::size_t transforms);

    std::size_t transforms() const { return used_; }

  private:
    struct Slot {
        const Transform* transform = nullptr;
        Renderer* first = nullptr;
    };
    std::size_t Home(const Transform* transform) const;
    // The slot holding `transform`, or the empty slot where it would go.
    std::size_t Find(const Transform* transform) const;
    void Grow();
    void Rehash(std::size_t size);

    std::vector<Slot> slots_;  // a power of two in size, at most half full
    std::size_t used_ = 0;
};

}  // namespace engine
