/*
 * Turns a camera's settings and its transform into matrices, and takes points from world to
 * viewport to screen space and back. The world-to-viewport step goes through the view and
 * projection matrices; the viewport-to-screen step only scales and shifts by pixelRect, which
 * follows the target's current size. The matrices are built anew on each call, so a moved
 * transform shows at once. An enabled camera is registered with its world's RenderSystem, and the
 * static lookups read that system's list.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace engine {

// A set aspect wins; otherwise the left half of a 1920 x 1080 target gives 960 / 1080 = 0.89. A
// rectangle without height gives 1, which avoids dividing by zero.
float Camera::aspect() const {
    if (aspect_ > 0) return aspect_;
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

void Camera::SetRect(const Rect& rect) {
    // Clamped to the target, as a viewport outside it draws nothing.
    float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    // The edges are clamped, not the size: x = -0.25 with width 1 ends at 0.75 and so keeps a
    // width of 0.75.
    float x1 = std::clamp(rect.xMax(), 0.0f, 1.0f), y1 = std::clamp(rect.yMax(), 0.0f, 1.0f);
    rect_ = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

glm::vec2 Camera::TargetSize() const {
    if (targetTexture_)
        return {static_cast<float>(targetTexture_->width()), static_cast<float>(targetTexture_->height())};
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Rect Camera::pixelRect() const {
    glm::vec2 size = TargetSize();
    return {rect_.x * size.x, rect_.y * size.y, rect_.width * size.x, rect_.height * size.y};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

glm::mat4 Camera::projectionMatrix() const {
    if (customProjection_) return projection_;
    float a = aspect();
    if (orthographic_) {
        float h = orthographicSize_;
        return glm::ortho(-h * a, h * a, -h, h, near_, far_);
    }
    return glm::perspective(glm::radians(fieldOfView_), a, near_, far_);
}

void Camera::SetProjectionMatrix(const glm::mat4& projection) {
    projection_ = projection;
    customProjection_ = true;
}

glm::mat4 Camera::cameraToWorldMatrix() const {
    // Position and rotation only: a scaled camera object does not scale the view.
    const Transform* t = transform();
    glm::mat4 pose = glm::translate(glm::mat4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
    // Mirrors z before the pose applies: the point (0, 0, -10) in camera space lies 10 units along
    // the object's forward.
    return pose * glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1));
}

glm::mat4 Camera::worldToCameraMatrix() const {
    return glm::inverse(cameraToWorldMatrix());
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = projectionMatrix() * view;
    float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    // z is the distance along forward, not the depth in clip space. Behind the camera it is
    // negative, and with a perspective projection x and y come out mirrored there, so look at z
    // first.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    // Un-project the point on the near and the far plane, then take the point at depth z between them.
    glm::mat4 inverse = glm::inverse(projectionMatrix() * worldToCameraMatrix());
    glm::vec2 ndc(viewport.x * 2 - 1, viewport.y * 2 - 1);
    glm::vec4 n = inverse * glm::vec4(ndc, -1, 1);
    glm::vec4 f = inverse * glm::vec4(ndc, 1, 1);
    glm::vec3 nearPoint = glm::vec3(n) / n.w, farPoint = glm::vec3(f) / f.w;
    glm::vec3 origin = transform()->position(), forward = transform()->forward();
    float dn = glm::dot(nearPoint - origin, forward), df = glm::dot(farPoint - origin, forward);
    // Depth grows evenly along the line between the two points, so a plain ratio finds it: planes
    // at 0.3 and 1000 and z = 10 give t = 9.7 / 999.7. A z beyond the planes extrapolates; two
    // points at the same depth give the near one.
    float t = std::abs(df - dn) > 1e-12f ? (viewport.z - dn) / (df - dn) : 0.0f;
    return nearPoint + (farPoint - nearPoint) * t;
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    Rect r = pixelRect();
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f,
            r.height > 0 ? (screen.y - r.y) / r.height : 0.0f, screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    glm::vec3 from = ViewportToWorldPoint({viewport.x, viewport.y, near_});
    glm::vec3 to = ViewportToWorldPoint({viewport.x, viewport.y, far_});
    // With both planes at one depth the two points coincide and give no direction, so the camera's
    // forward stands in.
    if (glm::length(to - from) < 1e-12f) return Ray(from, transform()->forward());
    return Ray(from, to - from);
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Camera* Camera::main() {
    RenderSystem* system = RenderSystem::Find();
    if (!system) return nullptr;
    for (Camera* camera : system->cameras())
        if (camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    RenderSystem* system = RenderSystem::Find();
    if (!system) return {};
    std::vector<Camera*> out = system->cameras();
    // Sorts a copy, so the system's own order stays; cameras of equal depth keep their order from
    // it.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return out;
}

int Camera::allCamerasCount() {
    RenderSystem* system = RenderSystem::Find();
    return system ? static_cast<int>(system->cameras().size()) : 0;
}

void Camera::OnEnable() {
    world().GetSystem<RenderSystem>().Register(*this);
}

void Camera::OnDisable() {
    if (auto* system = world().FindSystem<RenderSystem>()) system->Unregister(*this);
}

}  // namespace engine
