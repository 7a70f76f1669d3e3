#include "game/ui/moto_select_button.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(MotoSelectButton);

// The ride screen's refresh and unlock presentation come with the menus.
void MotoSelectButton::PurchaseMotoSuccess() {}
void MotoSelectButton::PurchaseMotoFailure() {}
