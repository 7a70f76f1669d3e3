/*
 * Reads click bindings from data and runs a button's clicks and colours. The reader checks the
 * method name against the target at load time; OnClick later sends that name to the target as a
 * message, then raises the event. Press, hover and enabling change no more than the two state
 * flags and the target widget's colour.
 */
#include "engine/ui/button.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/widget.h"

namespace engine {

// Reads into a local and moves it out only at the end, so a failed read leaves `out` as it was.
// When the target reference gives no component yet, the method name goes unchecked here, and
// OnClick logs it if it proves wrong.
bool FieldReader<ui::Binding>::Read(const FieldNode& node, ui::Binding& out, FieldContext& context) {
    if (!node.IsMap()) return context.Fail("expected a map of target and method");
    if (!OnlyKnown(node, {"target", "method"}, context)) return false;
    ui::Binding read;
    {
        FieldContext::Scope scope(context, "target");
        if (!FieldReader<Ref<Component>>::Read(node.Get("target"), read.target, context)) return false;
    }
    FieldContext::Scope scope(context, "method");
    if (!FieldReader<std::string>::Read(node.Get("method"), read.method, context)) return false;
    if (const Component* target = read.target.get(); target && !target->HandlesMessage(read.method))
        return context.Fail(target->typeName() + " has no method '" + read.method + "'");
    out = std::move(read);
    return true;
}

void FieldReader<ui::Binding>::VisitRefs(ui::Binding& value, const RefVisitor& visitor) {
    FieldReader<Ref<Component>>::VisitRefs(value.target, visitor);
}

}  // namespace engine

namespace engine::ui {

ENGINE_FIELDS(Button, onClick, tweenTarget, defaultColor, hover, pressed, disabledColor);

// Null when there is neither a tween target nor a widget on this object; ShowColor then does
// nothing.
Widget* Button::Target() const {
    if (tweenTarget) return tweenTarget.get();
    return gameObject()->GetComponent<Widget>();
}

void Button::ShowColor(const Color& color) const {
    if (Widget* w = Target()) w->color = color;
}

void Button::Start() {
    ShowColor(isEnabled_ ? defaultColor : disabledColor);
}

void Button::SetIsEnabled(bool enabled) {
    isEnabled_ = enabled;
    ShowColor(enabled ? (hovered_ ? hover : defaultColor) : disabledColor);
}

void Button::SetOnClick(Component& target, std::string method) {
    onClick.clear();
    AddOnClick(target, std::move(method));
}

void Button::AddOnClick(Component& target, std::string method) {
    onClick.push_back({Ref<Component>(&target), std::move(method)});
}

// A binding whose target is gone is skipped, and one with an unknown method is logged; neither
// stops the rest or the event after them.
void Button::OnClick() {
    if (!isEnabled_ || !isActiveAndEnabled()) return;
    // Over a copy: a handler may change the bindings.
    std::vector<Binding> bindings = onClick;
    for (const Binding& b : bindings) {
        Component* target = b.target.get();
        if (!target) continue;
        if (!target->ReceiveMessage(b.method, {}))
            Log::Error("Button " + gameObject()->name() + ": " + target->typeName() + " has no method '" +
                           b.method + "'",
                       this);
    }
    onClickEvent(this);
}

void Button::OnPress(bool down) {
    if (!isEnabled_) return;
    ShowColor(down ? pressed : (hovered_ ? hover : defaultColor));
}

// The flag is kept up to date even while disabled, so SetIsEnabled(true) under a resting pointer
// goes straight to the hover colour.
void Button::OnHover(bool over) {
    hovered_ = over;
    if (!isEnabled_) return;
    ShowColor(over ? hover : defaultColor);
}

}  // namespace engine::ui
