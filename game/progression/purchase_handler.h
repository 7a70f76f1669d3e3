#pragma once
// Spending coins and keys: upgrades and shop items, runners and outfits, rides. A purchase checks the price
// against the balance, takes the currency, applies the effect to the profile, reports the spending to the
// missions and answers the caller before it returns. Too little currency prepares the not-enough popup.
#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "game/progression/characters.h"
#include "game/progression/prop_type.h"

class BuyButtonIngame;
class MotoSelectButton;

class PurchaseHandler {
    struct Token {
        explicit Token() = default;
    };

  public:
    // Created on first use; lives for the process.
    static PurchaseHandler& Instance();
    explicit PurchaseHandler(Token) {}
    PurchaseHandler(const PurchaseHandler&) = delete;
    PurchaseHandler& operator=(const PurchaseHandler&) = delete;

    // Raised after every upgrade-shop purchase that went through, paid or free.
    engine::Event<> onUpgradePurchase;
    template <class T>
    void AddOnUpgradePurchase(T* owner, void (T::*handler)()) {
        onUpgradePurchase.Add(owner, handler);
    }
    template <class T>
    void RemoveOnUpgradePurchase(T* owner, void (T::*handler)()) {
        onUpgradePurchase.Remove(owner, handler);
    }

    // Free when the upgrade screen's video offer is open for this type, else paid with coins. A price the
    // table does not have (a tier past the top) fails and charges nothing.
    void PurchaseUpgrade(PropType type, BuyButtonIngame& sender);
    // A runner (index 0) or one of its outfits (1 or more), with coins or keys; answers the runner screen.
    // Something already owned fails and charges nothing.
    void PurchaseCharacter(Characters::CharacterType characterType, int themeIndex);
    // A ride by name, with coins or keys. A ride already owned fails and charges nothing.
    void PurchaseMoto(const std::string& moto, MotoSelectButton& btn);
    // The not-enough-keys popup for a continue that costs `amountToSaveMe` keys.
    void PurchaseKeysIfNeeded(std::int32_t amountToSaveMe);

  private:
    bool PurchaseUpgradeForFree(PropType type, BuyButtonIngame& sender);
    void PurchaseUpgradeWithCoins(PropType type, BuyButtonIngame& sender);
};
