#include "plot/tessalinegraph.h"

#include "platform/parallelwork.h"

#include <QLine>
#include <algorithm>
#include <cmath>
#include <limits>

quint64 TessalineGraph::s_drawing = 0;
quint64 TessalineGraph::s_drawings = 0;

void TessalineGraph::forgetPreparedLines()
{
    s_drawing = 0;
}

TessalineGraph::TessalineGraph(QCPAxis* keyAxis, QCPAxis* valueAxis) : QCPGraph(keyAxis, valueAxis)
{
}

void TessalineGraph::libraryOptimizedLineData(
    QVector<QCPGraphData>* lineData, const QCPGraphDataContainer::const_iterator& begin,
    const QCPGraphDataContainer::const_iterator& end) const
{
    QCPGraph::getOptimizedLineData(lineData, begin, end);
}

void TessalineGraph::getOptimizedLineData(QVector<QCPGraphData>* lineData,
                                          const QCPGraphDataContainer::const_iterator& begin,
                                          const QCPGraphDataContainer::const_iterator& end) const
{
    if (lineData && m_prepared.redraw == s_drawing && s_drawing != 0 && begin == m_prepared.begin &&
        end == m_prepared.end) {
        // Each reduction serves one drawing.
        m_prepared.redraw = 0;
        *lineData = std::move(m_prepared.points);
        m_prepared.points = QVector<QCPGraphData>();
        return;
    }
    reducedLineData(lineData, begin, end);
}

// The library's reduction, point for point: a column of the key axis with
// two points or more becomes its first value (where the line comes from
// afar), its smallest and its largest value (and its last value, where the
// line goes on afar); a column with one point keeps it. Only the walk over
// the points of a column is a loop of its own.
void TessalineGraph::reducedLineData(QVector<QCPGraphData>* lineData,
                                     const QCPGraphDataContainer::const_iterator& begin,
                                     const QCPGraphDataContainer::const_iterator& end) const
{
    if (!lineData)
        return;
    QCPAxis* keyAxis = mKeyAxis.data();
    QCPAxis* valueAxis = mValueAxis.data();
    if (!keyAxis || !valueAxis || begin == end)
        return;

    const int dataCount = int(end - begin);
    int maxCount = std::numeric_limits<int>::max();
    if (mAdaptiveSampling) {
        const double keyPixelSpan =
            qAbs(keyAxis->coordToPixel(begin->key) - keyAxis->coordToPixel((end - 1)->key));
        if (2 * keyPixelSpan + 2 < static_cast<double>(std::numeric_limits<int>::max()))
            maxCount = int(2 * keyPixelSpan + 2);
    }
    if (!mAdaptiveSampling || dataCount < maxCount) {
        lineData->resize(dataCount);
        std::copy(begin, end, lineData->begin());
        return;
    }

    const int reversedFactor = keyAxis->pixelOrientation();
    const int reversedRound = reversedFactor == -1 ? 1 : 0;
    const bool keyEpsilonVariable = keyAxis->scaleType() == QCPAxis::stLogarithmic;
    const auto columnStart = [&](double key) {
        return keyAxis->pixelToCoord(int(keyAxis->coordToPixel(key) + reversedRound));
    };
    const auto epsilonAt = [&](double start) {
        return qAbs(start -
                    keyAxis->pixelToCoord(keyAxis->coordToPixel(start) + 1.0 * reversedFactor));
    };

    QCPGraphDataContainer::const_iterator first = begin;
    double start = columnStart(begin->key);
    double lastIntervalEndKey = start;
    double epsilon = epsilonAt(start);
    for (;;) {
        // The points of this column: from first up to the first key at or
        // beyond the column's end.
        const double bound = start + epsilon;
        double minValue = first->value;
        double maxValue = first->value;
        QCPGraphDataContainer::const_iterator it = first + 1;
        for (; it != end && it->key < bound; ++it) {
            const double value = it->value;
            minValue = value < minValue ? value : minValue;
            maxValue = value > maxValue ? value : maxValue;
        }
        const bool cluster = it - first >= 2;
        if (cluster) {
            if (lastIntervalEndKey < start - epsilon)
                lineData->append(QCPGraphData(start + epsilon * 0.2, first->value));
            lineData->append(QCPGraphData(start + epsilon * 0.25, minValue));
            lineData->append(QCPGraphData(start + epsilon * 0.75, maxValue));
            if (it != end && it->key > start + epsilon * 2)
                lineData->append(QCPGraphData(start + epsilon * 0.8, (it - 1)->value));
        } else {
            lineData->append(QCPGraphData(first->key, first->value));
        }
        if (it == end)
            return;
        lastIntervalEndKey = (it - 1)->key;
        first = it;
        start = columnStart(it->key);
        if (keyEpsilonVariable)
            epsilon = epsilonAt(start);
    }
}

