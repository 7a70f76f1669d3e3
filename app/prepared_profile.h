#pragma once
// --prepared-profile: a profile ready to try the run's paid continue and power-ups at once, written into
// the save before the first scene loads.
#include <cstdint>

#include "app/options.h"

// What the prepared profile holds at least.
constexpr std::int32_t kPreparedKeys = 10;
constexpr std::int32_t kPreparedHeadStarts = 3;

// With --prepared-profile: marks the tutorial done, tops keys and head starts up to the amounts above
// (more are kept) and saves; everything else of the stored profile stays. Call before the first scene
// loads, once the packaged resources and the persistent folder are known.
void PrepareProfile(const AppOptions& options);
