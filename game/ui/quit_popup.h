#pragma once
// The quit confirmation shown by the back key on the front screen: "Quit" runs the back key's quit handler
// with its label (save if dirty, then quit), "Return" closes the popup.
#include "engine/core/object.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
}
}  // namespace engine

class QuitPopup : public UIBaseScreen {
  public:
    // Designer fields: the title, the question and the labels of the two buttons, each filled with its
    // localised text by Init.
    engine::Ref<engine::ui::Label> titleLabel;
    engine::Ref<engine::ui::Label> textLabel;
    engine::Ref<engine::ui::Label> quitLabel;
    engine::Ref<engine::ui::Label> returnLabel;

    // Button messages, with the pressed button's object.
    void OnQuitPressed(engine::GameObject* sender);
    void OnReturnPressed(engine::GameObject* sender);

    void Init() override;

    ENGINE_MESSAGES(QuitPopup, UIBaseScreen, OnQuitPressed, OnReturnPressed)
};
