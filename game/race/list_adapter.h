#pragma once
// Data behind a list view: how many items there are and a way to say the data changed.
#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
}

class ListAdapter {
  public:
    virtual ~ListAdapter() = default;

    std::function<void()> onNotifyDataSetChanged;

    // Builds or refreshes the view of one item; this adapter has none and throws std::logic_error.
    virtual engine::GameObject* GetContainer(engine::GameObject* container, int dataIndex,
                                             bool isMeasurePass);
    virtual int GetCount() const = 0;
    virtual std::int64_t GetItemId(int position) const { return position; }
    virtual int GetModelType(int /*index*/) const { return 0; }
    virtual bool HasStableIds() const { return false; }

    void NotifyDataSetChanged();
};
