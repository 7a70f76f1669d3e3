// The stage pieces as a template sets them: every piece is found by name, its fields are read from data,
// and a stage tree wakes into working pieces without a complaint.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/popups/celebration_background.h"
#include "game/popups/celebration_clone.h"
#include "game/popups/celebration_popup_label_template.h"
#include "game/popups/new_high_score_handler.h"
#include "game/popups/super_chest_effect.h"
#include "game/popups/ui_celebrate_controller.h"
#include "tests/game/popups/celebration_stage_fixture.h"

namespace CelebrationStageTesting {
namespace {

// References are written as paths from the children of the stage root, with ":Type" added where a
// component is meant and not the object. Curve keys are [time, value] pairs. Some values are
// chosen so that waking has to change them: Normal is left active, playOnAwake is true and the
// title has no text.
constexpr const char* kStage = R"(name: Stage
components:
  - UICelebrateController:
children:
  - name: Backdrop
    components:
      - CelebrationBackground: {backgroundRoot: "Backdrop/Stripes", celebrationCloner: "Backdrop/Cloner",
                                shouldRotate: true, _celebrationAnimationCurve: [[0, 0], [1, 2]]}
    children:
      - name: Stripes
      - name: Cloner
        components:
          - CelebrationClone: {_targetObject: "Backdrop/Cloner/Ray", _copyCount: 6, _destroyOriginal: false,
                               _radius: 40, _axis: Y, _alignToCloner: false}
        children:
          - name: Ray
  - name: LabelTemplate
    components:
      - Panel:
      - CelebrationPopupLabelTemplate: {bigLabel: "LabelTemplate/Normal/Big:Label",
                                        subLabel: "LabelTemplate/Normal/Sub:Label",
                                        jackpotBigLabel: "LabelTemplate/Mega/Big:Label",
                                        jackpotSubLabel: "LabelTemplate/Mega/Sub:Label",
                                        normalStateGO: "LabelTemplate/Normal", megaJackpotStateGO: "LabelTemplate/Mega"}
    children:
      - name: Normal
        children:
          - {name: Big, components: [Label: {text: "Big"}]}
          - {name: Sub, components: [Label: {text: "Sub"}]}
      - name: Mega
        active: false
        children:
          - {name: Big, components: [Label: {text: "Big"}]}
          - {name: Sub, components: [Label: {text: "Sub"}]}
  - name: NewHighScore
    components:
      - NewHighScoreHandler: {_Title: "NewHighScore/Title:Label", _highScoreLbl: "NewHighScore/Score:Label"}
    children:
      - {name: Title, components: [Label:]}
      - {name: Score, components: [Label:]}
  - name: SuperChestEffect
    components:
      - SuperChestEffect: {particleSystems: ["SuperChestEffect/Sparks:ParticleSystem"],
                           glowRenderers: ["SuperChestEffect/Glow:MeshRenderer"]}
    children:
      - name: Sparks
        components:
          - ParticleSystem: {emissionRate: 30, playOnAwake: true, material: "Materials/Effects/Star"}
      - name: Glow
        components:
          - MeshRenderer: {materials: ["Materials/Effects/Star"]}
)";

// Builds a resource folder that holds everything the game ships plus the one template above, and
// points the loader at it. The stage can then use shipped materials such as the star while its own
// tree stays in this file.
class StageTemplateTest : public CelebrationStageTest {
  protected:
    void SetUp() override {
        // Runs before the folder is switched, so the choice made below is the one that stands
        // during the test.
        CelebrationStageTest::SetUp();
        // The packaged resources beside one template of the test's own.
        folder_ = std::filesystem::temp_directory_path() /
                  ("celebration_stage_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(folder_);
        // Each top entry is linked and not copied, which keeps the set-up quick and the shipped
        // files in one place.
        for (const auto& entry : std::filesystem::directory_iterator(ZARVO_ASSETS_DIR "/Resources"))
            std::filesystem::create_directory_symlink(entry.path(), folder_ / entry.path().filename());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before anything loads it.
        std::ofstream(folder_ / "Stage.yaml") << kStage;
        engine::Resources::SetFolder(folder_);
        // Templates cached under another folder must not answer for this one.
        engine::Template::ClearCache();
    }
    void TearDown() override {
        // Drops the cached Stage, so that a later test does not get a template whose file is gone.
        // The folder itself goes last, after the base has taken its own state down.
        engine::Template::ClearCache();
        CelebrationStageTest::TearDown();
        // Removing a symbolic link removes the link and not what it points to, so the shipped
        // resources stay untouched.
        std::filesystem::remove_all(folder_);
    }

  private:
    std::filesystem::path folder_;
};

TEST_F(StageTemplateTest, AStageTreeWakesIntoWorkingPieces) {
    auto loaded = engine::Template::Load("Stage");
    // The complaints are printed on failure, as they are where a parse error would show.
    ASSERT_NE(loaded, nullptr) << Complaints();
    engine::GameObject* stage = engine::InstantiateTemplate(world, *loaded);
    ASSERT_NE(stage, nullptr);
    engine::Transform* root = stage->transform();

    // Nothing here sets the instance by hand; waking the component is enough to register it.
    EXPECT_EQ(UICelebrateController::Instance(), stage->GetComponent<UICelebrateController>());

    auto* backdrop = root->Find("Backdrop")->gameObject()->GetComponent<CelebrationBackground>();
    ASSERT_NE(backdrop, nullptr);
    // The path in the data has become a reference to the very object in this instance of the tree.
    EXPECT_EQ(backdrop->backgroundRoot.get(), root->Find("Backdrop/Stripes")->gameObject());
    EXPECT_TRUE(backdrop->shouldRotate);
    // The second key, [1, 2], is read back at its own time, so no blending between keys enters
    // into it.
    EXPECT_FLOAT_EQ(backdrop->GetCelebrationAnimationCurveValue(1), 2);
    // Six copies about the vertical axis beside the kept original.
    EXPECT_EQ(root->Find("Backdrop/Cloner")->childCount(), 7);

    auto* block = root->Find("LabelTemplate")->gameObject()->GetComponent<CelebrationPopupLabelTemplate>();
    ASSERT_NE(block, nullptr);
    // The data does not mark Normal as inactive, so it was hidden on waking; a block shows no
    // state until it is given something to show.
    EXPECT_FALSE(block->normalStateGO->activeSelf());
    block->Init(10);
    // Init places the panel one above the depth it is given: 10 becomes 11.
    EXPECT_EQ(block->GetComponent<engine::ui::Panel>()->depth, 11);
    block->UpdateCoins(2500, true);
    // The second argument selects the jackpot labels, and the amount is written with a thousands
    // separator.
    EXPECT_EQ(block->jackpotSubLabel->text, "2,500 coins");

    auto* widget = root->Find("NewHighScore")->gameObject()->GetComponent<NewHighScoreHandler>();
    ASSERT_NE(widget, nullptr);
    // The template gives this label no text, so the words were filled in as the widget woke.
    EXPECT_EQ(widget->_Title->text, "New High Score!");

    auto* effect = root->Find("SuperChestEffect")->gameObject()->GetComponent<SuperChestEffect>();
    ASSERT_NE(effect, nullptr);
    // The sizes are asserted before element 0 is used below; a wrong path in the data thus fails
    // here and does not lead to a bad index.
    ASSERT_EQ(effect->particleSystems.size(), 1u);
    ASSERT_EQ(effect->glowRenderers.size(), 1u);
    // The data asks for play on awake, yet it is off after waking: the effect holds its particles
    // back until StartEffect.
    EXPECT_FALSE(effect->particleSystems[0]->playOnAwake());
    effect->StartEffect();
    Run(2.1f);
    // After 2.1 seconds of game time the glow has reached its full factor of 1.
    EXPECT_FLOAT_EQ(effect->glowFactor(), 1);
    // Checked last, so it covers loading, waking and the calls made on the pieces since.
    EXPECT_EQ(Complaints(), "");
}

}  // namespace
}  // namespace CelebrationStageTesting
