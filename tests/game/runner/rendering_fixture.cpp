/*
 * Sets up the scene that the rendering tests share and turns what happens in it into values a test
 * can compare. Build keeps two clip players: the rendering drives one, whose record the tests
 * read, and the other just makes the clip objects that fill the designer lists. The scene goes up
 * in order: game states and effects first, then the character with its model, lists and curve,
 * then Initialize and a move onto the ground. The registrations seen on the way are saved and the
 * record is cleared, so a test starts from an empty one. Calls prints that record as text, while
 * SetGrounded, Step and StepUntil move the body and the clock.
 */
#include "rendering_fixture.h"

#include "runner_stage.h"

#include <algorithm>
#include <sstream>

#include "engine/anim/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"

namespace RenderingTesting {

namespace {
// These words are the first part of the lines Calls returns, so the expected strings in the tests
// depend on their exact spelling. A verb without a case here prints as "?".
const char* VerbName(engine::AnimationVerb verb) {
    switch (verb) {
        case engine::AnimationVerb::AddClip:
            return "AddClip";
        case engine::AnimationVerb::RemoveClip:
            return "RemoveClip";
        case engine::AnimationVerb::Play:
            return "Play";
        case engine::AnimationVerb::CrossFade:
            return "CrossFade";
        case engine::AnimationVerb::Blend:
            return "Blend";
        case engine::AnimationVerb::PlayQueued:
            return "PlayQueued";
        case engine::AnimationVerb::CrossFadeQueued:
            return "CrossFadeQueued";
        case engine::AnimationVerb::Stop:
            return "Stop";
        case engine::AnimationVerb::Sample:
            return "Sample";
    }
    return "?";
}
}  // namespace

// A name gets one clip, made on the first request; the length passed on later requests is ignored.
// The run list, which asks for "run" twice, therefore holds the same clip twice.
std::shared_ptr<engine::AnimationClip> RenderingFixture::Clip(const std::string& name, float length) {
    if (!clipSource_->GetClip(name)) clipSource_->AddFakeClip(name, length);
    return clipSource_->GetClip(name);
}

// The field is matched against options.emptyLists, the names choose the clips. A match returns
// before any clip is requested, so an emptied list also creates nothing in the clip source.
RacePlayerRendering::ClipList RenderingFixture::List(const std::string& field, std::vector<std::string> names,
                                                     const RenderingOptions& options) {
    if (std::find(options.emptyLists.begin(), options.emptyLists.end(), field) != options.emptyLists.end())
        return {};
    RacePlayerRendering::ClipList list;
    // The roll gets its own length of 0.5 s because a test times the runner's roll against it; the
    // other clips last 1 s.
    for (const std::string& name : names) list.push_back(Clip(name, name == "roll" ? kRollLength : 1.0f));
    return list;
}

void RenderingFixture::Build(const RenderingOptions& options) {
    // The old scene has to go before the clip players are replaced: its rendering was given a raw
    // pointer to the player in clips_. On the first Build there is no scene and this does nothing;
    // a test that calls Build again with other options relies on it.
    scene_.reset();
    clips_ = std::make_unique<engine::RecordingAnimationPlayer>();
    clipSource_ = std::make_unique<engine::RecordingAnimationPlayer>();
    scene_.emplace();
    engine::World& w = world();
    track_ = &GameTesting::MakeLaneTrack(w);

    RunnerTesting::MakeGround(w, "Ground");

    game_ = w.CreateGameObject("Game")->AddComponent<RecordingGame>();
    game_->IsInGame.SetValue(true);
    flypack_ = w.CreateGameObject("Flypack")->AddComponent<Flypack>();
    springJump_ = w.CreateGameObject("SpringJump")->AddComponent<SpringJump>();
    revive_ = w.CreateGameObject("Revive")->AddComponent<Revive>();
    // The helmet and the magnet whose state the rendering reads; made before the runner, so they set up
    // nothing of its clips.
    engine::GameObject* attachments = w.CreateGameObject("Attachments");
    attachments->AddComponent<HHelmet>();
    attachments->AddComponent<CoinMagnet>();
    engine::GameObject* rig = w.CreateGameObject("Camera");
    rig->transform()->SetPosition({12.0f, 40.0f, -30.0f});
    camera_ = rig->AddComponent<RecordingCamera>();

    // The effects object, made beforehand so the rendering takes it instead of instantiating one.
    engine::GameObject* effectsObject = w.CreateUnderConstruction("Effects", nullptr);
    effects_ = effectsObject->AddComponent<RecordingEffects>();
    engine::GameObject* exhaust = w.CreateUnderConstruction("FlypackParticles", effectsObject->transform());
    // A scale and a tilt that differ from the defaults, so a test can tell the exhaust's starting
    // pose from a reset one. The flight tests work from z 1.5 and 30 degrees.
    exhaust->transform()->SetLocalScale({1.0f, 1.0f, 1.5f});
    exhaust->transform()->SetEulerAngles({30.0f, 0.0f, 0.0f});
    effects_->flypackParticles.Reset(exhaust);
    flypackParticles_ = exhaust->transform();
    w.FinishConstruction(*effectsObject);

    engine::GameObject* root = w.CreateUnderConstruction("Character", nullptr);
    body_ = root->AddComponent<engine::CharacterController>();
    body_->SetHeight(20.0f);
    body_->SetRadius(2.0f);
    // Half the height, which puts the bottom of the collider at the root's origin: 10 - 20 / 2 =
    // 0.
    body_->SetCenter({0.0f, 10.0f, 0.0f});
    runner_ = root->AddComponent<Character>();

    engine::GameObject* modelObject = w.CreateUnderConstruction("CharacterModel", root->transform());
    model_ = modelObject->AddComponent<RecordingModel>();
    rides_ = modelObject->AddComponent<MotoCustomize>();
    model_->spineTransform.Reset(w.CreateUnderConstruction("spine", modelObject->transform())->transform());
    auto renderer = [&](const char* name) {
        return w.CreateUnderConstruction(name, modelObject->transform())
            ->AddComponent<engine::MeshRenderer>();
    };
    model_->meshFlypack.Reset(renderer("Jetpack"));
    model_->meshFlypack->SetEnabled(false);
    model_->meshBlobShadow.Reset(renderer("BlobShadow"));
    model_->shadow.Reset(renderer("Shadow"));
    // One big and one small effect for each ride, so the valid ride indices are 0 to 2 and kRides
    // itself is the first one out of range.
    for (int i = 0; i < kRides; ++i) {
        model_->BigEffects.emplace_back(
            w.CreateUnderConstruction("Big" + std::to_string(i), modelObject->transform()));
        model_->SmallEffects.emplace_back(
            w.CreateUnderConstruction("Small" + std::to_string(i), modelObject->transform()));
    }

    rendering_ = root->AddComponent<CharacterRendering>();
    rendering_->characterModel.Reset(model_);
    rendering_->characterRenderingEffects.Reset(effects_);
    // The player stays owned by the fixture, so it must outlive the scene that holds the
    // rendering.
    rendering_->UseClipPlayer(clips_.get());
    RacePlayerRendering::AnimationClipLists& lists = rendering_->defaultAnimations;
    // For lists whose field name and clip name are the same, one string serves as both.
    const auto own = [&](const std::string& field) { return List(field, {field}, options); };
    lists.topMenu = List("topMenu", {"run"}, options);
    lists.run = List("run", {"run", "run"}, options);
    lists.jump = own("jump");
    lists.hangtime = own("hangtime");
    lists.doubleJump = List("doubleJump", {"jump"}, options);
    lists.doubleHangtime = List("doubleHangtime", {"hangtime"}, options);
    lists.landing = own("landing");
    lists.dodgeLeft = own("dodgeLeft");
    lists.dodgeRight = own("dodgeRight");
    lists.roll = own("roll");
    lists.hitMid = own("hitMid");
    lists.hitUpper = own("hitUpper");
    lists.hitLower = own("hitLower");
    lists.hitMoving = own("hitMoving");
    lists.fallInto = own("fallInto");
    // The string also acts as the field name here, so a test that wants this list empty must put
    // "stumbleFall" in emptyLists.
    lists.stumble = own("stumbleFall");
    lists.stumbleMix = own("stumbleMix");
    lists.stumbleDeath = List("stumbleDeath", {"stumbleFall"}, options);
    lists.stumbleLeftSide = own("stumbleLeftSide");
    lists.stumbleRightSide = own("stumbleRightSide");
    lists.stumbleLeftCorner = own("stumbleLeftCorner");
    lists.stumbleRightCorner = own("stumbleRightCorner");
    CharacterRendering::JetpackClips& jetpack = rendering_->jetpackAnimations;
    jetpack.run = List("jetpackAnimations.run", {"jetpackRun"}, options);
    jetpack.dodgeLeft = List("jetpackAnimations.dodgeLeft", {"jetpackDodgeLeft"}, options);
    jetpack.dodgeRight = List("jetpackAnimations.dodgeRight", {"jetpackDodgeRight"}, options);
    // Shares its clip with the jetpack's right dodge, which is why jetpackDodgeRight appears twice
    // in the set the flight tests expect.
    jetpack.turboHeadstart = List("jetpackAnimations.turboHeadstart", {"jetpackDodgeRight"}, options);
    CharacterRendering::PogostickClips& spring = rendering_->pogostickClips;
    spring.run = List("pogostickClips.run", {"springRun"}, options);
    spring.hangtime = List("pogostickClips.hangtime", {"springHangtime"}, options);
    spring.dodgeLeft = List("pogostickClips.dodgeLeft", {"springDodgeLeft"}, options);
    spring.dodgeRight = List("pogostickClips.dodgeRight", {"springDodgeRight"}, options);
    // The take-off lifts the exhaust from 0 to past 1 (clamped) along the progress.
    rendering_->jetpackParticleOffsetCurve.AddKey(0.0f, 0.0f);
    // The keys sit at 0, 0.5 and 1, the same progress values the take-off test samples, so its
    // expected lifts are key values and need no interpolation.
    rendering_->jetpackParticleOffsetCurve.AddKey(0.5f, 0.25f);
    rendering_->jetpackParticleOffsetCurve.AddKey(1.0f, 1.5f);

    // The model's own clips.
    for (const char* name : {"caught", "stumble", "stumbleCornerLeft", "stumbleCornerRight", "introRun",
                             "show_up", "hold_magnet"})
        clips_->AddFakeClip(name);
    // Drops what was recorded so far, so the AddClip calls collected further down come from
    // finishing the character and from Initialize.
    clips_->ClearCalls();
    w.FinishConstruction(*root);

    runner_->Initialize();
    body_->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    SetGrounded(true);
    // The registrations must be copied before the ClearCalls that follows, which wipes them along
    // with any clip calls made during the set-up.
    registered_.clear();
    for (const engine::AnimationCall& call : clips_->CallsOf(engine::AnimationVerb::AddClip))
        registered_.push_back(call.name);
    clips_->ClearCalls();
}

void RenderingFixture::TearDown() {
    // Same order as in Build: the scene goes first, while the player its rendering points to still
    // exists.
    scene_.reset();
    clips_.reset();
    clipSource_.reset();
}

std::vector<std::string> RenderingFixture::Calls() const {
    std::vector<std::string> lines;
    for (const engine::AnimationCall& call : clips_->calls()) {
        if (call.verb == engine::AnimationVerb::AddClip) continue;
        std::ostringstream line;
        line << VerbName(call.verb);
        if (!call.name.empty()) line << ' ' << call.name;
        // Just the two cross-fade verbs print a fade. The stream's default format keeps it short,
        // so 0.3f prints as "0.3" and the line reads "CrossFade run 0.3".
        if (call.verb == engine::AnimationVerb::CrossFade ||
            call.verb == engine::AnimationVerb::CrossFadeQueued)
            line << ' ' << call.fadeLength;
        lines.push_back(line.str());
    }
    return lines;
}

// Changes the height and keeps x and z. Placing the body is followed by a controller move: 1 down
// from 0.5 presses it onto the ground, 0.1 up from 60 leaves it well clear.
void RenderingFixture::SetGrounded(bool grounded) {
    glm::vec3 at = body_->transform()->position();
    at.y = grounded ? 0.5f : 60.0f;
    body_->transform()->SetPosition(at);
    body_->Move({0.0f, grounded ? -1.0f : 0.1f, 0.0f});
}

void RenderingFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) world().Step(kFrame);
}

// The condition is tested after each step, so at least one frame runs even if it already holds,
// and the result is then 1. The default limit of 600 frames is 10 s of game time.
int RenderingFixture::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
        world().Step(kFrame);
        if (done()) return frame;
    }
    return -1;
}

}  // namespace RenderingTesting
