// What the render system hands the back-end each frame: camera order, culled and batched draws, tint,
// lighting, overlay submissions and screen captures (null back-end).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/image_codec.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen.h"
#include "engine/render/screen_capture.h"
#include "engine/render/screen_tint.h"
#include "engine/render/texture.h"
#include "render_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using RenderSystemTest = testing::RenderTest;

// A recording back-end that keeps whole passes, to look at batches and their order.
class PassRecorder final : public RenderBackend {
  public:
    const char* name() const override { return "recorder"; }
    // Cleared at the start of a frame and not at its end, so after Frame() the list holds the
    // passes of just that frame. A reference into it from an earlier frame must not be used after
    // the next one begins.
    void BeginFrame(const FrameTarget&) override { passes.clear(); }
    // Keeps a copy, so a test can look at the pass after the frame is over.
    void DrawCamera(const CameraPass& pass, const SceneLighting&) override { passes.push_back(pass); }
    void DrawOverlay(std::span<const OverlayQuad>) override {}
    void EndFrame() override {}
    void Present() override {}
    // Nothing is rasterized here, so there are no pixels to give and the call reports failure.
    bool ReadPixels(const RenderTexture*, const RectInt&, std::vector<std::uint8_t>&) override {
        return false;
    }
    // One entry for each camera drawn, in drawing order.
    std::vector<CameraPass> passes;
};

TEST_F(RenderSystemTest, CamerasDrawTexturesFirstThenByDepth) {
    Camera* high = AddCamera("High", {0, 0, 0}, {0, 0, 1});
    Camera* low = AddCamera("Low", {0, 0, 0}, {0, 0, 1});
    Camera* toTexture = AddCamera("ToTexture", {0, 0, 0}, {0, 0, 1});
    Camera* off = AddCamera("Off", {0, 0, 0}, {0, 0, 1});
    high->SetDepth(10);
    low->SetDepth(-1);
    // The highest depth of all, so sorting by depth alone would put this camera last. It is
    // expected first because it draws to a texture, which other cameras of the same frame can then
    // show.
    toTexture->SetDepth(50);
    toTexture->SetTargetTexture(std::make_shared<RenderTexture>(32, 16));
    off->SetEnabled(false);
    Frame();
    const auto& cameras = backend().lastFrame().cameras;
    // Four cameras were added; the disabled one gives no pass at all.
    ASSERT_EQ(cameras.size(), 3u);
    EXPECT_EQ(cameras[0].cameraName, "ToTexture");
    // The viewport follows the target: 32 by 16 is the texture's size, while the camera High below
    // gets the size of the screen.
    EXPECT_EQ(cameras[0].viewport, (Rect{0, 0, 32, 16}));
    EXPECT_EQ(cameras[1].cameraName, "Low");
    EXPECT_EQ(cameras[2].cameraName, "High");
    EXPECT_EQ(cameras[2].viewport, (Rect{0, 0, 540, 960}));
}

TEST_F(RenderSystemTest, OpaqueDrawsAreGroupedByMaterialAndBlendedOnesSortedBackToFront) {
    auto recorder = std::make_unique<PassRecorder>();
    // The system takes ownership of the recorder in the next step, so the plain pointer must be
    // taken before the move. It stays valid for as long as the system keeps this back-end.
    PassRecorder* passes = recorder.get();
    system().SetBackend(std::move(recorder));
    AddCamera("Camera", {0, 0, 0}, {0, 0, 1});
    auto red = std::make_shared<Material>(ShaderKind::Lit, "Red");
    auto blue = std::make_shared<Material>(ShaderKind::Unlit, "Blue");
    auto glass = std::make_shared<Material>(ShaderKind::Transparent, "Glass");
    // Odd boxes are red and even ones blue, five of each, so no two boxes made one after the other
    // share a material. Two opaque batches can come out only if the draws are regrouped.
    for (int i = 0; i < 10; ++i) {
        GameObject* box = CreatePrimitive(world, PrimitiveType::Cube);
        box->transform()->SetPosition({float(i % 3) - 1, 0, 10.0f + float(i)});
        box->GetComponent<MeshRenderer>()->SetSharedMaterial(i % 2 ? red : blue);
    }
    // Neither ascending nor descending, so the order the panes were made in cannot pass for a
    // sorted one.
    for (float z : {20.0f, 40.0f, 30.0f}) {
        GameObject* pane = CreatePrimitive(world, PrimitiveType::Quad, "Pane" + std::to_string(int(z)));
        pane->transform()->SetPosition({0, 0, z});
        pane->GetComponent<MeshRenderer>()->SetSharedMaterial(glass);
    }
    GameObject* behind = CreatePrimitive(world, PrimitiveType::Cube);
    behind->transform()->SetPosition({0, 0, -10});
    Frame();
    ASSERT_EQ(passes->passes.size(), 1u);
    const CameraPass& pass = passes->passes[0];
    EXPECT_EQ(pass.instances.size(), 13u);  // the one behind the camera is culled
    // One batch for red and one for blue. Which of them comes first is left open; the checks below
    // ask only that they differ and hold ten boxes together.
    ASSERT_EQ(pass.opaque.size(), 2u);
    EXPECT_EQ(pass.opaque[0].count + pass.opaque[1].count, 10u);
    EXPECT_NE(pass.opaque[0].material, pass.opaque[1].material);
    ASSERT_EQ(pass.blended.size(), 1u);  // consecutive draws of one material still make one batch
    EXPECT_EQ(pass.blended[0].count, 3u);
    // A batch is a range of the pass's instances, from first on for count entries. Matrices are
    // column-major, so model[3][2] is the z of the translation, which here is the distance from
    // the camera.
    std::vector<float> depths;
    for (std::uint32_t i = 0; i < 3; ++i)
        depths.push_back(pass.instances[pass.blended[0].first + i].model[3][2]);
    EXPECT_EQ(depths, (std::vector<float>{40, 30, 20}));
    // Every instance is where its object is.
    EXPECT_EQ(pass.instances[pass.opaque[0].first].model[3][3], 1.0f);

    // A queue beyond 2450 makes an opaque shader draw in the blended pass; a lower one pulls glass forward.
    red->SetRenderQueue(3100);
    // Glass now counts as opaque and red as blended. The opaque list therefore holds blue and
    // glass, two batches again, and the blended list holds the red boxes alone.
    glass->SetRenderQueue(2000);
    Frame();
    // Fetched anew, because the frame has cleared the recorder's list and the earlier reference no
    // longer refers to a live pass.
    const CameraPass& again = passes->passes[0];
    ASSERT_EQ(again.blended.size(), 1u);
    EXPECT_EQ(again.blended[0].material, red.get());
    EXPECT_EQ(again.opaque.size(), 2u);
}

