#pragma once
// The in-run slide-in offers: once per run, when the intro ends, one button slides in for each stored
// consumable that can be spent now (a head start, a score booster), showing how many the player owns; a
// tap spends one. They slide out after 5 s of game time, on a tap, at the run's end and for the save-me
// popup.
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/progression/prop_type.h"
#include "game/run/game_neighbours.h"

class Flypack;
class SlideinPowerupButton;
class UIScreenController;

class SlideinPowerupHelper : public engine::Behaviour {
  public:
    // The one in the scene, found on first use and cached; null while there is none.
    static SlideinPowerupHelper* Instance();

    // Designer fields.
    std::vector<engine::Ref<SlideinPowerupButton>> powerupButtons;
    // The consumable of each button, by index.
    std::vector<PropType> types;
    glm::vec3 positionOff{-100, 80, 0};
    glm::vec3 positionOn{60, 80, 0};
    float yOff = 150;

    // Game seconds the offers stay out unless a head start is taken.
    static constexpr float kAutoHideSeconds = 5;

    // Raised when a score booster is spent here.
    static inline engine::Event<> OnScoreBoostActivated;

    void ShowPowerups();
    // Cancels the pending automatic hide and slides every button out.
    void HidePowerups();
    void HidePowerups(bool instant);
    void HidePowerup(bool instant, int index);
    void ShowPowerup(int index);
    void SlideinPowerupClicked(int index);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    int currentHeadstartGear() const { return _currentHeadstartGear; }
    bool autoHidePending() const { return autoHideDue_.has_value(); }

  protected:
    void InitHelper();

    bool _hasInited = false;
    int _currentHeadstartGear = 0;
    GameNeighbours neighbours_;

  private:
    SlideinPowerupButton* Button(int index);
    glm::vec3 OffPosition(int index) const;
    glm::vec3 OnPosition(int index) const;
    void OnGameEnded();
    void OnChangedScreen(const std::string& name);
    void ScheduleAutoHide(float seconds);
    void CancelAutoHide();
    engine::Routine AutoHide(float seconds);
    void SpendScoreBooster(int index);
    void SpendHeadstart(int index);

    // The game time the pending automatic hide is due at; kept while the HUD is switched off (a pause),
    // which stops its routine, so the rest of the wait runs when the HUD is back.
    std::optional<float> autoHideDue_;
    engine::Coroutine autoHide_;
    bool subscribedToGameEnd_ = false;
    engine::Ref<Flypack> flypack_;
    engine::Ref<UIScreenController> screens_;
    std::vector<engine::Ref<SlideinPowerupButton>> amountListeners_;
};
