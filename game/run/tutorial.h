#pragma once
// A trigger volume of the tutorial chunk: when the runner leaves it, it queues its text, shows the guiding
// arrow, or ends the tutorial. Declared here with its designer fields; its behaviour comes with the run.
#include <string>

#include "engine/core/component.h"

class Tutorial : public engine::Behaviour {
  public:
    bool displayText = false;
    std::string text;
    bool displayMesh = false;
    float meshDir = 0.0f;  // arrow angle about the view axis, degrees
    float time = 1.0f;     // length of the arrow's animation, seconds
    bool endTutorial = false;
};
