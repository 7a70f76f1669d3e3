#pragma once
// A small runner model built in code for the model tests: a root with its animation player, the outfit
// and ride switchers, a few skeleton nodes, each runner with its outfits (a body set of two renderers, a
// head and closed eyelids per outfit), each ride with its parts and a spinning wheel, and the trophy,
// power-up and shadow meshes. Every renderer has a material of its own, named after its object.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "game/runner/avatar_animations.h"
#include "game/runner/character_model.h"
#include "game/runner/customize_control.h"
#include "game/runner/moto_customize.h"
#include "game/runner/renderer_set.h"
#include "tests/support/game_test_scene.h"

namespace ModelTesting {

class RecordingAvatar : public AvatarAnimations {
  public:
    std::vector<std::string> calls;
    void StartIdleAnimations(bool modelScreen) override {
        calls.push_back(modelScreen ? "idle model screen" : "idle");
    }
    void StartIdlePopupAnimations() override { calls.push_back("popup"); }
    void StopIdleAnimations() override { calls.push_back("stop"); }
};

class RecordingEyes : public AvatarEyeAnimation {
  public:
    std::vector<engine::MeshRenderer*> closedEyes;
    void ChangeClosedEyes(engine::MeshRenderer* mesh) override { closedEyes.push_back(mesh); }
};

struct RunnerParts {
    CustomizeControl* control = nullptr;
    RecordingAvatar* avatar = nullptr;
    RecordingEyes* eyes = nullptr;
    std::vector<RendererSet*> skins;
    std::vector<engine::MeshRenderer*> bodyPieces;  // every renderer of every body set
    std::vector<engine::MeshRenderer*> heads;
    std::vector<engine::MeshRenderer*> eyelids;
};

struct RideParts {
    std::string name;
    engine::MeshRenderer* body = nullptr;
    engine::MeshRenderer* back = nullptr;
    engine::MeshRenderer* front = nullptr;
    engine::MeshRenderer* cheLun = nullptr;
    engine::MeshRenderer* helmet = nullptr;
    engine::Animation* wheelSpin = nullptr;
    std::shared_ptr<engine::AnimationClip> menuClip;
};

struct ModelOptions {
    std::vector<std::string> runners = {"ovela", "tirsa"};
    int outfits = 3;
    // Ride names in order; a name may repeat.
    std::vector<std::string> rides = {"Scooter", "Roadster"};
    bool rideSwitcher = true;
    // Rides built without a helmet renderer.
    bool helmets = true;
    // Called on each runner's control before the model wakes.
    std::function<void(const std::string& runner, CustomizeControl&)> adjustRunner;
};

struct BuiltModel {
    CharacterModel* model = nullptr;
    engine::Animation* animation = nullptr;
    MotoCustomize* rideSwitcher = nullptr;
    engine::Transform* skeleton = nullptr;
    engine::Transform* trophy = nullptr;
    std::map<std::string, RunnerParts> runners;
    std::vector<RideParts> rides;

    // The runner's child object is active.
    bool Shows(const std::string& runner) const;
    // The shared material's name of a renderer (its object's name unless something replaced it).
    static std::string MaterialName(const engine::Renderer& renderer);
};

// The test profile with the runner, outfit and ride tables of the test resources loaded.
class ModelScene : public GameTesting::GameTestScene {
  public:
    ModelScene();
    PlayerInfo& profile() { return PlayerInfo::Instance(); }
};

// Builds the model and lets it wake.
BuiltModel BuildModel(engine::World& world, const ModelOptions& options = {});

// A one-second clip moving `path`'s local position x from 0 to 10, named `name`.
std::shared_ptr<engine::AnimationClip> MakeClip(const std::string& name, const std::string& path);

}  // namespace ModelTesting
