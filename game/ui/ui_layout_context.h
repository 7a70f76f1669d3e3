#pragma once
// What the layout helpers read of the display and of the screen controller.
namespace engine::ui {
class UiRoot;
}

// Whether a display of this size is taller than 16:9. A display without a size (a minimised window)
// reads false, so nothing divides by it.
bool IsOutOfProportion(int widthPixels, int heightPixels);
// The same for the current screen.
bool IsOutOfProportion();

// The UI root the screens are laid out in: the screen controller's. Null without a controller, or when
// the controller has no root.
engine::ui::UiRoot* ScreenControllerRoot();
