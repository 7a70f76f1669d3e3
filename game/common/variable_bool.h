#pragma once
// A flag that is true while at least one holder has registered itself.
#include <functional>
#include <vector>

#include "engine/core/event.h"

class VariableBool {
  public:
    using OnChangeDelegate = std::function<void(bool)>;

    // Holders are kept by identity only and never dereferenced; one registered twice is held once.
    void Add(const void* o);
    void Remove(const void* o);
    void Clear();

    bool Value() const { return value_; }
    void FireOnChange() { OnChange.Invoke(value_); }

    engine::Event<bool> OnChange;

  private:
    void UpdateValue();

    // A flat list, which keeps its room as holders come and go: a roll adds and removes one every time.
    std::vector<const void*> objects_;
    bool value_ = false;
};
