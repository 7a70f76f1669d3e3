/*
 * Builds the power-ups' scene by hand and drives it frame by frame. SetUp makes the audio manager,
 * the run controller, the runner and the attachments in that order, setting the references of the
 * objects made under construction before FinishConstruction completes them. From then on Step
 * advances the world, and SteppingGame::Update walks the attachment collection before it counts
 * the power-up timers down. Tests read the outcome through the raw pointers filled in here, which
 * point into the scene and must not be used after TearDown.
 */
#include "attachments_fixture.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/sphere_collider.h"
#include "game/audio/pitched_loops.h"
#include "game/audio/sound_info.h"
#include "game/progression/player_info.h"
#include "game/progression/upgrades.h"
#include "game/track/glow.h"
#include "game/track/on_trigger_object.h"
#include "game/track/pickup_particles.h"
#include "game/track/track_object.h"

namespace AttachmentTesting {

namespace {
// Equal lower and upper bounds leave pitch and volume no range to vary in. The name is what Busy
// reports later, so sounds that a test must tell apart need different names.
AudioClipInfo Sound(const std::string& name) {
    AudioClipInfo info;
    info.Clip = engine::AudioClip::Create(name, 8000, 1, 8000);
    info.minPitch = info.maxPitch = 1.0f;
    info.minVolume = info.maxVolume = 1.0f;
    return info;
}
}  // namespace

void SteppingGame::Update() {
    // The attachments go first, so a timer made by a routine's first step is counted down in that
    // same frame; this is why tests allow one frame between a fresh timer and the full duration.
    // The count-down runs even while `stepping` is false.
    if (stepping) Attachment().Update();
    GameStats::Instance().UpdatePowerupTimes(engine::Time::deltaTime());
}

void AttachmentsFixture::SetUp() {
    // The scene has to exist first: world() dereferences the optional, which is empty until here.
    scene_.emplace();
    Upgrades::LoadFile();
    engine::World& w = world();
    clips = std::make_unique<engine::RecordingAnimationPlayer>();
    clips->AddFakeClip("hold_magnet");

    engine::GameObject* audio = w.CreateUnderConstruction("AudioManager", nullptr);
    sound = audio->AddComponent<SoundManager>();
    w.CreateUnderConstruction("MagnetLoop", audio->transform())->AddComponent<MagnetLoop>()->magnetLoop =
        engine::AudioClip::Create("magnet", 8000, 1, 8000);
    w.FinishConstruction(*audio);

    game = w.CreateGameObject("Game")->AddComponent<SteppingGame>();

    engine::GameObject* root = w.CreateUnderConstruction("Character", nullptr);
    auto* body = root->AddComponent<engine::CharacterController>();
    body->height = 20.0f;
    body->radius = 2.0f;
    body->center = {0.0f, 10.0f, 0.0f};
    runner = root->AddComponent<Character>();
    engine::GameObject* modelObject = w.CreateUnderConstruction("CharacterModel", root->transform());
    model = modelObject->AddComponent<RecordingModel>();
    engine::GameObject* shoulder = w.CreateUnderConstruction("shoulder", modelObject->transform());
    model->shoulderTransform.Reset(shoulder->transform());
    engine::GameObject* hand = w.CreateUnderConstruction("Magnet", shoulder->transform());
    hand->transform()->SetLocalPosition({3.0f, 12.0f, 4.0f});
    magnetMesh = hand->AddComponent<engine::MeshRenderer>();
    // The mesh starts hidden, as the magnet volume below starts disabled, so finding either one on
    // later shows that the magnet switched it on.
    magnetMesh->SetEnabled(false);
    model->meshCoinMagnet.Reset(magnetMesh);
    auto* rendering = root->AddComponent<CharacterRendering>();
    rendering->characterModel.Reset(model);
    rendering->UseClipPlayer(clips.get());

    engine::GameObject* feedback = w.CreateUnderConstruction("PickupParticles", root->transform());
    auto* particles = feedback->AddComponent<PickupParticles>();
    engine::GameObject* flash = w.CreateUnderConstruction("CoinFlash", feedback->transform());
    // This is the flash's resting place, which the magnet must restore when it ends.
    flash->transform()->SetLocalPosition(PickupParticles::coinEfxOffset);
    particles->CoinEFX.Reset(flash);
    coinFlash = flash->transform();

    engine::GameObject* volume = w.CreateUnderConstruction("CoinMagnetVolume", root->transform());
    magnetVolume = volume->AddComponent<engine::BoxCollider>();
    magnetVolume->isTrigger = true;
    // Relative to the runner the box reaches from z -10 to 90 and from x -30 to 30: 40 plus or
    // minus half of 100, and 0 plus or minus half of 60. With the runner at z 100 it covers z 90
    // to 190.
    magnetVolume->SetCenter({0.0f, 10.0f, 40.0f});
    magnetVolume->SetSize({60.0f, 60.0f, 100.0f});
    magnetVolume->SetEnabled(false);
    runner->coinMagnetCollider.Reset(volume->AddComponent<OnTriggerObject>());
    w.FinishConstruction(*root);
    runner->Initialize();

    engine::GameObject* held = w.CreateUnderConstruction("Attachments", nullptr);
    engine::GameObject* crash = w.CreateUnderConstruction("HelmetCrash", held->transform());
    crashEffect = crash->AddComponent<engine::ParticleSystem>();
    // The effect neither plays on waking nor is active, so a test that finds it active or playing
    // sees the work of a crash.
    crashEffect->SetPlayOnAwake(false);
    crash->SetActive(false);
    helmet = held->AddComponent<HHelmet>();
    helmet->crashEffect.Reset(crashEffect);
    helmet->powerDownSound = Sound("helmet powerdown");
    helmet->crashSound = Sound("helmet crash");
    magnet = held->AddComponent<CoinMagnet>();
    magnet->powerDownSound = Sound("magnet powerdown");
    multiplier = held->AddComponent<ScoreMultiplier>();
    multiplier->powerDownSound = Sound("multiplier powerdown");
    w.FinishConstruction(*held);
    PlaceRunner({0.0f, 0.0f, 100.0f});
    // Drops whatever the set-up itself recorded, so that a test counting clip calls counts only
    // its own.
    clips->ClearCalls();
}

// The runner's rendering was given a plain pointer to the clip player, so the scene goes first and
// the player it may still refer to goes last.
void AttachmentsFixture::TearDown() {
    scene_.reset();
    clips.reset();
}

// Each pass is one whole world frame of kFrame, so 60 steps make one second of game time.
void AttachmentsFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) world().Step(kFrame);
}

