/*
 * Runs scene components that follow something else (a drifting backdrop, a point constraint, a
 * render queue modifier, a position sync) in a real world and checks what they leave on transforms
 * and materials. Tests build the objects, change the source, call Frame and read the follower. The
 * backdrop and the queue modifier reach the camera and the widget through static hooks, which the
 * base fixture replaces with fakes and puts back afterwards. The queue tests extend that fixture
 * with renderers that share one material, and one of them reinstalls the saved hook to work
 * against a real UI tree.
 */
#include <map>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "game/startup/move_scene_object.h"
#include "game/startup/point_constraint.h"
#include "game/startup/render_queue_modifier.h"
#include "game/startup/sync_position_helper.h"

namespace {

// Stand-ins for the runner camera and a 2D widget, which other modules provide.
class FakeRunnerCamera : public engine::Behaviour {
  public:
    // The fixture's speed hook reads this field, so a test changes the camera's pace by writing it
    // between frames.
    float speed = 0;
};
class FakeWidget : public engine::Behaviour {
  public:
    // Empty means the widget has no draw call, in which case the modifier must leave the materials
    // alone.
    std::optional<int> drawCallQueue;
};

// The tolerance absorbs float rounding: after a 90 degree turn a component that should be zero is
// only close to zero.
void ExpectVec(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class SceneUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Singletons::ResetAll();
        // The hooks are static and outlive a test, so they are copied before being replaced. The
        // new camera lookup captures this fixture; left installed, it would refer to a destroyed
        // object.
        savedCamera = MoveSceneObject::runnerCamera();
        savedQueue = RenderQueueModifier::drawCallQueue();
        // The lookup reads the camera member at call time, so a test can set it to null later and
        // the mover then finds no camera. The counter tells a fresh search from the use of a
        // cached camera.
        MoveSceneObject::runnerCamera() = {
            [this]() -> engine::Component* {
                ++cameraLookups;
                return camera;
            },
            [](const engine::Component& c) { return static_cast<const FakeRunnerCamera&>(c).speed; }};
        // The cast is unchecked, so while this hook is installed a modifier's target has to be a
        // FakeWidget.
        RenderQueueModifier::drawCallQueue() = [](const engine::Component& w) {
            return static_cast<const FakeWidget&>(w).drawCallQueue;
        };
        camera = world.CreateGameObject("RunnerCamera")->AddComponent<FakeRunnerCamera>();
    }
    void TearDown() override {
        MoveSceneObject::runnerCamera() = savedCamera;
        RenderQueueModifier::drawCallQueue() = savedQueue;
        engine::Singletons::ResetAll();
    }

    void Frame(float seconds = 0.1f) { world.Step(seconds); }

    engine::World world;
    FakeRunnerCamera* camera = nullptr;
    int cameraLookups = 0;
    MoveSceneObject::RunnerCameraHooks savedCamera;
    RenderQueueModifier::DrawCallQueue savedQueue;
};

TEST_F(SceneUtilsTest, BackdropDriftsAlongItsOwnAxesAndScalesItsModel) {
    engine::GameObject* go = world.CreateGameObject("Cloud");
    go->transform()->SetLocalRotation(engine::EulerToQuaternion(glm::vec3(0, 90, 0)));
    engine::Transform* model = world.CreateGameObject("Model", go->transform())->transform();
    MoveSceneObject* mover = go->AddComponent<MoveSceneObject>();
    mover->vector = glm::vec3(0, 0, 2);
    mover->model.Reset(model);
    mover->startScale = 1.5f;
    mover->scaleFactor = 0.1f;
    camera->speed = 10;
    Frame(0.1f);

    // Local forward turned 90 degrees about y is world +x: 2 × 10 × 0.1 = 2 units.
    ExpectVec(go->transform()->localPosition(), glm::vec3(2, 0, 0));
    // startScale is the base and scaleFactor weights the 2, giving 1.5 + 0.2 = 1.7 on each axis.
    ExpectVec(model->localScale(), glm::vec3(1.5f + 2 * 0.1f));
    Frame(0.1f);
    ExpectVec(go->transform()->localPosition(), glm::vec3(4, 0, 0));
    // Two frames but one lookup: the camera found in the first frame is kept for the next.
    EXPECT_EQ(cameraLookups, 1);
}

// At a speed of zero or below the mover must write neither position nor scale. The model's scale
// of 3 is set by hand so that a value computed from the mover's fields would stand out.
TEST_F(SceneUtilsTest, BackdropStandsStillWhileTheCameraDoesNotMoveForward) {
    engine::GameObject* go = world.CreateGameObject("Cloud");
    engine::Transform* model = world.CreateGameObject("Model", go->transform())->transform();
    model->SetLocalScale(glm::vec3(3));
    MoveSceneObject* mover = go->AddComponent<MoveSceneObject>();
    mover->vector = glm::vec3(1, 0, 0);
    mover->model.Reset(model);
    for (float speed : {0.0f, -5.0f}) {
        camera->speed = speed;
        Frame();
        ExpectVec(go->transform()->localPosition(), glm::vec3(0));
        ExpectVec(model->localScale(), glm::vec3(3));
    }
    // Without a runner camera in the scene it keeps looking, and does nothing.
    camera = nullptr;
    // Drops the cached reference; otherwise the mover would go on using the camera it had already
    // found.
    mover->followCamera.Reset();
    Frame();
    Frame();
    // The two frames with a camera share one cached lookup, and each of the two frames without one
    // searches again, because an empty result is not kept: 1 + 2 = 3.
    EXPECT_EQ(cameraLookups, 3);
}

