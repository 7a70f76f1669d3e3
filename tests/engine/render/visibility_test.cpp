// OnBecameVisible / OnBecameInvisible from the frustum test after drawing, on the null back-end.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "render_test_support.h"

namespace engine {
namespace {

class VisibilityRecorder : public Behaviour {
  public:
    void OnBecameVisible() override { events.push_back("visible"); }
    void OnBecameInvisible() override { events.push_back("invisible"); }
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

class VisibilityTest : public testing::RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        camera = AddCamera("Camera", {0, 0, 0}, {0, 0, 1});
        box = CreatePrimitive(world, PrimitiveType::Cube, "Box");
        recorder = box->AddComponent<VisibilityRecorder>();
    }
    Renderer* renderer() { return box->GetComponent<MeshRenderer>(); }

    Camera* camera = nullptr;
    GameObject* box = nullptr;
    VisibilityRecorder* recorder = nullptr;
};

TEST_F(VisibilityTest, EnteringAndLeavingTheViewIsSentOnce) {
    box->transform()->SetPosition({0, 0, 10});
    EXPECT_FALSE(renderer()->isVisible());
    Frame();
    EXPECT_TRUE(renderer()->isVisible());
    EXPECT_EQ(recorder->TakeEvents(), Events{"visible"});
    Frame();
    EXPECT_EQ(recorder->TakeEvents(), Events{});

    const glm::vec3 outside[] = {{0, 0, -10}, {100, 0, 10}, {0, 0, 2000}, {0, -50, 10}};
    for (const glm::vec3& p : outside) {
        box->transform()->SetPosition(p);
        Frame();
        EXPECT_FALSE(renderer()->isVisible()) << p.x << " " << p.y << " " << p.z;
        EXPECT_EQ(recorder->TakeEvents(), Events{"invisible"});
        box->transform()->SetPosition({0, 0, 10});
        Frame();
        EXPECT_EQ(recorder->TakeEvents(), Events{"visible"});
    }
}

TEST_F(VisibilityTest, TheViewFollowsAParentsMoveAndAChangeOfMesh) {
    // The drawn box is worked out again only when something it depends on changed: check each thing.
    GameObject* parent = world.CreateGameObject("Parent");
    GameObject* grand = world.CreateGameObject("Grand");
    parent->transform()->SetParent(grand->transform());
    box->transform()->SetParent(parent->transform());
    box->transform()->SetLocalPosition({0, 0, 0});
    parent->transform()->SetPosition({0, 0, 10});
    Frame();
    ASSERT_TRUE(renderer()->isVisible());
    Frame();  // standing still keeps it in view
    EXPECT_TRUE(renderer()->isVisible());
    grand->transform()->SetPosition({0, -1000, 0});  // parked far below, as the track parks chunks
    Frame();
    EXPECT_FALSE(renderer()->isVisible());
    grand->transform()->SetPosition({0, 0, 0});
    Frame();
    EXPECT_TRUE(renderer()->isVisible());

    // A mesh far off its object's origin moves the box with it.
    auto offset = std::make_shared<Mesh>();
    offset->SetVertices({{0, 0, -30}, {1, 0, -30}, {0, 1, -30}});
    offset->SetTriangles({0, 1, 2});
    box->GetComponent<MeshFilter>()->SetSharedMesh(offset);
    Frame();
    EXPECT_FALSE(renderer()->isVisible());
}

TEST_F(VisibilityTest, BoundsThatTouchTheEdgeCount) {
    // The box's centre is above the view, its lower edge inside it.
    float edge = 10 * std::tan(glm::radians(30.0f));
    box->transform()->SetPosition({0, edge + 0.4f, 10});
    Frame();
    EXPECT_TRUE(renderer()->isVisible());
    // Wholly above (the top plane rises to 10.5 tan 30 at the box's far side).
    box->transform()->SetPosition({0, 10.5f * std::tan(glm::radians(30.0f)) + 0.55f, 10});
    Frame();
    EXPECT_FALSE(renderer()->isVisible());
}

TEST_F(VisibilityTest, DisabledComponentsHearItToo) {
    // An object may switch itself off while unseen and back on when it is seen again.
    recorder->SetEnabled(false);
    box->transform()->SetPosition({0, 0, 10});
    Frame();
    EXPECT_EQ(recorder->TakeEvents(), Events{"visible"});
}

TEST_F(VisibilityTest, CullingMaskAndLayerDistanceHideIt) {
    box->transform()->SetPosition({0, 0, 50});
    box->SetLayer(1);
    camera->SetCullingMask(~(1 << 1));
    Frame();
    EXPECT_FALSE(renderer()->isVisible());
    camera->SetCullingMask(~0);
    Camera::LayerDistances distances{};
    distances[1] = 40;
    camera->SetLayerCullDistances(distances);
    Frame();
    EXPECT_FALSE(renderer()->isVisible());
    box->transform()->SetPosition({0, 0, 40.3f});  // its near face is within the distance
    Frame();
    EXPECT_TRUE(renderer()->isVisible());
    box->SetLayer(0);
    box->transform()->SetPosition({0, 0, 50});
    Frame();
    EXPECT_TRUE(renderer()->isVisible());
}

// An object that changes layer while its renderer stands still is drawn by the cameras of its new layer.
struct LayerChange {
    int from;
    int to;
    int cullingMask;
    bool seenBefore;
    bool seenAfter;
};

TEST_F(VisibilityTest, ALayerChangedAfterDrawingDecidesTheNextFrame) {
    const LayerChange cases[] = {
        {0, 1, ~(1 << 1), true, false},                    // onto a layer the camera leaves out
        {1, 0, ~(1 << 1), false, true},                    // onto one it draws
        {0, 31, static_cast<int>(1u << 31), false, true},  // the mask's top bit
        {0, 40, ~0, true, false},                          // no layer any mask names
        {2, 2, 1 << 2, true, true},                        // set again to the same layer
    };
    box->transform()->SetPosition({0, 0, 10});
    for (const LayerChange& c : cases) {
        box->SetLayer(c.from);
        camera->SetCullingMask(c.cullingMask);
        Frame();
        EXPECT_EQ(renderer()->isVisible(), c.seenBefore) << c.from << " -> " << c.to;
        box->SetLayer(c.to);
        Frame();
        EXPECT_EQ(renderer()->isVisible(), c.seenAfter) << c.from << " -> " << c.to;
    }
}

TEST_F(VisibilityTest, AnyCameraIsEnough) {
    box->transform()->SetPosition({0, 0, -10});
    Camera* back = AddCamera("Back", {0, 0, 0}, {0, 0, -1});
    Frame();
    EXPECT_EQ(recorder->TakeEvents(), Events{"visible"});
    back->SetEnabled(false);
    Frame();
    EXPECT_EQ(recorder->TakeEvents(), Events{"invisible"});
    camera->transform()->LookAt(glm::vec3(0, 0, -1));
    Frame();
    EXPECT_EQ(recorder->TakeEvents(), Events{"visible"});
}

TEST_F(VisibilityTest, SwitchingTheRendererOffLeavesTheView) {
    box->transform()->SetPosition({0, 0, 10});
    Frame();
    recorder->TakeEvents();
    renderer()->SetEnabled(false);
    EXPECT_FALSE(renderer()->isVisible());
    Frame();
    EXPECT_EQ(recorder->TakeEvents(), Events{"invisible"});
    Frame();
    EXPECT_EQ(recorder->TakeEvents(), Events{});
    renderer()->SetEnabled(true);
    Frame();
    EXPECT_EQ(recorder->TakeEvents(), Events{"visible"});

    box->SetActive(false);
    Frame();
    EXPECT_EQ(recorder->TakeEvents(), Events{"invisible"});
}

// A row of boxes passes through the view as the camera slides along it, some switched off and on again on
// the way: each box hears every entry and exit once, in step with being seen.
TEST_F(VisibilityTest, ARowSlidingThroughTheViewHearsEachChangeOnce) {
    box->transform()->SetPosition({0, 0, -100});  // behind the camera all along
    std::vector<GameObject*> row;
    std::vector<VisibilityRecorder*> heard;
    for (int i = 0; i < 12; ++i) {
        GameObject* b = CreatePrimitive(world, PrimitiveType::Cube, "Row" + std::to_string(i));
        b->transform()->SetPosition({float(i) * 2.0f, 0, 10});
        row.push_back(b);
        heard.push_back(b->AddComponent<VisibilityRecorder>());
    }
    std::vector<bool> wasVisible(row.size(), false);
    std::vector<int> changes(row.size(), 0);
    for (int step = 0; step < 36; ++step) {
        camera->transform()->SetPosition({float(step) - 4.0f, 0, 0});
        if (step % 7 == 3) row[static_cast<std::size_t>(step) % row.size()]->SetActive(false);
        if (step % 7 == 5) row[static_cast<std::size_t>(step - 2) % row.size()]->SetActive(true);
        Frame();
        int inView = 0;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const bool visible = row[i]->GetComponent<MeshRenderer>()->isVisible();
            inView += visible ? 1 : 0;
            Events expected;
            if (visible != wasVisible[i]) {
                expected.push_back(visible ? "visible" : "invisible");
                ++changes[i];
            }
            EXPECT_EQ(heard[i]->TakeEvents(), expected) << "box " << i << " at step " << step;
            wasVisible[i] = visible;
        }
        EXPECT_EQ(inView, system().lastStats().visibleRenderers) << "step " << step;
    }
    for (std::size_t i = 0; i < row.size(); ++i) EXPECT_GE(changes[i], 2) << "box " << i;
}

