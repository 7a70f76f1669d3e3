/*
 * Turns a tween's eased factor into a change on the object: SetStartToCurrentValue captures the
 * target's present state as the start, and OnUpdate writes the blend of start and end back. The
 * Begin functions share one template that finds or adds the component, starts it from what the
 * object shows now and plays it once. TweenTransform blends towards another transform instead and
 * has no Begin.
 */
#include "engine/ui/tweens.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene/fields.h"
#include "engine/ui/panel.h"
#include "engine/ui/widget.h"

namespace engine::ui {

#define ENGINE_UI_TWEENER_FIELDS method, style, duration, delay, ignoreTimeScale
ENGINE_FIELDS(TweenPosition, ENGINE_UI_TWEENER_FIELDS, from, to);
ENGINE_FIELDS(TweenScale, ENGINE_UI_TWEENER_FIELDS, from, to);
ENGINE_FIELDS(TweenRotation, ENGINE_UI_TWEENER_FIELDS, from, to);
ENGINE_FIELDS(TweenColor, ENGINE_UI_TWEENER_FIELDS, from, to);
ENGINE_FIELDS(TweenAlpha, ENGINE_UI_TWEENER_FIELDS, from, to);
ENGINE_FIELDS(TweenTransform, ENGINE_UI_TWEENER_FIELDS, from, to);

namespace {

template <class T, class V>
T& BeginTween(GameObject& object, float duration, const V& to) {
    // Reusing the object's tween of this type redirects it, where a second one would write the
    // same value in the same frame.
    T* tween = object.GetComponent<T>();
    if (!tween) tween = object.AddComponent<T>();
    tween->SetStartToCurrentValue();
    tween->to = to;
    // Only the duration and style are set here; a reused tween's method, delay and ignoreTimeScale
    // are not touched, so set them on the returned reference.
    tween->duration = duration;
    tween->style = TweenStyle::Once;
    tween->ResetToBeginning();
    tween->Play(true);
    return *tween;
}

}  // namespace

TweenPosition& TweenPosition::Begin(GameObject& object, float duration, const glm::vec3& to) {
    return BeginTween<TweenPosition>(object, duration, to);
}
void TweenPosition::SetStartToCurrentValue() {
    from = transform()->localPosition();
}
void TweenPosition::SetEndToCurrentValue() {
    to = transform()->localPosition();
}
void TweenPosition::OnUpdate(float factor, bool) {
    // The factor is not clamped here: from 10 to 30, 0.25 gives 15 and 1.1 gives 32.
    transform()->SetLocalPosition(from + (to - from) * factor);
}

TweenScale& TweenScale::Begin(GameObject& object, float duration, const glm::vec3& to) {
    return BeginTween<TweenScale>(object, duration, to);
}
void TweenScale::SetStartToCurrentValue() {
    from = transform()->localScale();
}
void TweenScale::SetEndToCurrentValue() {
    to = transform()->localScale();
}
void TweenScale::OnUpdate(float factor, bool) {
    transform()->SetLocalScale(from + (to - from) * factor);
}

TweenRotation& TweenRotation::Begin(GameObject& object, float duration, const glm::vec3& toDegrees) {
    return BeginTween<TweenRotation>(object, duration, toDegrees);
}
void TweenRotation::SetStartToCurrentValue() {
    from = transform()->localEulerAngles();
}
void TweenRotation::SetEndToCurrentValue() {
    to = transform()->localEulerAngles();
}
void TweenRotation::OnUpdate(float factor, bool) {
    // Blends the three angles as plain numbers, not along the shortest arc: 350 to 10 passes 180
    // halfway, and 0 to 720 makes two full turns.
    transform()->SetLocalEulerAngles(from + (to - from) * factor);
}

TweenColor& TweenColor::Begin(GameObject& object, float duration, const Color& to) {
    return BeginTween<TweenColor>(object, duration, to);
}
void TweenColor::SetStartToCurrentValue() {
    // Without a widget `from` keeps its old value.
    if (const Widget* w = gameObject()->GetComponent<Widget>()) from = w->color;
}
void TweenColor::SetEndToCurrentValue() {
    if (const Widget* w = gameObject()->GetComponent<Widget>()) to = w->color;
}
void TweenColor::OnUpdate(float factor, bool) {
    if (Widget* w = gameObject()->GetComponent<Widget>()) w->color = Color::Lerp(from, to, factor);
}

TweenAlpha& TweenAlpha::Begin(GameObject& object, float duration, float to) {
    return BeginTween<TweenAlpha>(object, duration, to);
}
// Looks for the widget first and the panel second, the same order OnUpdate writes in, so the value
// read is the one the tween changes; 1 with neither.
float TweenAlpha::value() const {
    if (const Widget* w = gameObject()->GetComponent<Widget>()) return w->alpha();
    if (const Panel* p = gameObject()->GetComponent<Panel>()) return p->alpha;
    return 1;
}
void TweenAlpha::SetStartToCurrentValue() {
    from = value();
}
void TweenAlpha::SetEndToCurrentValue() {
    to = value();
}
void TweenAlpha::OnUpdate(float factor, bool) {
    float a = from + (to - from) * factor;
    if (Widget* w = gameObject()->GetComponent<Widget>())
        w->SetAlpha(a);
    else if (Panel* p = gameObject()->GetComponent<Panel>())
        p->alpha = a;
}

void TweenTransform::SetStartToCurrentValue() {
    // Position and rotation are taken in world space but scale is local, matching what OnUpdate
    // sets.
    startPosition_ = transform()->position();
    startRotation_ = transform()->rotation();
    startScale_ = transform()->localScale();
    haveStart_ = true;
}
void TweenTransform::OnUpdate(float factor, bool) {
    if (!to) return;
    // Captured once: reading the start again on later updates would take the already moved object
    // as the start and bend the path.
    if (!from && !haveStart_) SetStartToCurrentValue();
    // Both ends are read on each update, so the tween follows transforms that move while it runs.
    glm::vec3 p0 = from ? from->position() : startPosition_;
    glm::quat r0 = from ? from->rotation() : startRotation_;
    glm::vec3 s0 = from ? from->localScale() : startScale_;
    transform()->SetPosition(p0 + (to->position() - p0) * factor);
    transform()->SetRotation(glm::slerp(r0, to->rotation(), factor));
    transform()->SetLocalScale(s0 + (to->localScale() - s0) * factor);
}

}  // namespace engine::ui
