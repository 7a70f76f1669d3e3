// The reward celebration's templates as the game ships them: every template the popup names loads, the
// stage and its pieces lie on the overlay layer (the screens' layer would draw them under the screen
// below), the controls are bound to the popup, the boxes' and the jackpot's clips move nodes they have,
// and the glow materials carry the colour the popup and the effect fade.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "game/popups/celebration_background.h"
#include "game/popups/celebration_clone.h"
#include "game/popups/celebration_popup.h"
#include "game/popups/celebration_popup_label_template.h"
#include "game/popups/new_high_score_handler.h"
#include "game/popups/super_chest_effect.h"
#include "game/startup/layers.h"
#include "game/startup/strings.h"
#include "game/ui/ui_button_message_center.h"
#include "tests/game/run/content_fixture.h"
#include "tests/game/ui/template_checks.h"

namespace ContentTesting {
namespace {

constexpr const char* kPopup = "Prefabs/popups/CelebrationPopup";

// Works on the shipped templates and not on test data, so a failure here may lie in an asset and
// not in code. Each test makes its own popup, and the pieces the popup refers to are instantiated
// separately through FromRef.
class CelebrationTemplatesTest : public ContentFixture {
  protected:
    // The high-score widget fills its title from the string table when it wakes, as the game has it then.
    void SetUp() override {
        ContentFixture::SetUp();
        Strings::SetLanguage(Strings::DEFAULT_LANGUAGE);
    }
    engine::GameObject* Popup() {
        engine::GameObject* root = Instantiated(world(), kPopup);
        // An ASSERT can't be used in a function that returns a value, so this one records the
        // failure with the loader's complaints, and each caller asserts on the pointer before
        // using it.
        EXPECT_NE(root, nullptr) << Complaints();
        return root;
    }
    // The template behind one of the popup's references, instantiated.
    engine::GameObject* FromRef(const engine::AssetRef<engine::Template>& ref) {
        // A reference that does not load comes back as null, which lets the caller fail with the
        // name of the field.
        if (!ref.Load()) return nullptr;
        return engine::InstantiateTemplate(world(), *ref.Load());
    }
};

// A null root or an unknown path gives null, so a test can look up a deep node in one call and
// assert on the result once.
engine::GameObject* Child(engine::GameObject* root, const char* path) {
    engine::Transform* found = root ? root->transform()->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

// Every template the popup names, by field, so a missing or misspelt one shows by name.
std::vector<std::pair<const char*, const engine::AssetRef<engine::Template>*>> TemplateRefs(
    const CelebrationPopup& p) {
    // The pointers lead into `p`, so the popup must outlive the list. The list is kept by hand: a
    // template field added to the popup is not checked until it gets a row here.
    return {{"rewardLabelTemplate", &p.rewardLabelTemplate},
            {"tapToStartLabelPrefab", &p.tapToStartLabelPrefab},
            {"chestPrefab", &p.chestPrefab},
            {"superChestPrefab", &p.superChestPrefab},
            {"miniChestPrefab", &p.miniChestPrefab},
            {"superChestEffectPrefab", &p.superChestEffectPrefab},
            {"roundGlowEffectPrefab", &p.roundGlowEffectPrefab},
            {"rewardCoins", &p.rewardCoins},
            {"rewardCoinsJackpot", &p.rewardCoinsJackpot},
            {"rewardKey", &p.rewardKey},
            {"rewardPowerupHeadstart2000", &p.rewardPowerupHeadstart2000},
            {"rewardPowerupScoreBooster", &p.rewardPowerupScoreBooster},
            {"_NewHighScoreHandlerPrefab", &p._NewHighScoreHandlerPrefab}};
}

TEST_F(CelebrationTemplatesTest, ThePopupNamesEveryPieceAndEachLoadsOnTheOverlayLayerWithKnownSprites) {
    engine::GameObject* root = Popup();
    ASSERT_NE(root, nullptr);
    const auto* popup = root->GetComponent<CelebrationPopup>();
    ASSERT_NE(popup, nullptr);
    const int overlay = Layers::Instance()._2DOVERLAY;
    // The layer must be a real index before objects are compared with it; otherwise a piece with
    // the same invalid value would pass.
    ASSERT_GE(overlay, 0);
    for (const auto& [field, ref] : TemplateRefs(*popup)) {
        SCOPED_TRACE(field);
        engine::GameObject* piece = FromRef(*ref);
        ASSERT_NE(piece, nullptr) << ref->path() << ": " << Complaints();
        // The popup puts the label block, the prompt and the widget under the overlay camera and gives only
        // the boxes and prizes the stage's layer; each piece is drawn where its own layer says.
        ForEachObject(*piece, [&](engine::GameObject& object) {
            EXPECT_EQ(object.layer(), overlay) << object.name();
            for (const engine::ui::Sprite* sprite : object.GetComponents<engine::ui::Sprite>())
                EXPECT_NE(sprite->currentSprite(), nullptr) << object.name() << ": " << sprite->spriteName;
        });
    }
    // Read after all pieces are up, so it also catches what a piece reports while waking and not
    // only a failed load.
    EXPECT_EQ(Complaints(), "");
}

TEST_F(CelebrationTemplatesTest, TheStageIsDrawnOverTheScreensAndTheRestOfThePopupWithThem) {
    engine::GameObject* root = Popup();
    ASSERT_NE(root, nullptr);
    const auto* popup = root->GetComponent<CelebrationPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->boxParent);
    const int ui = Layers::Instance()._2DGUI;
    const int overlay = Layers::Instance()._2DOVERLAY;
    // The boxes take the stage's layer; the overlay camera draws them over whatever screen is below.
    ForEachObject(*popup->boxParent,
                  [&](engine::GameObject& object) { EXPECT_EQ(object.layer(), overlay) << object.name(); });
    int sprites = 0;
    // Walks the root's direct children and their subtrees, leaving out the stage, which was
    // checked above against the other layer.
    for (engine::Transform* child : root->transform()->children()) {
        if (child->gameObject() == popup->boxParent.get()) continue;
        ForEachObject(*child->gameObject(), [&](engine::GameObject& object) {
            EXPECT_EQ(object.layer(), ui) << object.name();
            for (const engine::ui::Sprite* sprite : object.GetComponents<engine::ui::Sprite>()) {
                ++sprites;
                EXPECT_NE(sprite->currentSprite(), nullptr) << object.name() << ": " << sprite->spriteName;
            }
        });
    }
    // Without this count the sprite checks would pass on a popup that has no sprites at all.
    EXPECT_GT(sprites, 0);
    // The loop starts at the children, so the root needs a check of its own.
    EXPECT_EQ(root->layer(), ui);
    // The glow stands behind the front slot, where the prize grows.
    ASSERT_TRUE(popup->GlowEffect);
    // Sharing the stage as parent is what makes the glow's local depth comparable with the slot
    // position in the next check.
    EXPECT_EQ(popup->GlowEffect->transform()->parent(), popup->boxParent->transform());
    EXPECT_GT(popup->GlowEffect->transform()->localPosition().z, CelebrationPopup::FIRST_SLOT_POSITION.z);
}

TEST_F(CelebrationTemplatesTest, TheControlsAreBoundToThePopupAndOnlyTheContinueAreaStartsOff) {
    engine::GameObject* root = Popup();
    ASSERT_NE(root, nullptr);
    const auto* popup = root->GetComponent<CelebrationPopup>();
    ASSERT_NE(popup, nullptr);
    struct Binding {
        const char* control;
        UIButtonTrigger trigger;
        const char* handler;
    };
    // The open area reacts to both halves of a tap, pressing and letting go, while the two others
    // share one handler and act on a whole click.
    const Binding bindings[] = {{"Open", UIButtonTrigger::OnPress, "OnPressed"},
                                {"Open", UIButtonTrigger::OnRelease, "OnReleased"},
                                {"Continue", UIButtonTrigger::OnClick, "SkipNow"},
                                {"Skip", UIButtonTrigger::OnClick, "SkipNow"}};
    for (const Binding& b : bindings) {
        SCOPED_TRACE(std::string(b.control) + " " + b.handler);
        engine::GameObject* control = Child(root, b.control);
        ASSERT_NE(control, nullptr);
        int found = 0;
        for (const UIButtonMessageCenter* send : control->GetComponents<UIButtonMessageCenter>()) {
            // A control may carry several senders, one for each trigger, so those for other
            // triggers are passed over and not counted as wrong.
            if (send->trigger != b.trigger) continue;
            ++found;
            EXPECT_EQ(send->functionName, b.handler);
            // The message is sent to the popup's root, where the component with these handlers
            // sits.
            EXPECT_EQ(send->target.get(), root);
        }
        // None would leave the control dead, and two would run the handler twice for one tap.
        EXPECT_EQ(found, 1);
    }
    ASSERT_EQ(popup->openButton.get(), Child(root, "Open"));
    ASSERT_EQ(popup->continueButton.get(), Child(root, "Continue"));
    struct HitArea {
        const engine::GameObject* control;
        bool on;
    };
    // Only the continue area starts with its collider off. Since it ranks above the two others, it
    // would take the first tap on the box if it were on.
    for (const HitArea& area :
         {HitArea{popup->openButton.get(), true}, HitArea{popup->continueButton.get(), false},
          HitArea{Child(root, "Skip"), true}}) {
        ASSERT_NE(area.control, nullptr);
        const auto* collider = area.control->GetComponent<engine::BoxCollider>();
        ASSERT_NE(collider, nullptr) << area.control->name();
        EXPECT_EQ(collider->enabled(), area.on) << area.control->name();
    }
    // A tap on the box reaches the open area before the skip area under it, and the continue area, once on,
    // takes every tap; the router ranks them by widget depth in the popup's one panel.
    auto depth = [&](const char* control) {
        return Child(root, control)->GetComponent<engine::ui::Widget>()->depth;
    };
    // A greater depth wins, which gives the order Skip, Open, Continue from the bottom up.
    // Changing one depth in the template can hand a tap to the wrong control without any error.
    EXPECT_LT(depth("Skip"), depth("Open"));
    EXPECT_LT(depth("Open"), depth("Continue"));
    // The hint and the trophy label: the first shows until the first opening, the second never.
    ASSERT_TRUE(popup->preOpenLabel);
    EXPECT_TRUE(popup->preOpenLabel->activeSelf());
    ASSERT_NE(popup->preOpenLabel->GetComponent<engine::ui::Label>(), nullptr);
    // An empty hint would be active and still show nothing.
    EXPECT_FALSE(popup->preOpenLabel->GetComponent<engine::ui::Label>()->text.empty());
    ASSERT_TRUE(popup->newTrophyLabel);
    EXPECT_FALSE(popup->newTrophyLabel->gameObject()->activeSelf());
    ASSERT_TRUE(popup->_backgroundPanel);
    // The panel lies on the root itself, so it takes in all of the popup's widgets.
    EXPECT_EQ(popup->_backgroundPanel->gameObject(), root);
}

TEST_F(CelebrationTemplatesTest, TheLayoutIsTheStagesDefault) {
    engine::GameObject* root = Popup();
    ASSERT_NE(root, nullptr);
    const auto* popup = root->GetComponent<CelebrationPopup>();
    ASSERT_NE(popup, nullptr);
    // Holds copies of the vectors beside the field's name, so that a failure tells which setting
    // has drifted.
    struct Vector {
        const char* field;
        glm::vec3 shipped;
        glm::vec3 expected;
    };
    // Rotations are in degrees and are compared as written: -180 and 180 about the vertical axis
    // give the same pose, yet a swap would fail here. The large scales belong to the mini box and
    // the jackpot heap, and their size is as deliberate as that of the small ones. A layout change
    // in the template has to be repeated in this table.
    const Vector layout[] = {
        {"_boxRotation", popup->_boxRotation, {0, 250, 20}},
        {"_boxScale", popup->_boxScale, {6, 6, 6}},
        {"_miniboxScale", popup->_miniboxScale, {900, 900, 900}},
        {"_continueLabelPosition", popup->_continueLabelPosition, {0, -360, -5}},
        {"_labelPosition", popup->_labelPosition, {0, -110, -5}},
        {"_labelPositionCelebration", popup->_labelPositionCelebration, {0, -160, -5}},
        {"_rewardStartPosition", popup->_rewardStartPosition, {0, -20, 0}},
        {"_rewardStartScale", popup->_rewardStartScale, {1, 1, 1}},
        {"_rewardStartScaleJackpot", popup->_rewardStartScaleJackpot, {900, 900, 900}},
        {"_rewardStartRotation", popup->_rewardStartRotation, {0, -180, 0}},
        {"_rewardStartRotationJackpot", popup->_rewardStartRotationJackpot, {0, 180, 0}},
        {"_rewardEndScale", popup->_rewardEndScale, {4, 4, 4}},
        {"_rewardEndScale_coin", popup->_rewardEndScale_coin, {6, 6, 6}},
        {"_rewardEndScale_coin_jackpot", popup->_rewardEndScale_coin_jackpot, {1300, 1300, 1300}},
        {"_jackpotPosition", popup->_jackpotPosition, {0, -180, 0}},
        {"_outOfScreenPosition", popup->_outOfScreenPosition, {0, -500, 0}},
    };
    for (const Vector& v : layout) {
        // Plain equality is enough, as all the expected values are whole numbers that a float
        // holds exactly.
        EXPECT_EQ(v.shipped.x, v.expected.x) << v.field;
        EXPECT_EQ(v.shipped.y, v.expected.y) << v.field;
        EXPECT_EQ(v.shipped.z, v.expected.z) << v.field;
    }
}

// Every curve of every clip of `player` names a node below `root`: a misspelt path leaves the clip
// playing on nothing, silently.
void ExpectClipPathsResolve(engine::GameObject& root, const engine::Animation& player) {
    for (const auto& clip : player.clips) {
        // An ASSERT in a helper leaves only the helper; the calling test goes on with its other
        // checks.
        ASSERT_NE(clip, nullptr);
        for (const engine::TransformCurve& curve : clip->transformCurves())
            EXPECT_NE(root.transform()->Find(curve.path), nullptr) << clip->name() << ": " << curve.path;
    }
}

// Plays both clips on each kind of box in the order a tap plays them, and judges them by the pose
// they leave behind, so the artwork can change as long as the box still squashes and opens.
TEST_F(CelebrationTemplatesTest, EachBoxHasABodyAndALidThatItsClipsSquashAndSwingOpen) {
    engine::GameObject* popupRoot = Popup();
    ASSERT_NE(popupRoot, nullptr);
    const auto* popup = popupRoot->GetComponent<CelebrationPopup>();
    ASSERT_NE(popup, nullptr);
    const std::pair<const char*, const engine::AssetRef<engine::Template>*> boxes[] = {
        {"normal", &popup->chestPrefab},
        {"super", &popup->superChestPrefab},
        {"mini", &popup->miniChestPrefab}};
    for (const auto& [name, ref] : boxes) {
        SCOPED_TRACE(name);
        engine::GameObject* box = FromRef(*ref);
        ASSERT_NE(box, nullptr);
        auto* player = box->GetComponent<engine::Animation>();
        ASSERT_NE(player, nullptr);
        // The clips are looked up by the names that are played further down; a renamed clip fails
        // here and not as a box that does not move.
        ASSERT_NE(player->GetClip("down"), nullptr);
        ASSERT_NE(player->GetClip("up"), nullptr);
        ExpectClipPathsResolve(*box, *player);
        engine::GameObject* body = Child(box, "Pivot/Body");
        engine::GameObject* lid = Child(box, "Pivot/Hinge/Lid");
        ASSERT_NE(body, nullptr);
        ASSERT_NE(lid, nullptr);
        EXPECT_NE(body->GetComponent<engine::MeshRenderer>(), nullptr);
        EXPECT_NE(lid->GetComponent<engine::MeshRenderer>(), nullptr);
        // The pivot carries both body and hinge, so scaling it squashes the whole box, while
        // turning the hinge moves only the lid.
        engine::Transform* pivot = Child(box, "Pivot")->transform();
        engine::Transform* hinge = Child(box, "Pivot/Hinge")->transform();
        // Taken before any clip plays, as the height of the closed lid to compare with at the end.
        const float lidTop = lid->transform()->position().y;

        // Pressed: squatting, lower and wider.
        ASSERT_TRUE(player->Play("down"));
        Frames(30);
        // Both directions are checked: a box that only shrank would pass the first check and fail
        // the second.
        EXPECT_LT(pivot->localScale().y, 0.9f);
        EXPECT_GT(pivot->localScale().x, 1.0f);
        // Let go: back to its height with the lid swung up about its hinge, past upright.
        ASSERT_TRUE(player->Play("up"));
        Frames(60);
        // The box was left squashed by the first clip, so a height of 1 shows that the second clip
        // brings it back itself.
        EXPECT_NEAR(pivot->localScale().y, 1.0f, 1e-3f);
        const glm::vec3 turned = hinge->localEulerAngles();
        // The remainder folds each angle into [-180, 180], so 350 counts as 10. Both angles are
        // added because a tilt past upright can be read back in another form: 110 degrees about x
        // may appear as 70 with y and z turned by 180, and x alone would then miss the limit of
        // 80.
        const float swing =
            std::abs(std::remainder(turned.x, 360.0f)) + std::abs(std::remainder(turned.y, 360.0f));
        EXPECT_GT(swing, 80.0f) << "the lid did not open";
        // The angle has no sign by now, so only the lid's height tells opening upwards from
        // turning down into the box.
        EXPECT_GT(lid->transform()->position().y, lidTop) << "the lid swung down into the box";
    }
    EXPECT_EQ(Complaints(), "");
}

TEST_F(CelebrationTemplatesTest, TheJackpotHeapBurstsOpenAndTheOtherPrizesNeedNoClip) {
    engine::GameObject* popupRoot = Popup();
    ASSERT_NE(popupRoot, nullptr);
    const auto* popup = popupRoot->GetComponent<CelebrationPopup>();
    ASSERT_NE(popup, nullptr);
    engine::GameObject* heap = FromRef(popup->rewardCoinsJackpot);
    ASSERT_NE(heap, nullptr);
    auto* player = heap->GetComponent<engine::Animation>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->GetClip("open_superJackpot"), nullptr);
    ExpectClipPathsResolve(*heap, *player);
    // This coin stands for the whole heap: it must exist by this path and move outwards when the
    // clip plays.
    engine::GameObject* outer = Child(heap, "Heap/Coin6");
    ASSERT_NE(outer, nullptr);
    // The distance from the middle counts, whichever side the coin lies on.
    const float before = std::abs(outer->transform()->localPosition().x);
    ASSERT_TRUE(player->Play("open_superJackpot"));
    Frames(70);
    // The coin has to end more than half as far out again: one that starts at 2 units must pass 3.
    EXPECT_GT(std::abs(outer->transform()->localPosition().x), before * 1.5f) << "the heap did not spread";
    // Each prize shows something at its start scale.
    for (const auto* ref : {&popup->rewardCoins, &popup->rewardCoinsJackpot, &popup->rewardKey,
                            &popup->rewardPowerupHeadstart2000, &popup->rewardPowerupScoreBooster}) {
        engine::GameObject* prize = FromRef(*ref);
        ASSERT_NE(prize, nullptr) << ref->path();
        // The renderer may sit on the prize itself or below it, since the search takes in its
        // children.
        EXPECT_NE(prize->GetComponentInChildren<engine::MeshRenderer>(), nullptr) << ref->path();
    }
}

TEST_F(CelebrationTemplatesTest, TheGlowsCarryTheColoursThatFadeThem) {
    engine::GameObject* root = Popup();
    ASSERT_NE(root, nullptr);
    const auto* popup = root->GetComponent<CelebrationPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->GlowEffect);
    const auto* glow = popup->GlowEffect->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(glow, nullptr);
    ASSERT_NE(glow->sharedMaterial(), nullptr);
    // The fade writes this colour by name, so a material without it has nothing for the fade to
    // act on.
    EXPECT_TRUE(glow->sharedMaterial()->HasColor("_MainColor"));
    EXPECT_NE(glow->sharedMaterial()->mainTexture(), nullptr);

