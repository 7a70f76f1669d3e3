#pragma once
// Rest values of a runner's bones, applied when the runner is shown without a pose clip: one component of
// a node's local pose per entry.
#include <string>
#include <vector>

#include "engine/scene/fields.h"

struct ClipData {
    float startValue = 0.0f;
    std::string path;          // the node, relative to the animation player's node
    std::string propertyName;  // "m_LocalRotation.x" ... "m_LocalScale.z"
};

struct AnimationClipData {
    std::vector<ClipData> datas;
};

ENGINE_FIELDS(ClipData, startValue, path, propertyName);
ENGINE_FIELDS(AnimationClipData, datas);
