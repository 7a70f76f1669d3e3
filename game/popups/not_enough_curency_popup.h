#pragma once
// Tells the player that coins or keys fall short, with a free video for some, a way to the coin store and
// a cancel. Over a continue offer its cancel gives the continue up and its buy only goes back to the offer.
#include "engine/core/messages.h"
#include "engine/core/object.h"
#include "game/progression/in_app_manager.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}

class NotEnoughCurencyPopup : public UIBaseScreen {
    ENGINE_MESSAGES(NotEnoughCurencyPopup, UIBaseScreen, OnFreeViewClick, OnBuyClicked, OnOkClicked,
                    OnCancelClicked)

  public:
    static constexpr int kRewardFreeCurrency = 5;

    engine::Ref<engine::ui::Label> popupTitle;
    engine::Ref<engine::ui::Label> popupDescription;
    engine::Ref<engine::ui::Label> freeLabel;
    engine::Ref<engine::GameObject> buy;

    void Show() override;
    void Hide() override;

    void OnFreeViewClick();
    void OnBuyClicked(engine::GameObject* go);
    void OnOkClicked(engine::GameObject* go);
    void OnCancelClicked();

    const InAppManagerPopupData& popupData() const { return _popupData; }

  private:
    void BindBuy(const char* handler);

    InAppManagerPopupData _popupData;
};
