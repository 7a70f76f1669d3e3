#pragma once
// Stands in for the in-run screen until it exists: a run that starts counts for the missions, and after
// every frame it brings the score up to date and draws score, coins and meters in one line over the
// picture.
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/util/rect.h"

class RunStandIn : public engine::Behaviour {
  public:
    // Designer fields.
    int textSize = 28;  // pixels

    // The line as drawn after the last frame, and the screen rectangle it was drawn in.
    const std::string& line() const { return line_; }
    const engine::Rect& lineRect() const { return lineRect_; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void OnRunStarted();
    // Writes "Score S   Coins C   Meters M" into the line and measures it again, when a figure or the text
    // size changed since the last frame.
    void UpdateLine(int score, int coins, int meters);

    std::string line_;
    engine::Rect lineRect_{};
    // What the line was last made from (the text size included), and its measured size.
    int lineScore_ = 0;
    int lineCoins_ = 0;
    int lineMeters_ = 0;
    int lineTextSize_ = -1;
    glm::vec2 lineSize_{0.0f};
};
