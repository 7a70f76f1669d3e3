/*
 * Builds a small world around one effects object and lets a test drive it frame by frame. SetUp
 * creates the scene and everything the effects read: the game's events, the runner, the camera rig
 * and a sleeping model whose anchors are live. MakeEffects then stores the device preference,
 * builds the object with its children, binds the references and wakes it; the test itself calls
 * Initialize with the model. After that, Frame and Frames advance the time, while PlaceRunner and
 * the Mover supply the movement that the effects respond to. The pointers are plain views into the
 * scene's world and are valid only until TearDown.
 */
#pragma once
// The runner's effects object built the way its template builds it (children first, then one wake), with
// a game, a runner and a camera rig beside it, and the model's anchors to follow. Frames are stepped on
// the engine clock.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_curve.h"
#include "engine/anim/animation_state.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/runner/character.h"
#include "game/runner/character_camera.h"
#include "game/runner/character_model.h"
#include "game/runner/character_rendering_effects.h"
#include "game/startup/device_info.h"
#include "game/track/particle_follow.h"
#include "still_game.h"
#include "tests/support/game_test_scene.h"

namespace EffectsTesting {

// Tests turn times into frame counts with this step: 0.1 s is 5 frames and 0.16 s is 8.
inline constexpr float kFrame = 0.02f;

// A run controller that stays still: only its events and its game speed are used.
using QuietGame = RunnerTesting::SpeedGame;

// Moves its object forward by `perFrame` in every frame step, as a runner state moves the camera's
// position.
class Mover : public engine::Behaviour {
  public:
    // While this is null, Update does nothing.
    CharacterCamera* rig = nullptr;
    // Distance per frame, not per second: 100 units a second is 100 * 0.02 = 2. The default of 0
    // keeps the camera still until a test sets it.
    float perFrame = 0.0f;
    void Update() override {
        // Writes the rig's position field and not its transform.
        if (rig) rig->position.z += perFrame;
    }
};

struct EffectsOptions {
    bool showSnow = true;
    bool showStars = true;
    // Stored as the device's performance preference before the effects wake; empty: left as classified.
    std::string performanceLevel = "High";
};

inline GameTesting::GameTestSceneOptions QuietScene() {
    GameTesting::GameTestSceneOptions options;
    options.profileResources.clear();
    // MakeEffects writes the performance level through PlayerPrefs, so the scene is asked for
    // preferences too.
    options.preferences = true;
    return options;
}

class EffectsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The scene has to come first, because world() dereferences the optional.
        scene_.emplace(QuietScene());
        game = world().CreateGameObject("Game")->AddComponent<QuietGame>();
        runner = world().CreateGameObject("Runner")->AddComponent<Character>();
        engine::GameObject* rigObject = world().CreateGameObject("Main Camera");
        rigObject->AddComponent<engine::Camera>();
        rig = rigObject->AddComponent<CharacterCamera>();
        mover = world().CreateGameObject("Mover")->AddComponent<Mover>();
        mover->rig = rig;

