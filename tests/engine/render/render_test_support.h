/*
 * Each test gets its own world, adds cameras to it, steps it frame by frame and inspects the
 * back-end read-only.
 */
#pragma once
// A clean world with the null back-end and the default screen for each drawing test.
#include <gtest/gtest.h>

#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/render_system.h"

namespace engine::testing {

class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override { Singletons::ResetAll(); }
    void TearDown() override { Singletons::ResetAll(); }

    RenderSystem& system() { return world.GetSystem<RenderSystem>(); }
    // The cast is unchecked, so it holds only while the render system runs on the null back-end.
    const NullRenderBackend& backend() { return static_cast<NullRenderBackend&>(system().backend()); }

    Camera* AddCamera(const std::string& name, const glm::vec3& position, const glm::vec3& lookAt) {
        GameObject* go = world.CreateGameObject(name);
        go->transform()->SetPosition(position);
        // Equal points give no direction to look in, so passing the position as the target skips
        // the turn.
        if (lookAt != position) go->transform()->LookAt(lookAt);
        return go->AddComponent<Camera>();
    }

    void Frame() { world.Step(1.0f / 60.0f); }

    // Built before SetUp and destroyed after TearDown, so both resets run while this world is
    // alive.
    World world;
};

}  // namespace engine::testing
