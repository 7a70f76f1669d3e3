#pragma once
// How capable the device is, classified once on first use, and the screen figures the effects and layout
// read.
#include <string>
#include <string_view>

#include "engine/util/enum_table.h"

#define ZARVO_DEVICEINFO_PERFORMANCELEVEL(X) X(Low, 0) X(Medium, 1) X(High, 2)
#define ZARVO_DEVICEINFO_FORMFACTOR(X) \
    X(iPhone, 0) X(iPad, 1) X(small, 2) X(medium, 3) X(large, 4) X(iPhone5, 5) X(iPhone6, 6) X(iPhone6Plus, 7)

class DeviceInfo {
  public:
    ENGINE_ENUM_DECLARE(PerformanceLevel, ZARVO_DEVICEINFO_PERFORMANCELEVEL);
    ENGINE_ENUM_DECLARE(FormFactor, ZARVO_DEVICEINFO_FORMFACTOR);

    // A member name ("Low", "Medium", "High") under this preference replaces the classification.
    static constexpr std::string_view kPerformanceLevelPreference = "DevicePerformanceLevel";

    struct Figures {
        int processorCount = 0;
        int systemMemoryMB = 0;
        int graphicsMemoryMB = 0;  // 0: not known
        std::string processorType;
        std::string deviceModel;
        float dpi = 0.0f;
    };

    // The device's figures as the platform reports them.
    static Figures ReadFigures();
    static PerformanceLevel Classify(const Figures& figures);
    // The description of a device with these figures, the preference's level applied.
    static DeviceInfo Describe(const Figures& figures);

    // Described from the platform's figures on first use.
    static const DeviceInfo& Instance();

    PerformanceLevel performanceLevel = PerformanceLevel::High;
    std::string deviceModel;
    float dpi = 300.0f;
    FormFactor formFactor = FormFactor::small;
    bool isHighres = false;

  private:
    DeviceInfo() = default;
};

ENGINE_ENUM_TABLE(DeviceInfo::PerformanceLevel, ZARVO_DEVICEINFO_PERFORMANCELEVEL);
ENGINE_ENUM_TABLE(DeviceInfo::FormFactor, ZARVO_DEVICEINFO_FORMFACTOR);