// Far more boxes than a word of bits, a changing few of them leaving or entering the view each frame, some
// switched off while in view, others while out of it: each box hears each change once, in the frame it
// happens, whatever place the boxes leaving before it had in the list of those in view.
TEST_F(VisibilityTest, ManyInViewAFewChangingHearEachChangeOnce) {
    box->transform()->SetPosition({0, 0, -100});
    constexpr std::size_t kBoxes = 150;
    std::vector<GameObject*> boxes;
    std::vector<VisibilityRecorder*> heard;
    std::vector<bool> ahead(kBoxes), on(kBoxes, true), wasVisible(kBoxes, false);
    std::minstd_rand random(7);
    for (std::size_t i = 0; i < kBoxes; ++i) {
        boxes.push_back(CreatePrimitive(world, PrimitiveType::Cube, "Box" + std::to_string(i)));
        heard.push_back(boxes.back()->AddComponent<VisibilityRecorder>());
        ahead[i] = random() % 4 != 0;
    }
    for (int step = 0; step < 40; ++step) {
        // Most frames change a few boxes, some none, every tenth many.
        const std::size_t changing = step % 10 == 9 ? 60 : random() % 5;
        for (std::size_t c = 0; c < changing; ++c) {
            const std::size_t i = random() % kBoxes;
            if (random() % 3 == 0)
                on[i] = !on[i];
            else
                ahead[i] = !ahead[i];
        }
        int inView = 0;
        for (std::size_t i = 0; i < kBoxes; ++i) {
            boxes[i]->transform()->SetPosition({0, 0, ahead[i] ? 10.0f : -10.0f});
            boxes[i]->SetActive(on[i]);
            inView += ahead[i] && on[i] ? 1 : 0;
        }
        Frame();
        for (std::size_t i = 0; i < kBoxes; ++i) {
            const bool visible = ahead[i] && on[i];
            EXPECT_EQ(boxes[i]->GetComponent<MeshRenderer>()->isVisible(), visible)
                << "box " << i << " at step " << step;
            Events expected;
            if (visible != wasVisible[i]) expected.push_back(visible ? "visible" : "invisible");
            EXPECT_EQ(heard[i]->TakeEvents(), expected) << "box " << i << " at step " << step;
            wasVisible[i] = visible;
        }
        EXPECT_EQ(system().lastStats().visibleRenderers, inView) << "step " << step;
    }
}

