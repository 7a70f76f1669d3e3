/*
 * Fills the new high score widget: Awake hides both labels, then a routine writes their texts and
 * makes them visible. Either label may be missing.
 */
#include "game/popups/new_high_score_handler.h"

#include <string>

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/progression/player_info.h"
#include "game/startup/strings.h"

ENGINE_FIELDS(NewHighScoreHandler, _Title, _highScoreLbl);

namespace {

void SetAlpha(const engine::Ref<engine::ui::Label>& label, float alpha) {
    if (label) label->SetAlpha(alpha);
}

}  // namespace

void NewHighScoreHandler::Awake() {
    SetAlpha(_Title, 0);
    SetAlpha(_highScoreLbl, 0);
    StartCoroutine(ShowScore());
}

engine::Routine NewHighScoreHandler::ShowScore() {
    if (_Title) _Title->text = Strings::Get(LanguageKey::BRAG_CELEBRATION_NEW_HIGHSCORE);
    // Reads the profile at this moment, so the new score must be stored before the widget wakes.
    if (_highScoreLbl) _highScoreLbl->text = std::to_string(PlayerInfo::Instance().highestScore());
    SetAlpha(_Title, 1);
    SetAlpha(_highScoreLbl, 1);
    co_await engine::WaitForSeconds(1);
}