// Draws with equal keys (one material and mesh; blended ones equally deep) come in the order their
// renderers were enabled in.
TEST_F(RenderSystemTest, EqualDrawsKeepTheOrderTheirRenderersWereEnabledIn) {
    auto recorder = std::make_unique<PassRecorder>();
    PassRecorder* passes = recorder.get();
    system().SetBackend(std::move(recorder));
    AddCamera("Camera", {0, 0, 0}, {0, 0, 0});  // looking straight along z: equal z is equally deep
    auto red = std::make_shared<Material>(ShaderKind::Lit, "Red");
    auto glass = std::make_shared<Material>(ShaderKind::Transparent, "Glass");
    auto smoke = std::make_shared<Material>(ShaderKind::Transparent, "Smoke");
    std::vector<float> xs;  // more than a sort takes in one run, out of order
    // Since 7 and 25 share no factor, i * 7 % 25 takes each value from 0 to 24 once, in a
    // scattered order: 0, 7, 14, 21, 3 give x = -3, -1.25, 0.5, 2.25, -2.25. Multiples of 0.25 are
    // exact in a float, so the positions can be compared with plain equality later.
    for (int i = 0; i < 25; ++i) xs.push_back(0.25f * float(i * 7 % 25) - 3);
    for (float x : xs) {
        GameObject* box = CreatePrimitive(world, PrimitiveType::Cube);
        box->transform()->SetPosition({x, 0, 10});
        box->GetComponent<MeshRenderer>()->SetSharedMaterial(red);
    }
    std::vector<const Material*> paneMaterials;
    // The panes reuse the same x values at one common z, so depth cannot order them and x tells
    // which pane a draw belongs to.
    for (std::size_t i = 0; i < xs.size(); ++i) {
        GameObject* pane = CreatePrimitive(world, PrimitiveType::Quad);
        pane->transform()->SetPosition({xs[i], 1, 20});
        // The materials run glass, smoke, glass, glass, smoke, glass and so on. Sorting equally
        // deep panes by material to save batches would break this sequence, and the comparison at
        // the end would catch it.
        const MaterialPtr& material = i % 3 == 1 ? smoke : glass;
        pane->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
        paneMaterials.push_back(material.get());
    }
    Frame();
    const CameraPass& pass = passes->passes.at(0);
    // All boxes share one mesh and one material, so they must fit one batch, and the order inside
    // it is the order under test.
    ASSERT_EQ(pass.opaque.size(), 1u);
    std::vector<float> boxXs, paneXs;
    for (std::uint32_t i = 0; i < pass.opaque[0].count; ++i)
        boxXs.push_back(pass.instances[pass.opaque[0].first + i].model[3][0]);
    EXPECT_EQ(boxXs, xs);
    std::vector<const Material*> drawnMaterials;
    // The blended draws are split into a new batch wherever the material changes, so the batches
    // are walked one after another to get back the full drawing order.
    for (const DrawBatch& batch : pass.blended)
        for (std::uint32_t i = 0; i < batch.count; ++i) {
            paneXs.push_back(pass.instances[batch.first + i].model[3][0]);
            drawnMaterials.push_back(batch.material);
        }
    EXPECT_EQ(paneXs, xs);
    EXPECT_EQ(drawnMaterials, paneMaterials);
}

// One way to change a renderer's materials. The function is a plain pointer, which the captureless
// lambdas of the table convert to; all they work on comes in as arguments.
struct MaterialChange {
    const char* name;
    // `other` is a renderer of another object, drawing with `material`.
    void (*change)(MeshRenderer& renderer, MeshRenderer& other, const MaterialPtr& material);
};

