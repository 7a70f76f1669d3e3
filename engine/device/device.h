#pragma once
// Figures and services of the machine the game runs on. Tests override the figures and the URL opener.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct DeviceOverrides {
    std::optional<int> processorCount;
    std::optional<int> systemMemoryMB;
    std::optional<std::string> processorType;
    std::optional<std::string> deviceModel;
    std::optional<std::string> platform;
    std::optional<std::string> appIdentifier;
};

class Device {
  public:
    Device() = delete;

    static int processorCount();
    static int systemMemoryMB();         // MemTotal of /proc/meminfo
    static std::string processorType();  // "model name" of /proc/cpuinfo
    static std::string deviceModel();    // vendor and product from DMI, else the machine type
    static std::string platform();       // "Linux"
    static std::string appIdentifier();  // "com.zarvo.runner"

    // 0 until the renderer knows it.
    static int graphicsMemoryMB();
    static void SetGraphicsMemoryMB(int megabytes);

    // -1 lets the platform choose.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Opens an http or https address in the desktop's browser; other addresses are refused.
    static bool OpenURL(std::string_view url);
    // Receives the accepted address instead of the browser launcher (tests); empty restores it.
    using UrlOpener = std::function<bool(const std::string& url)>;
    static void SetUrlOpener(UrlOpener opener);

    // Asks the runtime to end the game after the current frame.
    static void Quit();
    static bool quitRequested();

    static void SetOverrides(DeviceOverrides overrides);
    // Clears overrides, the quit request, the frame rate, the graphics memory and the URL opener.
    static void ResetForTests();
};

// Readers of the /proc texts, apart so they can be checked on sample texts.
namespace DeviceProc {
std::optional<int> MemTotalMB(std::string_view meminfo);
std::optional<std::string> CpuModelName(std::string_view cpuinfo);
}  // namespace DeviceProc

}  // namespace engine
