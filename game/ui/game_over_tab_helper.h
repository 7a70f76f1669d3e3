#pragma once
// The two result tabs of the game-over screen: switches their looks; the bodies are the tabs' own.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
class Sprite;
}  // namespace ui
}  // namespace engine

class GameOverTabHelper : public engine::Behaviour {
  public:
    // Designer fields.
    engine::Ref<engine::GameObject> _leaderhelmTabActive;
    engine::Ref<engine::GameObject> _leaderhelmTabInactive;
    engine::Ref<engine::GameObject> _toprunTabActive;
    engine::Ref<engine::GameObject> _toprunTabInactive;
    engine::Ref<engine::ui::Label> _leaderhelmTabLabel;
    engine::Ref<engine::ui::Label> _toprunTabLabel;
    engine::Ref<engine::ui::Sprite> _toprunTabFlag;
    int toprunLabelPixelOffsetX = 14;
    int toprunLabelPixelOffsetY = -2;

    void LeaderhelmTapped();
    void TopRunTapped();
    void RefreshFlag();

    void Awake() override;
    void OnEnable() override;

    ENGINE_MESSAGES(GameOverTabHelper, engine::Behaviour, LeaderhelmTapped, TopRunTapped)

  private:
    // Shows one tab as selected and the other as not, after placing the top-run label beside its flag.
    void SelectTab(bool leaderhelm);

    bool missingAnchorLogged_ = false;
};
