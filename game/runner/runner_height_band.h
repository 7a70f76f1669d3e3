#pragma once
// The height bands in which the runner and what it collects meet: the flight band, the ground band
// (train roofs included) and below the ground.
namespace RunnerHeightBand {

inline int Of(float y) {
    if (y >= 70.0f) return 2;
    if (y >= 0.0f) return 1;
    return 0;
}

}  // namespace RunnerHeightBand
