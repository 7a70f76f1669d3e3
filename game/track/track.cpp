#include "game/track/track.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics_system.h"
#include "engine/render/render_system.h"
#include "game/progression/player_info.h"
#include "game/run/flypack.h"
#include "game/runner/character.h"
#include "game/track/coin_jump_curve.h"
#include "game/track/coin_line.h"
#include "game/track/coin_line_manager.h"
#include "game/track/coin_pool.h"
#include "game/track/daily_letter_pickup.h"
#include "game/track/daily_letter_pickup_manager.h"
#include "game/track/moving_coin.h"
#include "game/track/pickup_rotate.h"
#include "game/track/track_piece.h"

ENGINE_FIELDS(Track::RacePieces, pieces);
ENGINE_FIELDS(Track::EnvironmentPair, index, startPiece, endPiece);
ENGINE_FIELDS(Track, trackLeft, trackRight, numberOfTracks, cleanUpDistance, aheadDistance,
              jetpackLandingPiece, trainJetpackLandingPiece, pairs, trainpairs, tutorialTrackPiece,
              raceTrackPieces);

namespace {
constexpr float kDefaultLaneSpacing = 20.0f;
}

Track::Track() : environment_(this), passPool_(std::make_shared<PassBufferPool>()) {
    activeTrackPieces_.reserve(16);
}

Track::~Track() = default;

void Track::Init() {
    environment_.MakeActive();
    if (!trackLeft || !trackRight || numberOfTracks < 2) {
        engine::Log::Error("Track needs both lane markers and at least two lanes; lanes are taken 20 apart",
                           this);
        trackSpacing = kDefaultLaneSpacing;
    } else {
        const glm::vec3 span = trackRight->transform()->position() - trackLeft->transform()->position();
        trackSpacing = std::sqrt(span.x * span.x + span.y * span.y + span.z * span.z) /
                       static_cast<float>(numberOfTracks - 1);
    }
    flypack.Reset(Flypack::Instance());
    tutorial = !PlayerInfo::Instance().tutorialCompleted();
}

glm::vec3 Track::GetPosition(float x, float z) const {
    const glm::vec3 left = trackLeft ? trackLeft->transform()->position() : glm::vec3(0.0f);
    return left + glm::vec3(0.0f, 0.0f, z) + glm::vec3(x, 0.0f, 0.0f);
}

float Track::GetTrackX(int trackIndex) const {
    return static_cast<float>(trackIndex) * trackSpacing;
}

bool Track::IsLowPriority(const engine::GameObject& object) {
    return object.layer() != TrackPiece::kAlwaysShownLayer;
}

template <class Visit>
void Track::ForEachPiece(Visit&& visit) const {
    for (const auto* list : {&TrackPieceController::TrackPieces(), &TrackPieceController::TrainTrackPieces(),
                             &TrackPieceController::SpecialTrackPieces()})
        for (const engine::Ref<TrackPiece>& piece : *list)
            if (piece) visit(*piece);
    for (const engine::Ref<TrackPiece>* piece :
         {&tutorialTrackPiece, &jetpackLandingPiece, &trainJetpackLandingPiece})
        if (*piece) visit(**piece);
    for (const RacePieces& race : raceTrackPieces)
        for (const engine::Ref<TrackPiece>& piece : race.pieces)
            if (piece) visit(*piece);
    for (const auto* list : {&pairs, &trainpairs})
        for (const EnvironmentPair& pair : *list)
            for (const engine::Ref<TrackPiece>* piece : {&pair.endPiece, &pair.startPiece})
                if (*piece) visit(**piece);
}

void Track::ParkAll() {
    ForEachPiece([](TrackPiece& piece) {
        engine::Transform* t = piece.transform();
        const glm::vec3 p = t->position();
        // One left parked stays untouched: a move, even to where it stands, has the physics and the drawing
        // look again at everything under the chunk in the next step.
        if (p.y == -TrackPiece::kParkDepth) return;
        t->SetPosition({p.x, -TrackPiece::kParkDepth, p.z});
    });
}

namespace {
std::size_t ObjectsUnder(const engine::Transform& transform) {
    std::size_t count = 1;
    for (const engine::Transform* child : transform.children()) count += ObjectsUnder(*child);
    return count;
}
}  // namespace

void Track::ReservePassBuffers() {
    // A pass lists at most every object under its chunk: with room for the largest chunk, the lists never
    // grow during a run. A flight starts a pass for each of its chunks in one frame: that many sets are made
    // now.
    std::size_t largest = 0;
    ForEachPiece(
        [&largest](TrackPiece& piece) { largest = std::max(largest, ObjectsUnder(*piece.transform())); });
    auto jetpackChunks = [](const TrackPieceController::PieceList& list) {
        return static_cast<std::size_t>(
            std::count_if(list.begin(), list.end(),
                          [](const engine::Ref<TrackPiece>& piece) { return piece && piece->IsJetpack(); }));
    };
    passPool_->Reserve(std::max(jetpackChunks(TrackPieceController::TrackPieces()),
                                jetpackChunks(TrackPieceController::TrainTrackPieces())),
                       largest);
}

