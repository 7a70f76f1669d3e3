#include "game/ui/best_score_label.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/progression/player_info.h"

ENGINE_FIELDS(BestScoreLabel, kind);

void BestScoreLabel::Awake() {
    label_.Reset(GetComponent<engine::ui::Label>());
    if (!label_) engine::Log::Error("BestScoreLabel needs a Label on its object", this);
}

void BestScoreLabel::OnEnable() {
    shown_ = -1;
    Refresh();
}

// The game-over screen records a new best after its tabs were enabled, so the label follows it.
void BestScoreLabel::LateUpdate() {
    Refresh();
}

void BestScoreLabel::Refresh() {
    if (!label_) return;
    const PlayerInfo& player = PlayerInfo::Instance();
    const std::int32_t score =
        kind == BestScoreKind::Highest ? player.highestScore() : player.weeklyHighestScore();
    if (score == shown_) return;
    shown_ = score;
    label_->text = std::to_string(score);
}
