#pragma once
// The base of every slide-in notice: one object per kind lives hidden in the UI, parked above the top edge,
// and is filled in, slid down, held three seconds and slid back for each notice of its kind. Real time:
// notices keep moving while the game is paused.
#include <cstddef>
#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/messages.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

class UISliderInController;

namespace engine::ui {
class Label;
}  // namespace engine::ui

class UISlideIn : public engine::Behaviour {
  public:
    static constexpr float kSpringStrength = 10;
    static constexpr float kShownSeconds = 3;
    static constexpr float kReadyAfterSlideOutSeconds = 1;
    static constexpr float kDidShowDelaySeconds = 0.5f;

    float _readyForNextTimer = kReadyAfterSlideOutSeconds;
    float _slideOutTimer = kShownSeconds;
    bool _triggerReadyForNext = false;
    bool _triggerSlideOut = false;
    // Parked above the top edge; resting while shown.
    glm::vec3 posOff{0, 135, 0};
    glm::vec3 posOn{0, -5, 0};

    // Deactivates the notice and hands the queue on to the controller.
    virtual void ReadyForNewMessage();
    // Slides down and starts the hold; `callback` (may be empty) runs half a second in.
    virtual void SlideIn(std::function<void()> callback);
    virtual void SlideOut();
    // Parks the notice and hides it, unless it is already being shown.
    void Start() override;
    void Update() override;

    // Activates the notice and slides it in without a callback (for scene bindings).
    void SetupSlideIn();
    // Activates the notice for two frames so its start-up runs before it is first shown, and readies its
    // widgets and the glyphs of its labels; a notice shown in the meantime stays on.
    engine::Routine PreloadSlideIn();

    // From SlideIn until ReadyForNewMessage.
    bool isShowing() const { return showing_; }
    // The controller told when this notice is done; the scene's controller when unset.
    void SetController(UISliderInController* controller);

    ENGINE_MESSAGES(UISlideIn, engine::Behaviour, SetupSlideIn)

  protected:
    // The longest text a notice is given to show (a mission's, a tip, an error, a name).
    static constexpr std::size_t kTextRoom = 128;
    // The longest int written in decimal, "-2147483648".
    static constexpr std::size_t kIntTextRoom = 11;

    // Activates the object for a set-up operation.
    void Activate();
    // Makes room in each label the notice writes for the longest text it writes there: the preload does it
    // so that the first show lays them out without taking from the heap.
    virtual void ReserveTextRoom() {}
    static void ReserveText(const engine::Ref<engine::ui::Label>& label, std::size_t bytes);
    UISliderInController* controller() const;

  private:
    // Builds the quads of the notice's widgets and draws its labels' glyphs, so the first show does not.
    void PrepareWidgets();
    engine::Routine InvokeDidShowCallback(float delay);

    std::function<void()> _onDidShowCallback;
    engine::Ref<UISliderInController> controller_;
    bool showing_ = false;
};
