/*
 * Loads an environment template from the test data folder, instantiates it in a world and checks
 * that the components arrive on the right objects with their fields filled in. Plain values are
 * compared directly, while fields that refer to other objects are compared by pointer with what a
 * path lookup from the root finds. The world is never stepped, so this covers loading and wiring
 * and not what the components do per frame. The resource folder and the template cache are global,
 * so the fixture sets them before the test and resets them after it.
 */
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/resources.h"
#include "engine/scene/template.h"
#include "game/startup/audio_test.h"
#include "game/startup/calculation_time_manager.h"
#include "game/startup/camera_culling.h"
#include "game/startup/debug_time_controls.h"
#include "game/startup/grow_mesh_bounds.h"
#include "game/startup/init_assets.h"
#include "game/startup/init_materials.h"
#include "game/startup/move_scene_object.h"
#include "game/startup/point_constraint.h"
#include "game/startup/render_queue_modifier.h"
#include "game/startup/routine_ctrl.h"
#include "game/startup/stack_trace.h"
#include "game/startup/sync_position_helper.h"
#include "game/startup/test_animation.h"
#include "game/startup/two_gradient_to_texture.h"

namespace {

class SceneFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Singletons::ResetAll();
        engine::Resources::SetFolder(std::filesystem::path(ZARVO_TEST_DATA_DIR) / "envlook" / "Resources");
        // Emptying the cache makes Load read from the folder just set, not hand back a template
        // kept from an earlier test.
        engine::Template::ClearCache();
    }
    void TearDown() override {
        engine::Template::ClearCache();
        engine::Resources::SetFolder({});
        engine::Singletons::ResetAll();
    }

    // The path is relative to the root and may go several levels down, as in Backdrop/Model. A
    // miss is recorded with EXPECT and returns null, because gtest's ASSERT macros work only in
    // functions returning void.
    engine::GameObject* Child(engine::GameObject* root, const char* path) {
        engine::Transform* t = root->transform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject() : nullptr;
    }

    engine::World world;
};

TEST_F(SceneFileTest, ComponentsArePlacedByNameWithTheirFields) {
    auto source = engine::Template::Load("Prefabs/EnvironmentLook");
    ASSERT_NE(source, nullptr);
    engine::LogCapture log;  // InitAssets reports its missing gold-glow material, which data cannot name
    engine::GameObject* root = engine::InstantiateTemplate(world, *source);
    ASSERT_NE(root, nullptr);

    const InitAssets* assets = root->GetComponent<InitAssets>();
    ASSERT_NE(assets, nullptr);
    EXPECT_EQ(assets->fogColor, engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    // Same colour as fogColor but with an alpha of 0.5, so a loader that dropped the fourth number
    // would be caught here.
    EXPECT_EQ(assets->fogGradientBottom, engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_FLOAT_EQ(assets->fogGradientOffset, 0.3f);
    EXPECT_FLOAT_EQ(assets->glowGoldFalloff, 120.0f);
    EXPECT_NE(Child(root, "Camera")->GetComponent<CameraCulling>(), nullptr);

    engine::GameObject* backdrop = Child(root, "Backdrop");
    const MoveSceneObject* mover = backdrop->GetComponent<MoveSceneObject>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->vector, glm::vec3(0, 0, -1));
    EXPECT_FLOAT_EQ(mover->scaleFactor, 0.5f);
    EXPECT_FLOAT_EQ(mover->startScale, 2.0f);
    // The reference must lead to the transform inside this instance, hence the pointer comparison
    // and not one by name or value.
    EXPECT_EQ(mover->model.get(), Child(root, "Backdrop/Model")->transform());
    EXPECT_NE(backdrop->GetComponent<InitMaterials>(), nullptr);

    engine::GameObject* skyline = Child(root, "Skyline");
    EXPECT_FLOAT_EQ(skyline->GetComponent<GrowMeshBounds>()->growFactor, 3.0f);
    const TwoGradientToTexture* gradients = skyline->GetComponent<TwoGradientToTexture>();
    EXPECT_EQ(gradients->pixelWidth, 32);
    // Evaluated at its end, the first gradient must be full red, which shows that its colour keys
    // were read.
    EXPECT_EQ(gradients->firstGradient.Evaluate(1).r, 1.0f);

    EXPECT_EQ(Child(root, "Hand")->GetComponent<PointConstraint>()->master.get(),
              Child(root, "Backdrop/Model")->transform());
    engine::GameObject* label = Child(root, "Label3D");
    const RenderQueueModifier* modifier = label->GetComponent<RenderQueueModifier>();
    EXPECT_EQ(modifier->m_type, RenderQueueModifier::RenderType::BACK);
    // The target is a DebugTimeControls, so the field takes a component that is no widget. For
    // this test only the resolved pointer counts.
    EXPECT_EQ(modifier->m_target.get(), Child(root, "Tools")->GetComponent<DebugTimeControls>());
    const SyncPositionHelper* sync = label->GetComponent<SyncPositionHelper>();
    // These two fields refer to game objects, whereas the constraint's master above refers to a
    // transform; the loader has to resolve both kinds.
    EXPECT_EQ(sync->fromObject.get(), backdrop);
    EXPECT_EQ(sync->toObject.get(), Child(root, "Hand"));

    engine::GameObject* tools = Child(root, "Tools");
    EXPECT_EQ(tools->GetComponent<RoutineCtrl>()->name, "designer");
    EXPECT_NE(tools->GetComponent<CalculationTimeManager>(), nullptr);
    // Here the reference names a component on another object, and it must be the very mover found
    // on Backdrop.
    EXPECT_EQ(tools->GetComponent<TestAnimation>()->topMenu.get(), mover);
    EXPECT_NE(tools->GetComponent<AudioTest>(), nullptr);
    EXPECT_NE(tools->GetComponent<StackTrace>(), nullptr);
}

}  // namespace
