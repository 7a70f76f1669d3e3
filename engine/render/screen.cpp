/*
 * Holds one process-wide screen size and density, created on first use and read and written
 * through static calls.
 */
#include "engine/render/screen.h"

#include <algorithm>

#include "engine/core/singletons.h"

namespace engine {
namespace {
struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
};
ScreenState& State() {
    static ScreenState state;
    // Registered once, on the first call; the hook overwrites the state in place, so references to
    // it stay valid.
    static const int resetHook = Singletons::Register([] { state = ScreenState{}; });
    (void)resetHook;
    return state;
}
}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
float Screen::dpi() {
    return State().dpi;
}

void Screen::SetSize(int width, int height) {
    // A minimised window reports 0; a zero-sized screen would break every aspect ratio.
    State().width = std::max(1, width);
    State().height = std::max(1, height);
}

void Screen::SetDpi(float dpi) {
    // Zero, negative and NaN densities all fail the comparison and give 160.
    State().dpi = dpi > 0 ? dpi : kDefaultDpi;
}
void Screen::Reset() {
    State() = ScreenState{};
}

}  // namespace engine
