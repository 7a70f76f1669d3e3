#pragma once
// A list adapter over a vector of items.
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <utility>
#include <vector>

#include "game/race/list_adapter.h"

namespace array_adapter_detail {
// Logs a call with an index outside the list.
void LogIndexOutOfRange(const char* operation, int index, std::size_t count);
}  // namespace array_adapter_detail

template <std::equality_comparable T>
class ArrayAdapter : public ListAdapter {
  public:
    ArrayAdapter() = default;
    explicit ArrayAdapter(std::vector<T> dataList) : _dataList(std::move(dataList)) {}

    int GetCount() const override { return static_cast<int>(_dataList.size()); }

    virtual void AddItem(T element) { _dataList.push_back(std::move(element)); }
    virtual void AddMany(const std::vector<T>& elements) {
        _dataList.insert(_dataList.end(), elements.begin(), elements.end());
    }
    virtual void Clear() { _dataList.clear(); }
    // Null (logged) for an index outside the list.
    virtual const T* GetItem(int index) const {
        if (!InRange(index)) {
            array_adapter_detail::LogIndexOutOfRange("GetItem", index, _dataList.size());
            return nullptr;
        }
        return &_dataList[static_cast<std::size_t>(index)];
    }
    // Anywhere from 0 to the count; outside that nothing is inserted (logged).
    virtual void Insert(int index, T element) {
        if (index < 0 || static_cast<std::size_t>(index) > _dataList.size()) {
            array_adapter_detail::LogIndexOutOfRange("Insert", index, _dataList.size());
            return;
        }
        _dataList.insert(_dataList.begin() + index, std::move(element));
    }
    // Removes the first equal item; nothing when there is none.
    virtual void RemoveItem(const T& element) {
        auto it = std::find(_dataList.begin(), _dataList.end(), element);
        if (it != _dataList.end()) _dataList.erase(it);
    }
    virtual void RemoveItemAt(int index) {
        if (_dataList.empty()) return;
        if (!InRange(index)) {
            array_adapter_detail::LogIndexOutOfRange("RemoveItemAt", index, _dataList.size());
            return;
        }
        _dataList.erase(_dataList.begin() + index);
    }

    const std::vector<T>& items() const { return _dataList; }

  protected:
    bool InRange(int index) const { return index >= 0 && static_cast<std::size_t>(index) < _dataList.size(); }

    std::vector<T> _dataList;
};