// A voice counts as busy while it is not available. A clip that has finished may therefore be
// missing, and tests must ask soon after the sound starts.
Strings AttachmentsFixture::Busy() const {
    Strings names;
    for (const auto& voice : sound->soundList())
        if (!voice->available) names.push_back(voice->name());
    return names;
}

// A missing loop or a missing source reads as not playing, so a false result alone does not prove
// that a loop was ever set up.
bool AttachmentsFixture::MagnetLoopPlaying() const {
    const engine::AudioSource* source = sound->magnet ? sound->magnet->audioSource() : nullptr;
    return source && source->isPlaying();
}

// The parts are wired before FinishConstruction, and the track hook is activated only after it.
// For a coin at (0, 0, 150) the collider's centre is (0, 5, 150) and its sphere spans y 1 to 9.
// The world owns the object, so the reference lasts no longer than that.
Coin& AttachmentsFixture::MakeCoin(glm::vec3 at) {
    engine::World& w = world();
    engine::GameObject* root = w.CreateUnderConstruction("coin", nullptr);
    root->transform()->SetPosition(at);
    auto* hook = root->AddComponent<TrackObject>();
    Coin* coin = root->AddComponent<Coin>();
    auto* collider = root->AddComponent<engine::SphereCollider>();
    collider->isTrigger = true;
    collider->SetCenter({0.0f, 5.0f, 0.0f});
    collider->SetRadius(4.0f);
    coin->pickupCollider.Reset(collider);
    engine::GameObject* pivot = w.CreateUnderConstruction("coinPivot", root->transform());
    pivot->transform()->SetLocalPosition({0.0f, 5.0f, 0.0f});
    coin->meshRenderer.Reset(pivot->AddComponent<engine::MeshRenderer>());
    engine::GameObject* shine = w.CreateUnderConstruction("glow", pivot->transform());
    shine->AddComponent<engine::MeshRenderer>();
    coin->glow.Reset(shine->AddComponent<Glow>());
    w.FinishConstruction(*root);
    hook->Activate();
    return *coin;
}

void AttachmentsFixture::PlaceRunner(glm::vec3 at) {
    runner->transform()->SetPosition(at);
}

// Asks PlayerInfo on each call instead of holding a number, so expectations follow the duration in
// force.
float AttachmentsFixture::Duration(PropType type) const {
    return PlayerInfo::Instance().GetPowerupDuration(type);
}

}  // namespace AttachmentTesting
