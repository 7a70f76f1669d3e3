#pragma once
// One row of the upgrade table: a power-up's or shop item's tiers, prices, durations and placement.
#include <cstdint>
#include <string>
#include <vector>

#include "game/startup/language_key.h"

class Upgrade {
  public:
    LanguageKey name = LanguageKey::NULL_;
    LanguageKey nameTwoLines = LanguageKey::NULL_;
    LanguageKey description = LanguageKey::NULL_;
    LanguageKey mysteryBoxDescription = LanguageKey::NULL_;
    // 0 for an item bought by the piece, else the number of upgrade tiers.
    std::int32_t numberOfTiers = 0;
    // Seconds, indexed by the owned tier.
    std::vector<float> durations;
    float speed = 0.0f;
    float landSpeed = 0.0f;
    std::int32_t spawnProbability = 0;
    std::int32_t minimumMeters = 0;
    std::int32_t coinmagnetRange = 0;
    // Base price per tier to buy (index 0 for items bought by the piece).
    std::vector<std::int32_t> pricesRaw;
    // Added once per story mission set reached.
    std::int32_t levelPriceMultiplyer = 0;
    std::string iconName;
    std::int32_t weight = 0;

    // Where the player stands in the mission sets; prices rise per story set reached.
    struct PriceLevel {
        std::int32_t currentTaskSet = 0;
        std::int32_t taskSetStoryCount = 0;
    };
    using PriceLevelSource = PriceLevel (*)();
    // The missions install their source; without one every price is its base price.
    static void SetPriceLevelSource(PriceLevelSource source);

    // The price of buying `tier` at the current mission set; -1 (logged) when the tier has no price, which
    // callers treat as "not for sale".
    std::int32_t getPrice(int tier) const;
    std::int32_t getPrice(int tier, const PriceLevel& level) const;

    // `nameTwoLines` when its text is not empty, else `name`.
    LanguageKey GetName() const;
};
