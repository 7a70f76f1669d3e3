/*
 * Defines the components, the struct and the enums that the scene data sets by name. ENGINE_FIELDS
 * lists the members that data may fill; members left out of it, such as the counters, are written
 * by callbacks for the tests to read.
 */
#pragma once
// Component and field types that the scene fixtures under tests/data/scene name.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/scene/asset_ref.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/scene/text_asset.h"
#include "engine/util/enum_table.h"

namespace scene_test {

// Each X pairs a member's name with its number, so data may write either; 7 matches none of the
// three and is refused.
#define SCENE_TEST_LANE(X) X(Left, 0) X(Middle, 1) X(Right, 2)
ENGINE_ENUM(Lane, SCENE_TEST_LANE);

// No name table: read by number only.
enum class Level : int { Low = 0, High = 1 };

// A plain Component and not a Behaviour, so data that tries to set enabled on it is an error.
class Body : public engine::Component {
  public:
    float radius = 1.0f;
};
ENGINE_FIELDS(Body, radius);

// Not a component, but it has its own field list, so each element of Coin's spawns is read field
// by field.
struct Spawn {
    glm::vec3 offset{0.0f};
    float weight = 1.0f;
    engine::Ref<engine::GameObject> marker;
};
ENGINE_FIELDS(Spawn, offset, weight, marker);

class Coin : public engine::Behaviour {
  public:
    int value = 1;
    float spin = 0.0f;
    std::string label;
    Lane lane = Lane::Middle;
    Level level = Level::Low;
    bool magnetic = false;
    engine::Color tint = engine::Color::white;
    engine::Color shade = engine::Color::white;
    // The w part comes first in this constructor, so this is the identity rotation.
    glm::quat tilt{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<int> steps;
    std::vector<Lane> lanes;
    std::vector<Spawn> spawns;
    engine::Ref<engine::GameObject> glow;
    engine::Ref<Body> body;
    engine::AssetRef<engine::Template> burst;
    engine::AssetRef<engine::TextAsset> notes;

    // What the component saw when it woke, to show fields are set before callbacks.
    int valueAtAwake = -1;
    bool glowSetAtAwake = false;
    int enableCount = 0;

    void Awake() override {
        // Copies what is set at this moment. A valueAtAwake still at -1 means that Awake has not
        // run.
        valueAtAwake = value;
        glowSetAtAwake = static_cast<bool>(glow);
    }
    void OnEnable() override { ++enableCount; }
};
ENGINE_FIELDS(Coin, value, spin, label, lane, level, magnetic, tint, shade, tilt, steps, lanes, spawns, glow,
              body, burst, notes);

// Counts its callbacks.
class Probe : public engine::Behaviour {
  public:
    int awakeCount = 0;
    int startCount = 0;
    void Awake() override { ++awakeCount; }
    void Start() override { ++startCount; }
};
// The list is empty: data can name the type but cannot set its counters.
ENGINE_FIELDS(Probe);

}  // namespace scene_test
