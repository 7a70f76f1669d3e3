/*
 * Places borrowed coins and switches their renderers for the coin placers. The pool overload of
 * Place fetches a coin and hands it to the other one, which parents, positions and activates it.
 * Visibility changes reach the whole tree below the coin but leave its objects' active state
 * alone.
 */
#include "game/track/coin_placement.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "game/track/coin_pool.h"
#include "game/track/pickup.h"
#include "game/track/track_object.h"

namespace {

// Walks the tree in place: top-level lines are shown and hidden during the run, and a list of the
// renderers would be made each time.
void SetRenderersEnabled(const engine::GameObject& object, bool enabled) {
    for (const std::unique_ptr<engine::Component>& component : object.components())
        if (auto* renderer = dynamic_cast<engine::Renderer*>(component.get());
            renderer && !renderer->destroyed())
            renderer->SetEnabled(enabled);
    // Recursion reaches renderers at any depth, including those on nested children.
    for (const engine::Transform* child : object.transform()->children())
        SetRenderersEnabled(*child->gameObject(), enabled);
}

}  // namespace

namespace CoinPlacement {

TrackObject* Place(CoinPool& pool, engine::Transform* parent, const glm::vec3& at) {
    engine::GameObject* coin = pool.GetCoin();
    return coin ? Place(*coin, parent, at) : nullptr;
}

TrackObject* Place(engine::GameObject& coin, engine::Transform* parent, const glm::vec3& at) {
    TrackObject* hook = coin.GetComponent<TrackObject>();
    if (!hook) hook = coin.AddComponent<TrackObject>();
    if (parent) coin.transform()->SetParent(parent);
    // The position is set after parenting, so the coin ends at the given point whatever the change
    // of parent did to it. Activation comes last, so its listeners find the coin already in place.
    coin.transform()->SetPosition(at);
    hook->Activate();
    return hook;
}

void SetCoinVisible(engine::GameObject& coin, bool visible) {
    if (visible) {
        const IPickup* pickup = coin.GetComponent<IPickup>();
        // Only showing is refused for a coin that can no longer be picked up; hiding always goes
        // through, and a coin without a pickup component can be shown freely.
        if (pickup && !pickup->canPickup) return;
    }
    SetRenderersEnabled(coin, visible);
}

}  // namespace CoinPlacement
