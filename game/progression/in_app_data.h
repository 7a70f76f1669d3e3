#pragma once
// The coin shop's product list: built in, display data only (nothing is sold for real money).
#include <cstdint>
#include <map>
#include <string>

#include "engine/util/enum_table.h"
#include "game/startup/language_key.h"

// clang-format off
#define ZARVO_INAPP_DATATYPE(X) X(None, 0) X(Coin, 1) X(Key, 2) X(Bundle, 3)
#define ZARVO_INAPP_BUNDLETIER(X) \
    X(None, 0) X(BundleTier1, 1) X(BundleTier2, 2) X(BundleTier3, 3) X(BundleTier4, 4) X(BundleTier5, 5)
// clang-format on

class InAppProfile;

class InAppData {
  public:
    InAppData() = delete;

    ENGINE_ENUM_DECLARE(DataType, ZARVO_INAPP_DATATYPE);
    ENGINE_ENUM_DECLARE(BundleTier, ZARVO_INAPP_BUNDLETIER);

    // Products by index, in shop order.
    static const std::map<int, InAppProfile>& inAppData();
};

ENGINE_ENUM_TABLE(InAppData::DataType, ZARVO_INAPP_DATATYPE);
ENGINE_ENUM_TABLE(InAppData::BundleTier, ZARVO_INAPP_BUNDLETIER);

class InAppProfile {
  public:
    std::int32_t amountOfCoins = 0;
    std::int32_t amountOfKeys = 0;
    std::int32_t amountOfHelmets = 0;
    std::int32_t amountOfHeadstarts = 0;
    std::int32_t amountOfScoreboosters = 0;
    std::string title;
    LanguageKey description = LanguageKey::NULL_;
    std::string iconName;
    InAppData::DataType type = InAppData::DataType::None;
    bool isDynamicId = false;
    bool isConsumable = false;
    // Display text of the price.
    std::string price = "Buy";
    bool validInApp = true;
};
