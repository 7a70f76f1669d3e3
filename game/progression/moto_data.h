#pragma once
// The rides: one row per ride and the ride table read from "Text/Motos" and "Text/MotoOrder".
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/enum_table.h"

// Another order than Characters::UnlockType; ride rows hold it as its number.
// clang-format off
#define ZARVO_MOTO_UNLOCKTYPE(X) \
    X(coins, 0) \
    X(keys, 1) \
    X(free, 2)
// clang-format on

class MotoData {
  public:
    ENGINE_ENUM_DECLARE(UnlockType, ZARVO_MOTO_UNLOCKTYPE);

    std::string name;
    UnlockType unlockType = UnlockType::coins;
    std::int32_t price = 0;
};

ENGINE_ENUM_TABLE(MotoData::UnlockType, ZARVO_MOTO_UNLOCKTYPE);

class MotoDatas {
  public:
    MotoDatas() = delete;

    // Rides by name; empty until loaded.
    static const std::map<std::string, MotoData, std::less<>>& motos();
    // Ride names in display order: entry 0 is a fresh profile's ride, entry 1 the ride of a fresh reward
    // record.
    static const std::vector<std::string>& orders();
    // The ride's row, or nullptr.
    static const MotoData* Find(std::string_view name);
    // Position in `orders`, -1 when absent.
    static int GetIndexOfMoto(std::string_view name);

    // Reads "Text/Motos" and then "Text/MotoOrder"; bad rows are logged and skipped. False when either
    // resource is missing or holds nothing: a missing ride list leaves both tables unchanged, a missing
    // order list leaves the order unchanged.
    static bool Load();
};
