#include "engine/ui/ancestor_cache.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

Panel* AncestorCache::panel(const GameObject& object, const UiSystem* system) {
    if (!system) return Panel::Of(object);
    if (!Known(object, *system)) Find(object, *system);
    return panel_;
}

UiRoot* AncestorCache::root(const GameObject& object, const UiSystem* system) {
    if (!system) return UiRoot::Of(object);
    if (!Known(object, *system)) Find(object, *system);
    return root_;
}

bool AncestorCache::Known(const GameObject& object, const UiSystem& system) const {
    if (depth_ == 0 || structure_ != system.structureVersion()) return false;
    // Destroyed ones are skipped by the lookups at once, before the system hears of them.
    if ((panel_ && (!panel_->enabled() || panel_->destroyed())) || (root_ && root_->destroyed()))
        return false;
    // Each link is checked from the kept chain, not reached through the one before: the reads do not
    // wait on each other. A transform is read only once the links below it matched, so it is alive.
    if (object.transform() != chain_[0]) return false;
    for (std::size_t i = 1; i < depth_; ++i)
        if (chain_[i - 1]->parent() != chain_[i]) return false;
    return chain_[depth_ - 1]->parent() == nullptr;
}

void AncestorCache::Find(const GameObject& object, const UiSystem& system) {
    depth_ = 0;
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        if (depth_ == kDeepest) {
            depth_ = 0;
            break;
        }
        chain_[depth_++] = t;
    }
    structure_ = system.structureVersion();
    panel_ = Panel::Of(object);
    root_ = UiRoot::Of(object);
}

}  // namespace engine::ui
