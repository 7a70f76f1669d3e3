#include "game/ui/coin_box_sizer.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(CoinBoxSizer);

void CoinBoxSizer::Init(bool /*fundsEnabled*/, bool /*coinsEnabled*/, bool /*keysEnabled*/, float /*xOffset*/,
                        float /*yOffset*/, float /*zOffset*/) {
    // TODO(shop): show the coin and key rows asked for.
}
