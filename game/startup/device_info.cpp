#include "game/startup/device_info.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/device/device.h"
#include "engine/device/player_prefs.h"
#include "engine/render/screen.h"
#include "game/common/text_parse.h"

namespace {

using Zarvo::Common::TextParse::Trim;
using Zarvo::Common::TextParse::TryParseInt32;

constexpr float kDefaultDpi = 300.0f;

// Phone processors name their revision ("ARMv7 Processor rev 3 (v7l)"); a revision below 6 is an old core.
bool RevisionSaysLow(std::string_view processorType) {
    const std::size_t rev = processorType.find("rev");
    const std::string_view after = Trim(processorType.substr(rev + 3));
    const std::size_t space = after.find(' ');
    if (space == std::string_view::npos) return true;
    const auto revision = TryParseInt32(Trim(after.substr(0, space)));
    return !revision || *revision < 6;
}

}  // namespace

DeviceInfo::Figures DeviceInfo::ReadFigures() {
    Figures figures;
    figures.processorCount = engine::Device::processorCount();
    figures.systemMemoryMB = engine::Device::systemMemoryMB();
    figures.graphicsMemoryMB = engine::Device::graphicsMemoryMB();
    figures.processorType = engine::Device::processorType();
    figures.deviceModel = engine::Device::deviceModel();
    figures.dpi = engine::Screen::dpi();
    return figures;
}

// Four or more cores: High. One core: Low. Two or three cores: Low when the graphics memory is known and
// below 250 MB, or, for a processor text that names a revision (phone cores), when the revision is missing
// or below 6 or the memory is below 512 MB, and for any other text (desktop cores, which name none) when the
// memory is below 2048 MB. Otherwise High. Medium is never the result of classification.
DeviceInfo::PerformanceLevel DeviceInfo::Classify(const Figures& f) {
    if (f.processorCount >= 4) return PerformanceLevel::High;
    if (f.processorCount <= 1) return PerformanceLevel::Low;
    if (f.graphicsMemoryMB > 0 && f.graphicsMemoryMB < 250) return PerformanceLevel::Low;
    if (f.processorType.find("rev") != std::string::npos) {
        if (RevisionSaysLow(f.processorType) || f.systemMemoryMB < 512) return PerformanceLevel::Low;
        return PerformanceLevel::High;
    }
    return f.systemMemoryMB < 2048 ? PerformanceLevel::Low : PerformanceLevel::High;
}

DeviceInfo DeviceInfo::Describe(const Figures& figures) {
    DeviceInfo info;
    info.deviceModel = figures.deviceModel;
    info.dpi = figures.dpi > 0 ? figures.dpi : kDefaultDpi;
    info.formFactor = FormFactor::small;
    info.isHighres = false;

    const std::string chosen = engine::PlayerPrefs::GetString(kPerformanceLevelPreference);
    if (!chosen.empty()) {
        if (const auto level = engine::EnumParse<PerformanceLevel>(chosen)) {
            info.performanceLevel = *level;
            return info;
        }
        engine::Log::Warning("DeviceInfo: unknown performance level '" + chosen + "' in the preference \"" +
                             std::string(kPerformanceLevelPreference) + "\"; classifying the device instead");
    }
    info.performanceLevel = Classify(figures);
    return info;
}

const DeviceInfo& DeviceInfo::Instance() {
    static std::optional<DeviceInfo> instance;
    static const int resetHook = engine::Singletons::Register([] { instance.reset(); });
    (void)resetHook;
    if (!instance) instance = Describe(ReadFigures());
    return *instance;
}
