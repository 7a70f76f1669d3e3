#include "game/run/save_me_manager.h"

int SaveMeManager::GetNumberOfKeysToSaveMe() {
    return _numberOfUsedKeysInCurrentRun;
}

void SaveMeManager::IncrementNumberOfUsedKeys() {
    // TODO(run): a price of 0 or less becomes 1, else it doubles.
}

void SaveMeManager::ResetSaveMeForNewRun() {
    _numberOfUsedKeysInCurrentRun = 1;
}

void SaveMeManager::SkipReviveIfPurchaseFailed() {
    // TODO(run): the declined continue after a failed purchase.
}

void SaveMeManager::SendReviveIfPurchaseSucceeded() {
    // TODO(run): the continue after a purchase.
}
