#pragma once
// The key price of a continue in the current run, the in-run purchase flags, and the one open continue
// offer of a death.
#include <string_view>

class SaveMeManager {
  public:
    SaveMeManager() = delete;

    static inline int _numberOfUsedKeysInCurrentRun = 1;
    static inline bool IS_PURCHASE_MADE_FROM_INGAME = false;
    // An in-run key purchase is open: the run clock and the speed ramp stand still.
    static inline bool IS_PURCHASE_RUNNING_INGAME = false;

    // How an open offer ends.
    enum class Continue { Revive, GiveUp };

    static int GetNumberOfKeysToSaveMe();
    static void IncrementNumberOfUsedKeys();
    static void ResetSaveMeForNewRun();
    // The key purchase started from the offer failed: the offer is given up.
    static void SkipReviveIfPurchaseFailed();
    // The key purchase started from the offer succeeded: the price is taken and the runner revived, or,
    // when the keys still fall short or the offer has closed meanwhile, it ends as a failed purchase.
    static void SendReviveIfPurchaseSucceeded();
    // Marks the keys popup as shown in the profile.
    static void HasShownKeysPopup();
    static bool IsSaveMePopupEnabled();

    // A key purchase started from the offer is waiting for its outcome: the in-run HUD is the top screen
    // and the purchase flag is set. False without a screen controller.
    static bool PurchaseFromTheRunIsOpen();
    // Pays the open offer's price from the player's keys and revives (the spending is reported with the
    // price paid); false, with nothing taken, when the keys do not cover it. `path` as for ResolveOffer.
    static bool PayWithKeys(std::string_view path);

    // The death wait opens an offer when it queues "SaveMePopup".
    static void OpenOffer();
    static bool IsOfferOpen() { return offerOpen_; }
    // Every way out of an offer comes here, so only the first of them acts: it closes "SaveMePopup" and
    // every popup above it, clears both purchase flags, sets the time scale to 1, then revives (the next
    // continue costs twice as much) or starts the skipped continue. Without an open offer it logs and
    // returns false; `path` names the caller in that line.
    static bool ResolveOffer(Continue outcome, std::string_view path);

  private:
    static inline bool offerOpen_ = false;
};
