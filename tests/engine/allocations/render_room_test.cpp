// Pooled branches switched on together in the middle of a run (the chunks of a head start) register more
// renderers than were ever registered at once: with their room made beforehand, that takes nothing from
// the heap, and they draw as any others.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "tests/engine/allocations/allocations_made.h"

namespace {

using engine::test::AllocationsMade;

TEST(RenderRoomTest, BranchesGivenRoomRegisterTheirRenderersWithoutAllocating) {
    engine::World world;
    // The world's own lists have switched on as many objects before.
    engine::GameObject* scenery = world.CreateGameObject("scenery");
    for (int i = 0; i < 500; ++i) world.CreateGameObject("prop", scenery->transform());
    scenery->SetActive(false);
    scenery->SetActive(true);
    for (int i = 0; i < 5; ++i) world.CreateGameObject("scenery")->AddComponent<engine::MeshRenderer>();
    std::vector<engine::GameObject*> branches;
    std::vector<engine::Renderer*> parts;
    for (int b = 0; b < 2; ++b) {
        engine::GameObject* root = world.CreateGameObject("branch");
        root->SetActive(false);
        for (int i = 0; i < 200; ++i) {
            engine::GameObject* part = world.CreateGameObject("part", root->transform());
            parts.push_back(part->AddComponent<engine::MeshRenderer>());
            // Some parts hold a renderer deeper down.
            if (i % 5 == 0)
                parts.push_back(world.CreateGameObject("detail", part->transform())
                                    ->AddComponent<engine::MeshRenderer>());
        }
        branches.push_back(root);
    }
    world.Step(1.0f / 60.0f);
    engine::RenderSystem& system = world.GetSystem<engine::RenderSystem>();
    system.ReserveRoom(branches);
    {
        AllocationsMade made;
        for (engine::GameObject* root : branches) root->SetActive(true);
        world.Step(1.0f / 60.0f);
        EXPECT_EQ(made.count(), 0u);
    }
    ASSERT_EQ(system.renderers().size(), 5 + parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(system.renderers()[5 + i], parts[i]) << i;
}

}  // namespace
