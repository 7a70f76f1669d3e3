/*
 * Builds a fixed scene for checking the drawing and returns handles to its parts. Fog and ambient
 * light are set globally, outside the world, then the camera, light, ground, box, emitter and
 * caption are created in it. The caption's component submits its text again each frame, measured
 * against the current screen size, so it stays centred after a resize.
 */
#include "engine/render/test_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"

namespace engine {

// Submits the caption every frame, centred near the top of the screen.
class RenderTestCaption : public Behaviour {
  public:
    void LateUpdate() override {
        Overlay& overlay = world().GetSystem<RenderSystem>().overlay();
        glm::vec2 size = MeasureText(text, style);
        float left = (static_cast<float>(Screen::width()) - size.x) * 0.5f;
        // The height passed counts up from the bottom of the screen: 960 high with a margin of 80
        // gives 880. Horizontally, a text 100 wide on a 540 screen starts at 220.
        overlay.AddText(text, {left, static_cast<float>(Screen::height()) - topMargin}, style, Color::white,
                        10);
    }
    std::string text;
    TextStyle style;
    float topMargin = 0;
};

RenderTestScene BuildRenderTestScene(World& world) {
    RenderTestScene scene;
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    // The box lies about 7.3 units from the camera, nearer than the fog's start, so it keeps its
    // plain colour while the distant ground fades.
    RenderSettings::SetFogStartDistance(15);
    RenderSettings::SetFogEndDistance(60);
    RenderSettings::SetFogColor({0.75f, 0.72f, 0.68f, 1});
    RenderSettings::SetAmbientLight({0.25f, 0.25f, 0.3f, 1});

    GameObject* cameraObject = world.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 3, -5});
    // Aims at the box's centre, set below. The position has to be set first, as the direction is
    // worked out from it.
    cameraObject->transform()->LookAt(glm::vec3(0, 0.75f, 2));
    scene.camera = cameraObject->AddComponent<Camera>();
    scene.camera->SetClearFlags(CameraClearFlags::SolidColor);
    scene.camera->SetBackgroundColor({0.30f, 0.50f, 0.85f, 1});
    scene.camera->SetFarClipPlane(200);

    GameObject* lightObject = world.CreateGameObject("Sun");
    lightObject->transform()->LookAt(glm::vec3(0.3f, -0.8f, 0.5f));
    scene.light = lightObject->AddComponent<Light>();
    scene.light->SetIntensity(0.9f);

    scene.ground = CreatePrimitive(world, PrimitiveType::Plane, "Ground");
    scene.ground->transform()->SetLocalScale({10, 1, 20});
    scene.ground->transform()->SetPosition({0, 0, 90});
    scene.groundMaterial = std::make_shared<Material>(ShaderKind::Lit, "Ground");
    scene.groundMaterial->SetColor({0.35f, 0.6f, 0.3f, 1});
    // Set as shared, so scene.groundMaterial is the object being drawn and edits through it show.
    // Calling material() on this renderer would swap in a clone and break that link; the box works
    // the same way.
    scene.ground->GetComponent<MeshRenderer>()->SetSharedMaterial(scene.groundMaterial);

    scene.box = CreatePrimitive(world, PrimitiveType::Cube, "Box");
    // Its height is half the 1.5 scale, so a cube of unit side rests exactly on the ground at 0.
    scene.box->transform()->SetPosition({0, 0.75f, 2});
    scene.box->transform()->SetLocalScale(glm::vec3(1.5f));
    scene.box->transform()->SetEulerAngles({0, 30, 0});
    scene.boxMaterial = std::make_shared<Material>(ShaderKind::Lit, "Box");
    scene.boxMaterial->SetColor({0.9f, 0.25f, 0.15f, 1});
    scene.box->GetComponent<MeshRenderer>()->SetSharedMaterial(scene.boxMaterial);

    GameObject* emitter = world.CreateGameObject("Sparks");
    emitter->transform()->SetPosition({2.2f, 0.2f, 2});
    emitter->transform()->SetEulerAngles({-90, 0, 0});  // forward points up
    scene.particles = emitter->AddComponent<ParticleSystem>();
    scene.particles->SetStartColor({1, 0.85f, 0.2f, 1});
    scene.particles->SetStartSpeed(2);
    scene.particles->SetStartSize(0.3f);
    scene.particles->SetStartLifetime(1.5f);
    scene.particles->SetEmissionRate(40);
    // Runs one full particle lifetime ahead, so the first frame already shows a steady stream: 40
    // a second for 1.5 seconds is about 60 particles.
    scene.particles->Simulate(1.5f);
    scene.particles->Play();

    scene.caption = "Zarvo Runner";
    scene.captionStyle = {40, true};
    scene.captionTop = 80;
    auto* caption = world.CreateGameObject("Caption")->AddComponent<RenderTestCaption>();
    // The component gets its own copies: changing the returned scene's caption, style or top later
    // does not alter what is drawn.
    caption->text = scene.caption;
    caption->style = scene.captionStyle;
    caption->topMargin = scene.captionTop;
    return scene;
}

}  // namespace engine