// The cases cover setting, clearing, growing and shrinking the slots, null slots before and
// between others, and the getters material() and materials(), which are called just for their
// effect of giving the renderer copies of its own.
const MaterialChange kMaterialChanges[] = {
    {"SharedMaterialSet",
     [](MeshRenderer& r, MeshRenderer&, const MaterialPtr& m) { r.SetSharedMaterial(m); }},
    {"SharedMaterialCleared",
     [](MeshRenderer& r, MeshRenderer&, const MaterialPtr&) { r.SetSharedMaterial(nullptr); }},
    {"SlotsSet",
     [](MeshRenderer& r, MeshRenderer&, const MaterialPtr& m) {
         // Three slots with a null in the middle must give two draws, as an empty slot is passed
         // over.
         r.SetSharedMaterials({m, nullptr, std::make_shared<Material>(ShaderKind::Additive)});
     }},
    {"SlotsEmptied", [](MeshRenderer& r, MeshRenderer&, const MaterialPtr&) { r.SetSharedMaterials({}); }},
    {"OneOfTwoSlotsLeft",
     [](MeshRenderer& r, MeshRenderer&, const MaterialPtr& m) {
         // Two equal slots are set and then cut to one before a frame is drawn, so an entry left
         // over from the second slot would show as a draw too many.
         r.SetSharedMaterials({m, m});
         r.SetSharedMaterials({m});
     }},
    {"OwnMaterialSet", [](MeshRenderer& r, MeshRenderer&, const MaterialPtr& m) { r.SetMaterial(m); }},
    {"OwnSlotsSet",
     [](MeshRenderer& r, MeshRenderer&, const MaterialPtr& m) {
         r.SetMaterials({nullptr, m});
     }},
    {"OwnCopyMade", [](MeshRenderer& r, MeshRenderer&, const MaterialPtr&) { r.material(); }},
    {"OwnCopiesMade", [](MeshRenderer& r, MeshRenderer&, const MaterialPtr&) { r.materials(); }},
    {"CopiedFromAnother", [](MeshRenderer& r, MeshRenderer& other, const MaterialPtr&) { r = other; }},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// messages; without it the struct would be shown as raw bytes.
void PrintTo(const MaterialChange& c, std::ostream* out) {
    *out << c.name;
}

// RenderTest is already a test fixture, so only the parameter interface is added instead of
// deriving from TestWithParam. Within namespace engine a bare testing:: finds the project's own
// namespace; the leading colons are needed to reach GoogleTest's.
class MaterialChangeTest : public testing::RenderTest,
                           public ::testing::WithParamInterface<MaterialChange> {};

// Changed while drawn, or while its object is switched off and then on again: the next frame draws each of
// the renderer's materials once and no other.
TEST_P(MaterialChangeTest, DrawsUseTheMaterialsTheRendererHolds) {
    auto recorder = std::make_unique<PassRecorder>();
    PassRecorder* passes = recorder.get();
    system().SetBackend(std::move(recorder));
    AddCamera("Camera", {0, 0, 0}, {0, 0, 1});
    for (bool switchedOff : {false, true}) {
        SCOPED_TRACE(switchedOff ? "switched off" : "drawn");
        GameObject* box = CreatePrimitive(world, PrimitiveType::Cube);
        box->transform()->SetPosition({0, 0, 10});
        // Switched on again already holding its material, as copies of templates are.
        box->SetActive(false);
        box->SetActive(true);
        GameObject* beside = CreatePrimitive(world, PrimitiveType::Cube);
        // Its material must not appear in the pass unless the change hands it to the box; being
        // culled, this object adds no draws of its own.
        beside->transform()->SetPosition({0, 0, -10});  // behind the camera
        auto material = std::make_shared<Material>(ShaderKind::Unlit, "Other");
        auto* renderer = box->GetComponent<MeshRenderer>();
        auto* other = beside->GetComponent<MeshRenderer>();
        other->SetSharedMaterial(material);
        // Draws once with the old material, so the change below meets a renderer the system
        // already has entries for. A change made before any frame would not show stale ones.
        Frame();
        ASSERT_EQ(passes->passes.at(0).opaque.size(), 1u);
        if (switchedOff) box->SetActive(false);
        GetParam().change(*renderer, *other, material);
        // In the round without switching off the box is active already. In the other round this is
        // where the renderer comes back, holding materials it was given while it was away.
        box->SetActive(true);
        Frame();
        std::vector<const Material*> expected, drawn;
        // Read after the change, so copies made by material() or materials() are expected by their
        // own addresses. Null slots are left out, since they draw nothing.
        for (const MaterialPtr& slot : renderer->sharedMaterials())
            if (slot) expected.push_back(slot.get());
        const CameraPass& pass = passes->passes.at(0);
        // Both lists are searched, because the material's shader and queue decide which of them a
        // draw lands in.
        for (const auto* batches : {&pass.opaque, &pass.blended})
            for (const DrawBatch& batch : *batches)
                for (std::uint32_t i = 0; i < batch.count; ++i) drawn.push_back(batch.material);
        // Draws come in the pass's order and not in slot order, so both sides are sorted. Repeats
        // are kept, which makes a material drawn twice fail just as a missing one does.
        std::sort(expected.begin(), expected.end());
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, expected);
        // Both objects go at once, so the second round starts with nothing but the camera in the
        // world.
        world.DestroyImmediate(box);
        world.DestroyImmediate(beside);
    }
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(RenderSystem, MaterialChangeTest, ::testing::ValuesIn(kMaterialChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// Renderers leaving the middle of the system's list hand their places to others: each one left draws
// with its own material, also when given another one after it moved.
TEST_F(RenderSystemTest, RenderersKeepTheirMaterialsWhenOthersLeave) {
    auto recorder = std::make_unique<PassRecorder>();
    PassRecorder* passes = recorder.get();
    system().SetBackend(std::move(recorder));
    AddCamera("Camera", {0, 0, 0}, {0, 0, 1});
    std::vector<GameObject*> boxes;
    // Box i stands at x = 0.75 * (i - 4), from -3 to 2.25, so its position alone tells which box
    // an instance belongs to. Each has a material of its own, so no two boxes can share a batch.
    for (int i = 0; i < 8; ++i) {
        GameObject* box = CreatePrimitive(world, PrimitiveType::Cube);
        box->transform()->SetPosition({0.75f * float(i - 4), 0, 10});
        // The material is set while the box is inactive, so the renderer enters the system already
        // holding it.
        box->SetActive(false);
        box->GetComponent<MeshRenderer>()->SetSharedMaterial(
            std::make_shared<Material>(ShaderKind::Lit, std::to_string(i)));
        box->SetActive(true);
        boxes.push_back(box);
    }
    // Draws a frame, checks each draw against the material its box holds now, and checks how many
    // there were. The count is needed because a renderer that is not drawn at all would pass the
    // loop unnoticed.
    auto expectOwnMaterials = [&](std::size_t drawnCount) {
        Frame();
        const CameraPass& pass = passes->passes.at(0);
        std::size_t drawn = 0;
        for (const DrawBatch& batch : pass.opaque)
            for (std::uint32_t i = 0; i < batch.count; ++i, ++drawn) {
                // Turns the position back into the box's number: x = 1.5 gives 1.5 / 0.75 + 4 = 6.
                // Rounding takes up small float errors, and a negative result would become a huge
                // unsigned number, which the assertion below refuses before the vector is indexed.
                const auto box = static_cast<std::size_t>(
                    std::lround(pass.instances[batch.first + i].model[3][0] / 0.75f + 4));
                ASSERT_LT(box, boxes.size());
                EXPECT_EQ(batch.material, boxes[box]->GetComponent<MeshRenderer>()->sharedMaterial().get());
            }
        EXPECT_EQ(drawn, drawnCount);
    };
    Frame();
    // One renderer is disabled and another destroyed, both from the middle, so two different ways
    // of leaving are covered. Of eight boxes six remain.
    boxes[2]->GetComponent<MeshRenderer>()->SetEnabled(false);
    world.DestroyImmediate(boxes[5]->GetComponent<MeshRenderer>());
    expectOwnMaterials(6);
    // Boxes 7 and 6 were added last, so they are the likely ones to have been moved into the freed
    // places. Changing them now shows whether the system still finds their entries, first with a
    // new material and then with an own copy.
    boxes[7]->GetComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>(ShaderKind::Unlit));
    boxes[6]->GetComponent<MeshRenderer>()->material();
    expectOwnMaterials(6);
    // Box 2 joins again after the others may have moved, and must bring its own material back:
    // seven draws, all but the destroyed one.
    boxes[2]->GetComponent<MeshRenderer>()->SetEnabled(true);
    expectOwnMaterials(7);
}

// Many renderers in a tree (more than the frame keeps parents' matrices for), most moved in one frame
// through a grandparent, some parents turned and scaled, a few standing alone: every draw is placed exactly
// where the object's own matrix puts it.
TEST_F(RenderSystemTest, DrawsOfAMovedTreeSitWhereTheirObjectsAre) {
    auto recorder = std::make_unique<PassRecorder>();
    PassRecorder* passes = recorder.get();
    system().SetBackend(std::move(recorder));
    AddCamera("Camera", {0, 0, -400}, {0, 0, 0});
    GameObject* root = world.CreateGameObject("Root");
    std::vector<Transform*> parents, drawn;
    // 150 parents with three boxes each make 450 boxes below the root, and the five standing alone
    // below bring the draws to 455.
    for (int p = 0; p < 150; ++p) {
        GameObject* group = world.CreateGameObject("Group");
        group->transform()->SetParent(root->transform());
        // A grid ten wide and fifteen high, with z running from 0 to 6, so that no two parents
        // share a place and a matrix taken from the wrong parent gives a visible difference.
        group->transform()->SetLocalPosition({float(p % 10) * 3 - 15, float(p / 10) * 3 - 20, float(p % 7)});
        parents.push_back(group->transform());
        for (int c = 0; c < 3; ++c) {
            GameObject* box = CreatePrimitive(world, PrimitiveType::Cube);
            box->transform()->SetParent(group->transform());
            box->transform()->SetLocalPosition({0.5f * float(c), 0.25f, 0});
            drawn.push_back(box->transform());
        }
    }
    for (int i = 0; i < 5; ++i) {
        GameObject* alone = CreatePrimitive(world, PrimitiveType::Cube);
        alone->transform()->SetPosition({float(i) * 2, -5, 3});
        drawn.push_back(alone->transform());
    }
    // The first frame places everything at its starting point, so what follows tests updating and
    // not first-time placement.
    Frame();
    root->transform()->SetPosition({1.5f, -2, 7});
    root->transform()->SetRotation(EulerToQuaternion({0, 20, 5}));
    // Every fourth parent also gets a rotation and an uneven scale of its own. Its boxes then
    // depend on two changes at once, the root's and the parent's, combined in the right order.
    for (std::size_t p = 0; p < parents.size(); p += 4) {
        parents[p]->SetLocalRotation(EulerToQuaternion({float(p), 30, 0}));
        parents[p]->SetLocalScale({1, 2, 0.5f});
    }
    // Flattens a matrix column by column into a vector of 16 floats, because vectors have an
    // ordering that std::sort can use and glm matrices do not.
    auto key = [](const glm::mat4& m) {
        std::vector<float> v;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) v.push_back(m[c][r]);
        return v;
    };
    // Draws a frame and compares the matrices of all instances with those of all objects. Both
    // lists are sorted, as the order of draws is not under test, and the floats must be equal
    // exactly, so a matrix worked out by a different sequence of operations may fail.
    auto expectPlaced = [&](const char* after) {
        Frame();
        ASSERT_EQ(passes->passes.size(), 1u);
        std::vector<std::vector<float>> expected, placed;
        for (const Transform* t : drawn) expected.push_back(key(t->localToWorldMatrix()));
        for (const InstanceData& instance : passes->passes[0].instances)
            placed.push_back(key(instance.model));
        std::sort(expected.begin(), expected.end());
        std::sort(placed.begin(), placed.end());
        EXPECT_EQ(placed, expected) << after;
    };
    expectPlaced("the grandparent and some parents moved");

    // Boxes moved by themselves, and boxes taken to another parent keeping their own values.
    for (std::size_t d = 0; d < 60; d += 3) drawn[d]->SetLocalPosition({1, 1, 1});
    // Takes the second box of each of the first twenty parents. The new parents are counted from
    // the end: d = 1 goes to parent 148 and d = 58 to parent 91. With false the local values stay,
    // so the box jumps in the world and its draw has to follow.
    for (std::size_t d = 1; d < 60; d += 3) drawn[d]->SetParent(parents[parents.size() - 1 - d], false);
    expectPlaced("boxes moved and changed parents");
}

// The render system finds the renderers of a moved transform in a table of its own. After a churn of
// renderers switched off and on, destroyed, deactivated, reparented and added beside another on the same
// object (more than the table first has room for, so it grows and closes gaps), every transform moves:
// each enabled renderer is drawn where its object is, once, and none that left is drawn.
TEST_F(RenderSystemTest, EveryRendererFollowsItsTransformAfterRenderersComeAndGo) {
    auto recorder = std::make_unique<PassRecorder>();
    PassRecorder* passes = recorder.get();
    system().SetBackend(std::move(recorder));
    AddCamera("Camera", {0, 0, -60}, {0, 0, 0});
    const MaterialPtr second = std::make_shared<Material>(ShaderKind::Lit, "Second");
    std::vector<GameObject*> boxes;
    // 300 boxes in rows of twenty, of which every fifth has two renderers, so 360 renderers share
    // 300 transforms. The lookup from a transform must therefore be able to lead to more than one
    // renderer.
    for (int i = 0; i < 300; ++i) {
        GameObject* box = CreatePrimitive(world, PrimitiveType::Cube);
        box->transform()->SetPosition({float(i % 20) * 1.5f - 15, float(i / 20) * 1.5f - 11, 0});
        if (i % 5 == 0) box->AddComponent<MeshRenderer>()->SetSharedMaterial(second);
        boxes.push_back(box);
    }
    Frame();

    Transform* holder = world.CreateGameObject("Holder")->transform();
    // Asks by number and not by pointer, because the pointers of destroyed boxes stay in the list
    // but must not be followed once the objects are freed.
    auto destroyed = [](std::size_t i) { return i % 7 == 0; };
    std::vector<MeshRenderer*> switchedOff;
    // The first branch that fits decides. Box 0 is destroyed, 10 loses its second renderer, 15 has
    // its first one switched off but keeps drawing with the second, 22 is deactivated and 4 goes
    // below the holder.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        GameObject* box = boxes[i];
        if (destroyed(i)) {
            Destroy(box);
        } else if (i % 5 == 0 && i % 2 == 0) {
            Destroy(box->GetComponents<MeshRenderer>().back());  // the object keeps its first renderer
        } else if (i % 3 == 0) {
            box->GetComponent<MeshRenderer>()->SetEnabled(false);
            // Only boxes that were not destroyed get here, so these pointers are still good when
            // some are switched on again after the next frame.
            switchedOff.push_back(box->GetComponent<MeshRenderer>());
        } else if (i % 11 == 0) {
            box->SetActive(false);
        } else if (i % 4 == 0) {
            box->transform()->SetParent(holder);
        }
    }
    Frame();
    // Every other one comes back, so renderers re-enter among others that stay away.
    for (std::size_t i = 0; i < switchedOff.size(); i += 2) switchedOff[i]->SetEnabled(true);
    for (std::size_t i = 1; i < boxes.size(); i += 22)
        if (!destroyed(i)) boxes[i]->SetActive(true);
    // A late renderer on an object that had one all along.
    boxes[1]->AddComponent<MeshRenderer>()->SetSharedMaterial(second);
    Frame();

    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (!destroyed(i)) boxes[i]->transform()->Translate({0.25f, -0.5f, float(i % 3)}, Space::World);
    // Boxes below the holder have just been moved by themselves and now move again with it, while
    // the rest moved only once.
    holder->SetPosition({2, 3, 1});
    holder->SetRotation(EulerToQuaternion({0, 15, 0}));
    Frame();

    // Copies the 16 floats of the matrix, which glm stores in one block, column after column.
    auto key = [](const glm::mat4& m) { return std::vector<float>(&m[0][0], &m[0][0] + 16); };
    std::vector<std::vector<float>> expected, placed;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // The test for destroyed boxes must come first: it ends the condition before the pointer
        // is followed.
        if (destroyed(i) || !boxes[i]->activeInHierarchy()) continue;
        // One entry for each enabled renderer and not for each object, so a box with two of them
        // is expected twice at the same place.
        for (const MeshRenderer* r : boxes[i]->GetComponents<MeshRenderer>())
            if (r->enabled()) expected.push_back(key(boxes[i]->transform()->localToWorldMatrix()));
    }
    ASSERT_EQ(passes->passes.size(), 1u);
    for (const InstanceData& instance : passes->passes[0].instances) placed.push_back(key(instance.model));
    std::sort(expected.begin(), expected.end());
    std::sort(placed.begin(), placed.end());
    // Checked apart from the contents, so a lost or surplus draw can be told from one that is
    // merely in the wrong place.
    EXPECT_EQ(placed.size(), expected.size());
    EXPECT_EQ(placed, expected);
}

