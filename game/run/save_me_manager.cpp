#include "game/run/save_me_manager.h"

int SaveMeManager::GetNumberOfKeysToSaveMe() {
    return _numberOfUsedKeysInCurrentRun;
}

void SaveMeManager::IncrementNumberOfUsedKeys() {
    _numberOfUsedKeysInCurrentRun =
        _numberOfUsedKeysInCurrentRun <= 0 ? 1 : _numberOfUsedKeysInCurrentRun * 2;
}

void SaveMeManager::ResetSaveMeForNewRun() {
    _numberOfUsedKeysInCurrentRun = 1;
}

void SaveMeManager::SkipReviveIfPurchaseFailed() {
    // TODO(death): the declined continue after a failed purchase.
}

void SaveMeManager::SendReviveIfPurchaseSucceeded() {
    // TODO(death): the continue after a purchase.
}