// The rig stands at x = 100, so the hand's world position is (101, 2, 3) while its local one is
// (1, 2, 3). The prop has no parent, so copying world values would put it at x = 101.
TEST_F(SceneUtilsTest, PointConstraintCopiesLocalValuesNotWorldValues) {
    engine::Transform* masterParent = world.CreateGameObject("Rig")->transform();
    masterParent->SetPosition(glm::vec3(100, 0, 0));
    engine::Transform* master = world.CreateGameObject("Hand", masterParent)->transform();
    engine::GameObject* follower = world.CreateGameObject("Prop");
    PointConstraint* constraint = follower->AddComponent<PointConstraint>();
    constraint->master.Reset(master);

    const glm::quat turned = engine::EulerToQuaternion(glm::vec3(10, 20, 30));
    master->SetLocalPosition(glm::vec3(1, 2, 3));
    master->SetLocalRotation(turned);
    Frame();
    ExpectVec(follower->transform()->localPosition(), glm::vec3(1, 2, 3));
    // For unit quaternions a dot product of 1 means the same rotation, so one number replaces four
    // component checks.
    EXPECT_NEAR(glm::dot(follower->transform()->localRotation(), turned), 1.0f, 1e-5f);
    EXPECT_EQ(constraint->transformCached.get(), follower->transform());
}

// Builds a root carrying the modifier, two active renderers below it and a third in a switched-off
// branch. Its tests set the fake widget's queue and compare the renderers' material queues after a
// frame.
class RenderQueueModifierTest : public SceneUtilsTest {
  protected:
    void SetUp() override {
        SceneUtilsTest::SetUp();
        widget = world.CreateGameObject("Label")->AddComponent<FakeWidget>();
        root = world.CreateGameObject("Model3D");
        // The root is inactive while its modifier, target and renderers are put together, so when
        // it is switched on the references are set and the hidden branch is already off.
        root->SetActive(false);
        modifier = root->AddComponent<RenderQueueModifier>();
        modifier->m_target.Reset(widget);
        // Both renderers sit on child objects of the root, the one called own included; the root
        // itself has none.
        own = AddRenderer(root->transform());
        child = AddRenderer(root->transform());
        engine::GameObject* hiddenObject = world.CreateGameObject("Hidden", root->transform());
        // The object holding this renderer is never switched off itself; it is inactive only
        // through its parent.
        hidden = AddRenderer(hiddenObject->transform());
        hiddenObject->SetActive(false);
        root->SetActive(true);
    }

    engine::MeshRenderer* AddRenderer(engine::Transform* parent) {
        engine::MeshRenderer* r =
            world.CreateGameObject("Part", parent)->AddComponent<engine::MeshRenderer>();
        // All renderers start with the same material object, so a queue written to it instead of
        // to a renderer's copy would be visible through the shared pointer.
        r->SetSharedMaterial(shared);
        return r;
    }

    engine::MaterialPtr shared = std::make_shared<engine::Material>(engine::ShaderKind::Transparent, "Ui3D");
    FakeWidget* widget = nullptr;
    engine::GameObject* root = nullptr;
    RenderQueueModifier* modifier = nullptr;
    engine::MeshRenderer* own = nullptr;
    engine::MeshRenderer* child = nullptr;
    engine::MeshRenderer* hidden = nullptr;
};

TEST_F(RenderQueueModifierTest, RenderersDrawJustInFrontOfOrBehindTheWidget) {
    struct Case {
        RenderQueueModifier::RenderType type;
        int widgetQueue;
        int expected;
    };
    // FRONT adds 2 to the widget's queue and BACK takes 2 off: 3000 gives 3002 and 3010 gives
    // 3008. The expected values differ, so the second cannot be a leftover of the first.
    const Case cases[] = {{RenderQueueModifier::RenderType::FRONT, 3000, 3002},
                          {RenderQueueModifier::RenderType::BACK, 3010, 3008}};
    for (const Case& c : cases) {
        modifier->m_type = c.type;
        widget->drawCallQueue = c.widgetQueue;
        Frame();
        EXPECT_EQ(modifier->_lastQueue, c.expected);
        EXPECT_EQ(own->material()->renderQueue(), c.expected);
        EXPECT_EQ(child->material()->renderQueue(), c.expected);
    }
    EXPECT_EQ(modifier->_renderers.size(), 2u);  // the inactive descendant was not collected
    // This renderer still refers to the shared material, which keeps its starting queue of 3000.
    EXPECT_EQ(hidden->sharedMaterial()->renderQueue(), 3000);
    EXPECT_EQ(shared->renderQueue(), 3000);  // each renderer's own copy, not the shared material
}

