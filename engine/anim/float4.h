#pragma once
// Internal: four floats at a time for the clip samplers, written with the compiler's vector types so
// that the same code builds for any target (SSE on x86-64).

namespace engine::detail {

using Float4 = float __attribute__((vector_size(16)));
// Four floats at any float's address; typed, so that a store is known to change floats only.
using UnalignedFloat4 = float __attribute__((vector_size(16), aligned(4)));

inline Float4 Load4(const float* p) {
    return *reinterpret_cast<const UnalignedFloat4*>(p);
}

inline void Store4(float* p, Float4 v) {
    *reinterpret_cast<UnalignedFloat4*>(p) = v;
}

inline Float4 Splat4(float f) {
    return Float4{f, f, f, f};
}

}  // namespace engine::detail
