// Swipes made from code reach the game through the real input system as touch 0, read back the way the run
// reads them: a touch that begins, then moves or ends, its direction the largest of its moves along up,
// down, left and right.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "game/run/autoplayer_swipes.h"

namespace {

using Direction = AutoplayerSwipes::Direction;
using engine::TouchPhase;

constexpr glm::vec2 kStart{270.0f, 480.0f};
constexpr float kLength = 120.0f;

// One touch yields at most one swipe, read on its first move or at its end.
class SwipeReader {
  public:
    // Began stores the start, later phases measure from it. Once a swipe is found the start is
    // cleared, so the rest of that touch is ignored until the next Began.
    void Read(const engine::Touch& touch) {
        if (touch.phase == TouchPhase::Began) {
            start_ = touch.position;
            return;
        }
        if (!start_ || touch.phase == TouchPhase::Stationary) return;
        const glm::vec2 d = touch.position - *start_;
        // The move projected on up, down, left and right, with y growing upwards. A move of (-60,
        // 0) gives 0, 0, 60, 0 and reads as Left.
        const float dots[4] = {d.y, -d.y, -d.x, d.x};
        const Direction directions[4] = {Direction::Up, Direction::Down, Direction::Left, Direction::Right};
        // Starting at 0 with a strict comparison means a touch that has not moved gives no
        // direction and stays open for a later move. On an exact diagonal the earlier entry wins,
        // so up or down comes before left or right.
        float best = 0.0f;
        std::optional<Direction> found;
        for (int i = 0; i < 4; ++i)
            if (dots[i] > best) {
                best = dots[i];
                found = directions[i];
            }
        if (found) {
            swipes.push_back(*found);
            start_.reset();
        }
    }
    std::vector<Direction> swipes;

  private:
    std::optional<glm::vec2> start_;
};

class AutoplayerSwipesTest : public ::testing::Test {
  protected:
    // Steps frames, the swipes pushing their step before each; touch 0 of every frame, or none.
    std::vector<std::optional<engine::Touch>> Frames(int count) {
        // One entry per frame, empty when there is no touch, so that an index into the result is a
        // frame number.
        std::vector<std::optional<engine::Touch>> shown;
        for (int i = 0; i < count; ++i) {
            // The swipes push their events before the world steps, so the frame that follows
            // already shows them as a touch.
            swipes.Step(input);
            world.Step(1.0f / 60.0f);
            if (engine::Input::touchCount() > 0)
                shown.emplace_back(engine::Input::GetTouch(0));
            else
                shown.emplace_back();
        }
        return shown;
    }

