#pragma once
// Moves its object to a random allowed lane offset (-20, 0 or 20 in local x) each time its chunk is laid.
#include "engine/core/component.h"
#include "engine/scene/fields.h"
#include "game/track/track_pass_marks.h"

class SelectorOffset : public engine::Behaviour {
  public:
    static constexpr std::uint32_t kMarks = kSelectorOffsetMark;

    struct RandomOffsets {
        bool left = true;
        bool mid = true;
        bool right = true;
    };

    RandomOffsets randomOffsets;

    void ChooseRandomOffset();
};
ENGINE_FIELDS(SelectorOffset::RandomOffsets, left, mid, right);