    engine::GameObject* effectRoot = FromRef(popup->superChestEffectPrefab);
    ASSERT_NE(effectRoot, nullptr);
    const auto* effect = effectRoot->GetComponent<SuperChestEffect>();
    ASSERT_NE(effect, nullptr);
    // The exact number is asserted, so dropping or adding an emitter in the template has to be
    // matched here.
    ASSERT_EQ(effect->particleSystems.size(), 2u);
    for (const auto& emitter : effect->particleSystems) {
        ASSERT_TRUE(emitter);
        EXPECT_NE(emitter->sharedMaterial(), nullptr);
    }
    // An empty list would let the loop below pass without checking a single renderer.
    ASSERT_FALSE(effect->glowRenderers.empty());
    for (const auto& renderer : effect->glowRenderers) {
        ASSERT_TRUE(renderer);
        ASSERT_NE(renderer->sharedMaterial(), nullptr);
        // The effect's glow uses another colour name than the popup's glow above, so the two
        // materials can't be exchanged for one another.
        EXPECT_TRUE(renderer->sharedMaterial()->HasColor("_TintColor"));
    }
}

TEST_F(CelebrationTemplatesTest, TheLabelBlockAndWidgetAreWiredToTheirOwnLabels) {
    engine::GameObject* root = Popup();
    ASSERT_NE(root, nullptr);
    const auto* popup = root->GetComponent<CelebrationPopup>();
    ASSERT_NE(popup, nullptr);
    engine::GameObject* blockRoot = FromRef(popup->rewardLabelTemplate);
    ASSERT_NE(blockRoot, nullptr);
    const auto* block = blockRoot->GetComponent<CelebrationPopupLabelTemplate>();
    ASSERT_NE(block, nullptr);
    EXPECT_NE(blockRoot->GetComponent<engine::ui::Panel>(), nullptr);
    ASSERT_TRUE(block->normalStateGO);
    ASSERT_TRUE(block->megaJackpotStateGO);
    // With one object serving both states, hiding one would hide the other as well.
    EXPECT_NE(block->normalStateGO.get(), block->megaJackpotStateGO.get());
    // Each state's labels lie in that state, so showing one state hides the other's text.
    for (const auto& [label, state] : {std::pair{block->bigLabel.get(), block->normalStateGO.get()},
                                       {block->subLabel.get(), block->normalStateGO.get()},
                                       {block->jackpotBigLabel.get(), block->megaJackpotStateGO.get()},
                                       {block->jackpotSubLabel.get(), block->megaJackpotStateGO.get()}}) {
        ASSERT_NE(label, nullptr);
        // The label must be a direct child of its state, not merely somewhere below it.
        EXPECT_EQ(label->transform()->parent(), state->transform()) << label->gameObject()->name();
    }
    // Two fields bound to one label would still be filled without error, with the second text
    // replacing the first.
    EXPECT_NE(block->bigLabel.get(), block->subLabel.get());
    // The jackpot texts stay hidden until an amount is shown as a jackpot.
    EXPECT_FALSE(block->megaJackpotStateGO->activeSelf());

    engine::GameObject* widgetRoot = FromRef(popup->_NewHighScoreHandlerPrefab);
    ASSERT_NE(widgetRoot, nullptr);
    const auto* widget = widgetRoot->GetComponent<NewHighScoreHandler>();
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->_Title);
    EXPECT_TRUE(widget->_highScoreLbl);
    // As with the block's labels, sharing one label would let the score overwrite the title.
    EXPECT_NE(widget->_Title.get(), widget->_highScoreLbl.get());

    engine::GameObject* prompt = FromRef(popup->tapToStartLabelPrefab);
    ASSERT_NE(prompt, nullptr);
    // The prompt has a panel of its own, so its drawing order can be set apart from the popup's
    // panel.
    EXPECT_NE(prompt->GetComponent<engine::ui::Panel>(), nullptr);
    EXPECT_NE(prompt->GetComponentInChildren<engine::ui::Label>(), nullptr);
}

