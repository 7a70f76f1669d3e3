#pragma once
// The data of the free-reward popup: what a free or video reward gives and how the popup offers it.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/util/enum_table.h"
#include "game/progression/daily_word.h"

// clang-format off
#define ZARVO_FREEREWARDTYPE(X) \
    X(notset, 0) X(coins, 1) X(keys, 2) X(viewcoins, 3) X(viewkeys, 4) X(doublecoins, 5) \
    X(headstart2000, 6) X(scorebooster, 7)
// clang-format on

ENGINE_ENUM(FreeRewardType, ZARVO_FREEREWARDTYPE);

struct FreeRewardPopupData {
    std::string popupDescription;
    FreeRewardType rewardType = FreeRewardType::notset;
    std::int32_t num = 0;
    // The popup grants a power-up for the next run and its close button starts the run.
    bool startGame = false;
    // The take button is held back for a while.
    bool showAdDelay = false;
    bool useCloseBtn = false;
    std::function<void()> getCallback;
    std::function<void()> closeCallback;
};

class FreeRewardManager : public engine::Behaviour {
  public:
    using Callback = std::function<void()>;

    static constexpr std::string_view kObjectName = "FreeRewardManager";
    static constexpr std::string_view kPopupName = "GetFreeRewardPopup";

    // The service, created on a persistent object of its own on first use; nullptr (logged) without a world.
    static FreeRewardManager* Instance();

    // The coins of the current run, for doubling them; the run statistics install it. Without one, 0.
    static void SetRunCoinsSource(std::function<std::int32_t()> source);

    // Prepares the popup for a free reward and shows it when the screens exist. `doubleCoinsNum` 0 doubles
    // the current run's coins.
    void SetFreeRewardType(FreeRewardType type, Callback callback, std::int32_t doubleCoinsNum = 0);
    // Prepares the popup for the day's login reward, doubled when watched with a video.
    void SetFreeRewardType(const DailyWord::DailyWordReward& award, bool iswatch, Callback callback);
    const FreeRewardPopupData& GetRewardPopupData() const { return data_; }

  private:
    static void PushPopup();

    FreeRewardPopupData data_;
};
