#include "platform/allocatorsettings.h"

// Any C library header tells whether this is glibc.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

bool AllocatorSettings::keepFreedMemory()
{
#if defined(__GLIBC__)
    // Fixed thresholds also switch off glibc's own sliding ones.
    const bool mmapSet = mallopt(M_MMAP_THRESHOLD, mmapThreshold) == 1;
    const bool trimSet = mallopt(M_TRIM_THRESHOLD, trimThreshold) == 1;
    return mmapSet && trimSet;
#else
    return false;
#endif
}
