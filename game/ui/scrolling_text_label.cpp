/*
 * Runs one text scroll at a time as a coroutine on this object. StartScrolling checks the request
 * and raises _isScrolling, then Scroll moves and fades the label frame by frame and lowers the
 * flag at the end of the way. OnEnable has to run first, since it records the label's transform
 * and colour that Scroll works from.
 */
#include "game/ui/scrolling_text_label.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/util/mathf.h"

ENGINE_FIELDS(ScrollingTextLabel, label);

void ScrollingTextLabel::OnEnable() {
    if (engine::ui::Label* l = label.get()) {
        l->SetEnabled(false);
        _labelTransform = l->transform();
        _labelBaseColor = l->color;
    }
    if (_destroyOnDisable) world().Destroy(gameObject());
}

void ScrollingTextLabel::OnDisable() {
    _isScrolling = false;
}

void ScrollingTextLabel::StartScrolling(const std::string& text, const glm::vec3& startLocalPos,
                                        const glm::vec3& endLocalPos, float duration, float fadeOutDuration,
                                        bool destroyWhenDone) {
    if (duration <= 0) {
        engine::Log::Error("Duration must be > 0", gameObject());
        return;
    }
    // The flag goes up before the coroutine starts, so a second request in the same frame is
    // dropped too.
    if (_isScrolling || !label) return;
    _isScrolling = true;
    _destroyOnDisable = destroyWhenDone;
    StartCoroutine(Scroll(text, startLocalPos, endLocalPos, duration, fadeOutDuration, destroyWhenDone));
}

// The text is taken by value because the routine runs on across frames, when the caller's string
// may be gone.
engine::Routine ScrollingTextLabel::Scroll(std::string text, glm::vec3 from, glm::vec3 to, float duration,
                                           float fadeOutDuration, bool destroyWhenDone) {
    from.z = -1;
    to.z = -1;
    if (engine::ui::Label* l = label.get()) {
        l->text = std::move(text);
        // An earlier scroll may have left the alpha at 0, so the recorded colour is put back
        // before the label shows.
        l->color = _labelBaseColor;
        l->SetEnabled(true);
    }
    // From this share of the way on, the text fades out.
    const float fadeFrom = engine::Mathf::Clamp01((duration - fadeOutDuration) / duration);
    float factor = 0;
    // With a duration of 2 s and a fade of 0.5 s, fadeFrom is 0.75; at factor 0.9 the alpha is 1 -
    // 0.15 / 0.25 = 0.4 of the recorded one.
    while (factor < 1) {
        factor = std::min(1.0f, factor + engine::Time::deltaTime() / duration);
        engine::ui::Label* l = label.get();
        if (!l) co_return;
        if (engine::Transform* t = _labelTransform.get())
            t->SetLocalPosition(engine::Mathf::Lerp(from, to, factor));
        // Without a fade (it starts at the very end) the text keeps its alpha until it hides.
        if (factor >= fadeFrom && fadeFrom < 1)
            l->SetAlpha(_labelBaseColor.a * (1 - (factor - fadeFrom) / (1 - fadeFrom)));
        co_await engine::NextFrame();
    }
    if (engine::ui::Label* l = label.get()) l->SetEnabled(false);
    _isScrolling = false;
    if (destroyWhenDone) world().Destroy(gameObject());
}
