#pragma once
// The registered renderers of each transform, found by the transform: the render system hears which
// transforms moved and places their renderers again. Each transform holds the first of its renderers and
// the rest are chained through the renderers themselves, so finding them reads only the moved transform,
// and filing them allocates nothing.
#include <cstddef>

namespace engine {

class Renderer;
class Transform;

class RendererTable {
  public:
    RendererTable() = default;
    RendererTable(const RendererTable&) = delete;
    RendererTable& operator=(const RendererTable&) = delete;

    // `renderer` must not be filed; it is filed under its own transform. A transform's renderers are filed
    // by one table at a time.
    void Add(Renderer& renderer);
    // Does nothing for a renderer not filed.
    void Remove(Renderer& renderer);
    // The first renderer on `transform`; the rest follow through NextOnTransform. Null when there is none.
    static Renderer* First(const Transform* transform);
    static Renderer* NextOnTransform(const Renderer& renderer);

    std::size_t transforms() const { return used_; }

  private:
    std::size_t used_ = 0;  // transforms with renderers filed
};

}  // namespace engine
