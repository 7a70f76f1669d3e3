#pragma once
// A revive and tutorial checkpoint of a chunk: a lane and a distance from the chunk's start.
#include "engine/scene/fields.h"

struct TrackCheckPoint {
    int TrackNumber = 0;  // lane 0 (left) to 2 (right)
    float Z = 0.0f;
};
ENGINE_FIELDS(TrackCheckPoint, TrackNumber, Z);