        // The anchors hang under an active object of their own and not under the sleeping one
        // below, so whatever is attached to them can be active in the hierarchy.
        engine::GameObject* anchors = world().CreateGameObject("ModelAnchors");
        cloudAnchorL = Anchor("FlypackCloudL", anchors, {-3.0f, 8.0f, -2.0f});
        cloudAnchorR = Anchor("FlypackCloudR", anchors, {3.0f, 8.0f, -2.0f});
        springAnchor = Anchor("SpringCloud", anchors, {0.0f, 1.0f, 0.0f});
        stumbleAnchor = Anchor("StumbleTrans", anchors, {0.0f, 22.0f, 0.0f});
        // The model component alone, kept asleep: the effects read only its anchors.
        engine::GameObject* asleep = world().CreateGameObject("Asleep");
        // Deactivated before the child is created. In the other order CharacterModel would be
        // added to an active object and would wake.
        asleep->SetActive(false);
        model =
            world().CreateGameObject("CharacterModel", asleep->transform())->AddComponent<CharacterModel>();
        model->flypackCloudPositionL.Reset(cloudAnchorL);
        model->flypackCloudPositionR.Reset(cloudAnchorR);
        model->springjumpCloudPosition.Reset(springAnchor);
        model->stumbleTrans.Reset(stumbleAnchor);
    }
    // Destroys the world, and with it the objects that the fixture's pointers refer to.
    void TearDown() override { scene_.reset(); }

    engine::World& world() { return scene_->world(); }

    // The effects object, woken with these settings.
    CharacterRenderingEffects& MakeEffects(const EffectsOptions& options = {}) {
        // An empty level writes nothing, so a level stored by an earlier MakeEffects in the same
        // test stays in force.
        if (!options.performanceLevel.empty())
            engine::PlayerPrefs::SetString(DeviceInfo::kPerformanceLevelPreference, options.performanceLevel);
        engine::World& w = world();
        engine::GameObject* root = w.CreateUnderConstruction("CharacterRenderingEffects", nullptr);
        engine::Transform* at = root->transform();
        // Added while the root is under construction, so the component does not wake until
        // FinishConstruction, when its children exist and its references are bound.
        effects = root->AddComponent<CharacterRenderingEffects>();

        engine::GameObject* exhaust = w.CreateUnderConstruction("FlypackParticles", at);
        exhaust->transform()->SetPosition({0.0f, 6.0f, -3.0f});
        // The followers get no Target here. Tests check that the effects code points them at the
        // model's anchors.
        cloudL = Follower("FlypackCloudL", at);
        cloudR = Follower("FlypackCloudR", at);
        engine::GameObject* spring = w.CreateUnderConstruction("SpringParticles", at);
        spring->transform()->SetPosition({0.0f, 1.0f, 0.0f});
        springCloud = Follower("SpringCloud", at);

        engine::GameObject* stars = w.CreateUnderConstruction("DizzyStars", at);
        dizzy = stars->AddComponent<engine::Animation>();
        auto spin = std::make_shared<engine::AnimationClip>("xuanyun");
        // From 0 to 360 degrees in 1 s, so the loop joins without a jump and the clip's time stays
        // below 1 in short tests.
        spin->SetCurve("", engine::ClipProperty::EulerY, engine::AnimationCurve::Linear(0, 0, 1, 360));
        spin->SetWrapMode(engine::WrapMode::Loop);
        dizzy->clips = {spin};
        // The stars must not spin by themselves, or a test could not tell that SetStumbleActive
        // started them.
        dizzy->playAutomatically = false;

        // The rates differ, 80 against 20, so the remembered emission rate shows which emitter was
        // picked.
        snow = Emitter("Snow", at, {0.0f, 40.0f, 0.0f}, 80.0f);
        snowLow = Emitter("SnowLow", at, {0.0f, 30.0f, 0.0f}, 20.0f);
        engine::GameObject* field = w.CreateUnderConstruction("Stars", at);
        field->transform()->SetPosition({1.0f, 50.0f, 300.0f});

        effects->flypackParticles.Reset(exhaust);
        effects->flypackParticleCloudL.Reset(cloudL);
        effects->flypackParticleCloudR.Reset(cloudR);
        effects->springJumpParticles.Reset(spring);
        effects->springJumpParticleCloud.Reset(springCloud);
        effects->stumbleAnim.Reset(dizzy);
        effects->_showSnow = options.showSnow;
        effects->_snow.Reset(snow);
        effects->_snowLow.Reset(snowLow);
        effects->_showStars = options.showStars;
        effects->_stars.Reset(field->transform());
        // Distance of the snow ahead of the runner: with the runner at z 100 the snow is expected
        // at z 125.
        effects->_zOffset = 25.0f;
        // Wakes the whole tree at once. The references and flags above have to be set before this
        // call, because the snow emitter is chosen during the wake.
        w.FinishConstruction(*root);
        return *effects;
    }

    void Frame(float seconds = kFrame) { world().Step(seconds); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Sets the position directly, so the runner is there at once and the effects see it in the
    // next frame.
    void PlaceRunner(const glm::vec3& at) { runner->transform()->SetPosition(at); }

    QuietGame* game = nullptr;
    Character* runner = nullptr;
    CharacterCamera* rig = nullptr;
    Mover* mover = nullptr;
    CharacterModel* model = nullptr;
    engine::Transform* cloudAnchorL = nullptr;
    engine::Transform* cloudAnchorR = nullptr;
    engine::Transform* springAnchor = nullptr;
    engine::Transform* stumbleAnchor = nullptr;

    // Filled by MakeEffects. A second call points these at the new object's parts, while the
    // earlier effects object stays in the world and is still stepped.
    CharacterRenderingEffects* effects = nullptr;
    ParticleFollow* cloudL = nullptr;
    ParticleFollow* cloudR = nullptr;
    ParticleFollow* springCloud = nullptr;
    engine::Animation* dizzy = nullptr;
    engine::ParticleSystem* snow = nullptr;
    engine::ParticleSystem* snowLow = nullptr;

  private:
    engine::Transform* Anchor(const std::string& name, engine::GameObject* parent, const glm::vec3& at) {
        engine::GameObject* node = world().CreateGameObject(name, parent->transform());
        // A world position, set after parenting, so it holds wherever the parent is.
        node->transform()->SetPosition(at);
        return node->transform();
    }
    ParticleFollow* Follower(const std::string& name, engine::Transform* parent) {
        ParticleFollow* follower =
            world().CreateUnderConstruction(name, parent)->AddComponent<ParticleFollow>();
        // Two and a half frames of kFrame.
        follower->TweenTime = 0.05f;
        return follower;
    }
    engine::ParticleSystem* Emitter(const std::string& name, engine::Transform* parent, const glm::vec3& at,
                                    float rate) {
        engine::GameObject* object = world().CreateUnderConstruction(name, parent);
        object->transform()->SetPosition(at);
        auto* emitter = object->AddComponent<engine::ParticleSystem>();
        emitter->SetEmissionRate(rate);
        // Keeps the emitter silent after the wake, so a playing emitter means that the effects
        // code started it.
        emitter->SetPlayOnAwake(false);
        return emitter;
    }

    // Optional so that SetUp can create the scene and TearDown can destroy it, both within the
    // life of the fixture object.
    std::optional<GameTesting::GameTestScene> scene_;
};

}  // namespace EffectsTesting
