#pragma once
// The race's resume countdown: while the game is paused it counts down on real time, showing the whole
// seconds left with a pulsing number, then resumes the game and switches itself off.
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine::ui {
class Label;
}

class CountDownIngame : public engine::Behaviour {
  public:
    // Count units per real second: a count from 3 takes about 1.71 s.
    static constexpr float kCountSpeed = 1.75f;

    // Designer fields.
    engine::Ref<engine::ui::Label> numLbl;
    engine::Ref<engine::ui::Label> startLbl;

    float countTime = 0.0f;
    bool countingdown = false;

    // Counts down from `time`, enabling the component.
    void BegainCountDown(float time);
    // Real seconds since the last call in whole milliseconds, the rest carried to the next call; the first
    // call after a start only takes the clock's reference and returns 0.
    float RealTimeDelta();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void ShowLabels(bool shown);
    void WriteNumber();
    void Pulse();
    void Finish();

    bool startCount = false;
    double startTime = 0.0;
    double m_actualTime = 0.0;
    float m_deltaTime = 0.0f;
    glm::vec3 cachedScale_{0.0f};
};
