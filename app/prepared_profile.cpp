#include "app/prepared_profile.h"

#include <string>

#include "engine/core/log.h"
#include "game/progression/characters.h"
#include "game/progression/moto_data.h"
#include "game/progression/player_info.h"
#include "game/progression/upgrades.h"

void PrepareProfile(const AppOptions& options) {
    if (!options.preparedProfile) return;
    // The profile's load checks its runner, ride and power-up values against these tables; the start-up
    // loads them again, to the same contents.
    Upgrades::LoadFile();
    Characters::LoadFile();
    MotoDatas::Load();
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.SetTutorialCompleted(true);
    if (profile.amountOfKeys() < kPreparedKeys) profile.SetAmountOfKeys(kPreparedKeys);
    const std::int32_t headStarts = profile.GetUpgradeAmount(PropType::headstart2000);
    if (headStarts < kPreparedHeadStarts)
        profile.IncreaseUpgradeAmount(PropType::headstart2000, kPreparedHeadStarts - headStarts);
    profile.SaveIfDirty();
    engine::Log::Info("Prepared profile: tutorial done, " + std::to_string(profile.amountOfKeys()) +
                      " keys, " + std::to_string(profile.GetUpgradeAmount(PropType::headstart2000)) +
                      " head starts");
}
