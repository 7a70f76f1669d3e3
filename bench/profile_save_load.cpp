// Saving and loading a full player profile (every key filled, a long reward queue) with the packaged
// tables and settings. Goal: load plus save under 3 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/device/files.h"
#include "game/progression/character_themes.h"
#include "game/progression/characters.h"
#include "game/progression/moto_data.h"
#include "game/progression/player_info.h"
#include "game/progression/statistics.h"
#include "game/progression/upgrades.h"
#include "game/race/top_run.h"
#include "game/race/top_run_data.h"
#include "game/race/top_run_list_adapter.h"

namespace {

namespace fs = std::filesystem;
using CharacterType = Characters::CharacterType;

// Gives a benchmark its own temporary data folder and fresh singletons for as long as it lives. It
// must be created before the first use of PlayerInfo in the benchmark, because its constructor
// resets the singletons and would invalidate a reference taken earlier.
class ProfileFolder {
  public:
    ProfileFolder() {
        std::string pattern = (fs::temp_directory_path() / "zarvo-profile-bench-XXXXXX").string();
        // mkdtemp replaces the X's inside the string's own buffer, so the pattern must be
        // writable. On failure path_ stays empty, which the destructor checks before removing
        // anything.
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
        engine::Files::SetPersistentDataPath(path_);
        engine::Log::SetConsoleEnabled(false);
        Characters::LoadFile();
        MotoDatas::Load();
        Upgrades::LoadFile();
        CharacterThemes::LoadFile();
        // Drops singletons left by an earlier benchmark, so the next PlayerInfo::Instance() is
        // made with the new folder already set.
        engine::Singletons::ResetAll();
    }
    ~ProfileFolder() {
        // The singletons go while the data path still names the temporary folder; only then is the
        // path cleared and the folder deleted.
        engine::Singletons::ResetAll();
        engine::Files::SetPersistentDataPath({});
        engine::Log::SetConsoleEnabled(true);
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor, which would end the program.
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    // A copy would delete the same folder when it went away, while the other object still used it.
    ProfileFolder(const ProfileFolder&) = delete;
    ProfileFolder& operator=(const ProfileFolder&) = delete;

  private:
    fs::path path_;
};

// Fills every part of the profile that the payload holds.
void FillProfile(PlayerInfo& profile, int rewards) {
    profile.SetAmountOfCoins(1'234'567);
    profile.SetAmountOfKeys(321);
    profile.SetHighestScore(9'876'543);
    profile.SetCoinsCollectByRun(7'654'321);
    profile.SetTutorialCompleted(true);
    profile.InitCurrentTaskSet(12, 3, true);
    profile.SetCurrentTaskProgress(0, 17);
    for (int run = 0; run < 40; ++run) profile.RunCompleted();
    for (const auto& [runner, row] : Characters::characterData()) {
        profile.CollectSymbol(runner, 40);
        const auto* outfits = CharacterThemes::TryGetCustomThemesForChar(runner);
        // Outfit indices here start at 1, so three outfits unlock 1, 2 and 3. A runner without
        // custom themes gives a null pointer, and the loop does not run.
        for (int index = 1; outfits && index <= static_cast<int>(outfits->size()); ++index) {
            profile.UnlockTheme(runner, index);
        }
        profile.SetLastSelectedTheme(runner, 1);
    }
    for (const std::string& ride : MotoDatas::orders()) profile.UnlockMoto(ride);
    profile.IncreaseUpgradeAmount(PropType::headstart2000, 5);
    profile.IncreasePowerupTier(PropType::flypack);
    for (int i = 0; i < rewards; ++i) {
        CelebrationReward reward;
        // Every seventh reward, starting with the first, gets the other origin: of 20 rewards,
        // numbers 0, 7 and 14 do.
        reward.CelebrationRewardOrigin =
            i % 7 == 0 ? CelebrationRewardOrigin::NewHighScore : CelebrationRewardOrigin::Chest;
        reward.rewardType = CelebrationRewardType::coins;
        reward.amount = 1000 + i;
        reward.characterType = CharacterType::tirsa;
        // Calling back() on an empty list is undefined, hence the check.
        reward.moto = MotoDatas::orders().empty() ? "" : MotoDatas::orders().back();
        reward.powerupType = PropType::coinmagnet;
        // Adding i gives each reward in the queue a different Uid.
        reward.Uid = 1'700'000'000'000LL + i;
        reward.score = 50'000 + i;
        profile.AddPendingReward(reward);
    }
    std::vector<TopRun> rows(20);
    for (int i = 0; i < 20; ++i)
        rows[i] = TopRun{"Runner" + std::to_string(i), i + 1, 100'000 - i * 997, "DE"};
    profile.SetPendingTopRun(TopRunListAdapter(rows));
    // Starts at 1, leaving out the value 0; each figure is distinct, such as 39 for stat 3.
    for (int stat = 1; stat < Statistics::kStatCount; ++stat) {
        profile.stats().Set(static_cast<Statistics::Stat>(stat), stat * 13);
    }
}

void BM_ProfileSave(benchmark::State& state) {
    ProfileFolder folder;
    PlayerInfo& profile = PlayerInfo::Instance();
    FillProfile(profile, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Changing the coins each time gives SaveIfDirty something to write; without it, later
        // rounds would measure a profile that has not changed.
        profile.SetAmountOfCoins(profile.amountOfCoins() + 1);
        profile.SaveIfDirty();
    }
}
// The arguments are the lengths of the pending reward queue.
BENCHMARK(BM_ProfileSave)->Arg(20)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_ProfileLoad(benchmark::State& state) {
    ProfileFolder folder;
    FillProfile(PlayerInfo::Instance(), static_cast<int>(state.range(0)));
    // Puts the filled profile on disk before timing, since the loop discards the one in memory.
    PlayerInfo::Instance().SaveIfDirty();
    for (auto _ : state) {
        // Resetting forces the next Instance() to build the profile again, so the teardown of the
        // old one is part of the measured time.
        engine::Singletons::ResetAll();
        benchmark::DoNotOptimize(PlayerInfo::Instance().amountOfCoins());
    }
}
BENCHMARK(BM_ProfileLoad)->Arg(20)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The goal's figure: a load followed by a save.
void BM_ProfileLoadThenSave(benchmark::State& state) {
    ProfileFolder folder;
    FillProfile(PlayerInfo::Instance(), static_cast<int>(state.range(0)));
    PlayerInfo::Instance().SaveIfDirty();
    for (auto _ : state) {
        engine::Singletons::ResetAll();
        // The reference is fetched anew each round because the reset ends the previous object. The
        // coins grow by one per round, carried over through the saved file.
        PlayerInfo& profile = PlayerInfo::Instance();
        profile.SetAmountOfCoins(profile.amountOfCoins() + 1);
        profile.SaveIfDirty();
    }
}
BENCHMARK(BM_ProfileLoadThenSave)->Arg(20)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
