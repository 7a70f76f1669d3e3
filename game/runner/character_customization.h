#pragma once
// The outfit switcher on the model's root: one entry per runner, found by its model name.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class MeshRenderer;
}

class AvatarAnimations;
class CustomizeControl;

class CharacterCustomization : public engine::Behaviour {
  public:
    struct CustomControl {
        std::string name;  // the runner's model name
        engine::Ref<CustomizeControl> customSets;
    };

    // Designer fields.
    std::vector<CustomControl> Customs;

    // Shows runner `name` in outfit `themeIndex` and hides the others; `avatar` and `head` are written
    // only for the matching entry.
    virtual void Customize(const std::string& name, int themeIndex, AvatarAnimations*& avatar,
                           engine::MeshRenderer*& head, bool forceChangeMat);
};