TEST_F(CelebrationTemplatesTest, TheBackdropTurnsByItselfWithItsSparklesCopiedRoundIt) {
    engine::GameObject* root = Popup();
    ASSERT_NE(root, nullptr);
    engine::GameObject* backdropObject = Child(root, "Backdrop");
    ASSERT_NE(backdropObject, nullptr);
    const auto* backdrop = backdropObject->GetComponent<CelebrationBackground>();
    ASSERT_NE(backdrop, nullptr);
    // Nothing calls Show on it, so it turns from the start.
    EXPECT_TRUE(backdrop->shouldRotate);
    ASSERT_TRUE(backdrop->backgroundRoot);
    ASSERT_TRUE(backdrop->celebrationCloner);
    const float before = backdrop->backgroundRoot->transform()->localEulerAngles().z;
    Frames(30);
    // The remainder copes with a turn that passes 360: from 350 to 12.5 the plain difference is
    // -337.5, which folds to 22.5. The sign is dropped, so either direction passes.
    const float turned = std::abs(
        std::remainder(backdrop->backgroundRoot->transform()->localEulerAngles().z - before, 360.0f));
    // Thirty frames make 22.5 degrees, or 0.75 degrees a frame; the tolerance of one degree allows
    // for about one frame more or less.
    EXPECT_NEAR(turned, 22.5f, 1.0f);
    // The cloner made its copies on waking and let the original go.
    const auto* cloner = backdrop->celebrationCloner->GetComponent<CelebrationClone>();
    ASSERT_NE(cloner, nullptr);
    // The children are exactly the copies. Had the original been kept there would be one more, as
    // in a cloner with `_destroyOriginal` off, where six copies make seven children.
    EXPECT_EQ(static_cast<int>(backdrop->celebrationCloner->transform()->children().size()),
              cloner->_copyCount);
}

// Needs no scene, so it is a plain test without the fixture. It guards against the picture and its
// script being changed one without the other.
TEST(CelebrationArtTest, TheCheckedInGlowTextureIsWhatTheGeneratorDrawsToday) {
    // The script is found relative to the folder above the assets, so the test does not depend on
    // the directory it is started from.
    const std::filesystem::path script =
        std::filesystem::path(ZARVO_ASSETS_DIR).parent_path() / "tools/atlas/celebration_art.py";
    // The quotes keep a path with spaces in one piece, and -B stops Python from writing bytecode
    // files beside the script. Standard output is thrown away, as the verdict lies in the exit
    // status; errors still reach the test log.
    const std::string command = "python3 -B '" + script.string() + "' --check > /dev/null";
    // Zero means that the command ran and reported success. A machine without python3 gives
    // another status and fails here too, with the command printed so that it can be run by hand.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace
}  // namespace ContentTesting
