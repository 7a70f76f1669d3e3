/*
 * Waits for the loaded scene, then moves a point along the middle lane and keeps the camera on it.
 * Update retries Begin until it succeeds; from then on it advances time and distance, lays track
 * and places the camera, in that order.
 */
#include "game/startup/track_preview.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/scene/fields.h"
#include "game/startup/load_scene.h"
#include "game/track/track.h"

ENGINE_FIELDS(TrackPreview, minSpeed, maxSpeed, rampUpDuration, cameraOffset, cameraAimHeight, fieldOfView,
              farClipPlane, fogStart, fogEnd);

namespace {
constexpr int kMiddleLane = 1;
}

float TrackPreview::Speed() const {
    if (rampUpDuration <= 0 || time_ >= rampUpDuration) return maxSpeed;
    // With the default fields, 100 seconds give 110 + 110 * 100 / 200 = 165.
    return minSpeed + (maxSpeed - minSpeed) * time_ / rampUpDuration;
}

bool TrackPreview::Begin() {
    // The main scene builds over several frames; its track is complete once the loader says so.
    if (!LoadScene::finished) return false;
    Track* track = world().FindObjectOfType<Track>();
    if (!track) return false;
    track_.Reset(track);
    // An end not beyond the start leaves the scene's fog settings untouched.
    if (fogEnd > fogStart) {
        engine::RenderSettings::SetFog(true);
        engine::RenderSettings::SetFogMode(engine::FogMode::Linear);
        engine::RenderSettings::SetFogStartDistance(fogStart);
        engine::RenderSettings::SetFogEndDistance(fogEnd);
    }
    track->Restart();
    track->LayTrackPieces(0.0f);
    started_ = true;
    return true;
}

void TrackPreview::Update() {
    if (!started_) {
        if (Begin()) PlaceCamera();
        // The first frame shows distance 0; the ramp starts on the next one.
        return;
    }
    if (!track_) return;
    time_ += engine::Time::deltaTime();
    z_ += Speed() * engine::Time::deltaTime();
    track_->LayTrackPieces(z_);
    PlaceCamera();
}

void TrackPreview::PlaceCamera() const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !track_) return;
    const glm::vec3 follow = track_->GetPosition(track_->GetTrackX(kMiddleLane), z_);
    // An aspect of 0.5 turns 60 into 120; the floor of 0.1 prevents division by zero.
    camera->SetFieldOfView(fieldOfView / std::max(camera->aspect(), 0.1f));
    camera->SetFarClipPlane(farClipPlane);
    camera->transform()->SetPosition(follow + cameraOffset);
    // Aimed after the move, since the direction depends on the camera's position.
    camera->transform()->LookAt(follow + glm::vec3(0.0f, cameraAimHeight, 0.0f));
}
