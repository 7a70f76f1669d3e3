#pragma once
// Keeps the coin lines that lie above the top level: their coins are hidden while the runner is below it,
// shown for a spring jump, and given back when a flight takes off.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

class CoinLine;

class CoinLineManager : public engine::Behaviour {
  public:
    // The scene's manager, found by type on first use and kept; null while there is none.
    static CoinLineManager* Instance();

    const std::vector<engine::Ref<CoinLine>>& topLevelPlaced() const { return topLevelPlaced_; }

    void AddLine(CoinLine& line);
    void RemoveLine(CoinLine& line);
    void ToggleLines(bool active);
    void ClearTopLevelLines();
    void Reset() { topLevelPlaced_.clear(); }
    // Room for `lines` kept at once, so that laying them allocates nothing.
    void ReserveLines(std::size_t lines) { topLevelPlaced_.reserve(lines); }

  private:
    std::vector<engine::Ref<CoinLine>> topLevelPlaced_;
};
