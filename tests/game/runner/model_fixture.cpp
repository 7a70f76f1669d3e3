/*
 * Builds a small runner model in code, so tests can work on known parts without the shipped
 * template. BuildModel creates the skeleton first, then the runners whose pieces hang on its
 * bones, then the rides and the loose gear, and finishes the construction once everything is
 * wired. Each created part goes both into the components, as the game would find it, and into
 * BuiltModel, where tests reach it directly. ModelScene loads the game tables and clears the log,
 * so that log holds nothing from the loading.
 */
#include "tests/game/runner/model_fixture.h"

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_curve.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "game/progression/character_themes.h"
#include "game/progression/characters.h"
#include "game/progression/moto_data.h"
#include "game/runner/character_customization.h"

namespace ModelTesting {

namespace {

// Shorthand for making nodes in one world. It holds a reference, so the world has to outlive it;
// BuildModel uses it just for the length of the call.
class Builder {
  public:
    explicit Builder(engine::World& world) : world_(world) {}

    engine::GameObject* Node(const std::string& name, engine::Transform* parent) {
        // The node stays under construction, which lets BuildModel set references on its
        // components before the one FinishConstruction at the end.
        return world_.CreateUnderConstruction(name, parent);
    }

    engine::MeshRenderer* Mesh(const std::string& name, engine::Transform* parent) {
        engine::MeshRenderer* renderer = Node(name, parent)->AddComponent<engine::MeshRenderer>();
        // Every mesh gets a material of its own, named after its node, so a test can tell from
        // MaterialName which piece's material a renderer carries.
        renderer->SetSharedMaterial(std::make_shared<engine::Material>(engine::ShaderKind::Lit, name));
        return renderer;
    }

  private:
    engine::World& world_;
};

}  // namespace

ModelScene::ModelScene() {
    Characters::LoadFile();
    CharacterThemes::LoadFile();
    MotoDatas::Load();
    log().Clear();
}

// Looks at the runner's own object. The body, head and eyelid renderers hang on the shared bones
// instead, so this says nothing about them. An unknown name makes at() throw.
bool BuiltModel::Shows(const std::string& runner) const {
    return runners.at(runner).control->gameObject()->activeSelf();
}

std::string BuiltModel::MaterialName(const engine::Renderer& renderer) {
    // A renderer without a material gives an empty name instead of a null dereference.
    return renderer.sharedMaterial() ? renderer.sharedMaterial()->name() : std::string();
}

// The clip has one curve, moving the node at path along x from 0 to 10 over one second, so a
// sample halfway reads 5. An empty path addresses the node that plays the clip.
std::shared_ptr<engine::AnimationClip> MakeClip(const std::string& name, const std::string& path) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->SetCurve(path, engine::ClipProperty::PositionX,
                   engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f));
    return clip;
}