// The value 2500 is a marker. The second frame sees the same widget queue, 3100, and must not
// write 3102 over it; only the change to 3200 causes another write, 3200 + 2 = 3202.
TEST_F(RenderQueueModifierTest, QueuesAreWrittenOnlyWhenTheWidgetQueueChanges) {
    widget->drawCallQueue = 3100;
    Frame();
    own->material()->SetRenderQueue(2500);  // something else set it meanwhile
    Frame();
    EXPECT_EQ(own->material()->renderQueue(), 2500);
    widget->drawCallQueue = 3200;
    Frame();
    EXPECT_EQ(own->material()->renderQueue(), 3202);
}

// A toolkit widget drawing one textured rectangle.
class TexturedWidget : public engine::ui::Widget {
  public:
    std::shared_ptr<const engine::Texture> texture;

  protected:
    void Fill(engine::ui::Geometry& out) override { out.AddRect(LocalRect(), {0, 0, 1, 1}, texture); }
};

// The target here is a real toolkit widget, for which the fixture's cast to FakeWidget would be
// invalid, so the saved hook has to be back in place before the first frame runs with that target.
TEST_F(RenderQueueModifierTest, ByDefaultFollowsTheToolkitWidgetsDrawCall) {
    RenderQueueModifier::drawCallQueue() = savedQueue;  // the hook as the game has it
    engine::GameObject* uiRoot = world.CreateGameObject("UI Root");
    uiRoot->AddComponent<engine::ui::UiRoot>();
    engine::GameObject* cameraObject = world.CreateGameObject("Camera", uiRoot->transform());
    cameraObject->transform()->SetLocalPosition({0, 0, -100});
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->AddComponent<engine::ui::UiCamera>();
    auto* below = world.CreateGameObject("Below", uiRoot->transform())->AddComponent<TexturedWidget>();
    below->texture = std::make_shared<engine::Texture2D>(2, 2);
    auto* target = world.CreateGameObject("Target", uiRoot->transform())->AddComponent<TexturedWidget>();
    target->texture = std::make_shared<engine::Texture2D>(2, 2);
    // The depth places the target after the widget below it, which has a texture of its own, so
    // the target is expected at 3001.
    target->depth = 1;
    modifier->m_target.Reset(target);
    Frame();
    Frame();  // the widget's draw call is known after its first frame drawn
    EXPECT_EQ(target->drawCallQueue(), 3001);
    // The modifier's type was left at its default, which gives the FRONT offset: 3001 + 2 = 3003.
    EXPECT_EQ(own->material()->renderQueue(), 3003);
    // A component that is no widget has no draw call.
    modifier->m_target.Reset(widget);
    // Another marker: the reinstalled hook gets a plain Behaviour here, and a queue found for it
    // would replace the 2000.
    own->material()->SetRenderQueue(2000);
    Frame();
    EXPECT_EQ(own->material()->renderQueue(), 2000);
}

// Covers two ways of having nothing to follow: a target whose queue is empty, then no target at
// all. In the second half the widget does report 3000, so following it would show as 3002 in
// _lastQueue and on the material.
TEST_F(RenderQueueModifierTest, NothingHappensWithoutTargetOrDrawCall) {
    Frame();  // the widget has no draw call yet
    EXPECT_EQ(modifier->_lastQueue, 0);
    widget->drawCallQueue = 3000;
    modifier->m_target.Reset();
    Frame();
    EXPECT_EQ(modifier->_lastQueue, 0);
    EXPECT_EQ(own->material()->renderQueue(), 3000);
}

// Only x is taken from the source. The shadow's y of 5 and z of 9 must survive although the runner
// is at y = 1 and moves from z = 300 to 310; the second position also covers a negative x.
TEST_F(SceneUtilsTest, SyncPositionFollowsOnlySideways) {
    engine::GameObject* from = world.CreateGameObject("Runner");
    engine::GameObject* to = world.CreateGameObject("Shadow");
    to->transform()->SetPosition(glm::vec3(0, 5, 9));
    SyncPositionHelper* sync = world.CreateGameObject("Sync")->AddComponent<SyncPositionHelper>();
    sync->fromObject.Reset(from);
    sync->toObject.Reset(to);
    from->transform()->SetPosition(glm::vec3(20, 1, 300));
    Frame();
    ExpectVec(to->transform()->position(), glm::vec3(20, 5, 9));
    from->transform()->SetPosition(glm::vec3(-4, 1, 310));
    Frame();
    ExpectVec(to->transform()->position(), glm::vec3(-4, 5, 9));
}

// Only fromObject is set. The missing toObject is noticed during the frame, not when the component
// is added, so the capture can start after the setup but must exist before Frame.
TEST_F(SceneUtilsTest, SyncPositionWithoutBothEndsDisablesItself) {
    SyncPositionHelper* sync = world.CreateGameObject("Sync")->AddComponent<SyncPositionHelper>();
    sync->fromObject.Reset(world.CreateGameObject("Runner"));
    engine::LogCapture log;
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "SyncPositionHelper: Both from and to must be set. Disabling self"));
    EXPECT_FALSE(sync->enabled());
}

}  // namespace
