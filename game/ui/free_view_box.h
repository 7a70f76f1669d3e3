#pragma once
// The front screen's free-video box. Declared with what the run controller touches (its object is
// switched off and on when the controller wakes, so its enable handling runs anew).
#include "engine/core/component.h"

class FreeViewBox : public engine::Behaviour {};
