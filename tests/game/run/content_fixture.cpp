/*
 * Drives the shipped game for the content tests: it sets up the scene, loads "Merge", steps frames
 * and feeds input as a player would. Input events are pushed into the input system and take effect
 * in the frames stepped after them, so the helpers for keys and touches step the world themselves.
 * StartRunFromTheFrontScreen builds on these and expects LoadMerge to have succeeded. Waiting is
 * bounded by a number of frames, so a screen that never comes ends in a reported failure.
 */
#include "content_fixture.h"

#include "engine/input/input_event.h"
#include "engine/input/input_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"
#include "game/progression/player_info.h"
#include "game/run/game.h"
#include "game/run/running.h"
#include "game/run/start_button.h"
#include "game/track/track_random.h"
#include "tests/game/popups/celebration_taps.h"
#include "tests/support/log_lines.h"

namespace ContentTesting {

void ContentFixture::SetUp() {
    GameTesting::GameTestSceneOptions options = GameTesting::ShippedContent();
    options.preferences = true;  // the shipped scene reads and writes preferences
    scene_.emplace(options);
    GameTesting::LoadRunnerTables();
}

void ContentFixture::TearDown() {
    scene_.reset();
}

void SeededContentFixture::SetUp() {
    ContentFixture::SetUp();
    SeedTheTrackAgain();
}

void SeededContentFixture::SeedTheTrackAgain() {
    TrackRandom::SetSource(&trackRandom_);
}

void SeededContentFixture::TearDown() {
    // The source is a pointer to a member of this fixture, so it is cleared before the fixture
    // goes away and while the scene still exists.
    TrackRandom::SetSource(nullptr);
    ContentFixture::TearDown();
}

bool ContentFixture::StartRunFromTheFrontScreen() {
    std::optional<glm::vec2> start;
    // The point is looked up before each frame and the loop stops as soon as there is one, so no
    // frame passes between finding the button and touching it.
    for (int frame = 0; frame < 900 && !(start = FrontScreenStartButtonPoint()); ++frame) Frames(1);
    if (!start) {
        ADD_FAILURE() << "the front screen never showed";
        return false;
    }
    Touch(*start, *start);
    Game* game = Game::Instance();
    // Without a game the loop ends at once and the check below reports the failure.
    for (int frame = 0; frame < 600 && game && game->GetCharacterState() != game->GetRunning(); ++frame)
        Frames(1);
    if (!game || game->GetCharacterState() != game->GetRunning()) {
        ADD_FAILURE() << "the run never started";
        return false;
    }
    return true;
}

bool ContentFixture::TapThroughTheCelebration(float seconds) {
    const bool closed = ContentTesting::TapThroughTheCelebration(
        [this] { Frames(1); }, [this](glm::vec2 at) { Touch(at, at); }, static_cast<int>(seconds / kFrame));
    if (!closed) ADD_FAILURE() << "the celebration did not close";
    return closed;
}

bool ContentFixture::LoadMerge() {
    // Set before the load, so that the scene already finds the tutorial completed when it starts.
    PlayerInfo::Instance().SetTutorialCompleted(true);
    if (!engine::SceneManager::Current().LoadScene("Merge")) {
        // The first log entry is given as the reason, since later ones may only follow from it.
        ADD_FAILURE() << "Merge does not load: "
                      << (log().entries().empty() ? std::string("no log") : log().entries().front().message);
        return false;
    }
    Frames(1);
    return true;
}

void ContentFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) world().Step(kFrame);
}

// Asks before each frame, so a condition that already holds costs none, and once more at the end,
// so one met by the very last frame still counts.
bool ContentFixture::FramesUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
        if (done()) return true;
        Frames(1);
    }
    return done();
}

void ContentFixture::PressKey(engine::KeyCode key) {
    auto& input = world().GetSystem<engine::InputSystem>();
    engine::InputEvent down;
    down.kind = engine::InputEvent::Kind::KeyDown;
    down.key = key;
    input.Push(down);
    // Press and release go into separate frames, so that the game sees the key held for one frame.
    Frames(1);
    engine::InputEvent up = down;
    up.kind = engine::InputEvent::Kind::KeyUp;
    input.Push(up);
    Frames(1);
}

// The press gets a frame of its own; the move and the release share the next one. With both points
// equal this is a tap, with different ones a swipe that ends at the second point.
void ContentFixture::Touch(glm::vec2 at, glm::vec2 to) {
    auto& input = world().GetSystem<engine::InputSystem>();
    engine::InputEvent down;
    down.kind = engine::InputEvent::Kind::PointerDown;
    down.position = at;
    input.Push(down);
    Frames(1);
    engine::InputEvent move;
    move.kind = engine::InputEvent::Kind::PointerMove;
    move.position = to;
    input.Push(move);
    engine::InputEvent up = move;
    up.kind = engine::InputEvent::Kind::PointerUp;
    input.Push(up);
    Frames(1);
}

std::string ContentFixture::Complaints() const {
    // The repository ships no starter race records; the start-up says so, and that is not the run's.
    return GameTesting::WarningsAndErrors(scene_->log(), "Starter race record");
}

}  // namespace ContentTesting
