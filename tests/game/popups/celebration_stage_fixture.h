#pragma once
// A bare world for the celebration's stage pieces, stepped by hand, with the shipped string and upgrade
// tables loaded and the log watched with the console quiet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/resources.h"
#include "game/progression/upgrades.h"
#include "game/startup/strings.h"
#include "tests/support/log_lines.h"

namespace CelebrationStageTesting {

// Something to start the routines on, as the popup starts them on itself.
class RoutineHost : public engine::Behaviour {};

class CelebrationStageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Singletons::ResetAll();
        engine::Log::SetConsoleEnabled(false);
        engine::Resources::SetFolder(ZARVO_ASSETS_DIR "/Resources");
        Strings::ResetForTests();
        Strings::SetLanguage("english");
        ASSERT_TRUE(Upgrades::LoadFile());
        host = Add("Popup")->AddComponent<RoutineHost>();
        log.Clear();
    }
    void TearDown() override {
        Strings::ResetForTests();
        engine::Resources::SetFolder({});
        engine::Singletons::ResetAll();
        engine::Log::SetConsoleEnabled(true);
    }

    engine::GameObject* Add(const std::string& name, engine::GameObject* parent = nullptr) {
        return world.CreateGameObject(name, parent ? parent->transform() : nullptr);
    }
    void Frame(float seconds = kFrame) { world.Step(seconds); }
    // Whole frames of `frame` seconds making up `seconds`.
    void Run(float seconds, float frame = kFrame) {
        const int frames = static_cast<int>(std::lround(seconds / frame));
        for (int i = 0; i < frames; ++i) Frame(frame);
    }
    // Warnings and errors logged since the set-up, one a line.
    std::string Complaints() const { return GameTesting::WarningsAndErrors(log); }

    static constexpr float kFrame = 1.0f / 60.0f;

    engine::World world;
    RoutineHost* host = nullptr;
    engine::LogCapture log;
};

}  // namespace CelebrationStageTesting
