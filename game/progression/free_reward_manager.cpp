/*
 * Fills one popup record and asks the screen controller to show the popup. Both SetFreeRewardType
 * overloads reset the record, store the callback, set amount and text by reward type, and call
 * PushPopup last, so the data is ready before the popup is pushed. There is one record per
 * service, so a new offer replaces the one before it.
 */
#include "game/progression/free_reward_manager.h"

#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"
#include "engine/util/format.h"
#include "game/progression/saturating_add.h"
#include "game/ui/ui_screen_controller.h"

ENGINE_FIELDS(FreeRewardManager);

namespace {

// Kept outside the service object, so the source can be installed before any service exists.
std::function<std::int32_t()>& RunCoinsSource() {
    static std::function<std::int32_t()> source;
    return source;
}

}  // namespace

FreeRewardManager* FreeRewardManager::Instance() {
    static engine::Ref<FreeRewardManager> cached;
    // The static initializer registers the hook once. The hook empties `cached`, and the next call
    // then searches the world again.
    static const int resetHook = engine::Singletons::Register([] { cached.Reset(); });
    (void)resetHook;
    if (FreeRewardManager* existing = cached.get()) return existing;
    engine::World* world = engine::World::Current();
    if (!world) {
        engine::Log::Error("FreeRewardManager: there is no world to create the service in");
        return nullptr;
    }
    FreeRewardManager* service = world->FindObjectOfType<FreeRewardManager>(true);
    if (!service) {
        engine::GameObject* host = world->CreateGameObject(std::string(kObjectName));
        world->DontDestroyOnLoad(host);
        service = host->AddComponent<FreeRewardManager>();
    }
    cached.Reset(service);
    return service;
}

void FreeRewardManager::SetRunCoinsSource(std::function<std::int32_t()> source) {
    RunCoinsSource() = std::move(source);
}

void FreeRewardManager::SetFreeRewardType(FreeRewardType type, Callback callback,
                                          std::int32_t doubleCoinsNum) {
    // A fresh record keeps startGame, useCloseBtn or closeCallback of an earlier offer from
    // carrying over.
    data_ = FreeRewardPopupData{};
    data_.getCallback = std::move(callback);
    data_.rewardType = type;
    const auto offer = [this](std::int32_t num, std::string description, bool showAdDelay) {
        data_.num = num;
        data_.popupDescription = std::move(description);
        data_.showAdDelay = showAdDelay;
    };
    switch (type) {
        case FreeRewardType::coins:
            offer(200, " 200 Coins Reward", true);
            break;
        case FreeRewardType::keys:
            offer(1, " 1 Gem Reward", true);
            break;
        case FreeRewardType::viewcoins:
            offer(300, " 300 Coins Reward", false);
            break;
        case FreeRewardType::viewkeys:
            offer(2, " 2 Gems Reward", false);
            break;
        case FreeRewardType::doublecoins: {
            const std::function<std::int32_t()>& runCoins = RunCoinsSource();
            // A non-zero argument wins over the source. The offer is the run's coins counted once:
            // a run with 150 coins gives num 150 and "150 Coins Reward".
            const std::int32_t num = doubleCoinsNum != 0 ? doubleCoinsNum : (runCoins ? runCoins() : 0);
            offer(num, engine::Format("{0} Coins Reward", num), false);
            break;
        }
        case FreeRewardType::headstart2000:
        case FreeRewardType::scorebooster:
            // The text contains the enum's own member name, as in "1 scorebooster Reward", so
            // renaming the member changes what the popup says.
            offer(1, "1 " + std::string(engine::EnumName(type)) + " Reward", false);
            data_.startGame = true;
            data_.useCloseBtn = true;
            break;
        default:
            break;
    }
    PushPopup();
}

void FreeRewardManager::SetFreeRewardType(const DailyWord::DailyWordReward& award, bool iswatch,
                                          Callback callback) {
    data_ = FreeRewardPopupData{};
    data_.getCallback = std::move(callback);
    // Adding the amount to itself doubles it: a row of 100 coins gives 200 and "200 Coins Reward"
    // when watched, and 100 otherwise.
    const std::int32_t num = iswatch ? SaturatingAdd(award.Amount, award.Amount) : award.Amount;
    switch (award.type) {
        case DailyWord::DailyWordRewardType::Coins:
            data_.rewardType = FreeRewardType::coins;
            data_.num = num;
            data_.popupDescription = std::to_string(num) + " Coins Reward";
            break;
        case DailyWord::DailyWordRewardType::Keys:
            data_.rewardType = FreeRewardType::keys;
            data_.num = num;
            data_.popupDescription = std::to_string(num) + " Gem Reward";
            break;
        default:
            break;
    }
    PushPopup();
}

void FreeRewardManager::PushPopup() {
    // Without a screen controller nothing is shown, but the record stays filled and
    // GetRewardPopupData still returns it.
    if (!UIScreenController::isInstanced()) return;
    if (UIScreenController* screens = UIScreenController::Instance()) screens->PushPopup(std::string(kPopupName));
}
