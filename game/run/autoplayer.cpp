/*
 * Plays a run by turning what lies ahead on the track into swipes. Each step finds the run,
 * refreshes the movement values, reads the runner and then the chunks around it, and asks the
 * planner for a move, which is queued as swipes before the input system is served. After a swipe
 * it makes no new choice until the swipes are idle and a short settling count has run out. The
 * first step of a run resets the state left by the last one, though the chunks are learnt just
 * once.
 */
#include "game/run/autoplayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "game/run/game.h"
#include "game/run/running.h"
#include "game/runner/character.h"
#include "game/track/track.h"
#include "game/track/track_piece.h"

namespace {
// Depth in front of the main camera at which the game measures swipes.
constexpr float kSwipeDepth = 2.0f;
// Frames after a swipe ends before the runner's lane is trusted again (the move starts a little later).
constexpr int kSettleFrames = 4;
// Read behind the runner (what it is crossing) and beyond the planner's look-ahead.
constexpr float kReadBehind = 20.0f;
constexpr float kReadBeyond = 60.0f;
}  // namespace

Autoplayer* Autoplayer::Create(engine::World& world, const AutoplayerOptions& options) {
    engine::GameObject* object = world.CreateGameObject("Autoplayer");
    Autoplayer* player = object->AddComponent<Autoplayer>();
    player->options = options;
    return player;
}

bool Autoplayer::FindRun() {
    Game* game = Game::Instance();
    // Only on foot: the flights and bounces read swipes their own way.
    if (!game || !game->IsInGame.Value() || !game->GetRunning() ||
        game->GetCharacterState() != game->GetRunning())
        return false;
    if (!runner_)
        runner_.Reset(game->character ? game->character.get() : world().FindObjectOfType<Character>());
    if (!track_) track_.Reset(game->track ? game->track.get() : world().FindObjectOfType<Track>());
    return runner_ && track_;
}

// The runner's own values where the scene gives them.
void Autoplayer::TakeMovesFromScene() {
    const Game* game = Game::Instance();
    moves.gravity = runner_->gravity;
    moves.jumpHeight = runner_->jumpHeight;
    moves.laneChangeLength = game->GetRunning()->characterChangeTrackLength;
    options.swipeDistanceMin = game->swipe.distanceMin;
    if (track_->trackLeft && track_->trackRight) {
        const float left = track_->trackLeft->transform()->position().x;
        const float right = track_->trackRight->transform()->position().x;
        // Lanes are spaced evenly from left to right: edges at -20 and 20 give -20, 0 and 20 for
        // indices 0, 1 and 2.
        for (std::size_t i = 0; i < moves.laneX.size(); ++i)
            moves.laneX[i] = left + (right - left) * static_cast<float>(i) / 2.0f;
    }
}

void Autoplayer::BeginRun() {
    report_ = {};
    edgeDone_ = false;
    // Far behind the runner, so the planner treats no roll obstacle as already covered by a roll.
    rollEndZ_ = -1.0e9f;
    settleFrames_ = 0;
    swipes_.DropWaiting();
    targetLane_ = runner_->trackIndexTarget;
    lastZ_ = runner_->position().z;
    // Must come before ShapeSwipes, which uses the swipe minimum taken from the game here; the
    // reader likewise gets the new moves before it learns.
    TakeMovesFromScene();
    reader_.SetMoves(moves);
    ShapeSwipes();
    if (!learnt_) {
        // Every chunk listed now, so later frames only read.
        reader_.Learn(track_->gameObject()->GetComponentsInChildren<TrackPiece>(true));
        learnt_ = true;
    }
}

