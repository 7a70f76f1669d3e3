// The camera part of the on-foot step.
#include "game/run/running.h"
#include "game/run/running_step.h"
#include "game/runner/character_camera.h"

void Running::PlaceCamera(Step& /*step*/) {
    // TODO(run): y, offset, aim and x followers; curve offset; ceiling in the covered section; hand-over or
    // place.
}
