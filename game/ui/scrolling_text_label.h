#pragma once
// A label that floats a text from one local position to another over a time, fading out at the end,
// then hides (and, when asked, removes its object). Used for passing notes such as points flying up.
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/util/color.h"

namespace engine {
class Transform;
namespace ui {
class Label;
}
}  // namespace engine

class ScrollingTextLabel : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Label> label;

    // Game time. A scroll already running is not replaced.
    void StartScrolling(const std::string& text, const glm::vec3& startLocalPos, const glm::vec3& endLocalPos,
                        float duration, float fadeOutDuration, bool destroyWhenDone);
    bool isScrolling() const { return _isScrolling; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine Scroll(std::string text, glm::vec3 from, glm::vec3 to, float duration,
                           float fadeOutDuration, bool destroyWhenDone);

    engine::Color _labelBaseColor;
    engine::Ref<engine::Transform> _labelTransform;
    bool _isScrolling = false;
    bool _destroyOnDisable = false;
};
