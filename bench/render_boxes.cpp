// 2,000 boxes with 20 materials in view at 540 x 960: the frame with the null back-end (culling, sorting
// and batching alone), the same over a long track with most boxes out of view, and with the GL back-end,
// split into the render system's own work, the GL calls (llvmpipe transforms vertices on this thread), the
// wait for the drawing to finish and the swap.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/gl_backend.h"
#include "engine/render/gl_window.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_system.h"
#include "engine/util/random.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kBoxes = 2000;
constexpr int kMaterials = 20;

void BuildBoxes(World& world) {
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogStartDistance(30);
    RenderSettings::SetFogEndDistance(90);
    GameObject* cameraObject = world.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 12, -20});
    cameraObject->transform()->LookAt(glm::vec3(0, 0, 30));
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    GameObject* sun = world.CreateGameObject("Sun");
    sun->transform()->LookAt(glm::vec3(0.3f, -0.8f, 0.5f));
    sun->AddComponent<Light>();

    std::vector<MaterialPtr> materials;
    for (int i = 0; i < kMaterials; ++i) {
        auto m = std::make_shared<Material>(ShaderKind::Lit, "Box" + std::to_string(i));
        m->SetColor({0.2f + 0.04f * float(i), 0.9f - 0.035f * float(i), 0.5f, 1});
        materials.push_back(std::move(m));
    }
    // Spread over the view: a grid of viewport points at several depths.
    RandomGenerator random(7);
    constexpr int kColumns = 40, kRows = kBoxes / kColumns;
    for (int i = 0; i < kBoxes; ++i) {
        float u = (float(i % kColumns) + 0.5f) / kColumns, v = (float(i / kColumns) + 0.5f) / kRows;
        float depth = 12 + float(i % 7) * 8;
        GameObject* box = CreatePrimitive(world, PrimitiveType::Cube);
        box->transform()->SetPosition(camera->ViewportToWorldPoint({u, v, depth}));
        box->transform()->SetEulerAngles({random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), 0});
        box->transform()->SetLocalScale(glm::vec3(0.6f));
        box->GetComponent<MeshRenderer>()->SetSharedMaterial(
            materials[static_cast<std::size_t>(i % kMaterials)]);
    }
}

// A run's layout: most boxes far from the view, parked below the track or laid behind and far ahead of
// the camera, a few hundred in view, some spinning (placed again each frame) and the camera moving on.
void BM_RenderBoxesAlongATrack(benchmark::State& state) {
    Singletons::ResetAll();
    World world;
    GameObject* cameraObject = world.CreateGameObject("Main Camera");
    cameraObject->transform()->SetPosition({0, 8, 5000});
    cameraObject->transform()->LookAt(glm::vec3(0, 0, 5100));
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetFarClipPlane(300);
    std::vector<MaterialPtr> materials;
    for (int i = 0; i < kMaterials; ++i)
        materials.push_back(std::make_shared<Material>(ShaderKind::Lit, "Box" + std::to_string(i)));
    RandomGenerator random(11);
    std::vector<Transform*> spinning;
    constexpr int kTrackBoxes = 3000;
    for (int i = 0; i < kTrackBoxes; ++i) {
        GameObject* box = CreatePrimitive(world, PrimitiveType::Cube);
        const bool parked = i % 4 == 0;
        box->transform()->SetPosition({random.Range(-40.0f, 40.0f),
                                       parked ? -1000.0f : random.Range(0.0f, 20.0f),
                                       random.Range(0.0f, parked ? 1000.0f : 10000.0f)});
        box->GetComponent<MeshRenderer>()->SetSharedMaterial(
            materials[static_cast<std::size_t>(i % kMaterials)]);
        if (i % 20 == 1) spinning.push_back(box->transform());
    }
    world.Step(1.0f / 60.0f);
    float z = 5000;
    for (auto _ : state) {
        // Back and forth over a stretch of track, so that the view holds about as many boxes all along.
        z = z < 5600 ? z + 0.5f : 5000;
        cameraObject->transform()->SetPosition({0, 8, z});
        for (Transform* t : spinning) t->Rotate({0, 3, 0});
        world.Step(1.0f / 60.0f);
    }
    state.counters["visible"] = world.GetSystem<RenderSystem>().lastStats().visibleRenderers;
}
BENCHMARK(BM_RenderBoxesAlongATrack)->Unit(benchmark::kMicrosecond);