// Chunks of a track are parked far below and laid ahead, and renderers switch on far from where they were
// first placed: each part is seen the frame it arrives in view and left the frame it goes, however many
// share its place.
TEST_F(VisibilityTest, PartsLaidFromAfarAreSeenTheFrameTheyArrive) {
    box->transform()->SetPosition({0, 0, -100});
    std::vector<GameObject*> chunks;
    std::vector<std::vector<MeshRenderer*>> parts(3);
    for (std::size_t c = 0; c < parts.size(); ++c) {
        GameObject* chunk = world.CreateGameObject("Chunk");
        chunk->transform()->SetPosition({0, -1000, 500.0f * float(c)});
        for (int i = 0; i < 40; ++i) {
            GameObject* part = CreatePrimitive(world, PrimitiveType::Cube);
            part->transform()->SetParent(chunk->transform(), false);
            part->transform()->SetLocalPosition({float(i % 8) - 4, float(i / 8) - 2, float(i % 5)});
            parts[c].push_back(part->GetComponent<MeshRenderer>());
        }
        chunks.push_back(chunk);
    }
    auto seen = [&](std::size_t c) {
        int count = 0;
        for (const MeshRenderer* r : parts[c]) count += r->isVisible() ? 1 : 0;
        return count;
    };
    Frame();
    for (std::size_t c = 0; c < parts.size(); ++c) EXPECT_EQ(seen(c), 0) << c;
    // Laid in view, one chunk a frame, the one before parked again.
    for (std::size_t c = 0; c < parts.size(); ++c) {
        chunks[c]->transform()->SetPosition({0, 0, 20});
        if (c > 0) chunks[c - 1]->transform()->SetPosition({0, -1000, 0});
        Frame();
        for (std::size_t other = 0; other < parts.size(); ++other)
            EXPECT_EQ(seen(other), other == c ? 40 : 0) << "chunk " << other << " with " << c << " laid";
    }
    // Switched off while parked, on again once laid.
    chunks[0]->SetActive(false);
    chunks[0]->transform()->SetPosition({0, 0, 30});
    Frame();
    EXPECT_EQ(seen(0), 0);
    chunks[0]->SetActive(true);
    Frame();
    EXPECT_EQ(seen(0), 40);
    EXPECT_EQ(seen(2), 40);
    EXPECT_EQ(system().lastStats().visibleRenderers, 80);
}

