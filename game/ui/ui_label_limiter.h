#pragma once
// Ends a label whose text does not fit its box with "...": on its first frame the text becomes the part
// the label shows, less its last three characters, followed by "...". Characters are whole code points.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine::ui {
class Label;
}

class UILabelLimiter : public engine::Behaviour {
  public:
    // The text to show when `shown` (what the label fits of `full`) is not all of it; nothing when it is,
    // or when it has three characters or fewer.
    static std::optional<std::string> Limit(std::string_view full, std::string_view shown);

    void Awake() override;
    void Start() override;

  private:
    engine::Ref<engine::ui::Label> _label;
};
