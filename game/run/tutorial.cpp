#include "game/run/tutorial.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(Tutorial, displayText, text, displayMesh, meshDir, time, endTutorial);
