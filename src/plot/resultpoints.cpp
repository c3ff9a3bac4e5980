#include "plot/resultpoints.h"

#include <algorithm>

#include "plot/graphdata.h"

ResultPoints::ResultPoints(QCPGraph* curve, int count, const QList<const QCPGraph*>& inputs)
    : m_curve(curve), m_size(std::max(count, 0))
{
    // Points shared with a copy are not written over (the write would copy
    // them first, to no use): new room is as quick and leaves the copy alone.
    m_inPlace = curve && curve->data()->size() == m_size && m_size > 0 && !inputs.contains(curve) &&
                pointsWritableInPlace(curve);
    if (m_inPlace) {
        m_span = PointSpan::ofPoints(curve->data()->begin(), m_size);
        return;
    }
    m_room = pointRoom(m_size);
    m_span = PointSpan::ofPoints(m_room.data(), m_room.size());
}

void ResultPoints::handOver(int count, KeyOrder order)
{
    if (!m_curve)
        return;
    count = std::clamp(count, 0, m_size);
    if (m_inPlace) {
        QCPGraphDataContainer& data = *m_curve->data();
        const auto outOfOrder = [](const QCPGraphData& a, const QCPGraphData& b) {
            return !(a.key < b.key);
        };
        // Written over in place: nothing more to do while the points stay
        // all there and in order.
        if (count == m_size &&
            (order == Ascending ||
             std::adjacent_find(data.constBegin(), data.constEnd(), outOfOrder) == data.constEnd()))
            return;
        setGraphPoints(m_curve,
                       QVector<QCPGraphData>(data.constBegin(), data.constBegin() + count));
        return;
    }
    m_room.resize(count);
    if (order == Ascending)
        m_curve->data()->set(m_room, true);
    else
        setGraphPoints(m_curve, std::move(m_room));
    m_room = QVector<QCPGraphData>();
}
