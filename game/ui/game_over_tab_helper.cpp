/*
 * Derives the look of both result tabs from a single bool, so one reads as selected exactly when
 * the other does not. Awake and the two tap handlers all go through SelectTab, which places the
 * top-run label first and then switches objects and text styles. RefreshFlag also runs on every
 * enable, because the label's offset depends on the flag sprite's current name.
 */
#include "game/ui/game_over_tab_helper.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/side_anchor.h"
#include "engine/ui/sprite.h"
#include "engine/util/color.h"

ENGINE_FIELDS(GameOverTabHelper, _leaderhelmTabActive, _leaderhelmTabInactive, _toprunTabActive,
              _toprunTabInactive, _leaderhelmTabLabel, _toprunTabLabel, _toprunTabFlag,
              toprunLabelPixelOffsetX, toprunLabelPixelOffsetY);

namespace {

// Text and outline swap as a pair: blue text in a white outline when selected, white text in a
// black one otherwise.
constexpr engine::Color32 kActiveText{28, 103, 156, 255};
constexpr engine::Color32 kActiveOutline{255, 255, 255, 255};
constexpr engine::Color32 kInactiveText{255, 255, 255, 255};
constexpr engine::Color32 kInactiveOutline{0, 0, 0, 255};

// An unassigned designer reference is skipped, so a tab may lack one of its objects.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* each = object.get()) each->SetActive(shown);
}

void Style(const engine::Ref<engine::ui::Label>& label, bool active) {
    engine::ui::Label* each = label.get();
    if (!each) return;
    each->color = engine::ToColor(active ? kActiveText : kInactiveText);
    each->effectColor = engine::ToColor(active ? kActiveOutline : kInactiveOutline);
}

}  // namespace

void GameOverTabHelper::SelectTab(bool leaderhelm) {
    RefreshFlag();
    Show(_leaderhelmTabActive, leaderhelm);
    Show(_leaderhelmTabInactive, !leaderhelm);
    Style(_leaderhelmTabLabel, leaderhelm);
    Show(_toprunTabActive, !leaderhelm);
    Show(_toprunTabInactive, leaderhelm);
    Style(_toprunTabLabel, !leaderhelm);
}

void GameOverTabHelper::LeaderhelmTapped() {
    SelectTab(true);
}

void GameOverTabHelper::TopRunTapped() {
    SelectTab(false);
}

void GameOverTabHelper::RefreshFlag() {
    engine::ui::SideAnchor* anchor = nullptr;
    if (const engine::ui::Label* label = _toprunTabLabel.get())
        anchor = label->gameObject()->GetComponent<engine::ui::SideAnchor>();
    if (!anchor) {
        // RefreshFlag runs on every tap and enable; the flag limits the error to one log entry per
        // component.
        if (!missingAnchorLogged_) {
            missingAnchorLogged_ = true;
            engine::Log::Error("GameOverTabHelper on " + gameObject()->name() +
                                   ": the top-run tab label has no SideAnchor to place it beside the flag",
                               this);
        }
        return;
    }
    // The label moves aside only when the flag shows something.
    const engine::ui::Sprite* flag = _toprunTabFlag.get();
    // With the default offsets the label sits at (14, -2) beside a flag and at (0, -2) without
    // one. An unassigned sprite counts as no flag.
    const bool flagShown = flag && !flag->spriteName.empty();
    anchor->pixelOffset = {static_cast<float>(flagShown ? toprunLabelPixelOffsetX : 0),
                           static_cast<float>(toprunLabelPixelOffsetY)};
}

void GameOverTabHelper::Awake() {
    LeaderhelmTapped();
}

// The tab selection is left as it was; only the label is placed again.
void GameOverTabHelper::OnEnable() {
    RefreshFlag();
}
