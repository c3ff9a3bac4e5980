/*
 * Finds out once whether the processor has AVX, and picks the steps of a large result that can be
 * streamed.
 */
#include "numerics/pairedpoints.h"

#include <algorithm>
#include <cstdint>

namespace PairedPoints {

bool fourAtATime()
{
#if defined(__x86_64__)
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    return has;
#else
    return false;
#endif
}

StreamedSteps streamedSteps(const PointSpan& out, int count)
{
    StreamedSteps steps;
    const int n = std::min(count, out.count());
    if (!arePaired(out) || n * pointBytes < streamedBytes)
        return steps;
    const auto at = reinterpret_cast<std::uintptr_t>(out.keyAddress(0) + 1);
    // Neighbouring values lie 16 bytes apart, so from a 16-byte boundary either point 0 or point 1
    // meets the 32-byte one.
    if (at % 16 != 0)
        return steps;
    steps.first = at % 32 == 0 ? 0 : 1;
    // The last step reads and writes the key of point `end`.
    steps.end = steps.first + (n - 1 - steps.first) / 2 * 2;
    return steps;
}

} // namespace PairedPoints
