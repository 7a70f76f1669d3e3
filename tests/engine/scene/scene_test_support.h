#pragma once
// Points resources and scenes at tests/data/scene and starts every test with an empty template cache.
#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"

namespace scene_test {

inline const std::filesystem::path kSceneData = std::filesystem::path(ZARVO_TEST_DATA_DIR) / "scene";

class SceneDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Resources::SetFolder(kSceneData / "Resources");
        engine::SceneManager::SetFolder(kSceneData / "Scenes");
        engine::Template::ClearCache();
    }
    void TearDown() override {
        engine::Template::ClearCache();
        engine::Resources::SetFolder({});
        engine::SceneManager::SetFolder({});
    }

    engine::World world;
};

// The object at `path` below `root` ("" for the root itself); fails the test when absent.
inline engine::GameObject* At(engine::GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    engine::Transform* t = path.empty() ? root->transform() : root->transform()->Find(path);
    EXPECT_NE(t, nullptr) << "no object at " << path;
    return t ? t->gameObject() : nullptr;
}

template <class T>
T* ComponentAt(engine::GameObject* root, std::string_view path) {
    engine::GameObject* go = At(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace scene_test
