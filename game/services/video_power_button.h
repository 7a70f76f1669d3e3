#pragma once
// The in-run button that offers a video head start. The HUD slides it in with Show and out with Hide and
// handles the tap itself; the button slides itself out when the run ends or the save-me popup shows.
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/run/game_neighbours.h"

class UIScreenController;

class VideoPowerButton : public engine::Behaviour {
  public:
    // Local positions off screen and on screen.
    static constexpr glm::vec3 kOff{-80, 100, 0};
    static constexpr glm::vec3 kOn{80, 100, 0};
    // The run controller's own default, used while there is none.
    static constexpr float kDefaultSpeed = 0.8f;

    // The first button to wake; null while none is alive.
    static VideoPowerButton* instance();

    // Makes it tappable, puts it at `off` and springs it towards `on`.
    void Show(const glm::vec3& off, const glm::vec3& on);
    // Makes it untappable and springs it towards `off`; the motion is a spring even when `instant`.
    void Hide(bool instant, const glm::vec3& off);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void OnGameEnded();
    void OnChangedScreen(const std::string& name);
    void SetTappable(bool tappable);
    void SpringTo(const glm::vec3& target);

    // One subscription however often it shows: a run's end hides it once.
    bool subscribedToGameEnd_ = false;
    engine::Ref<UIScreenController> screens_;
    GameNeighbours neighbours_;
};
