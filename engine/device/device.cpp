/*
 * Answers questions about the machine from three sources: test overrides, figures probed once from
 * sysconf, /proc and DMI, and values stored at run time. Figure looks for an override under the
 * state mutex and falls back to the probe after releasing it. What can change sits in one
 * DeviceState behind that mutex, while the probed figures stay as first read. OpenURL filters the
 * address, then hands it to the installed opener or spawns xdg-open.
 */
#include "engine/device/device.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <mutex>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/device/files.h"

extern char** environ;

namespace engine {
namespace {

// The result is a view into the caller's text and must not outlive it. Line ends are cut only at
// the back, where sysfs files carry one.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The value of the first "key<spaces>: value" line, for /proc texts.
std::optional<std::string_view> FieldValue(std::string_view text, std::string_view key) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        std::size_t colon = line.find(':');
        // The whole trimmed key must match, so "MemTotal" does not pick up a longer name that
        // starts the same. Only the first colon splits the line; later ones stay in the value.
        if (colon != std::string_view::npos && Trim(line.substr(0, colon)) == key)
            return Trim(line.substr(colon + 1));
        // For a last line without a newline this lands one past the size, which ends the loop
        // before substr could throw.
        start = end + 1;
    }
    return std::nullopt;
}

std::string MachineType() {
    utsname names{};
    if (uname(&names) == 0) return names.machine;
    return "unknown";
}

std::string ReadTrimmed(const char* path) {
    std::optional<std::string> text = Files::ReadAllBytes(path);
    return text ? std::string(Trim(*text)) : std::string();
}

struct ProbedFigures {
    int processorCount = 1;
    int systemMemoryMB = 0;
    std::string processorType;
    std::string deviceModel;

    ProbedFigures() {
        long online = sysconf(_SC_NPROCESSORS_ONLN);
        processorCount = online > 0 ? static_cast<int>(online) : 1;
        if (auto meminfo = Files::ReadAllBytes("/proc/meminfo"))
            systemMemoryMB = DeviceProc::MemTotalMB(*meminfo).value_or(0);
        if (auto cpuinfo = Files::ReadAllBytes("/proc/cpuinfo"))
            processorType = DeviceProc::CpuModelName(*cpuinfo).value_or("");
        // Some cpuinfo texts carry none of the known keys; the machine type then keeps this figure
        // from being empty.
        if (processorType.empty()) processorType = MachineType();
        std::string vendor = ReadTrimmed("/sys/class/dmi/id/sys_vendor");
        std::string product = ReadTrimmed("/sys/class/dmi/id/product_name");
        // An unreadable DMI file gives an empty string, so the space goes in only when both parts
        // exist.
        deviceModel = vendor.empty() ? product : product.empty() ? vendor : vendor + " " + product;
        if (deviceModel.empty()) deviceModel = MachineType();
    }
};

const ProbedFigures& Probed() {
    // Probing runs on the first call, and the language makes that initialisation thread-safe. A
    // processor brought online later does not change the count.
    static const ProbedFigures figures;
    return figures;
}

struct DeviceState {
    std::mutex mutex;
    DeviceOverrides overrides;
    int graphicsMemoryMB = 0;
    int targetFrameRate = -1;
    bool quitRequested = false;
    Device::UrlOpener opener;
    std::vector<pid_t> launched;  // browser launchers not yet reaped
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

// The overridden figure when a test set one, else the probed one.
template <class Member, class Probe>
auto Figure(Member member, Probe probe) -> decltype(probe()) {
    DeviceState& state = State();
    {
        // The value is copied out under the lock, and the lock ends before the probe, so the file
        // reads of a first probe do not hold up other users of the state.
        std::lock_guard lock(state.mutex);
        // This tests whether the optional is set, not its value: an override of 0 or "" still wins
        // over the probe.
        if (const auto& value = state.overrides.*member) return *value;
    }
    return probe();
}

bool IsOpenableUrl(std::string_view url) {
    auto startsWith = [&](std::string_view prefix) {
        if (url.size() <= prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            char c = url[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != prefix[i]) return false;
        }
        return true;
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    // Whitespace and control characters have no place in an address and could confuse the launcher.
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and fall under the
        // 0x20 test; the cast keeps it at 195.
        auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

void ReapFinished(std::vector<pid_t>& launched) {
    launched.erase(std::remove_if(launched.begin(), launched.end(),
                                  [](pid_t pid) {
                                      int status = 0;
                                      // With WNOHANG, 0 means the child still runs and stays
                                      // listed. A pid means it was reaped now, and -1 that there
                                      // is nothing to wait for; both leave the list.
                                      return waitpid(pid, &status, WNOHANG) != 0;
                                  }),
                   launched.end());
}

// The argument vector goes straight to the program: no shell sees the address.
bool LaunchBrowser(const std::string& url, std::vector<pid_t>& launched) {
    // Earlier launchers are collected here without blocking. The list belongs to DeviceState, so
    // the caller must hold its mutex.
    ReapFinished(launched);
    std::string program = "xdg-open";
    // argv needs writable char pointers, hence the local copies; the child has its own memory by
    // the time they go away.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The error number is the return value, not errno. Success means the launcher started, not
    // that a page opened.
    int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Warning("Device.OpenURL: could not start xdg-open: " + std::system_category().message(error));
        return false;
    }
    launched.push_back(pid);
    return true;
}

}  // namespace

namespace DeviceProc {

std::optional<int> MemTotalMB(std::string_view meminfo) {
    std::optional<std::string_view> value = FieldValue(meminfo, "MemTotal");
    if (!value) return std::nullopt;
    long long kilobytes = 0;
    // Parsing stops at the first non-digit and the rest must be the unit: "16384256 kB" gives
    // 16384256 and "kB", then 16384256 / 1024 = 16000 MB, rounded down.
    auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), kilobytes);
    if (error != std::errc() || Trim(std::string_view(end, value->data() + value->size() - end)) != "kB")
        return std::nullopt;
    return static_cast<int>(kilobytes / 1024);
}

