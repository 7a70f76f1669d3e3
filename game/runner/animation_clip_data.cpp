#include "game/runner/animation_clip_data.h"

// The records are plain data; their fields are registered in the header so every holder can read them.
