/*
 * Creates the purchase service on demand and works out the texts of the missing-currency popup.
 * Init makes a persistent object, and the component registers itself in Current() from Awake,
 * which is where instance() then finds it. SetupNativePopup stores its result in the service
 * before it pushes the popup, so that GetPopupData() already returns the new texts.
 */
#include "game/progression/in_app_manager.h"

#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"
#include "engine/util/format.h"
#include "game/progression/player_info.h"
#include "game/startup/strings.h"
#include "game/ui/ui_screen_controller.h"

ENGINE_FIELDS(InAppManager);

namespace {

engine::Ref<InAppManager>& Current() {
    static engine::Ref<InAppManager> instance;
    // A static initializer runs once, so the reset is registered a single time however often
    // Current() is called.
    static const int resetHook = engine::Singletons::Register([] { instance.Reset(); });
    (void)resetHook;
    return instance;
}

}  // namespace

void InAppManager::Init() {
    if (Current()) return;
    engine::World* world = engine::World::Current();
    if (!world) {
        engine::Log::Error("InAppManager: there is no world to create the service in");
        return;
    }
    engine::GameObject* host = world->CreateGameObject(std::string(kObjectName));
    world->DontDestroyOnLoad(host);
    // The new component is not stored here: its Awake does that, and instance() reads Current()
    // right after Init returns.
    host->AddComponent<InAppManager>();
}

InAppManager* InAppManager::instance() {
    Init();
    return Current().get();
}

void InAppManager::Awake() {
    if (Current() && Current().get() != this) {
        world().Destroy(this);
        return;
    }
    Current().Reset(this);
}

void InAppManager::SetupNativePopup(std::int32_t cost, std::string_view /*senderName*/,
                                    InAppData::DataType type) {
    const bool coins = type == InAppData::DataType::Coin;
    const PlayerInfo& profile = PlayerInfo::Instance();
    const std::int64_t have = coins ? profile.amountOfCoins() : profile.amountOfKeys();
    // Subtracted in 64 bits, so no pair of 32-bit cost and balance can overflow. Cost 500 with 499
    // coins gives 1 and picks the singular text; 498 coins give 2 and the plural one.
    const std::int64_t missing = std::int64_t{cost} - have;
    const LanguageKey title = coins ? LanguageKey::NOT_ENOUGH_COINS : LanguageKey::NOT_ENOUGH_KEYS;
    LanguageKey description;
    if (coins) {
        description = missing > 1 ? LanguageKey::PURCHASE_COINS_MULTIPLE_NO_INTERNET
                                  : LanguageKey::PURCHASE_COINS_ONE_NO_INTERNET;
    } else {
        description = missing > 1 ? LanguageKey::PURCHASE_KEYS_MULTIPLE_NO_INTERNET
                                  : LanguageKey::PURCHASE_KEYS_ONE_NO_INTERNET;
    }
    // Without screens the method ends here and the popup data keeps its earlier content.
    if (!UIScreenController::isInstanced()) return;
    popupData_ = {Strings::Get(title), engine::Format(Strings::Get(description), missing), coins};
    if (UIScreenController* screens = UIScreenController::Instance()) screens->PushPopup(std::string(kPopupName));
}
