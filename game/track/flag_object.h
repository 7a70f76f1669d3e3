#pragma once
// Marks an obstacle that a chunk may hide (after a helmet save or a revive); nothing below it is searched.
#include "engine/core/component.h"

class FlagObject : public engine::Behaviour {};
