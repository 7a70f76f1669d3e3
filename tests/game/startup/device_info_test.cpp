/*
 * Checks how processor, memory, dpi and preference figures turn into a device description, at
 * three depths. Classify and Describe are fed hand-made figures, while DeviceInfo::Instance is
 * driven through the engine's device overrides and stored preferences. The overrides, the
 * preferences and the singleton are static state, so the fixture redirects or clears them around
 * each test that uses them. The order within a test matters: the device and the preference must be
 * set before the first Instance call after a reset, because the answer is then kept.
 */
#include "game/startup/device_info.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/device/device.h"
#include "engine/device/player_prefs.h"
#include "engine/render/screen.h"

namespace {

using Level = DeviceInfo::PerformanceLevel;

TEST(DeviceClassTest, ClassifiesByCoresRevisionAndMemory) {
    struct Case {
        int cores, memoryMB, graphicsMB;
        const char* processor;
        Level expected;
    };
    // The rows with this string start from {2, 1024, 512}, which reaches High, and most lower a
    // single figure, so a Low points at that figure. The one-core row raises both memory figures
    // instead, to show that memory does not make up for a missing core.
    const char* arm10 = "ARMv7 Processor rev 10 (v7l)";
    const Case cases[] = {
        {4, 256, 100, "ARMv7 Processor rev 1 (v7l)", Level::High},  // four cores: whatever the rest
        {8, 0, 0, "", Level::High},
        {2, 1024, 512, arm10, Level::High},
        {2, 1024, 512, "ARMv7 Processor rev 5 (v7l)", Level::Low},  // old revision
        {2, 1024, 512, "ARMv7 Processor rev 10", Level::Low},       // nothing after the revision
        {2, 1024, 512, "ARMv7 Processor rev x (v7l)", Level::Low},  // no revision number
        {2, 400, 512, arm10, Level::Low},                           // memory
        {2, 1024, 200, arm10, Level::Low},                          // graphics memory
        {2, 1024, 0, arm10, Level::High},                           // graphics memory not known yet
        {1, 8192, 2048, arm10, Level::Low},                         // one core
        // Desktop processors name no revision: decided by memory.
        {2, 1024, 512, "Intel(R) Core(TM) i3-2100 CPU @ 3.10GHz", Level::Low},
        {3, 2047, 0, "AMD A6-9225", Level::Low},
        {2, 2048, 0, "Intel(R) Core(TM) i3-2100 CPU @ 3.10GHz", Level::High},
        {2, 8192, 128, "Intel(R) Core(TM) i3-2100 CPU @ 3.10GHz", Level::Low},
    };
    // The desktop rows bracket the memory limit: three cores with 2047 MB stay Low and two cores
    // with 2048 MB reach High, so the limit itself counts as enough. With 8192 MB, 128 MB of known
    // graphics memory still pulls the result down to Low.
    for (const Case& c : cases) {
        DeviceInfo::Figures figures;
        figures.processorCount = c.cores;
        figures.systemMemoryMB = c.memoryMB;
        figures.graphicsMemoryMB = c.graphicsMB;
        figures.processorType = c.processor;
        EXPECT_EQ(DeviceInfo::Classify(figures), c.expected)
            << c.cores << " cores, " << c.memoryMB << " MB, " << c.graphicsMB << " MB, " << c.processor;
    }
}

class DeviceInfoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zarvo-deviceinfo-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X characters in place, so it needs the
        // string's own writable buffer. A failure here ends SetUp, and the test body is then not
        // run.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        prefsFolder = pattern;
        engine::PlayerPrefs::SetStoragePath(prefsFolder);
        engine::Singletons::ResetAll();
    }
    void TearDown() override {
        engine::Singletons::ResetAll();
        engine::Device::ResetForTests();
        engine::PlayerPrefs::SetStoragePath({});
        // The overload with an error code reports a failed clean-up instead of throwing, so a
        // leftover folder does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(prefsFolder, ignored);
    }

    // Graphics memory is fixed at 512 MB, an amount that does not lower the class, so the
    // arguments decide it. Call this before the Instance call that should see the device.
    static void UseDevice(int cores, int memoryMB, const char* processor) {
        engine::DeviceOverrides overrides;
        overrides.processorCount = cores;
        overrides.systemMemoryMB = memoryMB;
        overrides.processorType = processor;
        overrides.deviceModel = "Test Board";
        engine::Device::SetOverrides(overrides);
        engine::Device::SetGraphicsMemoryMB(512);
    }

    std::filesystem::path prefsFolder;
};

TEST_F(DeviceInfoTest, ReadsThePlatformFiguresOnceOnFirstUse) {
    UseDevice(2, 1024, "ARMv7 Processor rev 5 (v7l)");
    engine::Screen::SetDpi(240);
    const DeviceInfo& info = DeviceInfo::Instance();
    EXPECT_EQ(info.performanceLevel, Level::Low);
    EXPECT_EQ(info.deviceModel, "Test Board");
    EXPECT_EQ(info.dpi, 240.0f);
    EXPECT_EQ(info.formFactor, DeviceInfo::FormFactor::small);
    EXPECT_FALSE(info.isHighres);

    // Eight cores would be High by themselves, so reading Low again shows that the first result is
    // kept and the new overrides are not looked at until a reset.
    UseDevice(8, 8192, "");
    EXPECT_EQ(DeviceInfo::Instance().performanceLevel, Level::Low);  // classified once
    engine::Singletons::ResetAll();
    EXPECT_EQ(DeviceInfo::Instance().performanceLevel, Level::High);
}

TEST_F(DeviceInfoTest, DpiFallsBackTo300WhenThePlatformReportsNone) {
    for (float reported : {0.0f, -1.0f}) {
        DeviceInfo::Figures figures;
        figures.dpi = reported;
        EXPECT_EQ(DeviceInfo::Describe(figures).dpi, 300.0f) << reported;
    }
}

TEST_F(DeviceInfoTest, PreferenceOverridesTheClassification) {
    struct Case {
        const char* preference;
        Level expected;
        bool warns;
    };
    const Case cases[] = {
        {"Low", Level::Low, false},   {"Medium", Level::Medium, false},
        {"High", Level::High, false}, {"Fast", Level::Low, true},  // not a level: the figures decide
        {"", Level::Low, false},
    };
    // One core classifies as Low, so Medium and High can only come from the preference. "Low" and
    // "Fast" end at the same level, and only the warning count tells an accepted value from a
    // rejected one.
    UseDevice(1, 512, "ARMv7 Processor rev 4 (v7l)");
    for (const Case& c : cases) {
        // Without this reset the level found for the first row would be returned for all the
        // others.
        engine::Singletons::ResetAll();
        engine::PlayerPrefs::SetString(DeviceInfo::kPerformanceLevelPreference, c.preference);
        engine::LogCapture log;
        EXPECT_EQ(DeviceInfo::Instance().performanceLevel, c.expected) << c.preference;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warns ? 1 : 0) << c.preference;
        if (c.warns) {
            EXPECT_TRUE(log.Contains("DevicePerformanceLevel"));
        }
    }
}

}  // namespace
