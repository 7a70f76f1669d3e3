// Camera conversions between world, screen and viewport space, and the camera registry.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "render_test_support.h"

namespace engine {
namespace {

using CameraTest = testing::RenderTest;

::testing::AssertionResult NearVec(const glm::vec3& a, const glm::vec3& b, float tolerance) {
    // The tolerance bounds the straight-line distance over x, y and z together, so for screen
    // points one number covers both pixels and depth.
    if (glm::length(a - b) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                         << ", " << b.y << ", " << b.z << ")";
}

// One pose and lens that the looping tests replay. The rect is in fractions of the screen. Only
// ProjectedPointsComeBack applies fieldOfView; the other loops check the view axis, which does not
// depend on it.
struct CameraSetup {
    const char* name;
    glm::vec3 position;
    glm::vec3 eulerDegrees;
    bool orthographic;
    float fieldOfView;
    Rect rect;
};

// The third entry has a viewport that does not start at the screen's corner: on a 540 by 960
// screen it covers x 270 to 540 and y 240 to 720, so its centre is (405, 480). A conversion that
// dropped the rect's offset would fail there.
const CameraSetup kSetups[] = {
    {"ahead", {0, 0, 0}, {0, 0, 0}, false, 60, {0, 0, 1, 1}},
    {"pitched and turned", {3, 33, -33}, {21.5f, -40, 0}, false, 76, {0, 0, 1, 1}},
    {"rolled, half viewport", {-5, 2, 10}, {-10, 120, 35}, false, 45, {0.5f, 0.25f, 0.5f, 0.5f}},
    {"orthographic", {1, 2, 3}, {30, 60, 0}, true, 60, {0, 0, 1, 1}},
};

TEST_F(CameraTest, ProjectedPointsComeBack) {
    // These are in the camera's own space, each with a positive z, because the tolerances below
    // scale with z and the perspective setups divide by that distance.
    const glm::vec3 points[] = {{0, 0, 5}, {1.5f, -2, 12}, {-7, 3, 40}, {0.1f, 0.2f, 0.9f}, {20, 10, 300}};
    for (const CameraSetup& setup : kSetups) {
        SCOPED_TRACE(setup.name);
        GameObject* go = world.CreateGameObject(setup.name);
        go->transform()->SetPosition(setup.position);
        go->transform()->SetEulerAngles(setup.eulerDegrees);
        Camera* camera = go->AddComponent<Camera>();
        camera->SetOrthographic(setup.orthographic);
        camera->SetFieldOfView(setup.fieldOfView);
        camera->SetRect(setup.rect);
        for (const glm::vec3& local : points) {
            // This name hides the fixture's world inside the inner loop only; the outer loop's
            // CreateGameObject still reaches the fixture.
            glm::vec3 world = go->transform()->TransformPoint(local);
            glm::vec3 screen = camera->WorldToScreenPoint(world);
            EXPECT_NEAR(screen.z, local.z, 1e-3f * local.z);  // z is the distance in front of the camera
            // The screen point has to keep its z: x and y alone name a whole line of world points,
            // and the depth picks the one to return.
            EXPECT_TRUE(NearVec(camera->ScreenToWorldPoint(screen), world, 2e-3f * local.z));
            glm::vec3 viewport = camera->WorldToViewportPoint(world);
            EXPECT_TRUE(NearVec(camera->ViewportToWorldPoint(viewport), world, 2e-3f * local.z));
            EXPECT_TRUE(NearVec(camera->ViewportToScreenPoint(viewport), screen, 1e-2f));
        }
    }
}

TEST_F(CameraTest, ThePointOnTheViewAxisIsAtTheScreenCentre) {
    for (const CameraSetup& setup : kSetups) {
        SCOPED_TRACE(setup.name);
        GameObject* go = world.CreateGameObject(setup.name);
        go->transform()->SetPosition(setup.position);
        go->transform()->SetEulerAngles(setup.eulerDegrees);
        Camera* camera = go->AddComponent<Camera>();
        camera->SetOrthographic(setup.orthographic);
        camera->SetRect(setup.rect);
        glm::vec3 screen = camera->WorldToScreenPoint(setup.position + go->transform()->forward() * 10.0f);
        Rect pixels = camera->pixelRect();
        EXPECT_TRUE(NearVec(screen, glm::vec3(pixels.center(), 10), 1e-2f));
    }
}

TEST_F(CameraTest, ARayThroughTheCentreIsTheCamerasForward) {
    for (const CameraSetup& setup : kSetups) {
        SCOPED_TRACE(setup.name);
        GameObject* go = world.CreateGameObject(setup.name);
        go->transform()->SetPosition(setup.position);
        go->transform()->SetEulerAngles(setup.eulerDegrees);
        Camera* camera = go->AddComponent<Camera>();
        camera->SetOrthographic(setup.orthographic);
        camera->SetRect(setup.rect);
        Ray ray = camera->ScreenPointToRay(glm::vec3(camera->pixelRect().center(), 0));
        EXPECT_TRUE(NearVec(ray.direction, go->transform()->forward(), 1e-4f));
        // The ray starts on the near plane, not at the camera's position, for perspective and
        // orthographic cameras alike.
        EXPECT_TRUE(NearVec(ray.origin, setup.position + go->transform()->forward() * camera->nearClipPlane(),
                            1e-3f));
    }
}

TEST_F(CameraTest, ScreenSpaceHasItsOriginBottomLeftWithYUp) {
    // AddCamera's last argument is the point looked at, so this camera faces +z with world x to
    // the right and y up.
    Camera* camera = AddCamera("Camera", {0, 0, 0}, {0, 0, 1});
    glm::vec3 centre = camera->WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(centre.x, Screen::width() / 2.0f, 1e-3f);
    EXPECT_NEAR(centre.y, Screen::height() / 2.0f, 1e-3f);
    EXPECT_GT(camera->WorldToScreenPoint({1, 0, 10}).x, centre.x);  // right is right
    EXPECT_GT(camera->WorldToScreenPoint({0, 1, 10}).y, centre.y);  // up is up
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -10}).z, 0);        // behind reads as negative distance
    // The top-right corner of the screen lies up and to the right of the view axis.
    glm::vec3 corner = camera->ScreenToWorldPoint({float(Screen::width()), float(Screen::height()), 10});
    EXPECT_GT(corner.x, 0);
    EXPECT_GT(corner.y, 0);
    EXPECT_NEAR(corner.z, 10, 1e-3f);
    // 60 degrees of vertical view: the top edge at 10 units is 10 tan 30 up.
    EXPECT_NEAR(corner.y, 10 * std::tan(glm::radians(30.0f)), 1e-3f);
    EXPECT_NEAR(corner.x, corner.y * 540.0f / 960.0f, 1e-3f);
}

