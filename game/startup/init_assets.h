#pragma once
// The look of the world that no single object owns: sky gradient and fog colours handed to every shader,
// the scene fog and clear colours, the tinted gold-glow material, and private copies of the theme
// materials so that colours changed at run time never touch the packaged ones.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/util/color.h"

namespace engine {
class Renderer;
}
class CameraCulling;

class InitAssets : public engine::Behaviour {
  public:
    using InitMaterials = engine::Event<>;

    // The cached instance, else the first one in the scene; nullptr (logged) when there is none.
    static InitAssets* Instance();

    // The four sky values for shaders, each scaled by `rate` (alpha included); a tunnel fades them.
    void ApplySkyColors(float rate);
    // Gives every renderer its own material array, theme materials swapped for copies.
    void NotifyInitMaterials(const std::vector<engine::Renderer*>& renderers);
    // A fresh copy of a theme material; the stored copy of any other mapped material; null otherwise.
    engine::MaterialPtr GetThemeMaterial(const engine::MaterialPtr& material);
    // A copy named "clone_" + the material's name.
    static engine::MaterialPtr CloneMaterial(const engine::Material& material);
    void HandleApplicationResumed();
    // The white flash at the end of a race.
    void ShineScreenWhite();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Designer values.
    engine::Color fogColor;
    engine::Color fogGradientTop;
    engine::Color fogGradientBottom;  // also the camera's clear colour
    engine::Color fogSilhouetteColor;
    float fogGradientOffset = 0;
    engine::MaterialPtr glowGold;  // required
    engine::Color glowGoldColor;
    float glowGoldFalloff = 200;  // also the cull distance of the layer "TransparentFX"
    std::vector<engine::MaterialPtr> themeMaterials;

    std::unordered_set<engine::MaterialPtr> themeMaterialSet;
    std::unordered_map<engine::MaterialPtr, engine::MaterialPtr> materialClones;
    engine::Ref<CameraCulling> cameraCulling;

    // Raised at the end of start-up.
    InitMaterials OnInitMaterials;

  private:
    CameraCulling* FindCameraCulling();
};
