#pragma once
// The loader scene's driver: loads the main scene "Merge" on top of itself, moves the progress bar until
// the load is done and at least `wait` seconds have passed, then raises the start-up flag and removes
// itself.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/scene/async_operation.h"

namespace engine::ui {
class Image;
class Slider;
}  // namespace engine::ui

class LoadScene : public engine::Behaviour {
  public:
    static constexpr std::string_view kMainSceneName = "Merge";

    // False at process start; set once, never cleared. The front menu waits for it.
    static bool finished;
    // Forgets the flag (tests).
    static void ResetForTests();

    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Image> background;
    // Least time in seconds the loader stays; 0 or less: no minimum.
    float wait = 5.0f;

    engine::AsyncOperation ao;
    float progress = 0.0f;
    float loadingTime = 0.0f;

    // The bar's fill for the current values, 0..1.
    float Progress() const;
    // The bar's fill for a load progress and a time in the loader.
    static float BarFill(float loadProgress, float seconds, float wait);

    void Awake() override;
    void Start() override;

  private:
    engine::Routine ProgressRoutine();
};
