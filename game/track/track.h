#pragma once
// The scene's one track generator: lays chunks one after another along z from 0, up to a look-ahead
// distance ahead of the runner, releases those far behind, lays the tutorial chunk first, jetpack chunks
// for a flight, the fixed chunks of a race and the end and start chunks of environment changes, and owns
// the lane geometry.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/scene/fields.h"
#include "game/common/scene_singleton.h"
#include "game/track/environment_set.h"
#include "game/track/track_pass_buffers.h"
#include "game/track/track_pass_components.h"
#include "game/track/track_piece_controller.h"

class Flypack;
class TrackPiece;

class Track : public SceneSingleton<Track> {
  public:
    struct RacePieces {
        std::vector<engine::Ref<TrackPiece>> pieces;
    };
    struct EnvironmentPair {
        int index = 0;
        engine::Ref<TrackPiece> startPiece;
        engine::Ref<TrackPiece> endPiece;
    };
    using SceneObjectWrapper = ::SceneObjectWrapper;
    using SelectorWrapper = ::SelectorWrapper;

    // Designer fields.
    engine::Ref<engine::GameObject> trackLeft;   // centre of the leftmost lane
    engine::Ref<engine::GameObject> trackRight;  // centre of the rightmost lane
    int numberOfTracks = 3;
    float cleanUpDistance = 2000.0f;
    float aheadDistance = 700.0f;
    engine::Ref<TrackPiece> jetpackLandingPiece;
    engine::Ref<TrackPiece> trainJetpackLandingPiece;
    std::vector<EnvironmentPair> pairs;
    std::vector<EnvironmentPair> trainpairs;
    engine::Ref<TrackPiece> tutorialTrackPiece;
    std::vector<RacePieces> raceTrackPieces;

    // Run-time state.
    bool tutorial = false;  // lay the tutorial chunk first; set at wake while the tutorial is not completed
    bool firstTrackPiece = true;
    float trackPieceZ = 0.0f;
    float trackSpacing = 0.0f;
    engine::Ref<Flypack> flypack;
    TrackPieceController trackPieces;

    Track();
    ~Track() override;

    bool IsRunningOnTutorialTrack() const { return isRunningOnTutorialTrack_; }
    void SetIsRunningOnTutorialTrack(bool value) { isRunningOnTutorialTrack_ = value; }
    // The laid chunks in laying order (not a copy).
    const std::vector<engine::Ref<TrackPiece>>& ActiveTrackPieces() const { return activeTrackPieces_; }

    glm::vec3 GetPosition(float x, float z) const;
    float GetTrackX(int trackIndex) const;

    void Restart();
    void LayTrackPieces(float characterZ);
    void LayRacePieces(int id, float characterZ);
    // Returns the distance from characterZ to the start of the landing chunk.
    virtual float LayJetpackPieces(float characterZ, float flyLength);
    void LayEmptyPieces(float characterZ, float removeDistance);
    void RemovePieceObstacles(float removeDistance);
    void DeactivateTrackPieces();
    float GetLastCheckPoint(float characterZ) const;
    float LayEndPieces(int index, bool hasTrain);
    float LayStartPieces(int index, bool hasTrain);

    engine::Routine PerformRecursiveRandomizer(engine::GameObject* parent, bool sortSpawnUpgrades);
    void LayTracksUpTo(float characterZ, float trackAheadDistance, bool isJetpack);
    void CleanupTrackPieces(float characterZ);
    engine::Routine LayTrackPieceAsync(engine::Ref<TrackPiece> piece);
    void LayTrackPiece(TrackPiece* piece);
    void Initialize(float characterZ);
    // True for objects not on the layer that is shown first.
    static bool IsLowPriority(const engine::GameObject& object);

    const PassBufferPool& passBuffers() const { return *passPool_; }

  protected:
    void Init() override;

  private:
    void StartLaying(TrackPiece* piece);
    bool IsLaid(const TrackPiece* piece) const;
    // Takes a chunk still laid from earlier out of the list (telling its objects), so it can be laid anew.
    void ReleaseIfLaid(TrackPiece* piece);
    float LayPairPiece(int index, bool hasTrain, bool start);
    // Every chunk the track may lay: the catalogue's, the tutorial, landing, race and environment chunks.
    template <class Visit>
    void ForEachPiece(Visit&& visit) const;
    void ParkAll();
    void ReservePassBuffers();
    void ReserveGridRoom();
    void ReserveCoinRows();
    void LearnPassKinds(const engine::GameObject& object);
    // The pass's walk: picks the variants and collects what to show, all in the laying call.
    void WalkRandomizers(engine::GameObject* parent, bool sortSpawnUpgrades, PassBuffers& buffers);
    static void OrderObjectsToShow(PassBuffers& buffers);

    std::vector<engine::Ref<TrackPiece>> activeTrackPieces_;
    EnvironmentSet environment_;
    std::shared_ptr<PassBufferPool> passPool_;
    PassComponentKinds passComponents_;
    bool isRunningOnTutorialTrack_ = false;
    bool exhaustedWarned_ = false;
    bool badRaceIdLogged_ = false;
};
