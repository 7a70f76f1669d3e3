#pragma once
// The player's lifetime counters, one int per stat, saved in the profile as "Name=value;Name=value".
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/util/enum_table.h"

// clang-format off
#define ZARVO_STAT(X) \
    X(NotSet, 0) \
    X(Diamond, 1) \
    X(Goldbar, 2) \
    X(GoldChainClock, 3) \
    X(GoldChainDollar, 4) \
    X(GoldSkull, 5) \
    X(Headphones, 6) \
    X(LpBlack, 7) \
    X(TapeBlack, 8) \
    X(CoinsFriends, 9) \
    X(AllCoinsJetpack, 10) \
    X(OwnCharacters, 11) \
    X(TaskSetCompleted, 12) \
    X(TaskCompleted, 13) \
    X(TopRunRank1, 14) \
    X(TopRunRank2, 15) \
    X(TopRunRank3, 16) \
    X(TopRunRank4, 17) \
    X(TopRunRank5, 18) \
    X(TopRunRank6, 19) \
    X(TopRunRank7, 20) \
    X(TopRunRank8, 21) \
    X(TopRunRank9, 22) \
    X(TopRunRank10, 23) \
    X(TopRunRank5orBetter, 24) \
    X(PickupPowerup, 25) \
    X(PokeFriend, 26) \
    X(KeysCollected, 27) \
    X(TopRunRank0, 28) \
    X(ChestesOpened, 29) \
    X(TopRunFriendsBeaten, 30) \
    X(WordyWeekendChallengesCompleted, 31)
// clang-format on

class Statistics {
  public:
    ENGINE_ENUM_DECLARE(Stat, ZARVO_STAT);
    static constexpr int kStatCount = 32;

    using StatChangedEvent = engine::Event<Stat, int>;
    using StatChangedDelegate = std::function<void(Stat stat, int newValue)>;
    using HandlerHandle = StatChangedEvent::Handle;

    // Set by every change through Set; nothing clears it, so once set every save point writes the profile.
    bool dirty = false;

    Statistics() = default;

    int operator[](Stat stat) const { return Get(stat); }
    // 0 (logged) for a value that is not a stat.
    int Get(Stat stat) const;
    // Stores a different value, marks dirty and calls the stat's handlers; an equal value changes nothing.
    void Set(Stat stat, int value);

    // By member name, ignoring case; an unknown name reads 0 and sets nothing (logged).
    int Get(std::string_view statName) const;
    void Set(std::string_view statName, int value);

    // `owner`, when given, drops the handler once that object is destroyed.
    HandlerHandle AddStatChangedHandler(Stat stat, StatChangedDelegate handler,
                                        const engine::Object* owner = nullptr);
    void RemoveStatChangedHandler(Stat stat, HandlerHandle handle);
    bool AnyListenerForStat(Stat stat) const;

    // Both go through Set, so handlers and dirty behave as for single changes.
    void Clear();
    void Copy(const Statistics& source);

    // Never fails: a piece that does not read (unknown name, no "=", bad number) is skipped with a
    // warning. The result starts clean (dirty false).
    static Statistics Parse(std::string_view text);
    // Non-zero stats in value order as "Name=value", joined by ";"; all zero gives "".
    std::string ToString() const;

  private:
    static bool IsStat(Stat stat);

    std::array<std::int32_t, kStatCount> _values{};
    // One event per stat, made on the first registration.
    std::vector<StatChangedEvent> _statChangedHandlers;
};

ENGINE_ENUM_TABLE(Statistics::Stat, ZARVO_STAT);
