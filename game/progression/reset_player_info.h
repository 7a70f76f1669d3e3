#pragma once
// Empty scene component that scenes may carry; it holds no data or behaviour.
#include "engine/core/component.h"

class ResetPlayerInfo : public engine::Behaviour {};
