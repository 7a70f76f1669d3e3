#pragma once
// What the desktop ad stand-in draws: a full-screen modal panel (a title, a caption and a close button
// over a backdrop that swallows every tap) and a labelled banner strip at the top. It has its own UI
// root and camera, drawn above every other camera and asked first for touches, on an object that
// survives scene loads. Its frame hook runs every frame, on real time, whatever the time scale.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine::ui {

class Button;
class Label;

class AdStandInView final : public Behaviour {
  public:
    static constexpr const char* kObjectName = "_AdStandIn";
    static constexpr float kCameraDepth = 100;

    // The view of the current world, built when it has none.
    static AdStandInView& InCurrentWorld();

    // Shows the modal panel; `onClose` runs when its close button is clicked.
    void ShowFullScreen(const std::string& title, std::function<void()> onClose);
    void HideFullScreen();
    bool fullScreenShown() const;
    void SetCaption(const std::string& caption);
    void SetCloseButtonShown(bool shown);
    void ShowBanner(const std::string& text);
    void HideBanner();
    bool bannerShown() const;

    // Called once per frame with the real time since start-up.
    std::function<void(double)> onFrame;

    void Update() override;

  private:
    void Build();
    void OnCloseClicked(Button* button);

    Ref<GameObject> fullScreen_;
    Ref<Label> title_;
    Ref<Label> caption_;
    Ref<GameObject> closeButton_;
    Ref<GameObject> banner_;
    Ref<Label> bannerLabel_;
    std::function<void()> onClose_;
};

}  // namespace engine::ui
