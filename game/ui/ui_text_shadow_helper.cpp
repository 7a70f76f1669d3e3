/*
 * Copies text, position and depth from the label on this object to a second label, and colours
 * both. Awake looks up the front label, Start makes the first copy, and Update repeats it only
 * while updateDynamically is set; otherwise UpdateNow is the way to refresh. The copying, the
 * naming and the enable and disable hooks all go through ShadowObject, so they do nothing when the
 * shadow label is missing or sits on this object.
 */
#include "game/ui/ui_text_shadow_helper.h"

#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"

ENGINE_FIELDS(UITextShadowHelper, shadowLabel, frontColor, shadowColor, updateDynamically, shadowOffset,
              fakeHD);

void UITextShadowHelper::Awake() {
    _frontLabel = GetComponent<engine::ui::Label>();
    _frontTransform = transform();
    if (engine::ui::Label* shadow = shadowLabel.get()) {
        _shadowTransform = shadow->transform();
        NameAndDepthShadow();
    }
}

void UITextShadowHelper::NameAndDepthShadow() {
    // One label as both is reported by Update; renaming it would rename this object.
    engine::GameObject* shadowObject = ShadowObject();
    if (!shadowObject) return;
    // A front label at depth 5 puts its shadow at 4.
    if (const engine::ui::Label* front = _frontLabel.get()) shadowLabel->depth = front->depth - 1;
    // Updated every frame on dynamic labels, so the name is only built when it changed.
    constexpr std::string_view kSuffix = "Shadow";
    const std::string& base = gameObject()->name();
    const std::string& current = shadowObject->name();
    // For an object named Title only TitleShadow passes. The length test rejects a longer name,
    // such as TitleOldShadow, that merely starts and ends the right way.
    if (current.size() != base.size() + kSuffix.size() || !current.starts_with(base) ||
        !current.ends_with(kSuffix))
        shadowObject->SetName(base + std::string(kSuffix));
}

engine::GameObject* UITextShadowHelper::ShadowObject() const {
    const engine::ui::Label* shadow = shadowLabel.get();
    if (!shadow || shadow->gameObject() == gameObject()) return nullptr;
    return shadow->gameObject();
}

void UITextShadowHelper::OnEnable() {
    if (engine::GameObject* shadow = ShadowObject()) shadow->SetActive(true);
}

void UITextShadowHelper::OnDisable() {
    if (engine::GameObject* shadow = ShadowObject()) shadow->SetActive(false);
}

void UITextShadowHelper::Start() {
    UpdateShadow();
}

void UITextShadowHelper::Update() {
    engine::ui::Label* shadow = shadowLabel.get();
    if (shadow && shadow->gameObject() == gameObject()) {
        engine::Log::Error("front and shadow label are the same!", gameObject());
        // Dropping the reference keeps the error from being logged every frame, since the next
        // Update finds no shadow.
        shadowLabel.Reset();
        _shadowTransform.Reset();
        return;
    }
    if (updateDynamically) UpdateShadow();
}

void UITextShadowHelper::UpdateNow() {
    UpdateShadow();
}

void UITextShadowHelper::UpdateShadow() {
    engine::ui::Label* shadow = shadowLabel.get();
    engine::ui::Label* front = _frontLabel.get();
    // A non-null ShadowObject implies a non-null shadow, so shadow needs no check of its own
    // below.
    if (!ShadowObject() || !front) return;
    if (front->color != frontColor) front->color = frontColor;
    // The shadow colour is used twice: for the front label's own effect and for the whole text of
    // the shadow label.
    if (front->effectColor != shadowColor) front->effectColor = shadowColor;
    if (shadow->text != front->text) shadow->text = front->text;
    shadow->color = shadowColor;
    NameAndDepthShadow();
    const glm::vec3 position = front->transform()->localPosition() + shadowOffset;
    if (shadow->transform()->localPosition() != position) shadow->transform()->SetLocalPosition(position);
}
