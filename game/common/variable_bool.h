#pragma once
// A flag that is true while at least one holder has registered itself.
#include <functional>
#include <unordered_set>

#include "engine/core/event.h"

class VariableBool {
  public:
    using OnChangeDelegate = std::function<void(bool)>;

    // Holders are kept by identity only and never dereferenced.
    void Add(const void* o);
    void Remove(const void* o);
    void Clear();

    bool Value() const { return value_; }
    void FireOnChange() { OnChange.Invoke(value_); }

    engine::Event<bool> OnChange;

  private:
    void UpdateValue();

    std::unordered_set<const void*> objects_;
    bool value_ = false;
};