bool TessalineGraph::wholeCurveBounds(QCPGraphDataContainer::const_iterator* begin,
                                      QCPGraphDataContainer::const_iterator* end) const
{
    if (!visible() || mLineStyle == lsNone || !mKeyAxis || !mValueAxis || mDataContainer->isEmpty())
        return false;
    // What draw() asks for: the whole curve, selected or not.
    if (!selection().isEmpty() && selection().dataRange() != mDataContainer->dataRange())
        return false;
    getVisibleDataBounds(*begin, *end, mDataContainer->dataRange());
    return *begin != *end;
}

void TessalineGraph::prepareLines(const QList<TessalineGraph*>& graphs)
{
    const quint64 redraw = ++s_drawings;
    s_drawing = redraw;
    QVector<TessalineGraph*> work;
    for (TessalineGraph* graph : graphs) {
        graph->m_prepared = Prepared();
        if (graph->wholeCurveBounds(&graph->m_prepared.begin, &graph->m_prepared.end))
            work.append(graph);
    }
    // Worth the threads only for long curves.
    qint64 points = 0;
    for (const TessalineGraph* graph : work)
        points += graph->m_prepared.end - graph->m_prepared.begin;
    if (work.size() < 2 || points < 200000)
        return;
    ParallelWork::forEach(work.size(), [&](int i) {
        Prepared& p = work.at(i)->m_prepared;
        work.at(i)->reducedLineData(&p.points, p.begin, p.end);
        p.redraw = redraw;
    });
}

void TessalineGraph::drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const
{
    const bool segments = mParentPlot &&
                          mParentPlot->plottingHints().testFlag(QCP::phFastPolylines) &&
                          painter->pen().style() == Qt::SolidLine &&
                          !painter->modes().testFlag(QCPPainter::pmVectorized) &&
                          !painter->modes().testFlag(QCPPainter::pmNoCaching);
    if (!segments || painter->pen().style() == Qt::NoPen || painter->pen().color().alpha() == 0) {
        QCPGraph::drawLinePlot(painter, lines);
        return;
    }
    applyDefaultAntialiasingHint(painter);
    // The library's segments, a gap at each point that is not a number, in
    // one call; unantialiased segments on whole pixels, as the library's
    // painter draws them.
    const bool whole = !painter->antialiasing();
    QVector<QLine> wholeSegments;
    QVector<QLineF> exactSegments;
    (whole ? wholeSegments.reserve(lines.size()) : exactSegments.reserve(lines.size()));
    const auto isPoint = [](const QPointF& p) { return !qIsNaN(p.y()) && !qIsNaN(p.x()); };
    int i = 0;
    const int count = lines.size();
    while (i < count && !isPoint(lines.at(i)))
        ++i;
    ++i;
    bool lastIsNan = false;
    for (; i < count; ++i) {
        if (!isPoint(lines.at(i))) {
            lastIsNan = true;
            continue;
        }
        if (lastIsNan) {
            lastIsNan = false;
            continue;
        }
        const QLineF segment(lines.at(i - 1), lines.at(i));
        if (whole)
            wholeSegments.append(segment.toLine());
        else
            exactSegments.append(segment);
    }
    if (whole)
        painter->QPainter::drawLines(wholeSegments);
    else
        painter->QPainter::drawLines(exactSegments);
}
