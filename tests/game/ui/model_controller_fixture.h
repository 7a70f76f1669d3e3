#pragma once
// The model presenter over recording runner models:
//
//   Models     TestableModelController, ModelPrefab "Prefabs/TestModel", with the five anchors as children;
//              "TutorialPopupAnchor" lies on layer 13, the others on 0
//   Prefabs/TestModel   RecordingCharacterModel on its root, with "Body" > "Head" below
//
// in a copy of the test profile's resources (its runner and ride tables loaded), stepped by a headless
// runner. The high-score loop plays on `clips`, a recording player with a start clip of 1 s and three
// victory clips of 0.5, 0.75 and 1 s.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/recording_animation_player.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/runtime/headless.h"
#include "game/runner/character_model.h"
#include "game/ui/ui_model_controller.h"
#include "tests/support/game_test_scene.h"
#include "tests/support/temp_folder.h"

// What the presenter asks of a model, in order: "ChangeCharacterModel tirsa 2 false", "ChangeMotoModel
// Comet", "HideMoto", "HideAllPowerups", "StartIdleAnimations".
class RecordingCharacterModel : public CharacterModel {
  public:
    std::vector<std::string> calls;
    void Awake() override {}
    void ChangeCharacterModel(const std::string& name, int themeIndex, bool forceChangeMat) override {
        calls.push_back("ChangeCharacterModel " + name + " " + std::to_string(themeIndex) + " " +
                        (forceChangeMat ? "true" : "false"));
    }
    void ChangeMotoModel(const std::string& name) override { calls.push_back("ChangeMotoModel " + name); }
    void HideMoto() override { calls.push_back("HideMoto"); }
    void HideAllPowerups() override { calls.push_back("HideAllPowerups"); }
    void StartIdleAnimations(bool) override { calls.push_back("StartIdleAnimations"); }
};

// Opens the placement step to tests, for the placements no public call makes without the celebration flag.
class TestableModelController : public UIModelController {
  public:
    using UIModelController::_ActivateModel;
};

namespace ModelTesting {

inline constexpr int kTutorialLayer = 13;
inline constexpr float kStartClipLength = 1.0f;

class ModelControllerFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::copy(GameTesting::TestProfileResources(), resources_.path(),
                              std::filesystem::copy_options::recursive);
        WriteTemplate("Prefabs/TestModel",
                      "name: \"TestModel\"\n"
                      "components:\n"
                      "  - RecordingCharacterModel:\n"
                      "children:\n"
                      "  - name: \"Body\"\n"
                      "    children:\n"
                      "      - name: \"Head\"\n");
        WriteTemplate("Prefabs/NoModel", "name: \"NoModel\"\n");
        GameTesting::GameTestSceneOptions options;
        options.resources = resources_.path();
        scene_.emplace(options);
        GameTesting::LoadRunnerTables();
        runner_.emplace(world());

        engine::World& w = world();
        engine::GameObject* root = w.CreateUnderConstruction("Models", nullptr);
        controller = root->AddComponent<TestableModelController>();
        controller->ModelPrefab = engine::AssetRef<engine::Template>("Prefabs/TestModel");
        controller->CharacterAnchor.Reset(MakeAnchor("CharacterAnchor", 0));
        controller->GameOverAnchor.Reset(MakeAnchor("GameOverAnchor", 0));
        controller->CelebrationPopupAnchor.Reset(MakeAnchor("CelebrationPopupAnchor", 0));
        controller->TutorialPopupAnchor.Reset(MakeAnchor("TutorialPopupAnchor", kTutorialLayer));
        controller->PauseScreenAnchor.Reset(MakeAnchor("PauseScreenAnchor", 0));
        w.FinishConstruction(*root);

        controller->highScoreStartAnimationClip = MakeClip("hs_start", kStartClipLength);
        controller->highScoreAnimationClips = {MakeClip("win_a", 0.5f), MakeClip("win_b", 0.75f),
                                               MakeClip("win_c", 1.0f)};
        controller->UseClipPlayer(&clips);
    }

    void TearDown() override {
        runner_.reset();
        scene_.reset();
    }

    engine::World& world() { return scene_->world(); }
    engine::LogCapture& log() { return scene_->log(); }
    engine::Headless& runner() { return *runner_; }

    // Steps whole frames for about `seconds` of game time.
    void Seconds(float seconds) {
        runner().Step(static_cast<int>(seconds / runner().options().frameSeconds + 0.5f));
    }

    static std::vector<engine::GameObject*> LiveChildren(engine::GameObject* anchor) {
        std::vector<engine::GameObject*> live;
        for (engine::Transform* child : anchor->transform()->children())
            if (!child->gameObject()->destroyed()) live.push_back(child->gameObject());
        return live;
    }

    // The only live model under the tutorial anchor; null (with a failure) when there is not exactly one.
    RecordingCharacterModel* CelebrationModel() {
        const std::vector<engine::GameObject*> live = LiveChildren(controller->TutorialPopupAnchor.get());
        EXPECT_EQ(live.size(), 1u);
        return live.size() == 1 ? live.front()->GetComponent<RecordingCharacterModel>() : nullptr;
    }

    // A model standing where a menu placement would have put it.
    RecordingCharacterModel* PlaceByHand(engine::GameObject* anchor, const std::string& name) {
        engine::GameObject* model = world().CreateGameObject(name);
        model->transform()->SetParent(anchor->transform(), false);
        return model->AddComponent<RecordingCharacterModel>();
    }

    // Crossfades the loop asked for, by clip name.
    std::vector<std::string> CrossFaded() const {
        std::vector<std::string> names;
        for (const engine::AnimationCall& call : clips.CallsOf(engine::AnimationVerb::CrossFade))
            names.push_back(call.name);
        return names;
    }

    TestableModelController* controller = nullptr;
    engine::RecordingAnimationPlayer clips;

  private:
    void WriteTemplate(const std::string& path, const std::string& text) {
        const std::filesystem::path file = resources_ / (path + ".yaml");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    engine::GameObject* MakeAnchor(const std::string& name, int layer) {
        engine::GameObject* anchor = world().CreateUnderConstruction(name, controller->transform());
        anchor->SetLayer(layer);
        return anchor;
    }

    static UIModelController::ClipPtr MakeClip(const std::string& name, float length) {
        auto clip = std::make_shared<engine::AnimationClip>(name);
        clip->SetLength(length);
        return clip;
    }

    engine::test::TempFolder resources_;
    std::optional<GameTesting::GameTestScene> scene_;
    std::optional<engine::Headless> runner_;
};

}  // namespace ModelTesting
