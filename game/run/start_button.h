#pragma once
// Where a player taps to start a run: the middle of the shown front screen's start button, in screen
// pixels as touches give them. The headless player and the tests that play the packaged game press it.
#include <optional>

#include <glm/vec2.hpp>

std::optional<glm::vec2> FrontScreenStartButtonPoint();
