#pragma once

#include <QVector>

#include "plot/chartwidget.h"

// The chart's curves: the chart library's graph, drawn the same, faster at
// the sizes analysts use (50 curves of 100,000 points, redrawn at every step
// of a drag):
// - the reduction of a long curve to a few points per pixel column scans the
//   points of each column in one tight loop, and can be made ahead for all
//   curves at once on worker threads (prepareLines) before the chart draws;
// - a line drawn as separate segments (a wide pen: see TessalinePlot) goes to
//   the painter in one call instead of one call per segment.
// Both give the library's own pixels.
class TessalineGraph : public QCPGraph
{
    Q_OBJECT
public:
    TessalineGraph(QCPAxis* keyAxis, QCPAxis* valueAxis);

    // Reduces the points the coming drawing of these graphs will draw, on
    // worker threads. The reductions serve that drawing alone; graphs it
    // asks other points of reduce them themselves.
    static void prepareLines(const QList<TessalineGraph*>& graphs);
    // Ends the drawing the reductions were made for: what it did not use is
    // for no other.
    static void forgetPreparedLines();

    // The library's reduction of these points, without what was prepared
    // (for comparison).
    void libraryOptimizedLineData(QVector<QCPGraphData>* lineData,
                                  const QCPGraphDataContainer::const_iterator& begin,
                                  const QCPGraphDataContainer::const_iterator& end) const;
    // The same reduction, as this graph makes it.
    void reducedLineData(QVector<QCPGraphData>* lineData,
                         const QCPGraphDataContainer::const_iterator& begin,
                         const QCPGraphDataContainer::const_iterator& end) const;

protected:
    void getOptimizedLineData(QVector<QCPGraphData>* lineData,
                              const QCPGraphDataContainer::const_iterator& begin,
                              const QCPGraphDataContainer::const_iterator& end) const override;
    void drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const override;

private:
    // The points a redraw of the whole curve reduces: what draw() asks for.
    bool wholeCurveBounds(QCPGraphDataContainer::const_iterator* begin,
                          QCPGraphDataContainer::const_iterator* end) const;

    struct Prepared
    {
        quint64 redraw = 0;
        QCPGraphDataContainer::const_iterator begin{};
        QCPGraphDataContainer::const_iterator end{};
        QVector<QCPGraphData> points;
    };
    mutable Prepared m_prepared;
    // The drawing prepared reductions are for (0: none), and the last one.
    static quint64 s_drawing;
    static quint64 s_drawings;
};
