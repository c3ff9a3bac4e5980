#pragma once

#include <QList>
#include <QVector>

#include "numerics/pointspan.h"
#include "plot/chartwidget.h"

// Where a calculation writes the points of its result curve, so that they
// reach the curve without another copy. A recalculation of a curve that
// holds as many points writes over them in place (its storage is unshared
// first when an undo step or a copy shares it); otherwise new room is made
// in one fill and the curve takes it over.
class ResultPoints
{
public:
    enum KeyOrder {
        // The keys written rise strictly (a source curve's keys, or some of
        // them, in order).
        Ascending,
        // Anything else: they are put in order, one point per key, as
        // setGraphPoints does.
        AnyOrder,
    };

    // Room for `count` points of `curve`; `inputs` are the curves the
    // calculation reads, which are never written while they are read.
    ResultPoints(QCPGraph* curve, int count, const QList<const QCPGraph*>& inputs);

    PointSpan span() const { return m_span; }

    // The curve holds the first `count` points written.
    void handOver(int count, KeyOrder order);

private:
    QCPGraph* m_curve;
    int m_size;
    bool m_inPlace = false;
    QVector<QCPGraphData> m_room;
    PointSpan m_span;
};
