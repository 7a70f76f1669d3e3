#include "game/ui/highest_score_helper.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

ENGINE_FIELDS(HighestScoreHelper, background, points, scoreType);

// TODO(hud): the badge's behaviour.
void HighestScoreHelper::NewGame() {}
void HighestScoreHelper::GameOver() {}
void HighestScoreHelper::SetNewHighScore() {}
void HighestScoreHelper::AnimateIn() {}
void HighestScoreHelper::AnimateOut() {}
void HighestScoreHelper::Awake() {}
void HighestScoreHelper::OnDestroy() {}
void HighestScoreHelper::Update() {}
