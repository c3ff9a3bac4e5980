#include "platform/freshmemory.h"

#include "platform/allocatorsettings.h"

#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>

// Both requests are Linux 5.14 and 6.1 additions; older kernels refuse them,
// which is harmless.
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif
#ifndef MADV_COLLAPSE
#define MADV_COLLAPSE 25
#endif
#endif

void FreshMemory::add(const void* begin, const void* end)
{
    const auto from = reinterpret_cast<std::uintptr_t>(begin);
    const auto to = reinterpret_cast<std::uintptr_t>(end);
    if (to > from)
        m_buffers.emplace_back(from, to);
}

void FreshMemory::prepareForWriting() const
{
    if (m_buffers.empty())
        return;
    std::uintptr_t from = UINTPTR_MAX, to = 0, bytes = 0;
    for (const auto& [begin, end] : m_buffers) {
        from = std::min(from, begin);
        to = std::max(to, end);
        // An allocation adds at most a page of its own around its buffer.
        bytes += end - begin + 8192;
    }
    if (to - from <= bytes) {
        prepareForWriting(reinterpret_cast<const void*>(from), reinterpret_cast<const void*>(to));
        return;
    }
    for (const auto& [begin, end] : m_buffers)
        prepareForWriting(reinterpret_cast<const void*>(begin), reinterpret_cast<const void*>(end));
}

void FreshMemory::prepareForWriting(const void* begin, const void* end)
{
#ifdef __linux__
    const auto from = reinterpret_cast<std::uintptr_t>(begin);
    const auto to = reinterpret_cast<std::uintptr_t>(end);
    if (to <= from || to - from < minimumSize)
        return;
    static const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    constexpr std::uintptr_t hugePage = std::uintptr_t(2) << 20;
    const auto advise = [](std::uintptr_t a, std::uintptr_t b, int advice) {
        if (b > a)
            madvise(reinterpret_cast<void*>(a), std::size_t(b - a), advice);
    };
    const std::uintptr_t pageFrom = (from + page - 1) & ~(page - 1);
    const std::uintptr_t pageTo = to & ~(page - 1);
    const std::uintptr_t hugeFrom = (from + hugePage - 1) & ~(hugePage - 1);
    const std::uintptr_t hugeTo = to & ~(hugePage - 1);
    // Whole huge blocks: an untouched one gets a huge page at its first
    // touch; one with a few pages in use already (an allocation's header)
    // is collapsed into one. Memory in use already is fresh no more and is
    // left as it is: moving its pages would cost more than it saves.
    std::uintptr_t mapFrom = pageFrom, mapTo = pageTo;
    if (hugeTo > hugeFrom) {
        const std::size_t pagesPerBlock = hugePage / page;
        std::vector<unsigned char> resident(std::size_t(hugeTo - hugeFrom) / page);
        if (mincore(reinterpret_cast<void*>(hugeFrom), std::size_t(hugeTo - hugeFrom),
                    resident.data()) == 0) {
            for (std::size_t block = 0; block * pagesPerBlock < resident.size(); ++block) {
                const auto first = resident.begin() + std::ptrdiff_t(block * pagesPerBlock);
                const auto inUse =
                    std::size_t(std::count_if(first, first + std::ptrdiff_t(pagesPerBlock),
                                              [](unsigned char r) { return r & 1; }));
                const std::uintptr_t at = hugeFrom + block * hugePage;
                if (inUse > pagesPerBlock / 8)
                    continue;
                advise(at, at + hugePage, MADV_HUGEPAGE);
                if (inUse > 0)
                    advise(at, at + hugePage, MADV_COLLAPSE);
            }
            advise(pageFrom, hugeFrom, MADV_POPULATE_WRITE);
            mapFrom = hugeTo;
        }
    }
    advise(mapFrom, mapTo, MADV_POPULATE_WRITE);
#else
    (void)begin;
    (void)end;
#endif
}

namespace {
// Counts the calls to stopPreparingHeap(); a preparation ends once it moved.
std::atomic<unsigned> heapPreparationsStopped{0};

// The blocks that helpers are preparing, still held; stopPreparingHeap()
// waits a moment for them to be given back.
std::mutex heldMutex;
std::condition_variable heldReturned;
int heldBlocks = 0;

struct HeldBlock
{
    void* block = nullptr;
    std::atomic<int> helpersLeft{0};
};

// The last helper done with a block frees it.
void giveBack(HeldBlock& held)
{
    if (held.helpersLeft.fetch_sub(1) != 1)
        return;
    std::free(held.block);
    {
        const std::lock_guard<std::mutex> lock(heldMutex);
        --heldBlocks;
    }
    heldReturned.notify_all();
}
} // namespace

void FreshMemory::stopPreparingHeap()
{
    ++heapPreparationsStopped;
    // The helpers end within one step; the block they give back is then the
    // heap's for the allocations the user now waits on. The wait is bounded:
    // a helper the pool has not started yet may come later, and gives the
    // block back then.
    std::unique_lock<std::mutex> lock(heldMutex);
    heldReturned.wait_for(lock, std::chrono::milliseconds(20), [] { return heldBlocks == 0; });
}

void FreshMemory::prepareHeapAhead(std::size_t bytes)
{
#ifdef __linux__
    // Only glibc's heap keeps a freed block for the next allocations.
    if (bytes < minimumSize || AllocatorSettings::sanitizerHeap)
        return;
    void* block = std::malloc(bytes);
    if (!block)
        return;
    static const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(block) + page - 1) & ~(page - 1);
    const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(page - 1);
    if (to <= from) {
        std::free(block);
        return;
    }
    // Every page is mapped, huge blocks too, and then read once: under some
    // virtual machines a page the system has mapped still costs its first
    // touch by the program. The block stays allocated while the helpers
    // touch it, and the last of them frees it: memory the heap has taken
    // back may already be given back to the system (or be another block's
    // that goes meanwhile), where a read would fault.
    // A few helper threads share the block.
    constexpr std::uintptr_t slice = std::uintptr_t(16) << 20;
    const int helpers = std::max(1, QThreadPool::globalInstance()->maxThreadCount() / 2);
    const std::uintptr_t share =
        std::max(slice, ((to - from) / std::uintptr_t(helpers) + page - 1) & ~(page - 1));
    auto held = std::make_shared<HeldBlock>();
    held->block = block;
    held->helpersLeft = int((to - from + share - 1) / share);
    {
        const std::lock_guard<std::mutex> lock(heldMutex);
        ++heldBlocks;
    }
    const unsigned stopped = heapPreparationsStopped;
    for (std::uintptr_t at = from; at < to; at += share) {
        const std::uintptr_t end = std::min(to, at + share);
        QThreadPool::globalInstance()->start([at, end, stopped, held] {
            // A step of 2 MiB at a time, so that a stop takes effect soon.
            constexpr std::uintptr_t step = std::uintptr_t(2) << 20;
            unsigned char sum = 0;
            for (std::uintptr_t a = at; a < end && heapPreparationsStopped == stopped; a += step) {
                const std::uintptr_t b = std::min(end, a + step);
                if (madvise(reinterpret_cast<void*>(a), std::size_t(b - a), MADV_POPULATE_WRITE) != 0)
                    break;
                for (std::uintptr_t p = a; p < b; p += page)
                    sum += *reinterpret_cast<const volatile unsigned char*>(p);
            }
            (void)sum;
            giveBack(*held);
        });
    }
#else
    (void)bytes;
#endif
}
