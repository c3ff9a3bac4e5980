#include "plot/tessalinegraph.h"

#include "platform/parallelwork.h"

#include <QImage>
#include <QLine>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <limits>

void TessalineGraph::forgetPreparedLines(Drawings* drawings)
{
    if (drawings)
        drawings->current = 0;
}

TessalineGraph::TessalineGraph(QCPAxis* keyAxis, QCPAxis* valueAxis) : QCPGraph(keyAxis, valueAxis)
{
}

namespace {
// The lowest and the highest value that keep() takes, each the first of its
// equals, as the library finds them.
template <typename Keep>
QCPRange keptValueRange(const QCPGraphDataContainer& data, bool& found, Keep keep)
{
    auto it = data.constBegin();
    const auto end = data.constEnd();
    while (it != end && !keep(it->value))
        ++it;
    found = it != end;
    if (!found)
        return QCPRange();
    double lower = it->value;
    double upper = it->value;
    for (; it != end; ++it) {
        const double value = it->value;
        if (keep(value)) {
            lower = value < lower ? value : lower;
            upper = value > upper ? value : upper;
        }
    }
    QCPRange range;
    range.lower = lower;
    range.upper = upper;
    return range;
}
} // namespace

QCPRange TessalineGraph::getValueRange(bool& foundRange, QCP::SignDomain inSignDomain,
                                       const QCPRange& inKeyRange) const
{
    if (inKeyRange != QCPRange())
        return QCPGraph::getValueRange(foundRange, inSignDomain, inKeyRange);
    const QCPGraphDataContainer& data = *mDataContainer;
    switch (inSignDomain) {
    case QCP::sdNegative:
        return keptValueRange(data, foundRange, [](double value) { return value < 0; });
    case QCP::sdPositive:
        return keptValueRange(data, foundRange, [](double value) { return value > 0; });
    default:
        return keptValueRange(data, foundRange, [](double value) { return !std::isnan(value); });
    }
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
    const quint64 drawing = currentDrawing();
    if (lineData && m_prepared.redraw == drawing && drawing != 0 && begin == m_prepared.begin &&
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

void TessalineGraph::prepareLines(const QList<TessalineGraph*>& graphs, Drawings* drawings)
{
    const quint64 redraw = ++drawings->count;
    drawings->current = redraw;
    QVector<TessalineGraph*> work;
    for (TessalineGraph* graph : graphs) {
        graph->m_drawings = drawings;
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

void TessalineGraph::segmentsOf(const QVector<QPointF>& lines, QVector<QLine>* segments)
{
    // The library's segments, a gap at each point that is not a number.
    segments->reserve(lines.size());
    const auto isPoint = [](const QPointF& p) { return !qIsNaN(p.y()) && !qIsNaN(p.x()); };
    int i = 0;
    const int count = lines.size();
    while (i < count && !isPoint(lines.at(i)))
        ++i;
    ++i;
    bool lastIsNan = false;
    // The last segment is upright and ends at chainEnd.
    bool chainOpen = false;
    QPoint chainEnd;
    for (; i < count; ++i) {
        if (!isPoint(lines.at(i))) {
            lastIsNan = true;
            continue;
        }
        if (lastIsNan) {
            lastIsNan = false;
            chainOpen = false;
            continue;
        }
        const QLine segment = QLineF(lines.at(i - 1), lines.at(i)).toLine();
        // A reduced curve goes up and down each pixel column: segments that
        // follow one another on the same column are one stroke from the
        // lowest to the highest of them. An opaque pen's strokes of the
        // pieces cover exactly the pixels of the one stroke, which draws in
        // a fraction of the time.
        if (chainOpen && segment.x1() == segment.x2() && segment.p1() == chainEnd) {
            QLine& last = segments->last();
            last.setLine(last.x1(), std::min({last.y1(), last.y2(), segment.y2()}), last.x1(),
                         std::max({last.y1(), last.y2(), segment.y2()}));
            chainEnd = segment.p2();
            continue;
        }
        segments->append(segment);
        chainOpen = segment.x1() == segment.x2();
        chainEnd = segment.p2();
    }
}

bool TessalineGraph::drawsInBands(QPen* pen) const
{
    if (!realVisibility() || mLineStyle != lsLine || !mScatterStyle.isNone() ||
        mBrush.style() != Qt::NoBrush || mChannelFillGraph || !mKeyAxis || !mValueAxis ||
        mKeyAxis->orientation() != Qt::Horizontal || mKeyAxis->range().size() <= 0 ||
        mDataContainer->isEmpty() || !mParentPlot)
        return false;
    const bool whole = mDataContainer->dataRange() == selection().span() && !selection().isEmpty();
    if (!selection().isEmpty() && (!whole || selection().dataRangeCount() != 1))
        return false;
    *pen = whole && mSelectionDecorator ? mSelectionDecorator->pen() : mPen;
    if (whole && mSelectionDecorator &&
        (!mSelectionDecorator->getFinalScatterStyle(mScatterStyle).isNone() ||
         mSelectionDecorator->brush().style() != Qt::NoBrush))
        return false;
    // Unantialiased, as the painter of this curve would be.
    const bool antialiased =
        mParentPlot->notAntialiasedElements().testFlag(QCP::aePlottables)
            ? false
            : mParentPlot->antialiasedElements().testFlag(QCP::aePlottables) || mAntialiased;
    return !antialiased && pen->style() == Qt::SolidLine && pen->color().alpha() == 255 &&
           pen->brush().style() == Qt::SolidPattern;
}

void TessalineGraph::draw(QCPPainter* painter)
{
    if (m_drawnWithRun != 0 && m_drawnWithRun == currentDrawing())
        return;
    if (!drawRun(painter))
        QCPGraph::draw(painter);
}

bool TessalineGraph::drawRun(QCPPainter* painter)
{
    if (currentDrawing() == 0 || !mParentPlot ||
        !mParentPlot->plottingHints().testFlag(QCP::phFastPolylines) ||
        painter->modes().testFlag(QCPPainter::pmVectorized) ||
        painter->modes().testFlag(QCPPainter::pmNoCaching) || !painter->transform().isIdentity() ||
        !painter->device() || painter->device()->devicePixelRatioF() != 1)
        return false;
    // This curve and the ones that follow it on the layer, as long as each
    // can be drawn so, with the same clipping.
    struct Curve
    {
        TessalineGraph* graph;
        QPen pen;
        QVector<QLine> segments;
        int top = 0, bottom = -1;
    };
    QVector<Curve> run;
    const QList<QCPLayerable*> layerables = layer()->children();
    const QRect clip = clipRect();
    qint64 points = 0;
    for (int i = layerables.indexOf(this); i >= 0 && i < layerables.size(); ++i) {
        auto* graph = qobject_cast<TessalineGraph*>(layerables.at(i));
        QPen pen;
        if (!graph || !graph->drawsInBands(&pen) || graph->clipRect() != clip)
            break;
        run.append({graph, pen, {}, 0, -1});
        points += graph->mDataContainer->size();
    }
    if (run.size() < 2 || points < 200000)
        return false;

    // The curves' segments, each curve on its own.
    ParallelWork::forEach(run.size(), [&](int c) {
        Curve& curve = run[c];
        QVector<QPointF> lines;
        curve.graph->getLines(&lines, curve.graph->mDataContainer->dataRange());
        segmentsOf(lines, &curve.segments);
        if (curve.segments.isEmpty())
            return;
        int top = curve.segments.first().y1(), bottom = top;
        for (const QLine& s : curve.segments) {
            top = std::min({top, s.y1(), s.y2()});
            bottom = std::max({bottom, s.y1(), s.y2()});
        }
        // Room for the pen's width and its caps.
        const int reach = int(std::ceil(curve.pen.widthF())) + 2;
        curve.top = top - reach;
        curve.bottom = bottom + reach;
    });

    // The chart drawn so far is copied into a picture, the bands draw the
    // curves over it exactly as they would over the chart, and the picture
    // goes back in place: every pixel sees the same pens in the same order.
    QPaintDevice* device = painter->device();
    if (device->devType() != QInternal::Pixmap)
        return false;
    const QPixmap* chart = static_cast<const QPixmap*>(device);
    if (!chart->hasAlphaChannel())
        return false;
    const QRect area = clip.translated(0, -1) & chart->rect();
    if (area.isEmpty())
        return false;
    QImage& canvas = m_drawings->canvas;
    if (canvas.size() != chart->size())
        canvas = QImage(chart->size(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter copy(&canvas);
        copy.setCompositionMode(QPainter::CompositionMode_Source);
        copy.drawPixmap(area.topLeft(), *chart, area);
    }
    constexpr int bandHeight = 32;
    const int bands = (area.height() + bandHeight - 1) / bandHeight;
    uchar* bits = canvas.bits();
    const int stride = canvas.bytesPerLine();
    const QPainter::RenderHints hints = painter->renderHints();
    const QCPPainter::PainterModes modes = painter->modes();
    ParallelWork::forEach(bands, [&](int b) {
        const int y0 = area.top() + b * bandHeight;
        const int y1 = std::min(area.bottom() + 1, y0 + bandHeight);
        // The whole picture, drawn only within the band: the band's own
        // picture would cut the lines at its edges, which shifts their edge
        // pixels.
        QImage band(bits, canvas.width(), canvas.height(), stride,
                    QImage::Format_ARGB32_Premultiplied);
        QCPPainter bandPainter(&band);
        bandPainter.setRenderHints(QPainter::RenderHints(~0), false);
        bandPainter.setRenderHints(hints, true);
        bandPainter.setModes(modes);
        bandPainter.setAntialiasing(false);
        const QRect bandRect(area.left(), y0, area.width(), y1 - y0);
        const QRect bandClip = bandRect & canvas.rect();
        bandPainter.setClipRect(bandRect);
        // What the painter's fillRect does for an opaque colour, without its
        // cost for each of thousands of small rectangles.
        const auto fillPixels = [&](const QRect& r, QRgb pixel) {
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::fill_n(reinterpret_cast<QRgb*>(bits + qsizetype(y) * stride) + r.left(),
                            r.width(), pixel);
        };
        bandPainter.setBrush(Qt::NoBrush);
        QVector<QLine> inBand;
        for (const Curve& curve : run) {
            if (curve.bottom < y0 || curve.top >= y1)
                continue;
            const int reach = int(std::ceil(curve.pen.widthF())) + 2;
            inBand.clear();
            for (const QLine& s : curve.segments)
                if (std::max(s.y1(), s.y2()) + reach >= y0 && std::min(s.y1(), s.y2()) - reach < y1)
                    inBand.append(s);
            if (inBand.isEmpty())
                continue;
            bandPainter.setPen(curve.pen);
            // An upright stroke of an even width with square or flat ends
            // covers a rectangle of whole pixels: filled as such, without
            // the stroker.
            const qreal width = curve.pen.widthF();
            const int half = int(width / 2);
            const bool rectangles = curve.pen.capStyle() != Qt::RoundCap && half > 0 &&
                                    width == 2.0 * half && !curve.pen.isCosmetic();
            const int ends = curve.pen.capStyle() == Qt::SquareCap ? half : 0;
            const QColor colour = curve.pen.color();
            // The pen is opaque: a filled rectangle's pixels are its colour.
            const QRgb pixel = colour.rgba();
            // One stroke per segment, as the library draws them: a stroke of
            // several segments fills their overlaps once, not once each.
            for (const QLine& segment : inBand) {
                if (rectangles && segment.x1() == segment.x2()) {
                    const int top = std::min(segment.y1(), segment.y2());
                    const int bottom = std::max(segment.y1(), segment.y2());
                    if (bottom - top + 2 * ends > 0)
                        fillPixels(QRect(segment.x1() - half, top - ends, 2 * half,
                                         bottom - top + 2 * ends) &
                                       bandClip,
                                   pixel);
                    continue;
                }
                bandPainter.QPainter::drawLine(segment);
            }
        }
    });
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(area.topLeft(), canvas, area);
    painter->restore();
    for (const Curve& curve : run)
        curve.graph->m_drawnWithRun = m_drawings->current;
    ++m_drawings->runsDrawn;
    return true;
}
