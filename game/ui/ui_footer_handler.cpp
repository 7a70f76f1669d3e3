#include "game/ui/ui_footer_handler.h"

#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"
#include "game/ui/tip_notification.h"

ENGINE_FIELDS(UIFooterHandler, back, character, helm, upgrade, store, characterHight, helmHight, upgradeHight,
              storeHight, normalBgSpriteName, selectedBgSpriteName);
ENGINE_FIELDS(UIFooterLoader, FooterPrefab, selectedButton);

// TODO(screens): the tabs and the badge.
void UIFooterHandler::InitButtonType() {}
void UIFooterHandler::SetSelected(int /*selectedFooterButton*/) {}
void UIFooterHandler::Awake() {}
void UIFooterHandler::Update() {}
void UIFooterLoader::Awake() {}
