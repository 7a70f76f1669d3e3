#pragma once
// Cameras. Engine axes are x right, y up, z forward; the camera looks along its transform's forward.
// Screen space has (0, 0) at the bottom-left corner, y up, in pixels, and z = the distance in front of
// the camera in world units. Viewport space is the same with the camera's rectangle scaled to 0..1.
// Camera space (worldToCameraMatrix) follows the GL convention: forward is -z there.
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/render/ray.h"
#include "engine/util/color.h"
#include "engine/util/enum_table.h"
#include "engine/util/rect.h"

namespace engine {

class RenderTexture;

// Skybox: there is no sky box asset, so it clears to the background colour like SolidColor (colour and
// depth). Depth: depth only, drawing over the cameras before it. Nothing: no clearing.
#define ENGINE_CAMERA_CLEAR_FLAGS(X) X(Skybox, 1) X(SolidColor, 2) X(Depth, 3) X(Nothing, 4)
ENGINE_ENUM(CameraClearFlags, ENGINE_CAMERA_CLEAR_FLAGS);

class Camera : public Behaviour {
  public:
    static constexpr int kLayerCount = 32;
    using LayerDistances = std::array<float, kLayerCount>;

    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    // Width over height of the camera's pixel rectangle unless set.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0; }
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float distance) { near_ = distance; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float distance) { far_ = distance; }
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    float orthographicSize() const { return orthographicSize_; }  // half the view's height
    void SetOrthographicSize(float size) { orthographicSize_ = size; }

    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    // Per layer: objects farther than this are not drawn; 0 means the far plane.
    const LayerDistances& layerCullDistances() const { return layerCullDistances_; }
    void SetLayerCullDistances(const LayerDistances& distances) { layerCullDistances_ = distances; }
    float LayerFarDistance(int layer) const {
        if (layer < 0 || layer >= kLayerCount) return far_;
        const float d = layerCullDistances_[static_cast<std::size_t>(layer)];
        return d > 0 ? std::min(d, far_) : far_;
    }

    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }
    // Cameras draw from the lowest depth to the highest.
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // Where on its target the camera draws, 0..1 of the target's width and height.
    const Rect& rect() const { return rect_; }
    void SetRect(const Rect& rect);
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // Draws into this texture instead of the screen while set.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }

    // Built from the settings above unless set; ResetProjectionMatrix returns to that.
    glm::mat4 projectionMatrix() const;
    void SetProjectionMatrix(const glm::mat4& projection);
    void ResetProjectionMatrix() { customProjection_ = false; }
    bool hasCustomProjection() const { return customProjection_; }
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 cameraToWorldMatrix() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    // From the near plane through the screen point (z is ignored).
    Ray ScreenPointToRay(const glm::vec3& screen) const;
    Ray ViewportPointToRay(const glm::vec3& viewport) const;

    // The first enabled camera tagged "MainCamera" in the current world; null when there is none.
    static Camera* main();
    // Every enabled camera of the current world, by depth.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

    void OnEnable() override;
    void OnDisable() override;

  private:
    glm::vec2 TargetSize() const;

    float fieldOfView_ = 60;
    float aspect_ = 0;  // 0: from the pixel rectangle
    float near_ = 0.3f;
    float far_ = 1000;
    bool orthographic_ = false;
    float orthographicSize_ = 5;
    int cullingMask_ = ~0;
    LayerDistances layerCullDistances_{};
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_{0.192157f, 0.301961f, 0.474510f, 0.0f};
    float depth_ = 0;
    Rect rect_{0, 0, 1, 1};
    std::shared_ptr<RenderTexture> targetTexture_;
    bool customProjection_ = false;
    glm::mat4 projection_{1.0f};
};

}  // namespace engine
