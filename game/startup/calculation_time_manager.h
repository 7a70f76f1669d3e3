#pragma once
// Converts the span between two dates into days, hours, minutes or seconds.
#include "engine/core/component.h"
#include "engine/util/clock.h"

class CalculationTimeManager : public engine::Behaviour {
  public:
    enum class CalcTimeType { ToDay = 0, ToHours = 1, ToMinutes = 2, ToSeconds = 3 };

    // The first one to wake; nullptr before that.
    static CalculationTimeManager* instance();

    // newTime − oldTime in the unit of `type`, as a float; 0 for an unknown type. Dates are taken as they
    // are, whatever zone they were read in.
    static float CalculationTimeByType(CalcTimeType type, engine::DateTime oldTime, engine::DateTime newTime);

    void Awake() override;
};
