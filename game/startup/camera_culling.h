#pragma once
// The runner camera's per-layer cull distances and its white screen flash. It sits on the camera's
// object; the flash drives the full-screen tint on that object.
#include <array>

#include "engine/core/component.h"
#include "engine/render/camera.h"

class CameraCulling : public engine::Behaviour {
  public:
    // Stores the distance for the layer "TransparentFX" and applies the whole table to the camera.
    void SetTransparentFXCullingDistance(float distance);
    // Tints the screen from clear to white in about duration/3 and back in 2·duration/3 (game time),
    // then switches the tint off. Calling it again restarts from clear.
    void SetToWhiteAndThenBack(float duration);

    // 0 for a layer means the camera's far plane.
    const engine::Camera::LayerDistances& layerCullDistances() const { return _distances; }

  private:
    engine::Routine WhiteAndBack(float duration);

    engine::Camera::LayerDistances _distances{};
    engine::Coroutine _flash;
};
