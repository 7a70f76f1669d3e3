/*
 * Places, draws and hit-tests a button within one call, so nothing about a button is kept between
 * frames. The constructor puts nextTop_ a margin below the screen's top edge and each Button moves
 * it further down, so the order of calls is the order on screen.
 */
#include "game/startup/dev_gui_layout.h"

#include "engine/input/input.h"
#include "engine/render/overlay.h"
#include "engine/render/screen.h"
#include "engine/render/text.h"
#include "engine/util/color.h"
#include "engine/util/rect.h"

namespace {

constexpr float kMargin = 8;
constexpr float kPadding = 8;
constexpr float kSpacing = 4;
// Above everything the game draws in the overlay.
constexpr int kDepth = 1'000'000;
const engine::TextStyle kStyle{};

}  // namespace

DevGuiLayout::DevGuiLayout(engine::Overlay& overlay)
    : overlay_(overlay), nextTop_(static_cast<float>(engine::Screen::height()) - kMargin) {}

bool DevGuiLayout::Button(std::string_view label) {
    const glm::vec2 textSize = engine::MeasureText(label, kStyle);
    const float height = engine::LineHeight(kStyle) + 2 * kPadding;
    // The rect's y is its lower edge: on a 720-pixel screen a 36-pixel button spans 676 to 712,
    // and the next one starts at 672.
    const engine::Rect rect{kMargin, nextTop_ - height, textSize.x + 2 * kPadding, height};
    nextTop_ = rect.y - kSpacing;

    overlay_.AddRect(rect, engine::Color(0.15f, 0.15f, 0.15f, 0.8f), kDepth);
    overlay_.AddText(label, glm::vec2(rect.x + kPadding, rect.yMax() - kPadding), kStyle,
                     engine::Color::white, kDepth + 1);

    for (const engine::Touch& touch : engine::Input::touches())
        if (touch.phase == engine::TouchPhase::Ended && rect.Contains(touch.position)) return true;
    return false;
}