void Track::ReserveGridRoom() {
    // Every chunk is laid somewhere along the run and left there when released: the physics grid gets
    // room for each to stand apart, at restart rather than cell by cell as chunks are first laid, and the
    // physics and drawing get room for every chunk's colliders and renderers to be switched on at once. A
    // world without colliders or renderers has no system to give room in.
    engine::PhysicsSystem* physics = world().FindSystem<engine::PhysicsSystem>();
    engine::RenderSystem* render = world().FindSystem<engine::RenderSystem>();
    if (!physics && !render) return;
    std::vector<engine::GameObject*> roots;
    ForEachPiece([&roots](TrackPiece& piece) { roots.push_back(piece.gameObject()); });
    if (physics) physics->ReserveGridRoom(roots);
    if (render) render->ReserveRoom(roots);
    // Releasing a chunk puts its coins back into the pool, each moved on its own.
    world().ReserveMoveRoom();
}

void Track::ReserveCoinRows() {
    // A pooled chunk wakes when first laid, in the middle of a run: its coin rows and arcs get their room
    // now instead, and so do the lists that hold what its objects switch on or register with. A variant
    // picked for the first time deep into a run would otherwise grow them then.
    std::size_t lines = 0;
    std::size_t movingCoins = 0;
    std::size_t spinners = 0;
    std::size_t arcs = 0;
    std::size_t letters = 0;
    ForEachPiece([&](TrackPiece& piece) {
        engine::GameObject* root = piece.gameObject();
        for (CoinLine* line : root->GetComponentsInChildren<CoinLine>(true)) {
            line->ReserveRow();
            ++lines;
        }
        for (CoinJumpCurve* arc : root->GetComponentsInChildren<CoinJumpCurve>(true)) {
            arc->ReserveArc();
            ++arcs;
        }
        letters += root->GetComponentsInChildren<DailyLetterPickup>(true).size();
        movingCoins += root->GetComponentsInChildren<MovingCoin>(true).size();
        spinners += root->GetComponentsInChildren<PickupRotate>(true).size();
        LearnPassKinds(*root);
    });
    if (CoinLineManager* manager = CoinLineManager::Instance()) manager->ReserveLines(lines);
    MovingCoin::ReserveActive(movingCoins);
    if (CoinPool* pool = CoinPool::Instance()) pool->ReserveRotatingPickups(spinners);
    CoinJumpCurve::ReserveSpeedListeners(arcs);
    // The letters' manager would otherwise be made when the first letter wakes.
    if (letters > 0) DailyLetterPickupManager::Prepare(letters);
}

void Track::LearnPassKinds(const engine::GameObject& object) {
    passComponents_.Learn(object);
    for (engine::Transform* child : object.transform()->children()) LearnPassKinds(*child->gameObject());
}

void Track::Restart() {
    EnvironmentSet::Initialize();
    ParkAll();
    ReservePassBuffers();
    ReserveGridRoom();
    ReserveCoinRows();
    trackPieceZ = 0.0f;
    trackPieces.Initialize(0.0f);
    for (const engine::Ref<TrackPiece>& piece : activeTrackPieces_)
        if (piece) piece->Deactivate();
    activeTrackPieces_.clear();
    // Quietly: a track may be shown without a runner.
    if (Character* character = world().FindObjectOfType<Character>()) character->SetOnTrackPiece(nullptr);
    firstTrackPiece = true;
    badRaceIdLogged_ = false;
    exhaustedWarned_ = false;
}

void Track::LayEmptyPieces(float characterZ, float removeDistance) {
    RemovePieceObstacles(characterZ + removeDistance);
}

void Track::RemovePieceObstacles(float removeDistance) {
    for (const engine::Ref<TrackPiece>& piece : activeTrackPieces_)
        if (piece) piece->DeactivateObstacles(removeDistance);
}

void Track::DeactivateTrackPieces() {
    StopAllCoroutines();
    for (const engine::Ref<TrackPiece>& piece : activeTrackPieces_)
        if (piece) piece->Deactivate();
}

float Track::GetLastCheckPoint(float characterZ) const {
    if (isRunningOnTutorialTrack_ && tutorialTrackPiece && !tutorialTrackPiece->CheckPoints.empty() &&
        IsLaid(tutorialTrackPiece.get()))
        return tutorialTrackPiece->GetLastCheckPoint(characterZ);
    engine::Log::Warning("No checkpoints in track", this);
    return 0.0f;
}

void Track::Initialize(float characterZ) {
    trackPieces.Initialize(characterZ);
}

bool Track::IsLaid(const TrackPiece* piece) const {
    for (const engine::Ref<TrackPiece>& laid : activeTrackPieces_)
        if (laid.get() == piece) return true;
    return false;
}

void Track::ReleaseIfLaid(TrackPiece* piece) {
    for (auto it = activeTrackPieces_.begin(); it != activeTrackPieces_.end(); ++it) {
        if (it->get() != piece) continue;
        activeTrackPieces_.erase(it);
        piece->Deactivate();
        return;
    }
}