// A renderer is placed again when something above it moved or its own values changed, and only then: each
// case changes one thing while the renderer's parent stands still, and every draw must then sit exactly
// where the object's own matrix puts it. A box at the side of the view stays culled until its mesh grows.
struct Staged {
    std::vector<Transform*> drawn;  // expected among the draws after the change
    // A std::function because the change has to remember the objects its stage made. The lambdas
    // capture those pointers by value, since the stage's own variables are gone by the time the
    // change runs.
    std::function<void()> change;
};
// The stage builds the scene and hands back the change without making it. The test draws a frame
// in between, so the change meets a renderer that is already placed or already culled.
struct PlacementCase {
    const char* name;
    Staged (*stage)(World& world);
};

// Works on a copy of the built-in cube, as that mesh is shared by all who draw it. Each corner is
// moved ten times as far from the centre, so a unit cube reaching 0.5 to each side reaches 5.
std::shared_ptr<Mesh> BigCube() {
    auto mesh = std::make_shared<Mesh>(*PrimitiveMesh(PrimitiveType::Cube));
    std::vector<glm::vec3> vertices = mesh->vertices();
    for (glm::vec3& v : vertices) v *= 10.0f;
    mesh->SetVertices(std::move(vertices));
    return mesh;
}

// Outside the view with the unit cube, inside with a cube ten times its size.
GameObject* BoxAtTheSide(World& world) {
    // With its centre at x = 8 and z = 10, the grown cube spans x from 3 to 13 and so reaches into
    // the view, while the unit cube starts at 7.5 and stays out.
    GameObject* box = CreatePrimitive(world, PrimitiveType::Cube);
    box->transform()->SetPosition({8, 0, 10});
    return box;
}

