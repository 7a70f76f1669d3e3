/*
 * Prices an upgrade tier from its base price plus a surcharge for each story set reached, and
 * picks the name to display. The one-argument getPrice fetches the player's position through a
 * process-wide function pointer and hands it to the other overload, which does the arithmetic.
 */
#include "game/progression/upgrade.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "game/startup/strings.h"

namespace {

Upgrade::PriceLevelSource& PriceLevelSourceSlot() {
    static Upgrade::PriceLevelSource source = nullptr;
    return source;
}

}  // namespace

void Upgrade::SetPriceLevelSource(PriceLevelSource source) {
    PriceLevelSourceSlot() = source;
}

std::int32_t Upgrade::getPrice(int tier) const {
    const PriceLevelSource source = PriceLevelSourceSlot();
    // A default PriceLevel has set 0, so the surcharge is zero.
    return getPrice(tier, source ? source() : PriceLevel{});
}

std::int32_t Upgrade::getPrice(int tier, const PriceLevel& level) const {
    if (pricesRaw.empty()) {
        engine::Log::Warning("Prices is not initialized");
        return -1;
    }
    if (tier < 0 || static_cast<std::size_t>(tier) >= pricesRaw.size()) {
        engine::Log::Warning("No price for tier " + std::to_string(tier) + " of " +
                             std::to_string(pricesRaw.size()) + " prices");
        return -1;
    }
    // The inner max keeps the clamp's bounds ordered. A set of -1 counts as 0, and sets past the
    // story stop adding: base 500, step 100, set 7 of 5 story sets gives 500 + 100 * 5 = 1000.
    const std::int64_t setsReached =
        std::clamp(level.currentTaskSet, 0, std::max(level.taskSetStoryCount, 0));
    const std::int64_t price = static_cast<std::int64_t>(pricesRaw[static_cast<std::size_t>(tier)]) +
                               levelPriceMultiplyer * setsReached;
    // A table value near the 32-bit limit must not wrap to a cheap or negative price.
    return static_cast<std::int32_t>(std::min<std::int64_t>(price, std::numeric_limits<std::int32_t>::max()));
}

LanguageKey Upgrade::GetName() const {
    return Strings::Get(nameTwoLines).empty() ? name : nameTwoLines;
}
