#pragma once
// A trigger volume of the tutorial chunk: when the runner leaves it, it queues its text as a centre
// message, shows the guiding arrow under the main camera, or ends the tutorial. Each volume fires once.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

class Character;
class Game;
class Track;

class Tutorial : public engine::Behaviour {
  public:
    // Designer fields.
    bool displayText = false;
    std::string text;
    bool displayMesh = false;
    float meshDir = 0.0f;  // arrow angle about the view axis, degrees
    float time = 1.0f;     // length of the arrow's animation, seconds
    bool endTutorial = false;

    // Where the arrow rests in front of the camera, and how far it slides to either side of it.
    static constexpr float kArrowDepth = 20.0f;
    static constexpr float kArrowTravel = 5.0f;
    static constexpr float kArrowScroll = -0.035f;

    // Armed until it fires.
    bool armed() const { return _isActive; }

    void Start() override;
    void Update() override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    bool IsRunnerBody(const engine::Collider& other) const;
    engine::Routine ShowArrow();
    // The main camera's child "Arrow", looked up until found; warns the first time it is missing.
    engine::GameObject* Arrow();

    engine::Ref<Game> game;
    engine::Ref<Character> character;
    engine::Ref<Track> track;
    engine::Ref<engine::GameObject> _mesh;
    bool hasInited = false;
    bool _isActive = false;
    bool meshMissingWarned_ = false;
    bool noSliderWarned_ = false;
};
