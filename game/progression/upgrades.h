#pragma once
// The upgrade table read from "Text/Upgrades": one row per power-up and shop item.
#include <map>

#include "game/progression/prop_type.h"
#include "game/progression/upgrade.h"

class Upgrades {
  public:
    Upgrades() = delete;

    // Empty until the first successful load.
    static const std::map<PropType, Upgrade>& upgrades();
    // The item's row, or nullptr.
    static const Upgrade* Find(PropType type);

    // Reads "Text/Upgrades"; bad rows are logged and skipped. False, table unchanged, when the resource is
    // missing or is not a JSON object.
    static bool LoadFile();
};
