// Touch 0 read as swipes by the run controller: the classification table, one swipe per touch through
// the real input system, and the two kinds of pause.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "controller_fixture.h"

namespace ControllerTesting {
namespace {

using Kind = engine::InputEvent::Kind;

// Checks how strokes of touch 0 become swipes. SetUp stages the menu and then makes Running
// current, so delivered swipes can be read from running->swipes in order. The table test calls
// AnalyzeSwipe directly with made-up start and end points, while the others send pointer or key
// events and step frames. Within one test the list keeps growing, so later checks include the
// earlier swipes.
class GameSwipeTest : public ControllerFixture {
  protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        MakeScene();
        Frame(2);  // the menu is staged
        game->ChangeState(running);
        Frame(1);
    }

    // One mouse stroke of touch 0: press at `from`, then one move per frame along `moves`, then release.
    void Stroke(glm::vec2 from, std::initializer_list<glm::vec2> moves) {
        // Each event gets a frame number of its own, counted up from the next frame to be stepped,
        // so press, moves and release are seen one at a time.
        std::int64_t frame = NextFrameNumber();
        Pointer(frame++, Kind::PointerDown, from);
        glm::vec2 at = from;
        for (glm::vec2 move : moves) {
            // Moves are relative to the last position, not to the press.
            at += move;
            Pointer(frame++, Kind::PointerMove, at);
        }
        Pointer(frame++, Kind::PointerUp, at);
        // By now `frame` is one past the release. Two moves make four events, so five frames are
        // stepped: one for each event and one more.
        Frame(static_cast<int>(frame - NextFrameNumber()) + 1);
    }

