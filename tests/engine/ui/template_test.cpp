// Every designer field of the toolkit set from a template, and the load errors of bad values.
#include <gtest/gtest.h>

#include "atlas_fixture.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/side_anchor.h"
#include "engine/ui/spring_position.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"

namespace engine::ui {

// Stands in for game code as the receiver of a button click. A template finds its method by the
// string "OnPlay", which works because the name is listed in ENGINE_MESSAGES; the misspelt
// "OnPlai" in the second test is refused as no method of this class. The counter shows how often
// the call arrived.
class TemplateSink : public Behaviour {
    ENGINE_MESSAGES(TemplateSink, Behaviour, OnPlay)
  public:
    void OnPlay() { ++plays; }
    int plays = 0;
};
// No field is listed, so the templates below name this component with nothing after the colon.
ENGINE_FIELDS(TemplateSink);

namespace {

// References are written as an object path from the template's root, with an optional component
// after a colon. ".:TemplateSink" is the component on Menu itself and "Popup/Frame:Sprite" the
// Sprite two levels down. A bare "Popup/Frame" takes the type of the field it fills: the object
// for leftAnchor and container, the transform for TweenTransform.to.
constexpr const char* kMenu = R"(name: Menu
components:
  - UiRoot: {fitRule: Width, manualHeight: 1280, manualWidth: 720}
  - TemplateSink:
children:
  - name: Camera
    transform: {position: [0, 0, -100]}
    components:
      - Camera:
      - UiCamera: {dragThreshold: 12, clickThreshold: 30, eventType: UI, eventMask: 1}
  - name: Popup
    components:
      - Panel: {depth: 3, alpha: 0.5, clipping: Soft, clipRegion: [0, 0, 400, 300], clipOffset: [0, 10], clipSoftness: [8, 6]}
    children:
      - name: Frame
        components:
          - Sprite: {atlas: Atlases/Test, spriteName: frame, type: Sliced, width: 300, height: 200, pivot: TopLeft,
                     depth: 2, color: "#FF8000", fillCenter: false, fillDirection: Radial360, fillAmount: 0.5, invert: true}
          - Button: {onClick: [{target: ".:TemplateSink", method: OnPlay}], pressed: [1, 0, 0], hover: [0, 1, 0],
                     defaultColor: [1, 1, 1], disabledColor: [0.2, 0.2, 0.2], tweenTarget: "Popup/Frame:Sprite"}
          - TweenScale: {from: [1, 1, 1], to: [2, 2, 2], duration: 0.3, delay: 0.1, style: PingPong, method: EaseInOut,
                         ignoreTimeScale: false}
      - name: Title
        components:
          - Label: {text: "[ff0000]Hi[-]", fontSize: 30, bold: true, overflow: ResizeFreely, alignment: Center,
                    effect: Outline, effectColor: [0, 0, 0, 1], effectDistance: [2, 2], supportEncoding: false,
                    maxLineCount: 2, multiLine: false,
                    leftAnchor: {target: Popup/Frame, relative: 0, absolute: 5}}
          - SideAnchor: {side: TopRight, container: Popup/Frame, relativeOffset: [0, 0], pixelOffset: [0, -20]}
          - TweenAlpha: {from: 0, to: 1}
          - TweenColor: {from: [1, 1, 1], to: [0, 0, 0]}
      - name: Pic
        components:
          - Image: {texturePath: Atlases/Test, uvRect: [0, 0, 0.5, 1]}
          - SpringPosition: {target: [1, 2, 3], strength: 5, ignoreTimeScale: false}
          - TweenPosition: {from: [0, 0, 0], to: [5, 0, 0]}
          - TweenRotation: {from: [0, 0, 0], to: [0, 0, 90]}
          - TweenTransform: {to: Popup/Frame}
          - SpringPanel: {target: [0, 1, 0], strength: 3}
)";

// Singletons are reset on both sides of each test, so a test neither inherits shared state nor
// leaves it behind. The world is built before SetUp runs and still exists during TearDown. It is
// declared after the folder and so is destroyed before it.
class TemplateTest : public ::testing::Test {
  protected:
    void SetUp() override { Singletons::ResetAll(); }
    void TearDown() override { Singletons::ResetAll(); }
    // Supplies the "Atlases/Test" asset that kMenu names, and takes the prefab files the tests
    // write.
    testing::AtlasFolder folder;
    World world;
};

// Writes kMenu to a file, loads it, builds the objects and then samples each kind of value:
// numbers, enums, vectors, colliding defaults such as false, and references. A value that cannot
// be read makes Load return null, as the next test shows, so the first assertion also speaks for
// values that have no check of their own.
TEST_F(TemplateTest, EveryToolkitFieldReadsFromData) {
    folder.Write("Prefabs/Menu.yaml", kMenu);
    auto menu = Template::Load("Prefabs/Menu");
    ASSERT_TRUE(menu);
    GameObject* root = InstantiateTemplate(world, *menu);
    ASSERT_TRUE(root);
    auto* uiRoot = root->GetComponent<UiRoot>();
    EXPECT_EQ(uiRoot->fitRule, FitRule::Width);
    EXPECT_EQ(uiRoot->manualHeight, 1280);
    auto* uiCamera = root->transform()->Find("Camera")->gameObject()->GetComponent<UiCamera>();
    EXPECT_FLOAT_EQ(uiCamera->dragThreshold, 12);
    EXPECT_EQ(uiCamera->eventMask, 1);
    auto* panel = root->transform()->Find("Popup")->gameObject()->GetComponent<Panel>();
    EXPECT_EQ(panel->clipping, Clipping::Soft);
    // Exact comparison of floats is fine here, because small whole numbers, and the 0.5 in uvRect
    // below, have an exact binary form.
    EXPECT_EQ(panel->clipRegion, glm::vec4(0, 0, 400, 300));
    EXPECT_EQ(panel->clipSoftness, glm::vec2(8, 6));
    GameObject* frame = root->transform()->Find("Popup/Frame")->gameObject();
    auto* sprite = frame->GetComponent<Sprite>();
    EXPECT_EQ(sprite->type, SpriteType::Sliced);
    EXPECT_EQ(sprite->pivot, Pivot::TopLeft);
    EXPECT_EQ(sprite->fillDirection, FillDirection::Radial360);
    EXPECT_TRUE(sprite->invert);
    // The template gives only an atlas path and a sprite name. A non-null result shows that the
    // atlas was loaded and the name found in it; the assertion also guards the dereference that
    // follows.
    ASSERT_NE(sprite->currentSprite(), nullptr);
    EXPECT_EQ(sprite->currentSprite()->name, "frame");
    auto* button = frame->GetComponent<Button>();
    ASSERT_EQ(button->onClick.size(), 1u);
    // The reference has to lead to the component in this instance, hence the comparison of
    // pointers and not of names.
    EXPECT_EQ(button->onClick[0].target.get(), root->GetComponent<TemplateSink>());
    EXPECT_EQ(button->tweenTarget.get(), sprite);
    // Called directly, without a tap, so that only the binding is tested: the string "OnPlay" must
    // have become a call that takes plays from 0 to 1.
    button->OnClick();
    EXPECT_EQ(root->GetComponent<TemplateSink>()->plays, 1);
    auto* tween = frame->GetComponent<TweenScale>();
    EXPECT_EQ(tween->style, TweenStyle::PingPong);
    EXPECT_EQ(tween->method, TweenMethod::EaseInOut);
    EXPECT_FALSE(tween->ignoreTimeScale);
    GameObject* title = root->transform()->Find("Popup/Title")->gameObject();
    auto* label = title->GetComponent<Label>();
    EXPECT_EQ(label->overflow, Overflow::ResizeFreely);
    EXPECT_EQ(label->effect, LabelEffect::Outline);
    EXPECT_FALSE(label->supportEncoding);
    EXPECT_EQ(label->leftAnchor.target.get(), frame);
    EXPECT_FLOAT_EQ(label->leftAnchor.absolute, 5);
    EXPECT_EQ(title->GetComponent<SideAnchor>()->side, Pivot::TopRight);
    EXPECT_EQ(title->GetComponent<SideAnchor>()->container.get(), frame);
    GameObject* pic = root->transform()->Find("Popup/Pic")->gameObject();
    EXPECT_EQ(pic->GetComponent<Image>()->uvRect, glm::vec4(0, 0, 0.5f, 1));
    EXPECT_EQ(pic->GetComponent<SpringPosition>()->target, glm::vec3(1, 2, 3));
    // The same path that gave an object for the label's anchor gives a transform here.
    EXPECT_EQ(pic->GetComponent<TweenTransform>()->to.get(), frame->transform());
}

// Each case is a small template with one bad value. Loading must fail as a whole, returning null,
// and log errors that hold both the asset's name and the case's message.
TEST_F(TemplateTest, BadValuesAreLoadErrorsNamingFileAndField) {
    struct Case {
        const char* yaml;
        // Text to be found within a logged error, so a case may give just the field's name or a
        // longer part of the message.
        const char* message;
    };
    // List entries are reported by their index. In the last case entry 0 is valid and entry 1 has
    // the misspelt method, so the error must name onClick[1], which shows that a good entry does
    // not hide a bad one after it.
    const Case cases[] = {
        {"components:\n  - Sprite: {type: Stretched}\n", "Sprite.type"},
        {"components:\n  - Sprite: {atlas: Atlases/Missing}\n", "missing asset 'Atlases/Missing'"},
        {"components:\n  - Label: {overflow: Wrap}\n", "Label.overflow"},
        {"components:\n  - Panel: {clipping: Round}\n", "Panel.clipping"},
        {"components:\n  - Button: {onClick: [{target: \"Nope:Sprite\", method: X}]}\n",
         "Button.onClick[0].target"},
        {"components:\n  - TemplateSink:\n  - Button: {onClick: [{target: \".:TemplateSink\", method: "
         "OnPlay},\n"
         "      {target: \".:TemplateSink\", method: OnPlai}]}\n",
         "Button.onClick[1].method: TemplateSink has no method 'OnPlai'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaml);
        // All cases reuse the name Prefabs/Bad, so the cache is emptied to have Load read the file
        // just written and not answer from an earlier round.
        Template::ClearCache();
        folder.Write("Prefabs/Bad.yaml", c.yaml);
        // Must exist before Load runs, or the errors would be logged with nobody collecting them.
        LogCapture log;
        // The errors are expected, so they are kept off the console for the load alone. The check
        // between the two calls does not end the test on failure, so the console is switched on
        // again either way.
        Log::SetConsoleEnabled(false);
        EXPECT_EQ(Template::Load("Prefabs/Bad"), nullptr);
        Log::SetConsoleEnabled(true);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Prefabs/Bad"))
            << (log.entries().empty() ? "" : log.entries()[0].message);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message))
            << (log.entries().empty() ? "" : log.entries()[0].message);
    }
}

}  // namespace
}  // namespace engine::ui
