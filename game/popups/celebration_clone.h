#pragma once
// Decorative copies of one object on a circle around the cloner, made when the cloner wakes.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/popups/calc_circular_point.h"

namespace engine {
class GameObject;
}

class CelebrationClone : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> _targetObject;
    int _copyCount = 4;
    bool _destroyOriginal = true;
    float _radius = 1;
    CalcCircularPoint::Axis _axis = CalcCircularPoint::Axis::Z;
    // Each copy faces along the cloner's up with its own up toward the centre.
    bool _alignToCloner = true;

    void Awake() override;
};
