/*
 * Builds one tree of widgets under a host object, with its own camera, a modal panel and a banner
 * strip, then shows and hides those two parts on request. InCurrentWorld finds the host or creates
 * it and runs Build, which fills the references the other methods use, so the view is meant to be
 * reached through InCurrentWorld. Both parts start inactive. A click on the close button only runs
 * the stored close action: hiding the panel is left to whoever supplied that action.
 */
#include "engine/ui/ad_stand_in_view.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"

namespace engine::ui {
namespace {

// Far from the track and from the game's own UI root, so its colliders meet nothing.
constexpr glm::vec3 kRootPosition{0, -40000, -40000};
// Above every panel the game sets.
constexpr int kPanelDepth = 10000;
constexpr int kBannerHeight = 50;
const Color kBackdrop{0.08f, 0.08f, 0.1f, 1};
const Color kBannerColor{0.2f, 0.2f, 0.24f, 1};
const Color kCloseColor{0.85f, 0.85f, 0.85f, 1};

// A plain rectangle in the widget's colour.
class PlainRect final : public Widget {
  protected:
    void Fill(Geometry& out) override { out.AddRect(LocalRect(), {0, 0, 1, 1}, nullptr); }
};

// Falls back to layer 5 when the lookup gives a negative number, so the shifts by layer number
// never get a negative count.
int UiLayer() {
    const int layer = LayerMask::NameToLayer("UI");
    return layer >= 0 ? layer : 5;
}

// The layer is copied from the parent because the view's camera draws a single layer: a child on
// another one would not be seen by it.
GameObject* AddChild(GameObject& parent, const char* name) {
    GameObject* child = parent.world().CreateGameObject(name, parent.transform());
    child->SetLayer(parent.layer());
    return child;
}

// Each anchor is a fraction across the root plus an offset. The full rectangle runs from 0 to 1
// both ways; for the top strip the bottom edge sits at 1 with an offset of -50, so it hangs 50
// units down from the root's top edge.
void AnchorToEdges(Widget& widget, GameObject& root, bool topStripOnly) {
    widget.leftAnchor = {Ref<GameObject>(&root), 0, 0};
    widget.rightAnchor = {Ref<GameObject>(&root), 1, 0};
    widget.topAnchor = {Ref<GameObject>(&root), 1, 0};
    widget.bottomAnchor = {Ref<GameObject>(&root), topStripOnly ? 1.0f : 0.0f,
                           topStripOnly ? -static_cast<float>(kBannerHeight) : 0.0f};
}

Label* AddLabel(GameObject& parent, const char* name, int fontSize, glm::vec2 at, int depth) {
    GameObject* go = AddChild(parent, name);
    go->transform()->SetLocalPosition({at, 0});
    auto* label = go->AddComponent<Label>();
    label->fontSize = fontSize;
    label->alignment = Alignment::Center;
    label->overflow = Overflow::ResizeFreely;
    label->supportEncoding = false;
    label->depth = depth;
    return label;
}

}  // namespace

// The host's layer must be set before Build, which copies it to each child and derives the
// camera's culling mask from it.
AdStandInView& AdStandInView::InCurrentWorld() {
    World& world = World::Get();
    if (AdStandInView* view = world.FindObjectOfType<AdStandInView>(true)) return *view;
    GameObject* host = world.CreateGameObject(kObjectName);
    host->SetLayer(UiLayer());
    host->transform()->SetLocalPosition(kRootPosition);
    world.DontDestroyOnLoad(host);
    auto* view = host->AddComponent<AdStandInView>();
    view->Build();
    return *view;
}

void AdStandInView::Build() {
    GameObject& host = *gameObject();
    host.AddComponent<UiRoot>();
    GameObject* cameraObject = AddChild(host, "Camera");
    cameraObject->transform()->SetLocalPosition({0, 0, -100});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetDepth(kCameraDepth);
    // One bit, for the host's layer alone: layer 5 gives the mask 32, so this camera leaves the
    // game's objects on other layers undrawn.
    camera->SetCullingMask(1 << host.layer());
    cameraObject->AddComponent<UiCamera>();

    GameObject* panel = AddChild(host, "Ad Panel");
    panel->AddComponent<Panel>()->depth = kPanelDepth;
    auto* backdrop = panel->AddComponent<PlainRect>();
    backdrop->color = kBackdrop;
    AnchorToEdges(*backdrop, host, false);
    // The backdrop takes every tap the close button does not: the game behind sees none.
    panel->AddComponent<BoxCollider>();
    backdrop->resizeCollider = true;
    title_.Reset(AddLabel(*panel, "Title", 40, {0, 120}, 1));
    title_->bold = true;
    caption_.Reset(AddLabel(*panel, "Caption", 28, {0, 0}, 1));

    GameObject* close = AddChild(*panel, "Close");
    close->transform()->SetLocalPosition({0, -160, 0});
    auto* closeRect = close->AddComponent<PlainRect>();
    closeRect->width = 200;
    closeRect->height = 70;
    // Depths inside the panel stack upwards: title and caption at 1, this rectangle at 2 and its
    // label at 3, so the button covers the texts where they overlap.
    closeRect->depth = 2;
    closeRect->color = kCloseColor;
    close->AddComponent<BoxCollider>();
    closeRect->resizeCollider = true;
    close->AddComponent<Button>()->onClickEvent.Add(this, &AdStandInView::OnCloseClicked);
    Label* closeLabel = AddLabel(*close, "Label", 28, {0, 0}, 3);
    closeLabel->text = "Close";
    closeLabel->color = Color::black;
    closeButton_.Reset(close);
    fullScreen_.Reset(panel);
    // Switched off only once its children are built and the references are set; ShowFullScreen
    // switches it on.
    panel->SetActive(false);

    GameObject* banner = AddChild(host, "Ad Banner");
    // One below the full-screen panel, 9999 against 10000, so an open ad covers the banner.
    banner->AddComponent<Panel>()->depth = kPanelDepth - 1;
    auto* strip = banner->AddComponent<PlainRect>();
    strip->color = kBannerColor;
    AnchorToEdges(*strip, host, true);
    bannerLabel_.Reset(AddLabel(*banner, "Label", 24, {0, 0}, 1));
    banner_.Reset(banner);
    banner->SetActive(false);
}

// Replaces an earlier close action without running it. The close button keeps the visibility it
// last had, so the caller sets that with SetCloseButtonShown.
void AdStandInView::ShowFullScreen(const std::string& title, std::function<void()> onClose) {
    onClose_ = std::move(onClose);
    title_->text = title;
    caption_->text.clear();
    fullScreen_->SetActive(true);
}

// Drops the close action without running it. Calling this from inside that action is fine, as
// OnCloseClicked has already moved it out of the member.
void AdStandInView::HideFullScreen() {
    onClose_ = nullptr;
    fullScreen_->SetActive(false);
}

bool AdStandInView::fullScreenShown() const {
    return fullScreen_ && fullScreen_->activeSelf();
}

void AdStandInView::SetCaption(const std::string& caption) {
    // An unchanged caption is not written again, so a caller may set it every frame.
    if (caption_->text != caption) caption_->text = caption;
}

void AdStandInView::SetCloseButtonShown(bool shown) {
    closeButton_->SetActive(shown);
}

void AdStandInView::ShowBanner(const std::string& text) {
    bannerLabel_->text = text;
    banner_->SetActive(true);
}

void AdStandInView::HideBanner() {
    banner_->SetActive(false);
}

bool AdStandInView::bannerShown() const {
    return banner_ && banner_->activeSelf();
}

void AdStandInView::Update() {
    if (onFrame) onFrame(Time::state().realtimeSinceStartup);
}

// The action is taken out before it runs, so it runs at most once: a second click finds nothing
// unless a new action was set meanwhile.
void AdStandInView::OnCloseClicked(Button*) {
    // The handler may show the next ad, which sets a new close action.
    if (auto onClose = std::exchange(onClose_, nullptr)) onClose();
}

}  // namespace engine::ui