// Order matters here: the bones must exist before the runners and rides that hang pieces on them,
// and the options decide how many runners, outfits and rides are made.
BuiltModel BuildModel(engine::World& world, const ModelOptions& options) {
    Builder build(world);
    BuiltModel built;
    engine::GameObject* root = build.Node("CharacterModel", nullptr);
    built.animation = root->AddComponent<engine::Animation>();
    built.model = root->AddComponent<CharacterModel>();
    auto* customization = root->AddComponent<CharacterCustomization>();

    built.skeleton = build.Node("Skeleton", root->transform())->transform();
    engine::Transform* hips = build.Node("hips", built.skeleton)->transform();
    engine::Transform* spine = build.Node("spine", hips)->transform();
    engine::Transform* head = build.Node("head", spine)->transform();
    built.model->headJoint.Reset(head);
    built.model->spineTransform.Reset(spine);

    engine::Transform* runners = build.Node("Runners", root->transform())->transform();
    for (const std::string& name : options.runners) {
        RunnerParts parts;
        engine::GameObject* object = build.Node(name, runners);
        parts.control = object->AddComponent<CustomizeControl>();
        parts.avatar = object->AddComponent<RecordingAvatar>();
        parts.control->avatar.Reset(parts.avatar);
        parts.eyes = build.Node(name + "_eyes", object->transform())->AddComponent<RecordingEyes>();
        for (int i = 0; i < options.outfits; ++i) {
            const std::string outfit = "_" + std::to_string(i);
            auto* skin =
                build.Node(name + "_skin" + outfit, object->transform())->AddComponent<RendererSet>();
            // Each outfit puts one piece on the hips and one on the spine, so bodyPieces is a flat
            // list in which outfit i owns entries 2i and 2i + 1. For outfit 1 those are 2 and 3,
            // named with _hips_1 and _spine_1.
            for (engine::Transform* bone : {hips, spine}) {
                engine::MeshRenderer* piece =
                    build.Mesh(name + "_" + bone->gameObject()->name() + outfit, bone);
                skin->renderers.emplace_back(piece);
                parts.bodyPieces.push_back(piece);
            }
            parts.skins.push_back(skin);
            parts.heads.push_back(build.Mesh(name + "_head" + outfit, head));
            parts.eyelids.push_back(build.Mesh(name + "_eyelids" + outfit, head));
            parts.control->Skins.emplace_back(skin);
            parts.control->Heads.emplace_back(parts.heads.back());
            parts.control->Yanpis.emplace_back(parts.eyelids.back());
        }
        // Runs after the lists are filled, so a test can remove or replace entries. The pointers
        // in parts were taken earlier and still name the pieces as built.
        if (options.adjustRunner) options.adjustRunner(name, *parts.control);
        customization->Customs.push_back({name, engine::Ref<CustomizeControl>(parts.control)});
        // The map is keyed by runner name and keeps the first entry for a repeated name, while
        // Customs receives both.
        built.runners.emplace(name, parts);
    }

    engine::GameObject* ridesRoot = build.Node("Rides", root->transform());
    built.model->motoRoot.Reset(ridesRoot->transform());
    // Without the option there is no MotoCustomize, and the rides below are built but not
    // registered anywhere on the model.
    if (options.rideSwitcher) {
        built.rideSwitcher = ridesRoot->AddComponent<MotoCustomize>();
        built.rideSwitcher->characterAnimation.Reset(built.animation);
    }
    for (std::size_t i = 0; i < options.rides.size(); ++i) {
        RideParts ride;
        ride.name = options.rides[i];
        // The index keeps part names distinct when a ride is listed twice: bike at 0 and 1 gives
        // bike_0_body and bike_1_body.
        const std::string prefix = ride.name + "_" + std::to_string(i) + "_";
        engine::Transform* rideNode = build.Node(ride.name, ridesRoot->transform())->transform();
        ride.body = build.Mesh(prefix + "body", rideNode);
        ride.back = build.Mesh(prefix + "back", rideNode);
        ride.front = build.Mesh(prefix + "front", rideNode);
        ride.cheLun = build.Mesh(prefix + "cheLun", rideNode);
        // The helmet goes on the head bone, so it follows the runner and not the ride node.
        if (options.helmets) ride.helmet = build.Mesh(prefix + "helmet", head);
        ride.wheelSpin = ride.cheLun->gameObject()->AddComponent<engine::Animation>();
        ride.wheelSpin->clip = MakeClip(prefix + "wheelSpin", "");
        // The path starts at the model's root, where the Animation that the ride switcher refers
        // to sits. The clip name leaves out the index, so a repeated ride gives two clips of the
        // same name.
        ride.menuClip = MakeClip(ride.name + "_menu", "Skeleton/hips");
        if (built.rideSwitcher) {
            MotoCustomize::MotoCustomizeControll record;
            record.name = ride.name;
            record.helmet.Reset(ride.helmet);
            record.back.Reset(ride.back);
            record.body.Reset(ride.body);
            record.front.Reset(ride.front);
            record.cheLun.Reset(ride.cheLun);
            record.menuClip = ride.menuClip;
            record.rotateAnims.emplace_back(ride.wheelSpin);
            built.rideSwitcher->motos.push_back(record);
        }
        // Recorded with or without a switcher, in the order of options.rides, so a ride's index
        // here matches its index in motos.
        built.rides.push_back(ride);
    }

    built.trophy = build.Node("Trophy", root->transform())->transform();
    built.model->jiangBei.Reset(built.trophy);
    built.model->meshFlypack.Reset(build.Mesh("Jetpack", spine));
    built.model->meshCoinMagnet.Reset(build.Mesh("Magnet", spine));
    built.model->meshBlobShadow.Reset(build.Mesh("BlobShadow", root->transform()));

    // Called on the root after the last reference is set, so no component's construction is
    // finished with the model half wired.
    world.FinishConstruction(*root);
    return built;
}

}  // namespace ModelTesting
