#pragma once
// The ads of a desktop run: the stand-in client, and --ads on|off, the switch the game's ads controller
// reads when it starts.
#include "app/options.h"

// Installs the desktop ad stand-in and stores "key_no_ads" (on: 0, off: 1) when --ads was given; call
// before the first scene loads.
void PrepareAds(const AppOptions& options);