    static constexpr glm::vec2 kCentre{270.0f, 480.0f};
};

struct SwipeCase {
    const char* name;
    glm::vec2 delta;  // screen pixels
    float distanceMin;
    SwipeDir expected;
};

TEST_F(GameSwipeTest, AnalyzeSwipeClassifiesByTheBestAxisWithTiesToTheEarlier) {
    // The shortest stroke below is under the threshold at depth 2; the others are well over it.
    const float shortWorld = glm::distance(camera->ScreenToWorldPoint({kCentre.x, kCentre.y, 2.0f}),
                                           camera->ScreenToWorldPoint({kCentre.x + 4.0f, kCentre.y, 2.0f}));
    // The table relies on 4 pixels being shorter than 0.1 world units at depth 2 and 100 pixels
    // being longer. Asserting both first makes a changed camera fail here rather than as a
    // puzzling wrong direction.
    ASSERT_LT(shortWorld, 0.1f);
    const float longWorld = glm::distance(camera->ScreenToWorldPoint({kCentre.x, kCentre.y, 2.0f}),
                                          camera->ScreenToWorldPoint({kCentre.x + 100.0f, kCentre.y, 2.0f}));
    ASSERT_GT(longWorld, 0.1f);

    // Positive y is up. In the tie rows both axes match equally well and the vertical one wins:
    // (100, 100) is Up, not Right, and (-100, -100) is Down, not Left.
    const SwipeCase cases[] = {
        {"below distanceMin", {4.0f, 0.0f}, 0.1f, SwipeDir::None},
        {"just under distanceMin, upward", {0.0f, 4.0f}, 0.1f, SwipeDir::None},
        {"up", {0.0f, 100.0f}, 0.1f, SwipeDir::Up},
        {"down", {0.0f, -100.0f}, 0.1f, SwipeDir::Down},
        {"left", {-100.0f, 0.0f}, 0.1f, SwipeDir::Left},
        {"right", {100.0f, 0.0f}, 0.1f, SwipeDir::Right},
        {"mostly right", {100.0f, -60.0f}, 0.1f, SwipeDir::Right},
        {"mostly down", {-60.0f, -100.0f}, 0.1f, SwipeDir::Down},
        {"tie of up and right", {100.0f, 100.0f}, 0.1f, SwipeDir::Up},
        {"tie of down and left", {-100.0f, -100.0f}, 0.1f, SwipeDir::Down},
        {"tie of up and left", {-100.0f, 100.0f}, 0.1f, SwipeDir::Up},
        {"zero length with no threshold", {0.0f, 0.0f}, 0.0f, SwipeDir::None},
        {"zero length", {0.0f, 0.0f}, 0.1f, SwipeDir::None},
    };
    for (const SwipeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The threshold is set on the controller's own swipe, not on the one passed in below.
        game->swipe.distanceMin = c.distanceMin;
        Game::Swipe swipe;
        swipe.start = {kCentre.x, kCentre.y, 0.0f};
        swipe.end = {kCentre.x + c.delta.x, kCentre.y + c.delta.y, 0.0f};
        EXPECT_EQ(game->AnalyzeSwipe(swipe), c.expected);
    }
}

TEST_F(GameSwipeTest, OneTouchDeliversOneSwipeAndANewTouchTheNext) {
    // Up, then the same touch goes on to the right: only the first direction counts.
    Stroke(kCentre, {{0.0f, 120.0f}, {150.0f, 0.0f}, {150.0f, 0.0f}});
    EXPECT_EQ(running->swipes, std::vector<SwipeDir>{SwipeDir::Up});

    // The downward part is longer than the leftward one, 200 pixels against 120, yet Left is
    // delivered because it came first.
    Stroke(kCentre, {{-120.0f, 0.0f}, {0.0f, -200.0f}});
    EXPECT_EQ(running->swipes, (std::vector<SwipeDir>{SwipeDir::Up, SwipeDir::Left}));
}

TEST_F(GameSwipeTest, AShortStrokeIsATapWithNoEffect) {
    Stroke(kCentre, {{2.0f, 1.0f}, {1.0f, 1.0f}});
    EXPECT_TRUE(running->swipes.empty());
    // The next touch is read afresh.
    Stroke(kCentre, {{0.0f, -120.0f}});
    EXPECT_EQ(running->swipes, std::vector<SwipeDir>{SwipeDir::Down});
}

TEST_F(GameSwipeTest, ArrowKeysArriveAsSwipesOfTouchZero) {
    headless().PressKey(engine::KeyCode::RightArrow);
    // One touch delivers one swipe, so the first key's stroke gets frames to finish before the
    // next key is pressed.
    Frame(6);
    headless().PressKey(engine::KeyCode::UpArrow);
    Frame(6);
    EXPECT_EQ(running->swipes, (std::vector<SwipeDir>{SwipeDir::Right, SwipeDir::Up}));
}

TEST_F(GameSwipeTest, APauseIgnoresSwipesAndAnAdsPauseStillReadsThem) {
    std::vector<bool> raised;
    game->OnPauseChange.Add(game, [&raised](bool paused) { raised.push_back(paused); });

    game->TriggerPause(true, false);
    EXPECT_TRUE(game->isPaused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Stroke(kCentre, {{0.0f, 120.0f}});
    EXPECT_TRUE(running->swipes.empty());

    game->TriggerPause(false, false);
    EXPECT_FALSE(game->isPaused());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // The second argument makes it an ads pause: time stops as before, but isPaused stays false
    // and touches are still read.
    game->TriggerPause(true, true);
    EXPECT_FALSE(game->isPaused());
    EXPECT_TRUE(game->ingameTouchDetection);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Stroke(kCentre, {{0.0f, 120.0f}});
    // A single Up, so the stroke made during the ordinary pause was dropped and not delivered
    // later.
    EXPECT_EQ(running->swipes, std::vector<SwipeDir>{SwipeDir::Up});

    game->TriggerPause(false, true);
    // Ending an ads pause switches touch detection off, although it was on while the pause lasted.
    EXPECT_FALSE(game->ingameTouchDetection);
    // Both kinds of pause raise the event, at their start and at their end.
    EXPECT_EQ(raised, (std::vector<bool>{true, false, true, false}));
}

}  // namespace
}  // namespace ControllerTesting
