/*
 * Gives list adapters their defaults: building a view throws until a subclass overrides it, and
 * change notices are dropped while no callback is set.
 */
#include "game/race/list_adapter.h"

#include <stdexcept>

engine::GameObject* ListAdapter::GetContainer(engine::GameObject* /*container*/, int /*dataIndex*/,
                                              bool /*isMeasurePass*/) {
    throw std::logic_error("ListAdapter::GetContainer is not implemented");
}

void ListAdapter::NotifyDataSetChanged() {
    if (onNotifyDataSetChanged) onNotifyDataSetChanged();
}