// The parent is set before the local position, so the box ends at this offset from the parent
// wherever the parent stands.
Transform* BoxUnder(World& world, Transform* parent) {
    GameObject* box = CreatePrimitive(world, PrimitiveType::Cube);
    box->transform()->SetParent(parent, false);
    box->transform()->SetLocalPosition({0.5f, 0.25f, 0});
    return box->transform();
}

const PlacementCase kPlacementCases[] = {
    {"MovedByAFarAncestor",
     [](World& world) {
         Transform* top = world.CreateGameObject("Top")->transform();
         top->SetPosition({0, 0, 10});
         Transform* below = top;
         // Two more transforms stand between the one that moves and the box, so the box's own
         // parent keeps its local values. Watching just the direct parent for changes would miss
         // the move.
         for (const char* name : {"Middle", "Parent"}) {
             Transform* next = world.CreateGameObject(name)->transform();
             next->SetParent(below, false);
             next->SetLocalPosition({0.25f, 0, 0.5f});
             below = next;
         }
         return Staged{{BoxUnder(world, below)}, [top] {
                           top->SetPosition({1, -1, 14});
                           top->SetRotation(EulerToQuaternion({0, 25, 10}));
                       }};
     }},
    {"ReEnabledAfterItsParentMoved",
     [](World& world) {
         Transform* parent = world.CreateGameObject("Parent")->transform();
         parent->SetPosition({0, 0, 10});
         Transform* box = BoxUnder(world, parent);
         // The world is captured by reference, which holds because the fixture's world outlives
         // the change. The transforms are captured as plain pointers.
         return Staged{{box}, [&world, parent, box] {
                           box->GetComponent<MeshRenderer>()->SetEnabled(false);
                           world.Step(1.0f / 60.0f);
                           parent->SetPosition({-1, 1, 12});
                           // This step lets the parent's move be dealt with while the renderer is
                           // off. After it nothing marks the parent as moved any more, so
                           // switching the renderer on must itself lead to a new placement.
                           world.Step(1.0f / 60.0f);
                           box->GetComponent<MeshRenderer>()->SetEnabled(true);
                       }};
     }},
    {"ReActivatedAfterItsParentMoved",
     [](World& world) {
         Transform* parent = world.CreateGameObject("Parent")->transform();
         parent->SetPosition({0, 0, 10});
         Transform* box = BoxUnder(world, parent);
         return Staged{{box}, [&world, parent, box] {
                           // Same order as the case before, but the whole object goes inactive
                           // instead of the renderer alone, and the parent turns instead of
                           // moving.
                           box->gameObject()->SetActive(false);
                           world.Step(1.0f / 60.0f);
                           parent->SetRotation(EulerToQuaternion({10, 0, 30}));
                           world.Step(1.0f / 60.0f);
                           box->gameObject()->SetActive(true);
                       }};
     }},
    {"GivenALargerMesh",
     [](World& world) {
         GameObject* box = BoxAtTheSide(world);
         return Staged{{box->transform()},
                       [box] { box->GetComponent<MeshFilter>()->SetSharedMesh(BigCube()); }};
     }},
    {"ItsMeshGrownInPlace",
     [](World& world) {
         GameObject* box = BoxAtTheSide(world);
         return Staged{{box->transform()}, [box] {
                           // Calling mesh() gives the filter a copy of its own, so growing it
                           // leaves the built-in cube as it is for every other object.
                           std::shared_ptr<Mesh> own = box->GetComponent<MeshFilter>()->mesh();
                           own->SetVertices(BigCube()->vertices());
                       }};
     }},
    {"ItsSharedMeshGrownAfterAnotherMeshChanged",
     [](World& world) {
         GameObject* box = BoxAtTheSide(world);
         std::shared_ptr<Mesh> shared = BigCube();
         // The vertices are large but the bounds are set to the unit cube's, so the box is culled
         // at first. RecalculateBounds in the change then makes the bounds fit the vertices,
         // without the filter or its mesh pointer changing.
         shared->SetBounds(PrimitiveMesh(PrimitiveType::Cube)->bounds());
         box->GetComponent<MeshFilter>()->SetSharedMesh(shared);
         return Staged{{box->transform()}, [&world, shared] {
                           // A frame looks at the meshes for another's change; the box's grows after.
                           BigCube();
                           world.Step(1.0f / 60.0f);
                           shared->RecalculateBounds();
                       }};
     }},
    {"ItsOwnMeshCopiedThenGrown",
     [](World& world) {
         GameObject* box = BoxAtTheSide(world);
         return Staged{{box->transform()}, [&world, box] {
                           std::shared_ptr<Mesh> own = box->GetComponent<MeshFilter>()->mesh();
                           // This frame sees the new copy while it is still small. The growth
                           // comes a frame later, so it has to be noticed on the copy and not on
                           // the mesh the filter held before.
                           world.Step(1.0f / 60.0f);
                           own->SetVertices(BigCube()->vertices());
                       }};
     }},
    {"GivenAMeshFilterLater",
     [](World& world) {
         GameObject* box = world.CreateGameObject("Box");
         box->transform()->SetPosition({8, 0, 10});
         // Has a material but no filter, so there is nothing to draw or to measure in the first
         // frame. Adding the filter later must be enough to bring the box into view.
         box->AddComponent<MeshRenderer>()->SetSharedMaterial(DefaultMaterial());
         return Staged{{box->transform()},
                       [box] { box->AddComponent<MeshFilter>()->SetSharedMesh(BigCube()); }};
     }},
};

