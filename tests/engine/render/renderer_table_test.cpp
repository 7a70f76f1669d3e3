// The renderers filed under each transform, against a plain list kept beside it through a long churn
// of additions and removals. Its renderers sit on inactive objects, so the render system never files them.
#include "engine/render/renderer_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/util/random.h"

namespace engine {
namespace {

struct Filed {
    MeshRenderer* renderer;
    bool in = false;
};

std::vector<Renderer*> Listed(const RendererTable& table, const Transform* transform) {
    std::vector<Renderer*> out;
    for (Renderer* r = table.First(transform); r; r = RendererTable::NextOnTransform(*r)) out.push_back(r);
    std::sort(out.begin(), out.end());
    return out;
}

TEST(RendererTableTest, FindsExactlyTheRenderersFiledUnderEachTransform) {
    World world;
    RandomGenerator random(11);
    std::vector<GameObject*> objects;
    std::vector<Filed> filed;
    std::vector<std::string>
        spacers;  // blocks of varied sizes between objects, so they lie at varied distances
    for (int i = 0; i < 400; ++i) {
        GameObject* object =
            world.CreateGameObject(std::string(static_cast<std::size_t>(random.Range(1, 90)), 'o'));
        object->SetActive(false);
        objects.push_back(object);
        const int renderers = i % 9 == 0 ? 3 : 1;
        for (int r = 0; r < renderers; ++r) filed.push_back({object->AddComponent<MeshRenderer>()});
        spacers.emplace_back(static_cast<std::size_t>(random.Range(16, 600)), 's');
    }

    RendererTable table;
    EXPECT_EQ(table.First(objects[0]->transform()), nullptr);
    for (int round = 0; round < 40; ++round) {
        for (int change = 0; change < 150; ++change) {
            Filed& f = filed[static_cast<std::size_t>(random.Range(0, static_cast<int>(filed.size())))];
            if (f.in)
                table.Remove(*f.renderer);
            else
                table.Add(*f.renderer);
            f.in = !f.in;
        }
        std::size_t transforms = 0;
        for (GameObject* object : objects) {
            std::vector<Renderer*> expected;
            for (const Filed& f : filed)
                if (f.in && f.renderer->gameObject() == object) expected.push_back(f.renderer);
            std::sort(expected.begin(), expected.end());
            ASSERT_EQ(Listed(table, object->transform()), expected) << "round " << round;
            if (!expected.empty()) ++transforms;
        }
        EXPECT_EQ(table.transforms(), transforms);
    }
    // Removing what is not filed changes nothing.
    for (Filed& f : filed)
        if (!f.in) table.Remove(*f.renderer);
    for (Filed& f : filed)
        if (f.in) table.Remove(*f.renderer);
    EXPECT_EQ(table.transforms(), 0u);
    for (GameObject* object : objects) EXPECT_EQ(table.First(object->transform()), nullptr);
}

}  // namespace
}  // namespace engine
