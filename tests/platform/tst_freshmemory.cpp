#include <QTest>
#include <QThreadPool>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/allocatorsettings.h"
#include "platform/freshmemory.h"

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

class TestFreshMemory : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void heapAheadMapsTheNextBlocks();
    void heapAheadKeepsWhatIsWrittenMeanwhile();
    void memoryGivenBackMeanwhileIsNeverRead();
};

namespace {
// The share of [begin, begin + size) the system holds in memory.
double residentShare(const void* begin, std::size_t size)
{
#ifdef __linux__
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(begin) + page - 1) & ~(page - 1);
    const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(begin) + size) & ~(page - 1);
    std::vector<unsigned char> pages((to - from) / page);
    if (pages.empty() || mincore(reinterpret_cast<void*>(from), to - from, pages.data()) != 0)
        return -1;
    std::size_t resident = 0;
    for (unsigned char p : pages)
        resident += p & 1;
    return double(resident) / double(pages.size());
#else
    (void)begin;
    (void)size;
    return -1;
#endif
}
} // namespace

void TestFreshMemory::initTestCase()
{
#if !defined(__GLIBC__) || !defined(__linux__)
    QSKIP("the heap is prepared on Linux with glibc only");
#endif
    if (AllocatorSettings::sanitizerHeap)
        QSKIP("the heap is prepared on glibc's allocator only, not AddressSanitizer's");
    QVERIFY(AllocatorSettings::keepFreedMemory());
}

// Blocks taken after the heap was prepared lie in memory mapped already,
// where fresh ones would not be mapped before their first touch.
void TestFreshMemory::heapAheadMapsTheNextBlocks()
{
    const std::size_t block = std::size_t(4) << 20;
    const int blocks = 8;
    FreshMemory::prepareHeapAhead(block * blocks + (std::size_t(1) << 20));
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
    std::vector<void*> taken;
    for (int i = 0; i < blocks; ++i) {
        taken.push_back(std::malloc(block));
        QVERIFY(taken.back());
        QCOMPARE(residentShare(taken.back(), block), 1.0);
    }
    for (void* p : taken)
        std::free(p);
}

// The mapping runs on helper threads while the heap hands the memory out
// again: what is written there meanwhile stays as written.
void TestFreshMemory::heapAheadKeepsWhatIsWrittenMeanwhile()
{
    const std::size_t size = std::size_t(48) << 20;
    FreshMemory::prepareHeapAhead(size);
    auto* bytes = static_cast<unsigned char*>(std::malloc(size));
    QVERIFY(bytes);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<unsigned char>(i * 7 + 3);
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < size; ++i)
        wrong += bytes[i] != static_cast<unsigned char>(i * 7 + 3);
    std::free(bytes);
    QCOMPARE(wrong, std::size_t(0));
}

// A block above the mmap threshold goes back to the system when it is
// freed, and its place can be another mapping's by the time the helpers
// touch it, which is then unmapped under them: the helpers touch only a
// block that is still allocated, so nothing of this can be read.
void TestFreshMemory::memoryGivenBackMeanwhileIsNeverRead()
{
    const std::size_t size = std::size_t(AllocatorSettings::mmapThreshold) + (std::size_t(64) << 20);
    for (int round = 0; round < 12; ++round) {
        FreshMemory::prepareHeapAhead(size);
        void* other = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        QVERIFY(other != MAP_FAILED);
        // Long enough for the helpers to find the mapping.
        std::memset(other, 1, std::size_t(32) << 20);
        QCOMPARE(munmap(other, size), 0);
        FreshMemory::stopPreparingHeap();
    }
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
}

QTEST_APPLESS_MAIN(TestFreshMemory)
#include "tst_freshmemory.moc"
