#pragma once

#include <QImage>
#include <QVector>

#include "plot/chartwidget.h"

// The chart's curves: the chart library's graph, drawn the same, faster at
// the sizes analysts use (50 curves of 100,000 points, redrawn at every step
// of a drag):
// - the reduction of a long curve to a few points per pixel column scans the
//   points of each column in one tight loop, and can be made ahead for all
//   curves at once on worker threads (prepareLines) before the chart draws;
// - curves drawn in separate segments (a wide pen: see TessalinePlot) are
//   drawn together in bands of rows on worker threads (see draw).
// - the value range of the whole curve (an axis rescale) is one tight loop.
// The reduction gives the library's own points, the drawing its pixels but
// for the smoothed edge pixels of segments that cross the edge of a band,
// which the painter smooths its other way (a few levels of 255 apart).
class TessalineGraph : public QCPGraph
{
    Q_OBJECT
public:
    TessalineGraph(QCPAxis* keyAxis, QCPAxis* valueAxis);

    // The drawings of one chart: each chart keeps its own, so the charts of
    // several main windows never take each other's reductions.
    struct Drawings
    {
        // The drawing prepared reductions are for (0: none), and the last one.
        quint64 current = 0;
        quint64 count = 0;
        // How many runs of curves were drawn so (see draw), for a check.
        quint64 runsDrawn = 0;
        // The chart drawn so far, copied for the bands of a run.
        QImage canvas;
    };

    // Reduces the points the coming drawing of these graphs (all of one
    // chart) will draw, on worker threads. The reductions serve that
    // drawing alone; graphs it asks other points of reduce them themselves.
    static void prepareLines(const QList<TessalineGraph*>& graphs, Drawings* drawings);
    // Ends the drawing the reductions were made for: what it did not use is
    // for no other.
    static void forgetPreparedLines(Drawings* drawings);

    // The library's reduction of these points, without what was prepared
    // (for comparison).
    void libraryOptimizedLineData(QVector<QCPGraphData>* lineData,
                                  const QCPGraphDataContainer::const_iterator& begin,
                                  const QCPGraphDataContainer::const_iterator& end) const;
    // The same reduction, as this graph makes it.
    void reducedLineData(QVector<QCPGraphData>* lineData,
                         const QCPGraphDataContainer::const_iterator& begin,
                         const QCPGraphDataContainer::const_iterator& end) const;

    // The library's range, the same numbers.
    QCPRange getValueRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                           const QCPRange& inKeyRange = QCPRange()) const override;

protected:
    // A run of curves that follow this one on its layer, drawn in wide
    // segments with opaque pens, is drawn at once: the curves' lines and
    // segments are made on worker threads, then bands of rows of the chart
    // are drawn by worker threads, each band every curve in order, over a
    // copy of the chart drawn so far that then goes back in place. Every
    // other graph draws as the library's.
    void draw(QCPPainter* painter) override;
    void getOptimizedLineData(QVector<QCPGraphData>* lineData,
                              const QCPGraphDataContainer::const_iterator& begin,
                              const QCPGraphDataContainer::const_iterator& end) const override;

private:
    // Whether this curve can be drawn with a run (see draw), and its pen.
    bool drawsInBands(QPen* pen) const;
    bool drawRun(QCPPainter* painter);
    // The library's segments of these line points, on whole pixels as its
    // unantialiased painter draws them.
    static void segmentsOf(const QVector<QPointF>& lines, QVector<QLine>* segments);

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
    // The drawing in which this curve was drawn with a run before its turn.
    quint64 m_drawnWithRun = 0;
    // The drawings of its chart, once it was prepared for one.
    Drawings* m_drawings = nullptr;
    quint64 currentDrawing() const { return m_drawings ? m_drawings->current : 0; }
};
