#include "game/ui/tip_notification.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(TipNotification);

void TipNotification::SetTipNotification(int /*id*/, bool /*value*/) {
    // TODO(menu models): the badge dots.
}
