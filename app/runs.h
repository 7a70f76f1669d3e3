#pragma once
// The two ways the game runs: in a window, or headless with the null back-ends.
#include "app/options.h"

int RunWindowed(const AppOptions& options);
int RunHeadless(const AppOptions& options);
