#include "game/common/variable_bool.h"

void VariableBool::Add(const void* o) {
    objects_.insert(o);
    UpdateValue();
}

void VariableBool::Remove(const void* o) {
    objects_.erase(o);
    UpdateValue();
}

void VariableBool::Clear() {
    objects_.clear();
    UpdateValue();
}

void VariableBool::UpdateValue() {
    const bool newValue = !objects_.empty();
    if (newValue == value_) return;
    value_ = newValue;
    OnChange.Invoke(value_);
}
