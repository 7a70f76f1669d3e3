#include "game/ui/ui_small_components.h"

#include "engine/scene/fields.h"
#include "engine/scene/template.h"

ENGINE_FIELDS(UIScrollClick, target);
ENGINE_FIELDS(UIDynamicContent, PanelElements);
ENGINE_FIELDS(OverlayIndex, index);
ENGINE_FIELDS(UIStartGameButton);

// TODO(screens): the click relay and the content.
void UIScrollClick::OnClick() {}
void UIDynamicContent::Start() {}
