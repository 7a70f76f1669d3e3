#pragma once
// The footer bar of tab buttons at the bottom of the menu screens, and the component that loads it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/scene/asset_ref.h"

namespace engine {
class Template;
namespace ui {
class Sprite;
}
}  // namespace engine

class TipNotification;

class UIFooterHandler : public engine::Behaviour {
  public:
    // Designer fields.
    engine::Ref<engine::ui::Sprite> back;
    engine::Ref<engine::ui::Sprite> character;
    engine::Ref<engine::ui::Sprite> helm;
    engine::Ref<engine::ui::Sprite> upgrade;
    engine::Ref<engine::ui::Sprite> store;
    engine::Ref<engine::ui::Sprite> characterHight;
    engine::Ref<engine::ui::Sprite> helmHight;
    engine::Ref<engine::ui::Sprite> upgradeHight;
    engine::Ref<engine::ui::Sprite> storeHight;
    std::string normalBgSpriteName;
    std::string selectedBgSpriteName;

    // The badge on the footer's own object; may be absent.
    engine::Ref<TipNotification> UIfootTip;

    // Every tab takes the normal background.
    void InitButtonType();
    // Tab n (1 character, 2 helm, 3 upgrade, 4 store) takes the selected background and shows its
    // highlight; other values change nothing.
    void SetSelected(int selectedFooterButton);

    void Awake() override;
    // Badge dot 0 shows while the second ride of the ride order is locked.
    void Update() override;

  private:
    bool _missingRideLogged = false;
};

class UIFooterLoader : public engine::Behaviour {
  public:
    engine::AssetRef<engine::Template> FooterPrefab;
    // Held for the template; read by nothing.
    int selectedButton = 0;

    UIFooterHandler* footerHandler() const { return _footerHandler.get(); }

    void Awake() override;

  private:
    engine::Ref<UIFooterHandler> _footerHandler;
};
