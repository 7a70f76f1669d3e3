#pragma once
// The jetpack flight and head-start state of the runner: a take-off that lifts the runner and swings the
// camera up, a cruise at flight height over jetpack chunks the track lays for it, and a landing that
// hands back to Running. A head start flies faster, lays no coins and offers three pickups on the way.
#include <array>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/animation_curve.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/scene/asset_ref.h"
#include "game/progression/prop_type.h"
#include "game/run/active_prop.h"
#include "game/run/character_state.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Template;
}  // namespace engine

class Character;
class CharacterCamera;
class Game;
class IPickup;
class InAirCoinsManager;
class Track;

class Flypack : public CharacterState {
  public:
    // Declared for the designers; nothing reads it.
    struct FlyAheadInfo {
        engine::AnimationCurve cameraMovement;
    };

    static constexpr int kHeadStartGroups = 3;

    // The scene's flight state, found by type on first use and cached; null while there is none.
    static Flypack* Instance();

    Flypack();
    ~Flypack() override;

    // Designer fields.
    glm::vec3 cameraOffset{0.0f, 33.0f, -33.0f};  // camera from the runner during the cruise
    float smoothCameraXDuration = 0.05f;
    float cameraAimOffset = 20.0f;      // aim point above the runner during the cruise
    float speedup = 2.0f;               // flight speed as a multiple of the level speed
    float flyHeight = 95.0f;            // cruising height above the track
    float hitCeilingZPosition = 10.0f;  // a take-off under a covered section bursts it above this height
    engine::Ref<engine::ParticleSystem> ceilingBrickExpolsion;
    float coinOffset = 200.0f;  // gap before the first in-air coin, and what the trail is shortened by
    float flyAheadDuration = 1.5f;
    float stopBeforeLandingChunkDistance = 50.0f;  // times the normalised speed
    // The distance over which the flying runner changes lane.
    float characterChangeTrackLength = 60.0f;
    float megaHeadstartFOV = 10.0f;
    float trasitionTime = 1.0f;  // the field-of-view tweens, seconds
    engine::AssetRef<engine::Template> TurboHeadstartPickupTemplate;
    engine::AnimationCurve flyAhead;  // take-off progress to the camera's blend into its flying pose

    // Set by the run controller before each flight.
    bool headStart = false;
    PropType powerType = PropType::flypack;

    // Run-time state.
    bool isActive = false;  // from take-off to landing
    std::shared_ptr<ActiveProp> Powerup;
    float flypackSpeed = 0.0f;
    float flyAheadDistance = 0.0f;
    float flypackDistance = 0.0f;
    float extendedFlyDuration = 0.0f;  // the cruise, seconds
    float headStartSpeed = 0.0f;
    float headStartDistance = 0.0f;
    float startTime = 0.0f;
    bool activateTurboHeadstart = false;
    bool deactivateTurboHeadstart = false;  // cleared only when the menu is staged
    std::array<engine::Ref<engine::GameObject>, kHeadStartGroups> TurboHeadstartPickups;
    std::array<std::vector<engine::Ref<IPickup>>, kHeadStartGroups> pickupLists;
    engine::Ref<InAirCoinsManager> coinsManager;

    engine::Event<bool> OnStart;
    // Raised when a flight ends.
    engine::Event<> OnStop;
    engine::Event<> OnFlyAheadStart;
    engine::Event<float> OnFlyAheadUpdate;
    engine::Event<> OnActivateTurboHeadstart;
    engine::Event<> OnDeactivateTurboHeadstart;
    engine::Event<> OnHidTurboHeadstartButtons;

    void Awake() override;
    void OnDestroy() override;
    engine::Routine Begin() override;
    void HandleSwipe(SwipeDir swipeDir) override;
    bool PauseActiveModifiers() const override { return true; }

    // Called for every laid jetpack chunk with its start z: a head start places its pickups just before it.
    virtual void PlacePickups(float z);
    void ResetPickups();
    // Widens the view for a head start, and brings it back to the running view after a landing.
    void SetFOV();
    void RevertFOV();

    float LandingTime() const { return landingTime_; }
    float LandingZ() const { return landingZ_; }
    void UpdateHeadstart(PropType type, float height);
    void NotifyOnStart(bool isHeadStart) { OnStart.Invoke(isHeadStart); }
    void NotifyOnStop() { OnStop.Invoke(); }

  private:
    // What one flight keeps between its steps.
    struct Flight;

    void CacheNeighbours();
    void TakeOff(Flight& flight);
    // The flying time of the power-up before the track has its say.
    float PlannedFlyingTime();
    void FlyAheadStep(Flight& flight, float ratio);
    void BurstCeilingIfUnder(float pivotHeight);
    void CruiseStep(Flight& flight, float ratio);
    void Land();
    // A run left for the menu in mid-flight never lands: the runner gets its collisions back, and the
    // flight's listeners hear it end.
    void EndAbandonedFlight();
    void SetCollisions(bool on);
    void StartFieldOfViewTween(float to, bool onlyWhileFlyingOrRunning);

    engine::Ref<Game> game_;
    engine::Ref<Track> track_;
    engine::Ref<Character> character_;
    engine::Ref<CharacterCamera> characterCamera_;
    float landingTime_ = 0.0f;
    float landingZ_ = 0.0f;
    bool ceilingBurst_ = false;
    bool missingGroupsLogged_ = false;
    bool missingCurveLogged_ = false;
    engine::Coroutine fovTween_;
    engine::Ref<Game> subscribedGame_;
};
