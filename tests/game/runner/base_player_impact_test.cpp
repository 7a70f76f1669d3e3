// Where the runner's hit volume met an obstacle: thirds of its width and height, and the corner zones
// along it, at their boundaries.
#include <string>

#include "engine/core/transform.h"
#include "lanes_fixture.h"

namespace {

using ImpactX = BasePlayer::ImpactX;
using ImpactY = BasePlayer::ImpactY;
using ImpactZ = BasePlayer::ImpactZ;
using LanesTesting::LanesFixture;

// The hit volume is 4 wide and 12 high above the runner's feet (radius 2, centre 6 up).
class BasePlayerImpactTest : public LanesFixture {
  protected:
    void SetUp() override {
        LanesFixture::SetUp();
        runner().driving = false;
    }
    void PlaceFeet(const glm::vec3& feet) { controller().transform()->SetPosition(feet); }
    // A box spanning `min` to `max`.
    engine::BoxCollider& Obstacle(const glm::vec3& min, const glm::vec3& max) {
        return AddBox("Obstacle", (min + max) * 0.5f, max - min);
    }
};

TEST_F(BasePlayerImpactTest, WidthThirds) {
    // The side zones are 17 * 0.33 = 5.61 wide.
    struct Case {
        const char* name;
        float width;
        float feetX;  // the overlap's middle lies here while the volume is inside the obstacle
        ImpactX expected;
    };
    const Case cases[] = {
        {"left zone", 20, 5.60f, ImpactX::Left},
        {"left boundary", 20, 5.62f, ImpactX::Middle},
        {"right boundary", 20, 14.38f, ImpactX::Middle},
        {"right zone", 20, 14.40f, ImpactX::Right},
        {"overlapping the left side", 20, -1.0f, ImpactX::Left},
        {"overlapping the right side", 20, 21.0f, ImpactX::Right},
        {"narrower than both zones: right wins", 10, 5.0f, ImpactX::Right},
        {"narrower than both zones, left part", 10, 4.0f, ImpactX::Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::BoxCollider& obstacle = Obstacle({0, 0, 100}, {c.width, 20, 120});
        PlaceFeet({c.feetX, 2, 100});
        EXPECT_EQ(runner().GetImpactX(obstacle), c.expected);
        obstacle.gameObject()->SetActive(false);
    }
}

TEST_F(BasePlayerImpactTest, HeightThirds) {
    struct Case {
        const char* name;
        float height;
        float feetY;
        ImpactY expected;
    };
    const Case cases[] = {
        // Tall obstacle, volume inside: the overlap's middle is 6 above the feet.
        {"low third", 100, 26, ImpactY::Lower},
        {"low boundary", 100, 28, ImpactY::Middle},
        {"high boundary", 100, 59, ImpactY::Middle},
        {"high third", 100, 61, ImpactY::Upper},
        // A barrier 10 high against a volume 12 high.
        {"standing on the same ground", 10, 0, ImpactY::Middle},
        {"only its top", 10, 8, ImpactY::Upper},
        {"only its bottom", 10, -10, ImpactY::Lower},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::BoxCollider& obstacle = Obstacle({-10, 0, 100}, {10, c.height, 120});
        PlaceFeet({0, c.feetY, 100});
        EXPECT_EQ(runner().GetImpactY(obstacle), c.expected);
        obstacle.gameObject()->SetActive(false);
    }
}

TEST_F(BasePlayerImpactTest, CornerZonesAlongTheObstacle) {
    struct Case {
        const char* name;
        float length;  // from z 100
        float tolerance;
        float feetZ;
        ImpactZ expected;
    };
    const Case cases[] = {
        {"long: front zone", 60, 15, 114.9f, ImpactZ::Before},
        {"long: past the front zone", 60, 15, 115.1f, ImpactZ::Middle},
        {"long: before the rear zone", 60, 15, 144.9f, ImpactZ::Middle},
        {"long: rear zone", 60, 15, 145.1f, ImpactZ::After},
        // Up to 30 long the rear zone is half the length, above it the tolerance.
        {"30 long: half of it is rear", 30, 10, 115.5f, ImpactZ::After},
        {"30.5 long: tolerance is rear", 30.5f, 10, 115.5f, ImpactZ::Middle},
        {"30.5 long: rear zone", 30.5f, 10, 120.6f, ImpactZ::After},
        {"30 long: front zone", 30, 10, 109.9f, ImpactZ::Before},
        // A short one: the rear zone is tested first and reaches over the front one.
        {"short: rear wins", 10, 15, 105.5f, ImpactZ::After},
        {"short: front", 10, 15, 104.5f, ImpactZ::Before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runner().stumbleCornerTolerance = c.tolerance;
        engine::BoxCollider& obstacle = Obstacle({-10, 0, 100}, {10, 10, 100 + c.length});
        PlaceFeet({0, 0, c.feetZ});
        EXPECT_EQ(runner().GetImpactZ(obstacle), c.expected);
        obstacle.gameObject()->SetActive(false);
    }
}

}  // namespace