TEST_F(CameraTest, AspectFollowsTheScreenUntilSet) {
    Camera* camera = AddCamera("Camera", {0, 0, 0}, {0, 0, 1});
    EXPECT_FLOAT_EQ(camera->aspect(), 540.0f / 960.0f);
    Screen::SetSize(800, 400);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    camera->SetAspect(1.5f);
    // The screen goes back to 540 by 960 here, both to show that a set aspect ignores it and to
    // give the checks after ResetAspect their size.
    Screen::SetSize(540, 960);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.5f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 540.0f / 960.0f);
    // The aspect is that of the viewport in pixels: 0.5 * 540 = 270 wide and 0.25 * 960 = 240
    // high, giving 1.125 instead of the screen's 0.5625.
    camera->SetRect({0, 0, 0.5f, 0.25f});
    EXPECT_FLOAT_EQ(camera->aspect(), 270.0f / 240.0f);
}

TEST_F(CameraTest, ASetProjectionRulesUntilReset) {
    Camera* camera = AddCamera("Camera", {0, 0, 0}, {0, 0, 1});
    const glm::mat4 standard = camera->projectionMatrix();
    // An off-centre frustum covering the right half of the view, as a tiled capture sets it.
    const float n = camera->nearClipPlane();
    // A symmetric perspective matrix holds 2n / width and 2n / height on its diagonal, so dividing
    // 2n by them gives back the size of the near plane's window. At 60 degrees [1][1] is about
    // 1.732 and h about 1.155n.
    const float w = 2 * n / standard[0][0], h = 2 * n / standard[1][1];
    camera->SetProjectionMatrix(glm::frustum(0.0f, w / 2, -h / 2, h / 2, n, camera->farClipPlane()));
    EXPECT_TRUE(camera->hasCustomProjection());
    // The view axis now runs along the left edge.
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 10}).x, 0, 1e-2f);
    camera->SetFieldOfView(20);  // ignored while the set projection rules
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 10}).x, 0, 1e-2f);
    camera->ResetProjectionMatrix();
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 10}).x, Screen::width() / 2.0f, 1e-2f);
}

TEST_F(CameraTest, WorldToCameraMatrixLooksDownMinusZ) {
    Camera* camera = AddCamera("Camera", {1, 2, 3}, {1, 2, 13});
    // The point lies 5 units ahead (8 - 3). World forward is +z here, but camera space follows
    // OpenGL and looks down -z, so the sign flips.
    glm::vec4 ahead = camera->worldToCameraMatrix() * glm::vec4(1, 2, 8, 1);
    EXPECT_TRUE(NearVec(glm::vec3(ahead), {0, 0, -5}, 1e-4f));
    glm::vec4 back = camera->cameraToWorldMatrix() * glm::vec4(0, 0, -5, 1);
    EXPECT_TRUE(NearVec(glm::vec3(back), {1, 2, 8}, 1e-4f));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* other = AddCamera("Other", {0, 0, 0}, {0, 0, 1});
    Camera* tagged = AddCamera("Tagged", {0, 0, 0}, {0, 0, 1});
    // Enabled cameras exist but none has the tag: main gives null and does not fall back on
    // another camera.
    EXPECT_EQ(Camera::main(), nullptr);
    tagged->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    tagged->SetEnabled(true);
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    tagged->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::main(), tagged);

    // The list runs from lowest depth to highest: tagged at -1 comes before other at 5, though it
    // was created later.
    other->SetDepth(5);
    tagged->SetDepth(-1);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{tagged, other}));
    EXPECT_EQ(Camera::allCamerasCount(), 2);
    // The destroyed camera must leave the registry at once, with no frame in between; the pointer
    // other dangles from here on and is not used again.
    world.DestroyImmediate(other->gameObject());
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{tagged}));
}

TEST_F(CameraTest, LayerCullDistancesOfZeroMeanTheFarPlane) {
    Camera* camera = AddCamera("Camera", {0, 0, 0}, {0, 0, 1});
    for (float d : camera->layerCullDistances()) EXPECT_EQ(d, 0);
    Camera::LayerDistances distances{};
    distances[1] = 200;
    distances[2] = 5000;  // beyond the far plane: the far plane still limits
    camera->SetLayerCullDistances(distances);
    EXPECT_EQ(camera->LayerFarDistance(0), camera->farClipPlane());
    EXPECT_EQ(camera->LayerFarDistance(1), 200);
    EXPECT_EQ(camera->LayerFarDistance(2), camera->farClipPlane());
    EXPECT_EQ(camera->layerCullDistances()[1], 200);
}

}  // namespace
}  // namespace engine
