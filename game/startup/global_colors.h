#pragma once
// UI colour constants and the colour schemes of the overlay button kinds.
#include <map>
#include <optional>

#include "engine/util/color.h"
#include "game/startup/overlay_button_type.h"

namespace engine {
class Object;
}

// Unset colours leave the button's own colour alone.
struct ButtonColorScheme {
    std::optional<engine::Color32> light;
    std::optional<engine::Color32> selected;
    std::optional<engine::Color32> unavailable;
    std::optional<engine::Color32> original;

    friend bool operator==(const ButtonColorScheme&, const ButtonColorScheme&) = default;
};

class GlobalColors {
  public:
    GlobalColors() = delete;

    static constexpr engine::Color32 FOOTER_BIG_PLAY_RESUME_COLOR{70, 157, 42, 255};
    static constexpr engine::Color32 FOOTER_BIG_WAIT_COLOR{118, 118, 118, 255};
    static constexpr engine::Color32 PRIMARY_ACTION_COLOR{70, 157, 43, 255};
    static constexpr engine::Color32 PRIMARY_ACTION_COLOR_LIGHT{139, 194, 62, 255};
    static constexpr engine::Color32 PRIMARY_ACTION_COLOR_SELECTED{54, 137, 190, 255};
    static constexpr engine::Color32 PRIMARY_ACTION_COLOR_UNAVAILABLE{118, 118, 118, 255};
    static constexpr engine::Color32 TERTIARY_ACTION_COLOR{54, 137, 190, 255};
    static constexpr engine::Color32 TERTIARY_ACTION_COLOR_LIGHT{183, 227, 245, 112};
    static constexpr engine::Color32 TERTIARY_ACTION_COLOR_SELECTED{54, 137, 190, 255};
    static constexpr engine::Color32 TERTIARY_ACTION_COLOR_UNAVAILABLE{118, 118, 118, 255};
    static constexpr engine::Color32 FOOTER_ACTION_COLOR{239, 239, 239, 255};
    static constexpr engine::Color32 FOOTER_ACTION_COLOR_LIGHT{255, 255, 255, 255};
    static constexpr engine::Color32 FOOTER_ACTION_COLOR_SELECTED{253, 116, 255, 255};
    static constexpr engine::Color32 FOOTER_ACTION_COLOR_UNAVAILABLE{118, 118, 118, 255};

    static const std::map<OverlayButtonType, ButtonColorScheme>& buttonColorData();

    // The kind's scheme; a kind without one logs an error naming it and `object` and gets the Custom
    // scheme (all unset).
    static ButtonColorScheme GetButtonColorScheme(OverlayButtonType buttonType, const engine::Object* object);
};