std::optional<std::string> CpuModelName(std::string_view cpuinfo) {
    // x86 names the model; ARM kernels use one of the others.
    for (std::string_view key : {"model name", "cpu model", "Processor", "Hardware"}) {
        std::optional<std::string_view> value = FieldValue(cpuinfo, key);
        // A key that is present but empty does not end the search; the next one is tried.
        if (value && !value->empty()) return std::string(*value);
    }
    return std::nullopt;
}

}  // namespace DeviceProc

int Device::processorCount() {
    return Figure(&DeviceOverrides::processorCount, [] { return Probed().processorCount; });
}
int Device::systemMemoryMB() {
    return Figure(&DeviceOverrides::systemMemoryMB, [] { return Probed().systemMemoryMB; });
}
std::string Device::processorType() {
    return Figure(&DeviceOverrides::processorType, [] { return Probed().processorType; });
}
std::string Device::deviceModel() {
    return Figure(&DeviceOverrides::deviceModel, [] { return Probed().deviceModel; });
}
std::string Device::platform() {
    return Figure(&DeviceOverrides::platform, [] { return std::string("Linux"); });
}
std::string Device::appIdentifier() {
    return Figure(&DeviceOverrides::appIdentifier, [] { return std::string("com.zarvo.runner"); });
}

int Device::graphicsMemoryMB() {
    std::lock_guard lock(State().mutex);
    return State().graphicsMemoryMB;
}

void Device::SetGraphicsMemoryMB(int megabytes) {
    std::lock_guard lock(State().mutex);
    State().graphicsMemoryMB = megabytes;
}

int Device::targetFrameRate() {
    std::lock_guard lock(State().mutex);
    return State().targetFrameRate;
}

void Device::SetTargetFrameRate(int framesPerSecond) {
    std::lock_guard lock(State().mutex);
    State().targetFrameRate = framesPerSecond;
}

bool Device::OpenURL(std::string_view url) {
    std::string address(url);
    if (!IsOpenableUrl(url)) {
        Log::Warning("Device.OpenURL: refused \"" + address + "\" (only http and https addresses open)");
        return false;
    }
    Log::Info("Device.OpenURL: " + address);
    DeviceState& state = State();
    std::unique_lock lock(state.mutex);
    if (state.opener) {
        // The opener is copied and called with the lock released: the mutex is not recursive, so
        // an opener that used Device would otherwise deadlock.
        UrlOpener opener = state.opener;
        lock.unlock();
        return opener(address);
    }
    // The lock is still held here, because LaunchBrowser edits the shared list of launched pids.
    return LaunchBrowser(address, state.launched);
}

void Device::SetUrlOpener(UrlOpener opener) {
    std::lock_guard lock(State().mutex);
    State().opener = std::move(opener);
}

void Device::Quit() {
    std::lock_guard lock(State().mutex);
    // This only raises a flag for quitRequested to report; nothing stops here.
    State().quitRequested = true;
}

bool Device::quitRequested() {
    std::lock_guard lock(State().mutex);
    return State().quitRequested;
}

void Device::SetOverrides(DeviceOverrides overrides) {
    std::lock_guard lock(State().mutex);
    State().overrides = std::move(overrides);
}

void Device::ResetForTests() {
    DeviceState& state = State();
    // The launched pids are left alone, so children still running can be reaped by a later launch.
    std::lock_guard lock(state.mutex);
    state.overrides = {};
    state.graphicsMemoryMB = 0;
    state.targetFrameRate = -1;
    state.quitRequested = false;
    state.opener = nullptr;
}

}  // namespace engine
