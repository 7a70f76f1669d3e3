#pragma once
// Pays the daily word's streak reward into the profile and announces it with a slide-in: coins or keys
// with their amount, or a mystery box queued for the celebration.
#include "game/progression/daily_word.h"

class PlayerInfo;

namespace DailyWordPayout {

void Pay(PlayerInfo& profile, const DailyWord::DailyWordReward& reward);

}  // namespace DailyWordPayout
