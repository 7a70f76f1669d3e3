/*
 * Builds the fixed product table once, on the first inAppData() call, and hands out the same
 * read-only map after that.
 */
#include "game/progression/in_app_data.h"

namespace {

// Fills one amount only, chosen by the type: 7500 with Coin goes to amountOfCoins, 10 with Key to
// amountOfKeys. A type other than Coin lands in the keys.
InAppProfile Product(InAppData::DataType type, std::int32_t amount, const char* title, const char* icon,
                     const char* price) {
    InAppProfile product;
    product.type = type;
    if (type == InAppData::DataType::Coin) {
        product.amountOfCoins = amount;
    } else {
        product.amountOfKeys = amount;
    }
    product.title = title;
    product.iconName = icon;
    product.price = price;
    product.isConsumable = true;
    return product;
}

}  // namespace

const std::map<int, InAppProfile>& InAppData::inAppData() {
    using enum InAppData::DataType;
    // Each index has to be unique, since a map keeps one row per key and drops a repeated one
    // without an error.
    static const std::map<int, InAppProfile> products = {
        {0, Product(Coin, 7500, "Stack of Coins", "jinbi", "$0.99")},
        {1, Product(Coin, 18000, "Pile of Coins", "jinbi1", "$1.99")},
        {2, Product(Coin, 30000, "Bag of Coins", "jinbi2", "$2.99")},
        {3, Product(Coin, 45000, "Chest of Coins", "jinbi3", "$4.99")},
        {4, Product(Coin, 100000, "Vault of Coins", "jinbi3", "$9.99")},
        {5, Product(Key, 10, "Bunch of Gems", "diamond1", "$0.99")},
        {6, Product(Key, 25, "Heap of Gems", "diamond2", "$1.99")},
        {7, Product(Key, 80, "Sack of Gems", "diamond3", "$5.99")},
        {8, Product(Key, 300, "Crate of Gems", "diamond4", "$19.99")},
    };
    return products;
}
