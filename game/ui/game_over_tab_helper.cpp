#include "game/ui/game_over_tab_helper.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

ENGINE_FIELDS(GameOverTabHelper, _leaderhelmTabActive, _leaderhelmTabInactive, _toprunTabActive,
              _toprunTabInactive, _leaderhelmTabLabel, _toprunTabLabel, _toprunTabFlag,
              toprunLabelPixelOffsetX, toprunLabelPixelOffsetY);

// TODO(game over): the tabs' behaviour.
void GameOverTabHelper::LeaderhelmTapped() {}
void GameOverTabHelper::TopRunTapped() {}
void GameOverTabHelper::RefreshFlag() {}
void GameOverTabHelper::Awake() {}
void GameOverTabHelper::OnEnable() {}