// Forwards to the GL back-end and keeps the time spent in each call.
class TimedBackend final : public RenderBackend {
  public:
    explicit TimedBackend(std::unique_ptr<RenderBackend> inner) : inner_(std::move(inner)) {}
    const char* name() const override { return inner_->name(); }
    void BeginFrame(const FrameTarget& t) override {
        Time(submit, [&] { inner_->BeginFrame(t); });
    }
    void DrawCamera(const CameraPass& p, const SceneLighting& l) override {
        Time(submit, [&] { inner_->DrawCamera(p, l); });
    }
    void DrawOverlay(std::span<const OverlayQuad> q) override {
        Time(submit, [&] { inner_->DrawOverlay(q); });
    }
    void EndFrame() override {
        Time(submit, [&] { inner_->EndFrame(); });
        // Waiting here splits llvmpipe's drawing from the copy of the picture to the display.
        Time(finish, [] { glFinish(); });
    }
    void Present() override {
        Time(present, [&] { inner_->Present(); });
    }
    bool ReadPixels(const RenderTexture* t, const RectInt& r, std::vector<std::uint8_t>& out) override {
        return inner_->ReadPixels(t, r, out);
    }
    double submit = 0;
    double finish = 0;
    double present = 0;

  private:
    template <class F>
    static void Time(double& total, F&& f) {
        auto start = Clock::now();
        f();
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    std::unique_ptr<RenderBackend> inner_;
};

void BM_RenderBoxesNullBackend(benchmark::State& state) {
    Singletons::ResetAll();
    World world;
    BuildBoxes(world);
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.counters["batches"] = world.GetSystem<RenderSystem>().lastStats().batches;
    state.counters["visible"] = world.GetSystem<RenderSystem>().lastStats().visibleRenderers;
}
BENCHMARK(BM_RenderBoxesNullBackend)->Unit(benchmark::kMillisecond);

void BM_RenderBoxesGl(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("DISPLAY is not set: run under Xvfb (LIBGL_ALWAYS_SOFTWARE=1 for llvmpipe)");
        return;
    }
    Singletons::ResetAll();
    auto window = CreateGlWindow({"render_boxes", 540, 960, false, false});
    if (!window) {
        state.SkipWithError("no OpenGL 3.3 window");
        return;
    }
    double submit = 0, finish = 0, present = 0, total = 0;
    {
        World world;
        auto gl = CreateGlBackend(*window);
        if (!gl) {
            state.SkipWithError("no GL back-end");
            return;
        }
        auto timed = std::make_unique<TimedBackend>(std::move(gl));
        TimedBackend* timer = timed.get();
        world.GetSystem<RenderSystem>().SetBackend(std::move(timed));
        BuildBoxes(world);
        for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);  // uploads happen here
        timer->submit = timer->finish = timer->present = 0;
        for (auto _ : state) {
            auto start = Clock::now();
            window->PumpEvents();
            world.Step(1.0f / 60.0f);
            total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        submit = timer->submit;
        finish = timer->finish;
        present = timer->present;
        state.counters["batches"] = world.GetSystem<RenderSystem>().lastStats().batches;
    }
    const double frames = double(state.iterations());
    state.counters["frame_ms"] = total / frames;
    state.counters["gl_calls_ms"] = submit / frames;
    state.counters["raster_ms"] = finish / frames;
    state.counters["swap_ms"] = present / frames;
    state.counters["system_ms"] = (total - submit - finish - present) / frames;
    state.counters["fps"] = frames * 1000.0 / total;
}
BENCHMARK(BM_RenderBoxesGl)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
