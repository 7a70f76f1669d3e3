#include "game/popups/save_me_button.h"

#include "engine/scene/fields.h"
#include "game/run/save_me_manager.h"

ENGINE_FIELDS(SaveMeButton);

void SaveMeButton::ReviveGameSuc() {
    SaveMeManager::ResolveOffer(SaveMeManager::Continue::Revive, "ReviveGameSuc");
}