void PrintTo(const PlacementCase& c, std::ostream* out) {
    *out << c.name;
}

class PlacementTest : public testing::RenderTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, DrawsFollowWhatChanged) {
    auto recorder = std::make_unique<PassRecorder>();
    PassRecorder* passes = recorder.get();
    system().SetBackend(std::move(recorder));
    AddCamera("Camera", {0, 0, 0}, {0, 0, 1});
    // Stands still through every case. Its box shows that draws which nothing changed keep their
    // place while others are placed anew.
    Transform* still = world.CreateGameObject("Still")->transform();
    still->SetPosition({-1, 0, 10});
    std::vector<Transform*> drawn = {BoxUnder(world, still)};
    Staged staged = GetParam().stage(world);
    drawn.insert(drawn.end(), staged.drawn.begin(), staged.drawn.end());
    // Settles the scene before the change, so that a placement or a culling result kept from this
    // frame would be caught in the next.
    Frame();
    staged.change();
    Frame();
    auto key = [](const glm::mat4& m) { return std::vector<float>(&m[0][0], &m[0][0] + 16); };
    std::vector<std::vector<float>> expected, placed;
    // Holds the staged boxes too. For a box at the side this means it must now be among the draws,
    // so a renderer that stays culled fails by a missing entry.
    for (const Transform* t : drawn) expected.push_back(key(t->localToWorldMatrix()));
    ASSERT_EQ(passes->passes.size(), 1u);
    for (const InstanceData& instance : passes->passes[0].instances) placed.push_back(key(instance.model));
    std::sort(expected.begin(), expected.end());
    std::sort(placed.begin(), placed.end());
    EXPECT_EQ(placed, expected);
}

INSTANTIATE_TEST_SUITE_P(RenderSystem, PlacementTest, ::testing::ValuesIn(kPlacementCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A draw uses the mesh its filter holds when the frame is drawn: each case changes the mesh of a box that
// drew its cube the frame before. Null: nothing is drawn, though the box is still seen.
struct MeshChange {
    const char* name;
    void (*change)(World& world, GameObject* box);
};

// The changes reach the mesh in different ways: another pointer in the filter, an own copy, an
// emptied copy, and a filter that is destroyed or replaced. Only some of them go through the
// filter's setter, so a renderer that kept the mesh from the last frame would fail the others.
const MeshChange kMeshChanges[] = {
    {"GivenAnotherMesh",
     [](World&, GameObject* box) {
         box->GetComponent<MeshFilter>()->SetSharedMesh(PrimitiveMesh(PrimitiveType::Sphere));
     }},
    {"GivenNoMesh", [](World&, GameObject* box) { box->GetComponent<MeshFilter>()->SetSharedMesh(nullptr); }},
    {"GivenItsOwnCopy", [](World&, GameObject* box) { box->GetComponent<MeshFilter>()->mesh(); }},
    {"ItsOwnCopyEmptied", [](World&, GameObject* box) { box->GetComponent<MeshFilter>()->mesh()->Clear(); }},
    {"ItsFilterDestroyed",
     [](World& world, GameObject* box) { world.Destroy(box->GetComponent<MeshFilter>()); }},
    {"ItsFilterReplaced",
     [](World& world, GameObject* box) {
         world.DestroyImmediate(box->GetComponent<MeshFilter>());
         box->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMesh(PrimitiveType::Capsule));
     }},
    {"ItsFilterDestroyedAndAnotherAdded",
     [](World& world, GameObject* box) {
         // Destroy frees the filter later, unlike DestroyImmediate in the case before, so for a
         // while the object carries the outgoing filter and the new one together.
         world.Destroy(box->GetComponent<MeshFilter>());
         box->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMesh(PrimitiveType::Capsule));
     }},
};

void PrintTo(const MeshChange& c, std::ostream* out) {
    *out << c.name;
}

class MeshChangeTest : public testing::RenderTest, public ::testing::WithParamInterface<MeshChange> {
  protected:
    // Installs the recorder, adds a camera and puts a cube ten units ahead of it. It draws no
    // frame, so each test decides whether the box has been drawn before its change.
    GameObject* StageBox() {
        auto recorder = std::make_unique<PassRecorder>();
        passes = recorder.get();
        system().SetBackend(std::move(recorder));
        AddCamera("Camera", {0, 0, 0}, {0, 0, 1});
        GameObject* box = CreatePrimitive(world, PrimitiveType::Cube);
        box->transform()->SetPosition({0, 0, 10});
        return box;
    }
    // Takes what to expect from the filter as it is after the frame, so the same check serves
    // every case. A missing filter, a null mesh and a mesh without triangles all mean no batches
    // and no instances.
    void ExpectTheFilterMeshDrawn(const GameObject* box) {
        const MeshFilter* filter = box->GetComponent<MeshFilter>();
        const Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
        const CameraPass& pass = passes->passes.at(0);
        if (mesh && !mesh->triangles().empty()) {
            ASSERT_EQ(pass.opaque.size(), 1u);
            // Compares addresses: the own copy of a cube looks the same as the shared one but must
            // be drawn as itself.
            EXPECT_EQ(pass.opaque[0].mesh, mesh);
            EXPECT_EQ(pass.instances.size(), 1u);
        } else {
            EXPECT_TRUE(pass.opaque.empty());
            EXPECT_TRUE(pass.instances.empty());
        }
        // This counts the renderers found in view and not their draws, so it stays at 1 for a box
        // that has lost its mesh.
        EXPECT_EQ(system().lastStats().visibleRenderers, 1);
    }
    // Not owned; the render system holds the recorder. Null until StageBox has run.
    PassRecorder* passes = nullptr;
};

TEST_P(MeshChangeTest, DrawsUseTheMeshTheFilterHolds) {
    GameObject* box = StageBox();
    Frame();
    // Makes sure the cube really was drawn first, as otherwise the change would not be tested
    // against a mesh already in use.
    ASSERT_EQ(passes->passes.at(0).opaque.size(), 1u);
    GetParam().change(world, box);
    Frame();
    ExpectTheFilterMeshDrawn(box);
}

// A renderer reads its box as it is switched on: what changes before the frame is drawn still counts.
TEST_P(MeshChangeTest, ARendererSwitchedOnDrawsTheMeshHeldAtTheDraw) {
    GameObject* box = StageBox();
    // The first frame passes without the box. It is then switched on before the change, so
    // whatever it reads on being switched on is out of date by the time of the draw.
    box->SetActive(false);
    Frame();
    box->SetActive(true);
    GetParam().change(world, box);
    Frame();
    ExpectTheFilterMeshDrawn(box);
}

TEST_P(MeshChangeTest, ARendererSwitchedOnAfterTheChangeDrawsTheNewMesh) {
    GameObject* box = StageBox();
    box->SetActive(false);
    Frame();
    // The reverse order of the test above: the mesh changes while the renderer is off, so no
    // notice of the change may be lost just because nobody was drawing.
    GetParam().change(world, box);
    box->SetActive(true);
    // Before the frame frees what was destroyed, too.
    const MeshFilter* filter = box->GetComponent<MeshFilter>();
    EXPECT_EQ(box->GetComponent<MeshRenderer>()->drawMesh(), filter ? filter->sharedMesh().get() : nullptr);
    Frame();
    ExpectTheFilterMeshDrawn(box);
}