void Autoplayer::ShapeSwipes() {
    float length = options.swipePixels;
    glm::vec2 start = swipes_.start();
    if (const engine::Camera* camera = engine::Camera::main()) {
        const engine::Rect rect = camera->pixelRect();
        start = {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
        // The lengthened value stays local, so options.swipePixels remains the base for the next
        // run.
        length = AutoplayerSwipeLength(*camera, start, length, options.swipeDistanceMin, kSwipeDepth);
    }
    swipes_.SetShape(start, length, options.swipeMoveFrames);
}

// Call this once per step: it counts down the settling frames and moves lastZ_ on, so a second
// call would shorten the wait and spoil the measured speed.
AutoplayerRunner Autoplayer::ReadRunner(float deltaTime) {
    const glm::vec3 position = runner_->position();
    AutoplayerRunner state;
    state.z = position.z;
    state.y = position.y;
    state.verticalSpeed = runner_->verticalSpeed;
    state.speed = Game::Instance()->CurrentSpeed();
    // When the game reports no speed, it is measured from the distance covered: 2 units in 0.02 s
    // give 100 units per second.
    if (state.speed <= 0.0f && deltaTime > 0.0f) state.speed = (position.z - lastZ_) / deltaTime;
    lastZ_ = position.z;
    state.lanePosition = runner_->trackIndexPosition;
    // While this counts down or a swipe runs, targetLane_ keeps the lane Act predicted, because
    // the runner's own target may not have changed yet and would undo the prediction.
    if (settleFrames_ > 0)
        --settleFrames_;
    else if (swipes_.idle())
        targetLane_ = runner_->trackIndexTarget;  // whatever moved it there: a swipe, a wall, a bounce
    state.targetLane = targetLane_;
    state.rollEndZ = rollEndZ_;
    return state;
}

// Heights over the walkable tops just read.
void Autoplayer::ReadHeights(AutoplayerRunner& state) const {
    const int lane = std::clamp(static_cast<int>(std::lround(state.lanePosition)), 0, 2);
    const float surface = reader_.SurfaceBelow(lane, state.z, state.y + 1.0f);
    if (runner_->IsGrounded.Value())
        state.heightAboveGround = 0.0f;
    else
        state.heightAboveGround = std::isfinite(surface) ? state.y - surface : moves.standingHeight;
    // A lane with no surface takes the runner's own height as its ground, so the planner sees a
    // drop of 0 and adds no falling time.
    for (int i = 0; i < 3; ++i) {
        const float below = reader_.SurfaceBelow(i, state.z, state.y + 1.0f);
        state.laneGround[static_cast<std::size_t>(i)] = std::isfinite(below) ? below : state.y;
    }
}

void Autoplayer::Step() {
    engine::InputSystem* input = world().FindSystem<engine::InputSystem>();
    if (!input) return;
    if (!FindRun()) {
        inRun_ = false;
        swipes_.DropWaiting();
        swipes_.Step(*input);  // a swipe in progress still ends
        return;
    }
    if (!inRun_) BeginRun();
    inRun_ = true;
    const float deltaTime = world().time().deltaTime;
    report_.runSeconds += deltaTime;
    // With a deltaTime of 0 the last duration is kept, so the planner's one-frame margins do not
    // vanish.
    moves.frameSeconds = deltaTime > 0.0f ? deltaTime : moves.frameSeconds;
    reader_.SetMoves(moves);

    AutoplayerRunner runner = ReadRunner(deltaTime);
    const float speed = std::max(runner.speed, 1.0f);
    // The same speed floor and look-ahead formula as the planner's horizon, so the stretch it
    // judges lies within the range read. At z 100 with 200 ahead, that range is 80 to 360.
    const float ahead = std::max(moves.lookAheadMin, speed * moves.lookAheadSeconds);
    reader_.Read(track_->ActiveTrackPieces(), runner.z - kReadBehind, runner.z + ahead + kReadBeyond, lanes_);
    ReadHeights(runner);

    if (options.stopDodgingAfter >= 0.0f && report_.runSeconds >= options.stopDodgingAfter)
        report_.stoppedDodging = true;
    if (!report_.stoppedDodging && swipes_.idle() && settleFrames_ == 0) {
        const bool edgeDue =
            options.edgeStumbleAfter >= 0.0f && !edgeDone_ && report_.runSeconds >= options.edgeStumbleAfter;
        const int edgeLane = runner.targetLane <= 1 ? 0 : 2;
        const AutoplayerChoice choice = ChooseAutoplayerMove(lanes_, runner, moves, edgeDue ? edgeLane : -1);
        if (choice.move != AutoplayerMove::None)
            Act(choice, runner);
        else if (edgeDue)
            MaybeStumbleAtEdge(runner);
    }
    swipes_.Step(*input);
}

void Autoplayer::Act(const AutoplayerChoice& choice, const AutoplayerRunner& runner) {
    settleFrames_ = kSettleFrames;
    switch (choice.move) {
        case AutoplayerMove::Jump:
            swipes_.Queue(AutoplayerSwipes::Direction::Up);
            ++report_.jumps;
            break;
        case AutoplayerMove::Roll:
            swipes_.Queue(AutoplayerSwipes::Direction::Down);
            ++report_.rolls;
            // Lets the planner pass over roll obstacles this roll already covers: at z 100 and
            // speed 100, with a reaction of 0.1 s and a roll of 0.5 s, it ends at 160.
            rollEndZ_ = runner.z + std::max(runner.speed, 0.0f) * (moves.reactionSeconds + moves.rollSeconds);
            break;
        case AutoplayerMove::Left:
        case AutoplayerMove::Right: {
            const bool left = choice.move == AutoplayerMove::Left;
            for (int i = 0; i < choice.lanes; ++i)
                if (swipes_.Queue(left ? AutoplayerSwipes::Direction::Left
                                       : AutoplayerSwipes::Direction::Right)) {
                    ++report_.laneChanges;
                    // Moves only for a swipe the queue accepts, so the expected lane follows what
                    // will be played. The planner then asks for nothing until the lane position is
                    // within 0.05 of it.
                    targetLane_ += left ? -1 : 1;
                }
            targetLane_ = std::clamp(targetLane_, 0, 2);
            break;
        }
        case AutoplayerMove::None:
            break;
    }
}

// In an edge lane, on a lane centre and with nothing to do: one swipe off the track's edge.
void Autoplayer::MaybeStumbleAtEdge(const AutoplayerRunner& runner) {
    // Neither early return sets edgeDone_, so the attempt is repeated on later steps until it can
    // be made.
    if (runner.targetLane != 0 && runner.targetLane != 2) return;
    if (std::abs(runner.lanePosition - static_cast<float>(runner.targetLane)) > 0.05f) return;
    swipes_.Queue(runner.targetLane == 0 ? AutoplayerSwipes::Direction::Left
                                         : AutoplayerSwipes::Direction::Right);
    // targetLane_ stays as it is, since no lane lies beyond the edge.
    settleFrames_ = kSettleFrames;
    ++report_.edgeStumbles;
    edgeDone_ = true;
}
