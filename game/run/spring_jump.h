#pragma once
// The spring-shoes bounce state of the runner: one long bounce along a designer curve, with coin rows
// along it and a box at its end showing one pickup drawn by weight. It moves the runner and the camera
// itself, keeps the track laid, and hands the runner back to Running when the bounce ends.
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/animation_curve.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/scene/asset_ref.h"
#include "game/common/smooth_damp.h"
#include "game/progression/prop_type.h"
#include "game/run/character_state.h"

namespace engine {
class CharacterController;
class GameObject;
class IRandomSource;
class Template;
}  // namespace engine

class Character;
class CharacterCamera;
class CoinLineManager;
class Game;
class IPickup;
class SpringJumpCoinsManager;
class Track;

class SpringJump : public CharacterState {
  public:
    // A factor over the bounce's progress 0..1.
    struct MovementCurve {
        engine::AnimationCurve curve;
        float Evaluate(float progress) const { return curve.Evaluate(progress); }
    };
    // A child of the box by object name, weighted by its power-up's spawnProbability.
    struct pickupWeight {
        std::string pickupName;
        PropType type = PropType::_notset;
    };

    // The scene's spring-jump state, found by type on first use and cached; null while there is none.
    static SpringJump* Instance();

    SpringJump();
    ~SpringJump() override;

    // Designer fields.
    glm::vec3 cameraOffset{0.0f, 33.0f, -33.0f};
    float cameraAimOffset = 20.0f;
    float jumpHeight = 95.0f;
    float jumpDistance = 800.0f;
    float characterChangeTrackLength = 60.0f;
    PropType powerType = PropType::springJump;
    MovementCurve jumpCurve;
    MovementCurve cameraCurve;
    MovementCurve cameraAimFollowCurve;
    float smoothCameraXDuration = 0.05f;
    float fadeInPosition = 0.1f;
    float hangtimePosition = 0.5f;
    float finalJumpSpeed = 0.0f;  // the jump height handed to the runner on landing
    int rows = 5;
    // Coin rows go to the slots strictly between these two.
    int startRowPosition = 1;
    int endRowPosition = 1;
    engine::AssetRef<engine::Template> mysteryBoxTemplate;
    std::vector<pickupWeight> weightList;

    // Set by the run controller before each bounce.
    bool willShowPickup = false;  // the box at the end of the bounce

    bool isActive = false;
    bool reachedHangtime = false;
    engine::Ref<SpringJumpCoinsManager> coinsManager;

    engine::Event<> OnStart;
    engine::Event<> OnHangtime;
    engine::Event<> OnStop;

    void Awake() override;
    void Start() override;
    engine::Routine Begin() override;
    void HandleSwipe(SwipeDir swipeDir) override;
    bool PauseActiveModifiers() const override { return true; }

    // The landing: back to Running with the hand-over from the bounce.
    virtual void EndSpring();
    // Ends the bounce without a hand-over (a flight takes over).
    virtual void Stop();
    // Waits until the runner is 100 past `endPosition`, then gives back the coins and the box.
    engine::Routine RemovePickups(float endPosition);
    // Every child pickup of the box shown again.
    void ResetPickup();
    void HandleOnStageMenu();
    void NotifyOnStart();
    void NotifyHangtime();
    void NotifyOnStop();

    // The draws for the box's lane and pickup; the shared generator unless a test hands another.
    void UseRandomSource(engine::IRandomSource& source) { random_ = &source; }

    // The box instance (null without a template), its child pickups, and those repeated by weight with
    // empty places for entries that matched no child.
    engine::GameObject* box() const { return box_.get(); }
    const std::vector<engine::Ref<IPickup>>& list() const { return list_; }
    const std::vector<engine::Ref<IPickup>>& weightedList() const { return weightedList_; }

  private:
    // Finds the run controller, the runner, its controller, the camera and the coin managers where not
    // yet found, and subscribes to a newly found controller's menu staging.
    void CacheNeighbours();
    void MakeBox();
    void BuildWeightedList();
    // The first step of a bounce: flags, the runner, the camera start, the coin rows and the box.
    void Enter();
    void PlaceCoinRows();
    void ShowBox();
    // One frame of the bounce.
    void BounceStep();
    void PlaceCamera(const glm::vec3& pivot, float progress);

    engine::Ref<Game> game_;
    engine::Ref<Game> subscribedGame_;
    engine::Ref<Character> character_;
    engine::Ref<engine::CharacterController> characterController_;
    engine::Ref<CharacterCamera> characterCamera_;
    engine::Ref<CoinLineManager> coinLines_;
    engine::Ref<engine::GameObject> box_;
    std::vector<engine::Ref<IPickup>> list_;
    std::vector<engine::Ref<IPickup>> weightedList_;
    engine::IRandomSource* random_ = nullptr;

    // What one bounce keeps between its frames.
    glm::vec3 startPosition_{0.0f};
    glm::vec3 endPosition_{0.0f};
    float speed_ = 0.0f;
    glm::vec3 cameraPositionStart_{0.0f};
    glm::vec3 cameraTargetOffset_{0.0f};
    glm::vec3 startCameraOffset_{0.0f};
    std::optional<SmoothDampFloat> cameraX_;
    // The clean-up of the latest bounce.
    engine::Coroutine cleanUp_;
};