INSTANTIATE_TEST_SUITE_P(RenderSystem, MeshChangeTest, ::testing::ValuesIn(kMeshChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderSystemTest, EveryMaterialSlotDrawsTheMeshOnce) {
    AddCamera("Camera", {0, 0, 0}, {0, 0, 1});
    GameObject* box = CreatePrimitive(world, PrimitiveType::Cube);
    box->transform()->SetPosition({0, 0, 5});
    // Of the three slots the middle one is empty, so the box gives two instances, while the count
    // of visible renderers remains one.
    box->GetComponent<MeshRenderer>()->SetSharedMaterials(
        {std::make_shared<Material>(), nullptr, std::make_shared<Material>(ShaderKind::Additive)});
    Frame();
    EXPECT_EQ(backend().lastFrame().cameras[0].instances, 2u);
    EXPECT_EQ(system().lastStats().visibleRenderers, 1);
}

TEST_F(RenderSystemTest, TintGoesWithTheCameraWhileEnabled) {
    Camera* camera = AddCamera("Camera", {0, 0, 0}, {0, 0, 1});
    // The tint belongs to the camera whose object carries it, so it is added there and not to an
    // object of its own.
    auto* tint = camera->gameObject()->AddComponent<ScreenTint>();
    tint->SetColor({1, 1, 1, 0.25f});
    Frame();
    // The tint is optional, and the next check reads its value, so the test stops here if there is
    // none.
    ASSERT_TRUE(backend().lastFrame().cameras[0].tint);
    EXPECT_EQ(*backend().lastFrame().cameras[0].tint, Color(1, 1, 1, 0.25f));
    tint->SetEnabled(false);
    Frame();
    EXPECT_FALSE(backend().lastFrame().cameras[0].tint);
}

TEST_F(RenderSystemTest, LightingComesFromTheFirstLightAndRenderSettings) {
    AddCamera("Camera", {0, 0, 0}, {0, 0, 1});
    GameObject* sun = world.CreateGameObject("Sun");
    sun->transform()->LookAt(glm::vec3(0, -1, 0));  // shining straight down
    auto* light = sun->AddComponent<Light>();
    light->SetColor({1, 0.5f, 0.5f, 1});
    light->SetIntensity(2);
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor({0.1f, 0.2f, 0.3f, 1});
    RenderSettings::SetFogMode(FogMode::Exponential);
    RenderSettings::SetFogDensity(0.05f);
    Frame();
    const SceneLighting& l = backend().lastLighting();
    EXPECT_TRUE(l.hasLight);
    // The light shines along its forward axis, here straight down, and towardLight points the
    // other way, so y is near 1. A tolerance is needed because the direction comes out of a
    // rotation.
    EXPECT_NEAR(l.towardLight.y, 1, 1e-5f);
    // Intensity scales the colour but not the alpha: (1, 0.5, 0.5) times 2 is (2, 1, 1), with
    // alpha still 1. The values may exceed 1.
    EXPECT_EQ(l.light, Color(2, 1, 1, 1));
    EXPECT_TRUE(l.fog);
    EXPECT_EQ(l.fogMode, FogMode::Exponential);
    EXPECT_EQ(l.fogDensity, 0.05f);
    EXPECT_EQ(l.fogColor, Color(0.1f, 0.2f, 0.3f, 1));
    // The sun is the only light, so with it disabled the next frame has none.
    light->SetEnabled(false);
    Frame();
    EXPECT_FALSE(backend().lastLighting().hasLight);
}

TEST_F(RenderSystemTest, OverlayDrawsByDepthAndKeepsTheLastFrame) {
    AddCamera("Camera", {0, 0, 0}, {0, 0, 1});
    Overlay& overlay = system().overlay();
    // Submitted with depths 5, -3, 5 and then a text at 0. Lower depths are drawn first, so the
    // order becomes green, the two glyphs of the text, red, blue.
    overlay.AddRect({0, 0, 10, 10}, Color::red, 5);
    overlay.AddRect({5, 5, 10, 10}, Color::green, -3);
    overlay.AddRect({9, 9, 10, 10}, Color::blue, 5);
    glm::vec2 size = overlay.AddText("Hi", {20, 100}, {24, false}, Color::white, 0, Rect{0, 0, 50, 50});
    EXPECT_GT(size.x, 0);
    Frame();
    // Drawing the frame takes the submissions out of the pending list; what was drawn can still be
    // read from lastFrameQuads and lastFrameTexts.
    EXPECT_TRUE(overlay.pending().empty());
    const auto& quads = overlay.lastFrameQuads();
    ASSERT_EQ(quads.size(), 5u);  // three rectangles and two glyphs
    EXPECT_EQ(quads[0].color, Color::green);
    EXPECT_EQ(quads[1].depth, 0);
    // The clip rectangle given with the text is handed on to the quads of its glyphs.
    EXPECT_TRUE(quads[1].clip && *quads[1].clip == (Rect{0, 0, 50, 50}));
    EXPECT_EQ(quads[3].color, Color::red);  // equal depths keep their order
    EXPECT_EQ(quads[4].color, Color::blue);
    EXPECT_EQ(backend().lastFrame().overlayQuads, 5u);
    ASSERT_EQ(overlay.lastFrameTexts().size(), 1u);
    EXPECT_EQ(overlay.lastFrameTexts()[0].text, "Hi");
    // The size that AddText returned at once must agree with the one recorded for the frame.
    EXPECT_EQ(overlay.lastFrameTexts()[0].size, size);
    // Submissions last for one frame. Nothing was added since, so this frame's list has to come
    // out empty and not repeat the last.
    Frame();
    EXPECT_TRUE(overlay.lastFrameQuads().empty());
}

// The overlay keeps its text entries' buffers from frame to frame: each frame's list still holds exactly
// that frame's texts, however many came the frames before.
TEST_F(RenderSystemTest, EachFrameKeepsOnlyItsOwnTexts) {
    AddCamera("Camera", {0, 0, 0}, {0, 0, 1});
    Overlay& overlay = system().overlay();
    // The frames hold 2, 1, 0, 3 and 1 texts, so the list shrinks, empties, grows past its earlier
    // size and shrinks again. Long strings give way to short ones in the same entry, where
    // leftover characters would show.
    const std::vector<std::vector<std::string>> frames = {
        {"A line long enough to need a heap block of its own", "Second"},     {"Third"},   {},
        {"Fourth", "Fifth, again longer than a short string holds", "Sixth"}, {"Seventh"},
    };
    for (std::size_t f = 0; f < frames.size(); ++f) {
        for (std::size_t t = 0; t < frames[f].size(); ++t)
            overlay.AddText(frames[f][t], {10.0f * float(t), 100}, {24, t % 2 == 1}, Color::white, int(t));
        Frame();
        const std::vector<OverlayText>& texts = overlay.lastFrameTexts();
        // An assertion, because the loop below indexes the expected texts by the positions of the
        // drawn ones.
        ASSERT_EQ(texts.size(), frames[f].size()) << "frame " << f;
        for (std::size_t t = 0; t < texts.size(); ++t) {
            EXPECT_EQ(texts[t].text, frames[f][t]) << "frame " << f;
            EXPECT_EQ(texts[t].topLeft, glm::vec2(10.0f * float(t), 100)) << "frame " << f;
            EXPECT_EQ(texts[t].style.bold, t % 2 == 1) << "frame " << f;
            EXPECT_EQ(texts[t].depth, int(t)) << "frame " << f;
            EXPECT_FALSE(texts[t].clip) << "frame " << f;
        }
    }
}

// The null back-end reads a frame's UI vertices where the camera's list keeps them rather than copying
// them: they stay readable after the frame, with the camera gone too, and are gone, not some other
// frame's, once the list is filled again.
TEST_F(RenderSystemTest, TheUiDrawnStaysReadableUntilItsListIsFilledAgain) {
    Camera* camera = AddCamera("UI", {0, 0, 0}, {0, 0, 1});
    const std::array<glm::vec2, 4> uvs = {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)};
    // Four corners of a unit square whose left edge is at x, starting with a left corner, so that
    // x serves as the quad's name.
    auto quad = [](float x) {
        return std::array<glm::vec2, 4>{glm::vec2(x, 0), glm::vec2(x + 1, 0), glm::vec2(x + 1, 1),
                                        glm::vec2(x, 1)};
    };
    // Each quad is stored as two triangles, six vertices, so every sixth vertex is the first
    // corner of a quad and its x tells which quad it is. If the vertices are no longer held, the
    // spans are empty and so is the result.
    auto drawnCorners = [this] {
        std::vector<float> firstX;
        for (const auto& draw : backend().lastFrame().uiDraws) {
            const auto vertices = backend().lastFrame().VerticesOf(draw);
            for (std::size_t v = 0; v < vertices.size(); v += 6) firstX.push_back(vertices[v].position.x);
        }
        return firstX;
    };
    // The system keeps one list for each camera, and the reference is used over several frames
    // below.
    UiDrawList& list = system().uiDrawList(*camera);
    // The first two quads have the same texture and clip and join into one draw. The third has
    // another clip rectangle and starts a second, which makes two draws for three quads.
    list.AddQuad(quad(1), uvs, Color::red, nullptr, Rect{0, 0, 100, 100}, {});
    list.AddQuad(quad(5), uvs, Color::red, nullptr, Rect{0, 0, 100, 100}, {});
    list.AddQuad(quad(9), uvs, Color::blue, nullptr, Rect{0, 0, 50, 50}, {});
    Frame();
    ASSERT_EQ(backend().lastFrame().uiDraws.size(), 2u);
    EXPECT_EQ(drawnCorners(), (std::vector<float>{1, 5, 9}));
    EXPECT_EQ(backend().lastFrame().VerticesOf(backend().lastFrame().uiDraws[1])[0].color, Color::blue);

    // The next frame draws other quads: only they are read.
    list.AddQuad(quad(20), uvs, Color::green, nullptr, Rect{0, 0, 100, 100}, {});
    Frame();
    EXPECT_EQ(drawnCorners(), (std::vector<float>{20}));

    // Filled again, or taken back to be written over, the list no longer holds what was drawn.
    list.AddQuad(quad(30), uvs, Color::green, nullptr, Rect{0, 0, 100, 100}, {});
    ASSERT_EQ(backend().lastFrame().uiDraws.size(), 1u);
    EXPECT_EQ(drawnCorners(), (std::vector<float>{20}));  // its frame is still the one before
    Frame();
    // Puts the quads drawn last back into the list to be written again. The frame's record still
    // names its draws, but their vertices now belong to the coming frame and read as empty.
    list.RestorePrevious();
    EXPECT_TRUE(drawnCorners().empty());
    // No quad was added since, so drawing 30 once more shows that the list really got its earlier
    // contents back.
    Frame();
    EXPECT_EQ(drawnCorners(), (std::vector<float>{30}));

    // A camera destroyed after drawing leaves its frame readable.
    world.DestroyImmediate(camera->gameObject());
    EXPECT_EQ(drawnCorners(), (std::vector<float>{30}));
}

