#pragma once
// Keeps a second label under a text as its drop shadow: same text, the shadow colour, one depth below,
// offset by `shadowOffset`. Updated on its first frame, on request, and each frame with
// `updateDynamically`.
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/util/color.h"

namespace engine {
class Transform;
namespace ui {
class Label;
}
}  // namespace engine

class UITextShadowHelper : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Label> shadowLabel;
    engine::Color frontColor{1, 1, 1, 1};
    engine::Color shadowColor{1, 0, 1, 1};
    bool updateDynamically = false;
    glm::vec3 shadowOffset{0.0f};
    bool fakeHD = false;  // kept for the templates; nothing reads it

    void UpdateNow();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    void UpdateShadow();
    void NameAndDepthShadow();
    // The shadow label's object, unless it is this one.
    engine::GameObject* ShadowObject() const;

    engine::Ref<engine::ui::Label> _frontLabel;
    engine::Ref<engine::Transform> _frontTransform;
    engine::Ref<engine::Transform> _shadowTransform;
};
