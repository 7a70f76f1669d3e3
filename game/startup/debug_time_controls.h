#pragma once
// Placeholder that scenes still place; it does nothing.
#include "engine/core/component.h"

class DebugTimeControls : public engine::Behaviour {};
