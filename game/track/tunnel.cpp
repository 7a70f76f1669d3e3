#include "game/track/tunnel.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(Tunnel);

float Tunnel::GetYFromZ(float /*z*/) const {
    // The stair's height curve comes with the track's tunnels; until then the stair is flat.
    return 0.0f;
}

float Tunnel::GetDeltaY(float /*characterZ*/) const {
    // The stair's height change comes with the track's tunnels; until then there is none.
    return 0.0f;
}
