#pragma once
// Tweens of a transform's local position, scale and rotation (Euler degrees), of a widget's colour and
// alpha (a panel's alpha when the object has a panel and no widget), and of a transform towards another.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/ui/tweener.h"
#include "engine/util/color.h"

namespace engine::ui {

class TweenPosition : public Tweener {
  public:
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    // Adds a tween (or reuses the object's) from the current position to `to`, and plays it.
    static TweenPosition& Begin(GameObject& object, float duration, const glm::vec3& to);
    void SetStartToCurrentValue() override;
    void SetEndToCurrentValue() override;

  protected:
    void OnUpdate(float factor, bool finished) override;
};

class TweenScale : public Tweener {
  public:
    glm::vec3 from{1.0f};
    glm::vec3 to{1.0f};
    static TweenScale& Begin(GameObject& object, float duration, const glm::vec3& to);
    void SetStartToCurrentValue() override;
    void SetEndToCurrentValue() override;

  protected:
    void OnUpdate(float factor, bool finished) override;
};

class TweenRotation : public Tweener {
  public:
    glm::vec3 from{0.0f};  // Euler degrees
    glm::vec3 to{0.0f};
    static TweenRotation& Begin(GameObject& object, float duration, const glm::vec3& toDegrees);
    void SetStartToCurrentValue() override;
    void SetEndToCurrentValue() override;

  protected:
    void OnUpdate(float factor, bool finished) override;
};

class TweenColor : public Tweener {
  public:
    Color from = Color::white;
    Color to = Color::white;
    static TweenColor& Begin(GameObject& object, float duration, const Color& to);
    void SetStartToCurrentValue() override;
    void SetEndToCurrentValue() override;

  protected:
    void OnUpdate(float factor, bool finished) override;
};

class TweenAlpha : public Tweener {
  public:
    float from = 1;
    float to = 1;
    static TweenAlpha& Begin(GameObject& object, float duration, float to);
    float value() const;
    void SetStartToCurrentValue() override;
    void SetEndToCurrentValue() override;

  protected:
    void OnUpdate(float factor, bool finished) override;
};

// Moves, turns and scales a transform between two others.
class TweenTransform : public Tweener {
  public:
    Ref<Transform> from;  // none: where the object was when the tween started
    Ref<Transform> to;
    void SetStartToCurrentValue() override;
    void SetEndToCurrentValue() override {}

  protected:
    void OnUpdate(float factor, bool finished) override;

  private:
    glm::vec3 startPosition_{0.0f};
    glm::quat startRotation_{1, 0, 0, 0};
    glm::vec3 startScale_{1.0f};
    bool haveStart_ = false;
};

}  // namespace engine::ui
