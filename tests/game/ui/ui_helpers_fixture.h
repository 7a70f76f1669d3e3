#pragma once
// A UI root seen by a UI camera, with the screen controller under it as in the main scene, and the log
// watched with the console quiet.
#include <string>

#include "engine/core/log.h"
#include "game/progression/tasks_manager.h"
#include "game/ui/ui_screen_controller.h"
#include "tests/engine/ui/ui_test_support.h"

namespace UiHelpersTesting {

class UiHelpersTest : public engine::ui::testing::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Log::SetConsoleEnabled(false);
        log.Clear();
    }
    void TearDown() override {
        UiTest::TearDown();
        engine::Log::SetConsoleEnabled(true);
    }

    UIScreenController* AddController() {
        // The controller's first run reads the missions, and a scene without mission tables says so once;
        // that line is no concern of the layout helpers.
        TasksManager::Instance();
        log.Clear();
        engine::GameObject* go = world.CreateGameObject("MessageCenter", rootObject->transform());
        return go->AddComponent<UIScreenController>();
    }
    engine::GameObject* AddObject(const std::string& name, engine::GameObject* parent = nullptr) {
        return world.CreateGameObject(name, (parent ? parent : rootObject)->transform());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    engine::LogCapture log;
};

}  // namespace UiHelpersTesting
