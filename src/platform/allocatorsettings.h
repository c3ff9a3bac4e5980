#pragma once

// How the C library's allocator hands memory back to the system.
//
// By default glibc serves every block above 128 KiB (a threshold it raises
// only after such blocks are freed) straight from the system and returns
// freed memory at the top of the heap at once. A redraw of large curves or
// the reading of a large file then maps fresh pages again every time, and
// on some machines the first touch of a fresh page costs more than the work
// done in it. Keeping blocks up to 256 MiB in the heap and freed memory up
// to 1 GiB for reuse trades that for a higher resident size.
class AllocatorSettings
{
public:
    static constexpr int mmapThreshold = 256 * 1024 * 1024;
    static constexpr int trimThreshold = 1024 * 1024 * 1024;

    // Built under AddressSanitizer, whose allocator takes no such settings
    // and keeps freed blocks poisoned for a while instead of reusing them.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool sanitizerHeap = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    static constexpr bool sanitizerHeap = true;
#else
    static constexpr bool sanitizerHeap = false;
#endif
#else
    static constexpr bool sanitizerHeap = false;
#endif

    // Sets both thresholds; call once at program start, before the first
    // large allocation. False where the allocator takes no such settings.
    static bool keepFreedMemory();
};
