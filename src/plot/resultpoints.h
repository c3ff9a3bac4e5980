#pragma once

#include <QList>
#include <QVector>

#include "numerics/pointspan.h"
#include "plot/chartwidget.h"

// Where a calculation writes the points of its result curve, so that they
// reach the curve without another copy. A recalculation of a curve that
// holds as many points, shared with no undo step or copy, writes over them
// in place; otherwise new room is made, unfilled, and the curve takes it
// over.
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

    // The whole round for a result of `count` points: write(span) writes
    // them all and says whether their keys rise strictly, which the curve
    // then takes without another look.
    template <class Write>
    static void write(QCPGraph* curve, int count, const QList<const QCPGraph*>& inputs, Write write)
    {
        ResultPoints points(curve, count, inputs);
        const bool rising = write(points.span());
        points.handOver(count, rising ? Ascending : AnyOrder);
    }

private:
    QCPGraph* m_curve;
    int m_size;
    bool m_inPlace = false;
    QVector<QCPGraphData> m_room;
    PointSpan m_span;
};
