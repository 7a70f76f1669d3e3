// Cost of one frame of the clip player: 30 clips playing at once on a 20-bone figure.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_state.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

constexpr int kBones = 20;
constexpr int kClips = 30;
constexpr int kKeys = 31;  // one second at 30 frames a second

// A chain of bones, each a child of the one before: "B0", "B0/B1", ...
std::vector<std::string> BuildFigure(engine::World& world, engine::GameObject*& root) {
    root = world.CreateGameObject("Figure");
    std::vector<std::string> paths;
    engine::Transform* parent = root->transform();
    std::string path;
    for (int b = 0; b < kBones; ++b) {
        const std::string name = "B" + std::to_string(b);
        parent = world.CreateGameObject(name, parent)->transform();
        path = path.empty() ? name : path + "/" + name;
        paths.push_back(path);
    }
    return paths;
}

std::shared_ptr<engine::AnimationClip> MakeClip(int index, const std::vector<std::string>& paths,
                                                bool withScale) {
    auto clip = std::make_shared<engine::AnimationClip>("clip" + std::to_string(index));
    clip->SetWrapMode(engine::WrapMode::Loop);
    using P = engine::ClipProperty;
    std::vector<P> properties = {P::PositionX, P::PositionY, P::PositionZ, P::RotationX,
                                 P::RotationY, P::RotationZ, P::RotationW};
    if (withScale) properties.insert(properties.end(), {P::ScaleX, P::ScaleY, P::ScaleZ});
    for (std::size_t b = 0; b < paths.size(); ++b) {
        for (P p : properties) {
            engine::AnimationCurve curve;
            for (int k = 0; k < kKeys; ++k) {
                const float t = static_cast<float>(k) / (kKeys - 1);
                const float phase =
                    static_cast<float>(index * 7 + static_cast<int>(b) * 3 + static_cast<int>(p));
                curve.AddKey(t, std::sin(t * 6.2831853f + phase) * 0.5f + (p == P::RotationW ? 1.0f : 0.0f));
            }
            clip->SetCurve(paths[b], p, std::move(curve));
        }
    }
    return clip;
}

// Ten clips on each of three layers. `layerWeight` is what each layer's clips add up to: at most 1 is
// the usual state (a cross-fade); over 1 the layer is scaled down bone by bone. The upper layers always
// leave weight for the ones below, so every clip is sampled.
void SampleClips(benchmark::State& state, bool withScale, float topLayersWeight) {
    engine::World world;
    engine::GameObject* root = nullptr;
    const auto paths = BuildFigure(world, root);
    auto* anim = root->AddComponent<engine::Animation>();
    for (int c = 0; c < kClips; ++c) {
        auto clip = MakeClip(c, paths, withScale);
        anim->AddClip(clip);
        engine::AnimationState* s = anim->GetState(clip->name());
        const int layer = c % 3;
        const float layerWeight = layer == 0 ? 1.0f : topLayersWeight;
        s->SetLayer(layer);
        s->SetSpeed(0.5f + 0.05f * static_cast<float>(c));
        anim->Blend(clip->name(), layerWeight / (kClips / 3), 0.0f);
    }
    anim->Advance(0.0f);
    for (auto _ : state) {
        anim->Advance(1.0f / 60.0f);
        benchmark::ClobberMemory();
    }
    state.counters["curves_per_frame"] = static_cast<double>(kClips * kBones * (withScale ? 10 : 7));
}

void BM_Sample30ClipsOn20Bones(benchmark::State& state) {
    SampleClips(state, false, 0.5f);
}
BENCHMARK(BM_Sample30ClipsOn20Bones)->Unit(benchmark::kMicrosecond);

void BM_Sample30ClipsOn20BonesWithScale(benchmark::State& state) {
    SampleClips(state, true, 0.5f);
}
BENCHMARK(BM_Sample30ClipsOn20BonesWithScale)->Unit(benchmark::kMicrosecond);

void BM_Sample30ClipsOn20BonesOverfullLayers(benchmark::State& state) {
    SampleClips(state, false, 3.0f);
}
BENCHMARK(BM_Sample30ClipsOn20BonesOverfullLayers)->Unit(benchmark::kMicrosecond);

}  // namespace