    engine::World world;
    // Taken from the world, so it has to be declared after it: members are initialized in the
    // order of their declaration.
    engine::InputSystem& input = world.GetSystem<engine::InputSystem>();
    AutoplayerSwipes swipes;
};

TEST_F(AutoplayerSwipesTest, EachSwipeIsOneTouchZeroThatBeginsMovesAndEndsInItsDirection) {
    // With 2 steps a swipe takes three frames: press, half way, end. Four swipes fill frames 0 to
    // 11, and the 14 frames stepped below leave two without a touch.
    swipes.SetShape(kStart, kLength, 2);
    for (Direction d : {Direction::Left, Direction::Up, Direction::Right, Direction::Down})
        ASSERT_TRUE(swipes.Queue(d));
    const std::vector<std::optional<engine::Touch>> shown = Frames(14);
    const glm::vec2 ends[4] = {{-kLength, 0}, {0, kLength}, {kLength, 0}, {0, -kLength}};
    for (int swipe = 0; swipe < 4; ++swipe) {
        SCOPED_TRACE(swipe);
        const auto& began = shown[static_cast<std::size_t>(swipe * 3)];
        const auto& moved = shown[static_cast<std::size_t>(swipe * 3 + 1)];
        const auto& ended = shown[static_cast<std::size_t>(swipe * 3 + 2)];
        ASSERT_TRUE(began && moved && ended);
        EXPECT_EQ(began->fingerId, 0);
        EXPECT_EQ(began->phase, TouchPhase::Began);
        EXPECT_EQ(began->position, kStart);
        EXPECT_EQ(moved->phase, TouchPhase::Moved);
        // The first of the two steps covers half the length. For Left that is (270, 480) to (210,
        // 480), and the end lies at (150, 480).
        EXPECT_EQ(moved->position, kStart + ends[swipe] * 0.5f);
        EXPECT_EQ(moved->deltaPosition, ends[swipe] * 0.5f);
        EXPECT_EQ(ended->phase, TouchPhase::Ended);
        EXPECT_EQ(ended->position, kStart + ends[swipe]);
    }
    EXPECT_FALSE(shown[12].has_value());
    EXPECT_TRUE(swipes.idle());

    // The same touches read the way the run does: each swipe is already recognized at its half-way
    // move, and its end must not count as a second one.
    SwipeReader reader;
    for (const auto& touch : shown)
        if (touch) reader.Read(*touch);
    EXPECT_EQ(reader.swipes,
              (std::vector<Direction>{Direction::Left, Direction::Up, Direction::Right, Direction::Down}));
}

TEST_F(AutoplayerSwipesTest, SwipesWaitTheirTurnUpToCapacityAndWaitingOnesCanBeDropped) {
    // Nothing is stepped while the queue fills, so all kCapacity places are taken by waiting
    // swipes and one more is refused.
    for (int i = 0; i < AutoplayerSwipes::kCapacity; ++i) EXPECT_TRUE(swipes.Queue(Direction::Up));
    EXPECT_FALSE(swipes.Queue(Direction::Down));
    Frames(2);  // the first swipe pressed and moved
    // Dropping must not cut off the swipe already pressed, or its touch would never end. The frame
    // after this shows that end, and the swipes behind it never appear.
    swipes.DropWaiting();
    const std::vector<std::optional<engine::Touch>> shown = Frames(4);
    ASSERT_TRUE(shown[0].has_value());
    EXPECT_EQ(shown[0]->phase, TouchPhase::Ended);  // the one in progress still ends
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_FALSE(shown[i].has_value()) << i;
    EXPECT_TRUE(swipes.idle());
}

TEST_F(AutoplayerSwipesTest, ASwipeIsLongEnoughToReadOnItsFirstMoveAndStaysOnTheScreen) {
    engine::GameObject* object = world.CreateGameObject("Camera");
    object->SetTag("MainCamera");
    const engine::Camera& camera = *object->AddComponent<engine::Camera>();
    const engine::Rect rect = camera.pixelRect();
    const glm::vec2 start{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    // From the middle of the view this is the distance to the nearest edge. A swipe shorter than
    // this stays on the screen in all four directions.
    const float room = std::min(rect.width, rect.height) * 0.5f;
    constexpr float kDepth = 2.0f;
    struct Case {
        float pixels;
        float distanceMin;
    };
    // The minimum of 1000 asks for a swipe far longer than the view, so there the limit of the
    // screen has to win over the distance.
    for (Case c : {Case{120, 0.001f}, Case{120, 0.1f}, Case{10, 0.1f}, Case{120, 1000.0f}}) {
        SCOPED_TRACE(testing::Message() << c.pixels << " px, " << c.distanceMin);
        const float length = AutoplayerSwipeLength(camera, start, c.pixels, c.distanceMin, kDepth);
        EXPECT_LT(length, room);
        // At least the pixels asked for, unless the room less one pixel is smaller.
        EXPECT_GE(length, std::min(c.pixels, room - 1.0f));
        const glm::vec3 from = camera.ScreenToWorldPoint({start.x, start.y, kDepth});
        // Half the length, because that is where the first move of a two-step swipe arrives, and
        // the direction has to be readable there.
        const glm::vec3 half = camera.ScreenToWorldPoint({start.x + length * 0.5f, start.y, kDepth});
        // A length that has run into the screen limit may miss the world distance, so it is
        // checked below that limit alone. There the half swipe spans twice the minimum, 0.2 units
        // for 0.1, with a thousandth of slack for rounding.
        if (length < room - 1.0f) {
            EXPECT_GE(glm::length(half - from), 2.0f * c.distanceMin * 0.999f);
        }
    }
}

}  // namespace
