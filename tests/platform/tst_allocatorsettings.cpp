#include <QTest>

#include <cstdlib>
#include <cstring>

#include "platform/allocatorsettings.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

class TestAllocatorSettings : public QObject
{
    Q_OBJECT
private slots:
    void largeBlocksComeFromTheHeap();
};

// After the call a block of 64 MiB, far above glibc's own threshold, comes
// from the heap and stays there when freed, for the next one to reuse.
void TestAllocatorSettings::largeBlocksComeFromTheHeap()
{
    if (AllocatorSettings::sanitizerHeap)
        QSKIP("AddressSanitizer's allocator takes no settings");
#if defined(__GLIBC__)
    QVERIFY(AllocatorSettings::keepFreedMemory());
    const std::size_t size = std::size_t(64) << 20;
    const std::size_t mappedBefore = mallinfo2().hblkhd;
    char* block = static_cast<char*>(std::malloc(size));
    QVERIFY(block);
    std::memset(block, 1, size);
    QCOMPARE(mallinfo2().hblkhd, mappedBefore);
    std::free(block);
    QVERIFY(mallinfo2().fordblks >= size);
#else
    QVERIFY(!AllocatorSettings::keepFreedMemory());
#endif
}

QTEST_APPLESS_MAIN(TestAllocatorSettings)
#include "tst_allocatorsettings.moc"
