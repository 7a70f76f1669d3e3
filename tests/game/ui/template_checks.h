#pragma once
// Checks of a packaged UI template: instantiated into a world, every object on the UI layer (another
// layer is drawn by no UI camera and takes no touches) and every named sprite found in its atlas.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"
#include "game/startup/layers.h"
#include "game/ui/ui_base_screen.h"

namespace ContentTesting {

// Every object of a tree, the root first.
inline void ForEachObject(engine::GameObject& root, const std::function<void(engine::GameObject&)>& visit) {
    visit(root);
    for (engine::Transform* child : root.transform()->children()) ForEachObject(*child->gameObject(), visit);
}

inline engine::GameObject* Instantiated(engine::World& world, const std::string& path) {
    auto loaded = engine::Template::Load(path);
    if (!loaded) return nullptr;
    return engine::InstantiateTemplate(world, *loaded);
}

struct UiTemplateCase {
    const char* path;
    bool screenRoot;  // the controller takes a UIBaseScreen from the root
};

// A sprite without a name is named at run time (the flag of the week's tab, say).
inline void ExpectOnTheUiLayerWithKnownSprites(engine::World& world, const UiTemplateCase& t) {
    SCOPED_TRACE(t.path);
    const int uiLayer = Layers::Instance()._2DGUI;
    ASSERT_GE(uiLayer, 0);
    engine::GameObject* root = Instantiated(world, t.path);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetComponent<UIBaseScreen>() != nullptr, t.screenRoot);
    int sprites = 0;
    ForEachObject(*root, [&](engine::GameObject& object) {
        EXPECT_EQ(object.layer(), uiLayer) << object.name();
        for (const engine::ui::Sprite* sprite : object.GetComponents<engine::ui::Sprite>()) {
            ++sprites;
            if (sprite->spriteName.empty()) continue;
            EXPECT_NE(sprite->currentSprite(), nullptr) << object.name() << ": " << sprite->spriteName;
        }
    });
    EXPECT_GT(sprites, 0);
}

}  // namespace ContentTesting
