/*
 * Derives a flag from the set of registered holders; each change to the set ends in UpdateValue,
 * which raises OnChange only when the flag flips.
 */
#include "game/common/variable_bool.h"

#include <algorithm>

void VariableBool::Add(const void* o) {
    if (std::find(objects_.begin(), objects_.end(), o) == objects_.end()) objects_.push_back(o);
    UpdateValue();
}

void VariableBool::Remove(const void* o) {
    std::erase(objects_, o);
    UpdateValue();
}

void VariableBool::Clear() {
    objects_.clear();
    UpdateValue();
}

void VariableBool::UpdateValue() {
    const bool newValue = !objects_.empty();
    if (newValue == value_) return;
    // Stored before the event, so a handler reading Value() sees the new flag.
    value_ = newValue;
    OnChange.Invoke(value_);
}
