// The block kernel built eight lanes wide for processors with AVX2; MixBlock only calls it on those.
// Every header but the kernel comes before the target switch, so that nothing shared with other files
// is built for AVX2.
#include <cstddef>
#include <cstdint>

#include "engine/anim/block_mixing.h"
#include "engine/anim/float4.h"
#include "engine/anim/track_packing.h"

#if defined(__x86_64__)
#pragma GCC push_options
#pragma GCC target("avx2")
#include "engine/anim/block_kernel.h"

namespace engine::detail {

void RunBlockPassEightWide(const BlockPass& pass) {
    RunBlockPass<Float8>(pass);
}

}  // namespace engine::detail
#pragma GCC pop_options

#else
namespace engine::detail {

// Never called where HasWideBlockKernel is false.
void RunBlockPassEightWide(const BlockPass& pass) {
    RunBlockPassFourWide(pass);
}

}  // namespace engine::detail
#endif
