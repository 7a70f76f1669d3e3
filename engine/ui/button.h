#pragma once
// A clickable widget: on a click while enabled it calls each binding (a method of a component, by its
// message table) and raises `onClickEvent`. Its target widget takes the colour of its state: normal,
// hover, pressed, or disabled when `isEnabled` is off (a disabled button also takes no clicks).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/scene/fields.h"
#include "engine/util/color.h"

namespace engine::ui {

class Widget;

struct Binding {
    Ref<Component> target;  // "Path:Type" in data
    std::string method;     // a handler in the target's message table
};

}  // namespace engine::ui

namespace engine {
// {target: "Path:Type", method: Name}; a method the target's type does not handle is a load error.
template <>
struct FieldReader<ui::Binding> {
    static bool Read(const FieldNode& node, ui::Binding& out, FieldContext& context);
    static void VisitRefs(ui::Binding& value, const RefVisitor& visitor);
};
}  // namespace engine

namespace engine::ui {

class Button : public Behaviour {
    ENGINE_MESSAGES(Button, Behaviour, OnClick, OnPress, OnHover)
  public:
    std::vector<Binding> onClick;
    Ref<Widget> tweenTarget;  // none: the widget on this object
    Color defaultColor = Color::white;
    Color hover{0.88f, 0.88f, 0.88f, 1};
    Color pressed{0.72f, 0.72f, 0.72f, 1};
    Color disabledColor{0.5f, 0.5f, 0.5f, 1};

    Event<Button*> onClickEvent;

    bool isEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool enabled);
    // Replaces the bindings with one, or adds one.
    void SetOnClick(Component& target, std::string method);
    void AddOnClick(Component& target, std::string method);

    void OnClick();
    void OnPress(bool down);
    void OnHover(bool over);

    void Start() override;

  private:
    Widget* Target() const;
    void ShowColor(const Color& color) const;

    bool isEnabled_ = true;
    bool hovered_ = false;
};

}  // namespace engine::ui
