#include "game/ui/ui_layout_context.h"

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_root.h"
#include "game/ui/ui_screen_controller.h"

namespace {
constexpr float kSixteenByNine = 1.7777778f;
}  // namespace

bool IsOutOfProportion(int widthPixels, int heightPixels) {
    if (widthPixels <= 0 || heightPixels <= 0) return false;
    return static_cast<float>(heightPixels) / static_cast<float>(widthPixels) > kSixteenByNine;
}

bool IsOutOfProportion() {
    return IsOutOfProportion(engine::Screen::width(), engine::Screen::height());
}

// The controller sits under the UI root it lays screens out in.
engine::ui::UiRoot* ScreenControllerRoot() {
    if (!UIScreenController::isInstanced()) return nullptr;
    UIScreenController* controller = UIScreenController::Instance();
    if (!controller) return nullptr;
    // The controller's root, which it takes from above itself when the scene leaves it unset.
    if (engine::ui::UiRoot* root = controller->root.get()) return root;
    return engine::ui::UiRoot::Of(*controller->gameObject());
}
