#pragma once
// Where a player taps to start a run: the middle of the shown front screen's start button, in screen
// pixels as touches give them. The headless player and the tests that play the packaged game press it.
#include <optional>

#include <glm/vec2.hpp>

std::optional<glm::vec2> FrontScreenStartButtonPoint();

// Where a player taps to leave the game-over screen for the front screen: its home button, once the
// screen is in front and done counting up (a tap before that only skips the count-up). None until then.
std::optional<glm::vec2> GameOverHomeButtonPoint();
