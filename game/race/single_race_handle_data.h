#pragma once
// One recorded race: the finish time and the timed inputs that replay it.
#include <cstdint>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace PClient {

class SingleRaceHandleData {
  public:
    // Stored as its number.
    enum class Type : std::int32_t {
        SwipeUp = 0,
        SwipeDown = 1,
        SwipeLeft = 2,
        SwipeRight = 3,
        StartSprint = 4,
        EndSprint = 5,
        StartSpeedup = 6,
        EndSpeedup = 7,
        StartSpeeddown = 8,
        EndSpeeddown = 9,
        OnHalo = 10,
    };

    struct Node {
        float time = 0.0f;  // seconds since the race started, on the fixed clock
        Type type = Type::SwipeUp;

        friend bool operator==(const Node&, const Node&) = default;
    };

    // An empty record: no nodes, time 0.
    SingleRaceHandleData() = default;

    // Overwrites the members present in the JSON object text; absent ones keep their values. A member of
    // the wrong type is logged and skipped, as is a node that does not read. False (logged, record
    // unchanged) when the text is not a JSON object.
    bool Parse(std::string_view json);
    bool Parse(const nlohmann::json& object);

    std::int32_t time = 0;  // finish time in milliseconds
    std::vector<Node> nodes;
};

}  // namespace PClient