// Adds a folder for image files to the render fixture. A test asks for a screenshot, draws a frame
// and then decodes what was written.
class CaptureTest : public RenderSystemTest {
  protected:
    void SetUp() override {
        // The base is set up first and torn down last, so the folder exists only while the render
        // system is there.
        RenderSystemTest::SetUp();
        folder = fs::temp_directory_path() / ("zarvo-capture-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        RenderSystemTest::TearDown();
    }
    // Reads the whole file and decodes it. A file that cannot be opened gives no bytes, so callers
    // must check the result before they use it.
    std::optional<DecodedImage> Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        // The extra parentheses around the first iterator keep the line from being parsed as the
        // declaration of a function.
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        return DecodeImage(bytes);
    }
    fs::path folder;
};

TEST_F(CaptureTest, WritesAPngOfTheScreenAfterTheFrame) {
    Screen::SetSize(40, 60);
    ScreenCapture::CaptureScreenshot((folder / "shot1.png").string());
    // The last argument multiplies the screen's size: 40 by 60 becomes 120 by 180 in the file.
    // Both requests wait for the same frame, so they also show that one does not replace the
    // other.
    ScreenCapture::CaptureScreenshot((folder / "shot2.png").string(), 3);
    EXPECT_FALSE(fs::exists(folder / "shot1.png"));  // taken when the frame is drawn
    Frame();
    auto one = Read(folder / "shot1.png");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->width, 40);
    EXPECT_EQ(one->height, 60);
    auto three = Read(folder / "shot2.png");
    ASSERT_TRUE(three);
    EXPECT_EQ(three->width, 120);
    EXPECT_EQ(three->height, 180);
    EXPECT_EQ(backend().lastFrame().target.offscreen, nullptr);  // the supersized redraw is not "the frame"
    // The file is removed first, so if it were there after another frame it could only have been
    // written again.
    fs::remove(folder / "shot1.png");
    Frame();
    EXPECT_FALSE(fs::exists(folder / "shot1.png"));  // one request, one file
}

TEST_F(CaptureTest, AnUnwritablePathIsLogged) {
    LogCapture log;
    Log::SetConsoleEnabled(false);
    // The folder named here was never made, and a capture is not expected to create it. The
    // failure has to reach the log, as the request itself returns before anything is written.
    ScreenCapture::CaptureScreenshot((folder / "missing" / "shot.png").string());
    ScreenCapture::CaptureScreenshot("");
    Frame();
    Log::SetConsoleEnabled(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be written"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "needs a file name"));
}

}  // namespace
}  // namespace engine
