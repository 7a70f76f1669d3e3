#include "game/track/tunnel.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(Tunnel);

float Tunnel::GetYFromZ(float /*z*/) const {
    // TODO(run): the stair's height curve comes with the track's tunnels.
    return 0.0f;
}

float Tunnel::GetDeltaY(float /*characterZ*/) const {
    // TODO(run): the stair's height change comes with the track's tunnels.
    return 0.0f;
}
