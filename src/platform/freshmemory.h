#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Large buffers that are about to be filled for the first time. Fresh memory
// is handed out a 4 KiB page at a time on first touch, and where each first
// touch is dear (under some virtual machines it costs more than computing
// the values that go into the page) that, not the computation, sets the pace
// of reading a large file or building a large table.
//
// Collect the buffers just reserved with add(), then call prepareForWriting()
// before filling them.
class FreshMemory
{
public:
    // Buffers below this size are left alone: the request would cost more
    // than it saves.
    static constexpr std::size_t minimumSize = std::size_t(1) << 18;

    void add(const void* begin, const void* end);
    bool isEmpty() const { return m_buffers.empty(); }
    // Buffers reserved one after the other usually lie side by side; their
    // span is then prepared as one, so whole huge pages fit in it.
    void prepareForWriting() const;

    // Asks the system to back [begin, end) with huge pages where whole ones
    // fit, and to map the rest in one request. The contents stay as they
    // are; where the system cannot, nothing happens.
    static void prepareForWriting(const void* begin, const void* end);

    // Has the heap hold `bytes` of free memory mapped ahead of its use: a
    // block is taken from the heap, helper threads map and touch it while
    // this one goes on, and the last of them gives it back (the allocator
    // keeps it, see AllocatorSettings). The next large allocations of this
    // thread then find their pages touched already. Call it on the thread
    // whose allocations are to gain, while the user is not waiting on it.
    static void prepareHeapAhead(std::size_t bytes);
    // Ends the preparations under way (what is mapped stays mapped), so
    // that they take no time from work the user now waits on, and waits a
    // moment for their blocks to be given back to the heap.
    static void stopPreparingHeap();

    // Sizes an empty list to n value-initialised elements, its memory
    // prepared before the elements are written.
    template <typename List> static void resize(List& list, std::size_t n)
    {
        using Size = decltype(list.size());
        list.reserve(Size(n));
        const auto* first = std::as_const(list).data();
        prepareForWriting(first, first + n);
        list.resize(Size(n));
    }

private:
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> m_buffers;
};
