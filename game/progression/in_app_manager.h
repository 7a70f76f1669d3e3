#pragma once
// The purchase service: prepares the popup that tells how much currency a purchase is missing. Lives on a
// persistent object of its own, created on first use.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "game/progression/in_app_data.h"

namespace engine {
class AudioClip;
}

struct InAppManagerPopupData {
    std::string popupTitle;
    std::string popupDescription;
    // Coins are missing; otherwise keys.
    bool isCoins = false;
};

class InAppManager : public engine::Behaviour {
  public:
    static constexpr std::string_view kObjectName = "InAppManager";
    static constexpr std::string_view kPopupName = "NotEnoughCurencyPopup";

    // Creates the service object when there is no service; nothing without a world (logged).
    static void Init();
    // The service, created when needed; nullptr only without a world.
    static InAppManager* instance();

    // A second service destroys itself at once.
    void Awake() override;

    // Tells how much of `type` (coins or keys) is missing for `cost` and, when the screens exist, shows it
    // in "NotEnoughCurencyPopup". `senderName` is not used.
    void SetupNativePopup(std::int32_t cost, std::string_view senderName, InAppData::DataType type);
    const InAppManagerPopupData& GetPopupData() const { return popupData_; }

    // Handed over by the scene's InAppHelper; purchases do not play it.
    std::shared_ptr<engine::AudioClip> purchaseSuccessSound;

  private:
    InAppManagerPopupData popupData_;
};
