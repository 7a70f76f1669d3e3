/*
 * Sets the shared sky, fog and glow values and keeps a map from packaged materials to their
 * copies. Awake fills the map; Start then sets the global colours, tints the glow copy and raises
 * OnInitMaterials. NotifyInitMaterials reads the map, so it swaps nothing if it is called before
 * Awake.
 */
#include "game/startup/init_assets.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/device/resources.h"
#include "engine/render/camera.h"
#include "engine/render/material_field.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/fields.h"
#include "game/startup/camera_culling.h"
#include "game/ui/ui_screen_controller.h"

ENGINE_FIELDS(InitAssets, fogColor, fogGradientTop, fogGradientBottom, fogSilhouetteColor, fogGradientOffset,
              glowGold, glowGoldColor, glowGoldFalloff, themeMaterials);

namespace {

engine::Ref<InitAssets>& CachedInstance() {
    static engine::Ref<InitAssets> instance;
    static const int resetHook = engine::Singletons::Register([] { instance.Reset(); });
    (void)resetHook;
    return instance;
}

}  // namespace

// The scene is searched only while the cached reference yields nothing, so a failed lookup is
// repeated, and logged again, on the next call.
InitAssets* InitAssets::Instance() {
    engine::Ref<InitAssets>& cached = CachedInstance();
    if (InitAssets* existing = cached.get()) return existing;
    engine::World* world = engine::World::Current();
    cached.Reset(world ? world->FindObjectOfType<InitAssets>() : nullptr);
    if (!cached) engine::Log::Error("Could not find ThemeAssets instance.");
    return cached.get();
}

// A rate of 1 gives the designer values and 0.5 halves them, the offset included. The values are
// global to all shaders, so the last call wins.
void InitAssets::ApplySkyColors(float rate) {
    engine::Shader::SetGlobalColor("_SkyGradientTopColor", fogGradientTop * rate);
    engine::Shader::SetGlobalColor("_SkyGradientBottomColor", fogGradientBottom * rate);
    engine::Shader::SetGlobalColor("_FogSilhouetteColor", fogSilhouetteColor * rate);
    engine::Shader::SetGlobalFloat("_SkyGradientOffset", fogGradientOffset * rate);
}

void InitAssets::NotifyInitMaterials(const std::vector<engine::Renderer*>& renderers) {
    for (engine::Renderer* renderer : renderers) {
        if (!renderer) continue;
        std::vector<engine::MaterialPtr> materials = renderer->sharedMaterials();
        // Materials outside the map stay in their slot. The test comes first because
        // GetThemeMaterial returns null for them, which would empty the slot.
        for (engine::MaterialPtr& material : materials)
            if (material && materialClones.contains(material)) material = GetThemeMaterial(material);
        // Reassigned even when nothing changed, so every slot counts as the renderer's own.
        renderer->SetMaterials(std::move(materials));
    }
}

// The set is tested before the map because theme materials are in both: each call for one makes a
// new copy, while a material found only in the map yields the same stored copy every time.
engine::MaterialPtr InitAssets::GetThemeMaterial(const engine::MaterialPtr& material) {
    if (!material) return nullptr;
    if (themeMaterialSet.contains(material)) return CloneMaterial(*material);
    auto found = materialClones.find(material);
    return found == materialClones.end() ? nullptr : found->second;
}

engine::MaterialPtr InitAssets::CloneMaterial(const engine::Material& material) {
    return std::make_shared<engine::Material>(material, "clone_" + material.name());
}

// Puts the sky back to full strength, replacing whatever rate was applied last.
void InitAssets::HandleApplicationResumed() {
    ApplySkyColors(1);
}

void InitAssets::ShineScreenWhite() {
    CameraCulling* culling = FindCameraCulling();
    if (!culling) {
        engine::Log::Warning("InitAssets: no CameraCulling in the scene to flash the screen", this);
        return;
    }
    culling->SetToWhiteAndThenBack(1.6f);
}

// Builds the material set and map before any Start needs them. The resume handler added here is
// removed in OnDestroy, so the event does not keep calling a destroyed object.
void InitAssets::Awake() {
    UIScreenController::OnApplicationResumed.Add(this, &InitAssets::HandleApplicationResumed);
    cameraCulling.Reset(world().FindObjectOfType<CameraCulling>());

    for (const engine::MaterialPtr& material : themeMaterials) {
        if (!material) {
            engine::Log::Warning("InitAssets: an empty entry in themeMaterials is skipped", this);
            continue;
        }
        // A material listed twice keeps its first copy.
        if (!themeMaterialSet.insert(material).second) {
            engine::Log::Warning("InitAssets: theme material " + material->name() + " is listed twice", this);
            continue;
        }
        materialClones.emplace(material, CloneMaterial(*material));
    }
    // A glowGold that is also a theme material already has its entry from the loop above.
    if (!glowGold)
        engine::Log::Error("InitAssets: glowGold is not set", this);
    else if (!materialClones.contains(glowGold))
        materialClones.emplace(glowGold, CloneMaterial(*glowGold));
}

void InitAssets::Start() {
    ApplySkyColors(1);
    if (engine::Camera* camera = engine::Camera::main()) camera->SetBackgroundColor(fogGradientBottom);

    // Tints the stored copy, never glowGold itself. The same object is handed out for a glowGold
    // outside the theme list, so the tint counts whether the copy was fetched before or after this
    // point.
    auto glowCopy = glowGold ? materialClones.find(glowGold) : materialClones.end();
    if (glowCopy != materialClones.end()) {
        glowCopy->second->SetColor("_MainColor", glowGoldColor);
        glowCopy->second->SetFloat("_Falloff", glowGoldFalloff);
        // The falloff serves twice, as shader value and as cull distance, so the two stay equal.
        if (CameraCulling* culling = FindCameraCulling())
            culling->SetTransparentFXCullingDistance(glowGoldFalloff);
    }

    engine::RenderSettings::SetFogColor(fogColor);
    engine::Resources::UnloadUnusedAssets();
    // Raised last, so listeners find the colours set and the glow copy tinted.
    if (OnInitMaterials) OnInitMaterials.Invoke();
}

void InitAssets::OnDestroy() {
    UIScreenController::OnApplicationResumed.Remove(this, &InitAssets::HandleApplicationResumed);
}

// Searches again while the reference is empty, so a CameraCulling that was absent during Awake can
// still be found later.
CameraCulling* InitAssets::FindCameraCulling() {
    if (!cameraCulling) cameraCulling.Reset(world().FindObjectOfType<CameraCulling>());
    return cameraCulling.get();
}
