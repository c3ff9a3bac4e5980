#include "interaction/dragmemory.h"

#include <algorithm>

#include "platform/allocatorsettings.h"
#include "platform/freshmemory.h"
#include "plot/chartwidget.h"

namespace DragMemory {

qint64 firstStepBytes(const QList<QCPGraph*>& curves)
{
    // Each curve's block carries the list's and the allocator's headers.
    constexpr qint64 perCurve = 4096;
    qint64 bytes = 0;
    for (const QCPGraph* curve : curves)
        if (curve && !curve->data()->isEmpty())
            bytes += qint64(curve->data()->size()) * qint64(sizeof(QCPGraphData)) + perCurve;
    return bytes;
}

void prepareFor(const QList<QCPGraph*>& curves)
{
    // Beyond what the allocator keeps for reuse the block would go back to
    // the system at once.
    const qint64 bytes =
        std::min<qint64>(firstStepBytes(curves), AllocatorSettings::trimThreshold / 2);
    FreshMemory::prepareHeapAhead(std::size_t(bytes));
}

} // namespace DragMemory
