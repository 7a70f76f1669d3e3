#pragma once
// --prepared-profile: a profile ready to try the run's paid continue and power-ups at once, and to see the
// reward celebration after the first run, written into the save before the first scene loads.
#include <cstdint>

#include "app/options.h"
#include "game/progression/characters.h"

// What the prepared profile holds at least.
constexpr std::int32_t kPreparedKeys = 10;
constexpr std::int32_t kPreparedHeadStarts = 3;

// The rewards it queues for the celebration: a normal box of coins, a super box of keys and the unlock of
// a runner bought with coins (which the profile then owns).
constexpr std::int32_t kPreparedBoxCoins = 1000;
constexpr std::int32_t kPreparedSuperBoxKeys = 2;
constexpr Characters::CharacterType kPreparedUnlockedRunner = Characters::CharacterType::tirsa;

// With --prepared-profile: marks the tutorial done, tops keys and head starts up to the amounts above
// (more are kept), queues each of the rewards above that is not queued already, and saves; everything
// else of the stored profile stays. Call before the first scene loads, once the packaged resources and
// the persistent folder are known.
void PrepareProfile(const AppOptions& options);
