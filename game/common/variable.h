#pragma once
// An observable value: OnChange runs after a set that changed it.
#include <compare>
#include <functional>
#include <utility>

#include "engine/core/event.h"

template <class T>
class Variable {
  public:
    using OnChangeDelegate = std::function<void(T)>;

    explicit Variable(T initialValue = T{}) : value_(std::move(initialValue)) {}

    const T& Value() const { return value_; }
    // Stores v; raises OnChange(v) only when v compares unequal to the old value.
    void SetValue(T v) {
        const bool changed = (v <=> value_) != 0;
        value_ = std::move(v);
        if (changed) OnChange.Invoke(value_);
    }
    // Raises OnChange with the current value whether or not it changed.
    void FireOnChange() { OnChange.Invoke(value_); }

    engine::Event<T> OnChange;

  private:
    T value_;
};
