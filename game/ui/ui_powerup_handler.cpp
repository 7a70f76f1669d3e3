/*
 * Keeps the stack of power-up bars in step with the run's list of active power-ups. Start fills a
 * pool of parked slots. Each Update pairs list entry i with slot i, takes another slot when the
 * list is longer than the stack, and parks the slots past the end of the list. A slot once taken
 * stays in _powerupSlots, so its index there is also its place in the stack.
 */
#include "game/ui/ui_powerup_handler.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/ui/side_anchor.h"
#include "game/run/game_stats.h"
#include "game/ui/ui_powerup_helper.h"

ENGINE_FIELDS(UIPowerupHandler, PowerupPrefab);

float UIPowerupHandler::getSliderHights(int index, const UIPowerupHelper& slot) const {
    return static_cast<float>(index) * slot.getSliderHeight();
}

void UIPowerupHandler::Update() {
    const auto& powerups = GameStats::Instance().GetActivePowerups();
    std::size_t shown = 0;
    for (; shown < powerups.size(); ++shown) {
        // A failed CreateSlot adds nothing to the vector, so the loop must stop here or the next
        // line would index past its end. The slots already taken are still served.
        if (shown == _powerupSlots.size() && !CreateSlot()) break;
        UIPowerupHelper* slot = _powerupSlots[shown].get();
        if (!slot) continue;
        slot->SetPowerupSlot(*powerups[shown]);
        if (!slot->gameObject()->activeSelf()) slot->gameObject()->SetActive(true);
        PlaceSlot(*slot, static_cast<int>(shown));
    }
    for (std::size_t i = shown; i < _powerupSlots.size(); ++i) {
        UIPowerupHelper* slot = _powerupSlots[i].get();
        // The active check parks a slot once when its power-up ends, not again on every idle
        // frame.
        if (slot && slot->gameObject()->activeSelf()) ParkSlot(*slot);
    }
}

void UIPowerupHandler::Start() {
    spareSlots_.reserve(kMostListed);
    _powerupSlots.reserve(kMostListed);
    while (spareSlots_.size() < kMostListed) {
        UIPowerupHelper* slot = BuildSlot();
        if (!slot) break;
        slot->gameObject()->SetActive(false);
        spareSlots_.emplace_back(slot);
    }
}

UIPowerupHelper* UIPowerupHandler::CreateSlot() {
    while (nextSpare_ < spareSlots_.size()) {
        UIPowerupHelper* slot = spareSlots_[nextSpare_++].get();
        if (!slot) continue;
        // Awake as a freshly built slot is, before it shows its first power-up.
        slot->gameObject()->SetActive(true);
        _powerupSlots.emplace_back(slot);
        return slot;
    }
    UIPowerupHelper* slot = BuildSlot();
    if (slot) _powerupSlots.emplace_back(slot);
    return slot;
}

UIPowerupHelper* UIPowerupHandler::BuildSlot() {
    // Either failure below sets this flag, so the error is logged once and later calls return null
    // at once, though Update keeps asking.
    if (prefabFailed_) return nullptr;
    const engine::Template* prefab = PowerupPrefab.get();
    if (!prefab) {
        prefabFailed_ = true;
        engine::Log::Error("UIPowerupHandler: the slot template \"" + PowerupPrefab.path() +
                               "\" cannot be loaded; no power-up bars are shown",
                           this);
        return nullptr;
    }
    engine::GameObject* root = engine::InstantiateTemplate(world(), *prefab, transform());
    UIPowerupHelper* slot = root->GetComponent<UIPowerupHelper>();
    if (!slot) {
        prefabFailed_ = true;
        engine::Log::Error("UIPowerupHandler: the slot template \"" + PowerupPrefab.path() +
                               "\" has no UIPowerupHelper on its root; no power-up bars are shown",
                           this);
        // The copy is already in the world by now, so it has to be destroyed, not just dropped.
        world().Destroy(root);
        return nullptr;
    }
    root->transform()->SetLocalPosition(_offScreenPosition);
    if (engine::ui::SideAnchor* anchor =
            neighbours_.Need(root->GetComponent<engine::ui::SideAnchor>(), "the slot's SideAnchor", this))
        anchor->side = engine::ui::Pivot::BottomLeft;
    return slot;
}

void UIPowerupHandler::PlaceSlot(UIPowerupHelper& slot, int index) const {
    float x = static_cast<float>(_screenOffset);
    const auto* anchor = slot.GetComponent<engine::ui::SideAnchor>();
    if (anchor && anchor->side == engine::ui::Pivot::BottomRight)
        x = slot.getSliderWidth() * 0.5f + static_cast<float>(_screenOffset / 2);
    // The gap uses integer division: 26 / 4 = 6. With bars 40 high, index 0 lands at 5 + 0 + 6 =
    // 11 and index 1 at 5 + 40 + 12 = 57.
    const float y = static_cast<float>(_bottomOffset) + getSliderHights(index, slot) +
                    static_cast<float>((index + 1) * (_screenOffset / 4));
    slot.setContainerPosition(x, y, 0);
}

void UIPowerupHandler::ParkSlot(UIPowerupHelper& slot) const {
    slot.HidePowerupSlot();
    slot.transform()->SetLocalPosition(_offScreenPosition);
    slot.gameObject()->SetActive(false);
}
