/*
 * Hands out the source set by the caller, else the shared generator. The reset hook captures
 * `this`, so the destructor must unregister it.
 */
#include "game/common/random_source_slot.h"

#include "engine/core/singletons.h"
#include "engine/util/random.h"

RandomSourceSlot::RandomSourceSlot()
    : resetHook_(engine::Singletons::Register([this] { source_ = nullptr; })) {}

RandomSourceSlot::~RandomSourceSlot() {
    engine::Singletons::Unregister(resetHook_);
}

engine::IRandomSource& RandomSourceSlot::Source() const {
    return source_ ? *source_ : engine::Random::Shared();
}
