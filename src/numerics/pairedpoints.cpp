#include "numerics/pairedpoints.h"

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

} // namespace PairedPoints
