#include "game/startup/load_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/singletons.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/device/resources.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

ENGINE_FIELDS(LoadScene, slider, background, wait);

bool LoadScene::finished = false;

namespace {
// A reset of all singletons also forgets the flag, so each test world starts before the start-up.
[[maybe_unused]] const int kFinishedReset = engine::Singletons::Register([] { LoadScene::finished = false; });
}  // namespace

void LoadScene::ResetForTests() {
    finished = false;
}

float LoadScene::BarFill(float loadProgress, float seconds, float waitSeconds) {
    // Without a minimum wait the time part counts as complete.
    const float timePart = waitSeconds > 0 ? seconds / waitSeconds : 1.0f;
    const float x = loadProgress + timePart;
    const float fill = x <= 1.2f ? 0.2f * x : 0.95f * x - 0.9f;
    return std::isnan(fill) ? 0.0f : std::clamp(fill, 0.0f, 1.0f);
}

float LoadScene::Progress() const {
    return BarFill(progress, loadingTime, wait);
}

void LoadScene::Awake() {
    if (engine::ui::Slider* bar = slider.get()) bar->SetValue(0);
}

void LoadScene::Start() {
    ao = engine::SceneManager::Current().LoadSceneAsync(kMainSceneName, true);
    StartCoroutine(ProgressRoutine());
}

engine::Routine LoadScene::ProgressRoutine() {
    while (!ao.isDone() || loadingTime < wait) {
        progress = ao ? ao.progress() : 0.0f;
        if (engine::ui::Slider* bar = slider.get()) bar->SetValue(Progress());
        loadingTime += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    finished = true;
    co_await engine::NextFrame();
    // The splash's pixels can go with the unused assets.
    if (engine::ui::Image* splash = background.get()) splash->SetTexture(nullptr);
    engine::Destroy(gameObject());
    engine::Resources::UnloadUnusedAssets();
}
