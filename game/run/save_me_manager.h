#pragma once
// The key price of a continue in the current run and the in-run purchase flags.
class SaveMeManager {
  public:
    SaveMeManager() = delete;

    static inline int _numberOfUsedKeysInCurrentRun = 1;
    static inline bool IS_PURCHASE_MADE_FROM_INGAME = false;
    // An in-run key purchase is open: the run clock and the speed ramp stand still.
    static inline bool IS_PURCHASE_RUNNING_INGAME = false;

    static int GetNumberOfKeysToSaveMe();
    static void IncrementNumberOfUsedKeys();
    static void ResetSaveMeForNewRun();
    static void SkipReviveIfPurchaseFailed();
    static void SendReviveIfPurchaseSucceeded();
};
