#pragma once
// Developer view of the laid track (zarvo-runner --track-preview): once the main scene has loaded, flies
// the main camera down the middle lane at the endless run's speed ramp, restarting the track and laying
// chunks ahead of the camera as a run does.
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

class Track;

class TrackPreview : public engine::Behaviour {
  public:
    // Designer fields. The ramp rises from minSpeed to maxSpeed over rampUpDuration seconds, then holds.
    float minSpeed = 110.0f;
    float maxSpeed = 220.0f;
    float rampUpDuration = 200.0f;
    glm::vec3 cameraOffset{0.0f, 33.0f, -33.0f};  // from the point on the middle lane the camera follows
    float cameraAimHeight = 20.0f;                // the camera looks at that point raised by this much
    float fieldOfView = 60.0f;                    // divided by the screen's aspect, as the run does
    float farClipPlane = 900.0f;                  // beyond the chunks laid ahead
    float fogStart = 350.0f;                      // linear fog hides the end of the laid track
    float fogEnd = 750.0f;

    // Distance along the middle lane; speed at the current time of the ramp.
    float z() const { return z_; }
    float Speed() const;
    bool started() const { return started_; }

    void Update() override;

  private:
    bool Begin();
    void PlaceCamera() const;

    engine::Ref<Track> track_;
    bool started_ = false;
    float z_ = 0.0f;
    float time_ = 0.0f;
};
