#pragma once
// A small scene that exercises the drawing: a lit box on a ground plane in fog, a particle emitter and a
// line of text. The drawing tests check it; the executable shows it until the game's scene exists.
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/material.h"
#include "engine/render/text.h"
#include "engine/util/color.h"

namespace engine {

class Camera;
class GameObject;
class Light;
class ParticleSystem;
class World;

struct RenderTestScene {
    Camera* camera = nullptr;
    GameObject* box = nullptr;
    GameObject* ground = nullptr;
    ParticleSystem* particles = nullptr;
    Light* light = nullptr;
    MaterialPtr boxMaterial;
    MaterialPtr groundMaterial;
    std::string caption;
    TextStyle captionStyle;
    float captionTop = 0;  // pixels from the top of the screen down to the caption's top
};

// Sets fog and ambient light in RenderSettings and adds the objects to `world`.
RenderTestScene BuildRenderTestScene(World& world);

}  // namespace engine
