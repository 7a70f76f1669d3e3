/*
 * Measures the span between two dates as a float in the chosen unit, passing it through text on
 * the way. The calculation is static and uses no component state, so it works before any instance
 * has claimed the shared slot in Awake.
 */
#include "game/startup/calculation_time_manager.h"

#include <charconv>
#include <system_error>

#include "engine/core/object.h"
#include "engine/scene/fields.h"
#include "game/common/first_awake_instance.h"

ENGINE_FIELDS(CalculationTimeManager);

namespace {

// The span goes through its shortest text and back, so the float is the one that text reads as.
float ThroughText(double value) {
    char text[64];
    // The shortest text of a double takes at most 24 characters, so the buffer is ample. No
    // terminator is written, which is why the parse stops at written.ptr.
    const auto written = std::to_chars(text, text + sizeof text, value);
    float result = 0;
    if (written.ec != std::errc() || std::from_chars(text, written.ptr, result).ec != std::errc())
        return static_cast<float>(value);
    return result;
}

}  // namespace

CalculationTimeManager* CalculationTimeManager::instance() {
    return FirstAwakeInstance<CalculationTimeManager>::Get();
}

float CalculationTimeManager::CalculationTimeByType(CalcTimeType type, engine::DateTime oldTime,
                                                    engine::DateTime newTime) {
    // Negative when newTime is the earlier date. A span of 90 minutes gives 0.0625 days, 1.5
    // hours, 90 minutes or 5400 seconds.
    const engine::TimeSpan span = newTime - oldTime;
    switch (type) {
        case CalcTimeType::ToDay:
            return ThroughText(span.totalDays());
        case CalcTimeType::ToHours:
            return ThroughText(span.totalHours());
        case CalcTimeType::ToMinutes:
            return ThroughText(span.totalMinutes());
        case CalcTimeType::ToSeconds:
            return ThroughText(span.totalSeconds());
    }
    return 0;
}

void CalculationTimeManager::Awake() {
    FirstAwakeInstance<CalculationTimeManager>::Claim(this);
}
