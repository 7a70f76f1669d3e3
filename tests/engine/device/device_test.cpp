/*
 * Checks the reading of processor and memory text, the figures reported for the running machine,
 * their overrides, and which addresses may be opened. The parsing tests pass text in directly and
 * need no particular hardware. The other tests go through static Device calls whose settings
 * outlast a test, so the fixture resets them after each one.
 */
#include "engine/device/device.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(DeviceProc, ReadsTheTotalMemory) {
    // The figure is in kB and is cut down to whole MB: 16318056 / 1024 is 15935.6, which gives
    // 15935.
    EXPECT_EQ(DeviceProc::MemTotalMB("MemTotal:       16318056 kB\nMemFree:  100 kB\n"), 15935);
    // The entry may stand on a later line and may end without a line break. A value that is no
    // number, or has a unit other than kB, gives no result instead of a guess.
    EXPECT_EQ(DeviceProc::MemTotalMB("MemFree:  100 kB\nMemTotal: 2048 kB"), 2);
    EXPECT_EQ(DeviceProc::MemTotalMB("MemFree:  100 kB\n"), std::nullopt);
    EXPECT_EQ(DeviceProc::MemTotalMB("MemTotal: lots\n"), std::nullopt);
    EXPECT_EQ(DeviceProc::MemTotalMB("MemTotal: 2048 pages\n"), std::nullopt);
}

TEST(DeviceProc, ReadsTheProcessorName) {
    // The "model" line comes before "model name", so matching only the start of the key would give
    // 142. Hardware serves where no model name is listed, and an empty value counts as none.
    const char* x86 =
        "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel\t\t: 142\n"
        "model name\t: Intel(R) Core(TM) i7-8565U CPU @ 1.80GHz\nprocessor\t: 1\n"
        "model name\t: Intel(R) Core(TM) i7-8565U CPU @ 1.80GHz\n";
    EXPECT_EQ(DeviceProc::CpuModelName(x86), "Intel(R) Core(TM) i7-8565U CPU @ 1.80GHz");
    EXPECT_EQ(DeviceProc::CpuModelName("processor\t: 0\nBogoMIPS\t: 108.00\nHardware\t: BCM2835\n"),
              "BCM2835");
    EXPECT_EQ(DeviceProc::CpuModelName("processor\t: 0\nmodel name\t:\n"), std::nullopt);
}

class DeviceTest : public ::testing::Test {
  protected:
    void SetUp() override { Log::SetConsoleEnabled(false); }
    // Without the reset, an override or a requested quit would still be in force in the next test.
    void TearDown() override {
        Device::ResetForTests();
        Log::SetConsoleEnabled(true);
    }
};

// Machines differ, so the probed figures get only lower bounds. Graphics memory and frame rate are
// exact because 0 and -1 are what they give before anything sets them.
TEST_F(DeviceTest, ProbesThisMachine) {
    EXPECT_GE(Device::processorCount(), 1);
    EXPECT_GT(Device::systemMemoryMB(), 0);
    EXPECT_FALSE(Device::processorType().empty());
    EXPECT_FALSE(Device::deviceModel().empty());
    EXPECT_EQ(Device::platform(), "Linux");
    EXPECT_EQ(Device::appIdentifier(), "com.zarvo.runner");
    EXPECT_EQ(Device::graphicsMemoryMB(), 0);
    EXPECT_EQ(Device::targetFrameRate(), -1);
}

TEST_F(DeviceTest, OverridesReplaceFiguresUntilReset) {
    DeviceOverrides overrides;
    overrides.processorCount = 2;
    overrides.systemMemoryMB = 1024;
    overrides.processorType = "Test CPU";
    Device::SetOverrides(overrides);
    Device::SetGraphicsMemoryMB(512);
    Device::SetTargetFrameRate(30);
    Device::Quit();

    EXPECT_EQ(Device::processorCount(), 2);
    EXPECT_EQ(Device::systemMemoryMB(), 1024);
    EXPECT_EQ(Device::processorType(), "Test CPU");
    EXPECT_EQ(Device::platform(), "Linux");  // not overridden
    EXPECT_EQ(Device::graphicsMemoryMB(), 512);
    EXPECT_TRUE(Device::quitRequested());

    Device::ResetForTests();
    EXPECT_NE(Device::processorType(), "Test CPU");
    EXPECT_EQ(Device::graphicsMemoryMB(), 0);
    EXPECT_EQ(Device::targetFrameRate(), -1);
    EXPECT_FALSE(Device::quitRequested());
}

TEST_F(DeviceTest, OpenUrlPassesOnlyWebAddresses) {
    std::vector<std::string> opened;
    // Stands in for the real opener and reports success each time, so a refusal can come only from
    // OpenURL itself.
    Device::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        const char* url;
        bool accepted;
    };
    // The scheme is compared without regard to case and something must follow it. A space or line
    // break anywhere refuses the whole address.
    const Case cases[] = {
        {"https://play.example/store/apps/details?id=com.zarvo.runner", true},
        {"HTTP://example.org/a", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://a b.example/", false},
        {"https://example.org/\n--version", false},
        {"http://", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // A new capture for each case starts the count at zero, so one refusal must log exactly
        // one warning.
        LogCapture log;
        opened.clear();
        EXPECT_EQ(Device::OpenURL(c.url), c.accepted) << c.url;
        EXPECT_EQ(opened, c.accepted ? std::vector<std::string>{c.url} : std::vector<std::string>{}) << c.url;
        EXPECT_EQ(log.Count(LogLevel::Warning), c.accepted ? 0 : 1) << c.url;
    }
}

}  // namespace
}  // namespace engine
