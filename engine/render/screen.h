#pragma once
// The size of the drawing surface in pixels and its density. The window keeps it current; without a
// window (headless, tests) it is whatever was set, 540 x 960 at 160 dpi by default.
namespace engine {

class Screen {
  public:
    Screen() = delete;

    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    static constexpr float kDefaultDpi = 160;

    static int width();
    static int height();
    static float dpi();
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    // Back to 540 x 960 at 160 dpi (also done by Singletons::ResetAll).
    static void Reset();
};

}  // namespace engine