// Destroys another object the moment it is seen.
class DestroysOnSight : public Behaviour {
  public:
    void OnBecameVisible() override {
        if (victim) world().DestroyImmediate(victim);
        victim = nullptr;
    }
    GameObject* victim = nullptr;
};

TEST_F(VisibilityTest, DestroyedObjectsHearNothing) {
    std::vector<std::string> heard;
    class Listener : public Behaviour {
      public:
        void OnBecameInvisible() override { heard->push_back(gameObject()->name()); }
        std::vector<std::string>* heard = nullptr;
    };
    box->transform()->SetPosition({0, 0, 10});
    box->AddComponent<Listener>()->heard = &heard;
    Frame();
    world.Destroy(box);
    Frame();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(system().renderers().empty());
}

TEST_F(VisibilityTest, AnObjectDestroyedDuringTheDeliverySkipsItsTurn) {
    // Both come into view in the same frame; whichever hears first, the box must not be called once freed.
    GameObject* other = CreatePrimitive(world, PrimitiveType::Sphere, "Other");
    other->transform()->SetPosition({0, 0, 10});
    other->AddComponent<DestroysOnSight>()->victim = box;
    box->AddComponent<DestroysOnSight>();
    box->transform()->SetPosition({0, 0, 10});
    Frame();
    EXPECT_TRUE(other->GetComponent<MeshRenderer>()->isVisible());
    EXPECT_EQ(system().renderers().size(), 1u);
}

TEST_F(VisibilityTest, WithoutAMeshItStillHasAPlace) {
    // A renderer whose filter has no mesh is a point at its position.
    box->GetComponent<MeshFilter>()->SetSharedMesh(nullptr);
    box->transform()->SetPosition({0, 0, 10});
    Frame();
    EXPECT_TRUE(renderer()->isVisible());
    EXPECT_EQ(renderer()->bounds().center, glm::vec3(0, 0, 10));
}

// What it draws changes its box in one of several ways, then the object moves on in later frames: every
// move places the new box, never the one it had before the change.
struct MeshChange {
    const char* name;
    void (*apply)(GameObject& box, const std::shared_ptr<Mesh>& offset);
};

const MeshChange kMeshChanges[] = {
    {"another shared mesh",
     [](GameObject& box, const auto& offset) { box.GetComponent<MeshFilter>()->SetSharedMesh(offset); }},
    {"a mesh of its own",
     [](GameObject& box, const auto& offset) {
         box.GetComponent<MeshFilter>()->SetMesh(std::make_shared<Mesh>(*offset));
     }},
    {"its vertices rewritten in place",
     [](GameObject& box, const auto& offset) {
         box.GetComponent<MeshFilter>()->mesh()->SetVertices(offset->vertices());
     }},
    {"another filter",
     [](GameObject& box, const auto& offset) {
         box.world().DestroyImmediate(box.GetComponent<MeshFilter>());
         box.AddComponent<MeshFilter>()->SetSharedMesh(offset);
     }},
};

TEST_F(VisibilityTest, MovesAfterAChangeOfMeshPlaceTheNewBox) {
    // 30 behind its object's origin: out of view at 10 and 12 ahead of the camera, in view at 40.
    auto offset = std::make_shared<Mesh>();
    offset->SetVertices({{0, 0, -30}, {1, 0, -30}, {0, 1, -30}});
    offset->SetTriangles({0, 1, 2});
    for (const MeshChange& change : kMeshChanges) {
        SCOPED_TRACE(change.name);
        GameObject* object = CreatePrimitive(world, PrimitiveType::Cube, change.name);
        auto* drawn = object->GetComponent<MeshRenderer>();
        object->transform()->SetPosition({0, 0, 10});
        Frame();
        ASSERT_TRUE(drawn->isVisible());

        change.apply(*object, offset);
        Frame();
        EXPECT_FALSE(drawn->isVisible());
        object->transform()->SetPosition({0, 0, 12});
        Frame();
        EXPECT_FALSE(drawn->isVisible());
        object->transform()->SetPosition({0, 0, 40});
        Frame();
        EXPECT_TRUE(drawn->isVisible());
        world.DestroyImmediate(object);
    }
}

}  // namespace
}  // namespace engine
