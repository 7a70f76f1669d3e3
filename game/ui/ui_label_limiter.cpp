#include "game/ui/ui_label_limiter.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/utf8.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/markup.h"

ENGINE_FIELDS(UILabelLimiter);

namespace {
constexpr std::size_t kCutCharacters = 3;
constexpr std::string_view kEllipsis = "...";
}  // namespace

std::optional<std::string> UILabelLimiter::Limit(std::string_view full, std::string_view shown) {
    if (shown == full) return std::nullopt;
    // Byte offsets of every code point, so the cut never splits a multi-byte character.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < shown.size();) {
        starts.push_back(i);
        engine::NextCodePoint(shown, i);
    }
    if (starts.size() <= kCutCharacters) return std::nullopt;
    std::string limited(shown.substr(0, starts[starts.size() - kCutCharacters]));
    limited += kEllipsis;
    return limited;
}

void UILabelLimiter::Awake() {
    _label = GetComponent<engine::ui::Label>();
    if (!_label)
        engine::Log::Error("UILabelLimiter is not attached to an object with a text label", gameObject());
}

void UILabelLimiter::Start() {
    engine::ui::Label* label = _label.get();
    if (!label) return;
    // The label shows its text without colour markup, so that is what it is compared with.
    engine::ui::MarkedText marked;
    engine::ui::ParseMarkup(label->text, label->supportEncoding, marked);
    if (auto limited = Limit(marked.plain, label->fittedText())) label->text = std::move(*limited);
}
