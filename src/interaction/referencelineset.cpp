/*
 * Creates, tracks, moves and removes the reference lines of a QCustomPlot chart: vertical,
 * horizontal and free ones, plus a split line, panel lines and a shaded band that stay outside the
 * lists. Listed lines pass through create or adopt into track, which files the pointer in a list,
 * indexes its name and queues it for the theme's pens. Removal runs the other way: a line is
 * forgotten first and then taken off the chart by the host, with a destroyed signal as the
 * fallback. The create functions only build lines, while the draw and drop commands also redraw or
 * settle the interaction state. The host object carries whatever depends on the window, and
 * DetachedHost stands in where there is none.
 */
#include "interaction/referencelineset.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "chart/axisrangemath.h"
#include "interaction/interactionstate.h"
#include "interaction/referencelinerules.h"
#include "interaction/referencelinesethost.h"
#include "numerics/smath.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "platform/debugchannel.h"

namespace {
// The graph class of listed lines: its type marks a listed line, so curve
// walks tell lines apart without a lookup.
class ReferenceLineGraph : public QCPGraph
{
public:
    using QCPGraph::QCPGraph;
};

// Compares the exact dynamic type, so a plain QCPGraph, such as an adopted one, does not match.
// The pointer must not be null, because typeid on a dereferenced null pointer throws.
bool isListedLineGraph(const QCPGraph* graph)
{
    return typeid(*graph) == typeid(ReferenceLineGraph);
}

const QString splitLineName = QStringLiteral("`Vertical");
const QString antiNegtiveUpName = QStringLiteral("`Anti-Negtive Line: Up");
const QString antiNegtiveDownName = QStringLiteral("`Anti-Negtive Line: Down");

// Two points set as they stand: the two points of a vertical line share a key.
void setTwoPoints(QCPGraph* line, double x0, double y0, double x1, double y1)
{
    // The container is told below that its data is already sorted, so the points must be in key
    // order here. From (5, 1) to (2, 9) they are stored as (2, 9), (5, 1). Equal keys keep the
    // order given.
    QVector<QCPGraphData> points{{x0, y0}, {x1, y1}};
    if (x1 < x0)
        std::swap(points[0], points[1]);
    line->data()->set(points, true);
}

// Takes the span from the line's own value axis, so a line on Y2 fills the Y2 range. The span is a
// snapshot: after a range change the line must be stretched again.
void setVerticalPoints(QCPGraph* line, double x)
{
    const QCPRange y = line->valueAxis()->range();
    setTwoPoints(line, x, y.lower, x, y.upper);
}

// Runs along the key axis, so the two points do not depend on which value axis the line belongs
// to; drawDescribed relies on this when it changes the axis afterwards.
void setHorizonPoints(QCPGraph* line, double value)
{
    const QCPRange x = line->keyAxis()->range();
    setTwoPoints(line, x.lower, value, x.upper, value);
}

// The first key is the position of a vertical line, as both its points share it. A line without
// data reads as 0.
double firstKeyOf(const QCPGraph* line)
{
    return line->data()->isEmpty() ? 0 : line->data()->constBegin()->key;
}

// The same for horizontal lines, whose position is the value of either point.
double firstValueOf(const QCPGraph* line)
{
    return line->data()->isEmpty() ? 0 : line->data()->constBegin()->value;
}

double firstKeyOrZero(const QCPGraph* line)
{
    return line ? firstKeyOf(line) : 0;
}

double firstValueOrZero(const QCPGraph* line)
{
    return line ? firstValueOf(line) : 0;
}

const QColor positionalLineColor(0, 204, 255);
const QColor referenceIntervalColor(255, 102, 0);
const QColor warpingLineColor(255, 20, 147);

// The position of a remembered boundary when it lies strictly inside the
// range, else the point between the range's linear centre and its end.
double boundaryOrQuarter(double remembered, const QCPRange& range, bool left)
{
    // Both comparisons are strict, so a boundary on the very edge of the view, where it would be
    // hard to see, is not reused.
    if (range.lower < remembered && remembered < range.upper)
        return remembered;
    // For a range of 0 to 100 the centre is 50, which puts the left line at 25 and the right one
    // at 75.
    const double centre = (range.lower + range.upper) / 2;
    return left ? (centre + range.lower) / 2 : (centre + range.upper) / 2;
}

// The host of a set that no window shows.
class DetachedHost : public ReferenceLineSetHost
{
public:
    // The plot is borrowed and must outlive the host. The callback may be empty; takeOffChart then
    // removes the graph from the plot directly.
    DetachedHost(QCustomPlot* plot, std::function<void(QCPGraph*)> remove)
        : m_plot(plot), m_remove(std::move(remove))
    {
    }
    void redraw() override { m_plot->replot(QCustomPlot::rpQueuedReplot); }
    void takeOffChart(QCPGraph* line) override
    {
        if (m_remove)
            m_remove(line);
        else
            m_plot->removeGraph(line);
    }
    void warn(const QString& text) override { qCDebug(lcTrace).noquote() << text; }
    // Reports a cancelled question, so a caller that checks ok stops there and does not read the
    // empty text as an answer.
    QString askText(const QString&, const QString&, const QString&, bool* ok) override
    {
        *ok = false;
        return {};
    }
    // Without a legend curve, showBackgroundInterval draws no level line and askAndMoveSelected
    // returns before it asks anything.
    QCPGraph* legendCurve() override { return nullptr; }
    void resetLegendCurve() override {}
    void freeAxes() override {}
    void deselectAll() override {}
    void renewCurveAverage() override {}
    void recolour(QCPGraph*, const QColor&) override {}
    void shiftCurveKeys(QCPGraph*, double) override {}
    void shiftCurveValues(QCPGraph*, double) override {}
    QCPRange y1CurveSpan() override { return m_plot->yAxis->range(); }

private:
    QCustomPlot* m_plot;
    std::function<void(QCPGraph*)> m_remove;
};
} // namespace

// Takes ownership of the host; the plot and the state are only pointed to and must stay alive as
// long as the set uses them.
ReferenceLineSet::ReferenceLineSet(QCustomPlot* plot, InteractionState& state,
                                   std::unique_ptr<ReferenceLineSetHost> host, QObject* parent)
    : QObject(parent), m_plot(plot), m_state(&state), m_host(std::move(host))
{
}

// Wraps the removal callback in a DetachedHost. The state is dereferenced at once, so it must not
// be null.
ReferenceLineSet::ReferenceLineSet(QCustomPlot* plot, InteractionState* state,
                                   std::function<void(QCPGraph*)> remove, QObject* parent)
    : ReferenceLineSet(plot, *state, std::make_unique<DetachedHost>(plot, std::move(remove)),
                       parent)
{
}

// Defined here, where the host's full type is included, because the unique_ptr needs the complete
// type to delete it.
ReferenceLineSet::~ReferenceLineSet() = default;

// --- Queries ---

bool ReferenceLineSet::isReferenceLine(const QString& name) const
{
    // An unnamed graph counts as a reference line. The name index covers names that listed lines
    // received through adopt or rename and that no preset rule knows.
    return name.isEmpty() || ReferenceLineRules::isPresetName(name) || m_nameCount.contains(name);
}

// Goes from the cheapest test to the dearest, since curve walks call it for many graphs: the type
// first, then the pointer lookup, and the name only at the end.
bool ReferenceLineSet::isReferenceLineGraph(const QCPGraph* graph) const
{
    if (!graph)
        return false;
    if (isListedLineGraph(graph))
        return true;
    // Adopted graphs keep their own class, so only the index can identify them. The lookup is
    // skipped as long as nothing has been adopted.
    if (m_adoptedCount > 0 && m_nameOf.contains(graph))
        return true;
    const QString& name = graph->name();
    if (name.isEmpty())
        return true;
    // Every preset and every generated name begins with a grave accent or
    // is "mPoint"; other names need no lookup unless an adopted graph
    // brought a name of its own.
    const QChar first = name.at(0);
    if (first != QLatin1Char('`') && first != QLatin1Char('m') && m_namesWithoutAccent == 0)
        return false;
    return isReferenceLine(name);
}

bool ReferenceLineSet::isListed(const QCPGraph* graph) const
{
    return graph && m_nameOf.contains(graph);
}

bool ReferenceLineSet::isUnRemovable(const QCPGraph* graph) const
{
    return graph && m_unRemovableSet.contains(graph);
}

bool ReferenceLineSet::isLog(const QCPAxis* axis) const
{
    return axis->scaleType() == QCPAxis::stLogarithmic;
}

// --- Creation ---

QCPGraph* ReferenceLineSet::addLineGraph(QCPAxis* valueAxis, bool listed)
{
    // Lines never get a legend item: making one and removing it costs a
    // search through every child of the chart.
    const bool autoLegend = m_plot->autoAddPlottableToLegend();
    // The graph's constructor registers it with the plot, which would add the legend item right
    // then, so the switch must be off before the graph is made. Afterwards the caller's setting is
    // restored, not simply turned on.
    m_plot->setAutoAddPlottableToLegend(false);
    // The graph registers itself with the chart, as addGraph's would.
    QCPGraph* line = listed ? new ReferenceLineGraph(m_plot->xAxis, valueAxis)
                            : new QCPGraph(m_plot->xAxis, valueAxis);
    m_plot->setAutoAddPlottableToLegend(autoLegend);
    // Nor is one looked for when the line goes.
    if (auto* chart = qobject_cast<TessalinePlot*>(m_plot))
        chart->markWithoutLegendItem(line);
    return line;
}

// Dashed while unselected and solid while selected, in the same colour and width, so selection
// shows by the dash pattern alone.
void ReferenceLineSet::setLinePens(QCPGraph* line, const QColor& color, int width)
{
    line->setPen(QPen(color, width, Qt::DashLine));
    line->selectionDecorator()->setPen(QPen(color, width, Qt::SolidLine));
}

// Builds a listed line without redrawing. For the vertical and horizontal types only startX is
// read, as a position or a position code; the free type uses all four coordinates. Returns null
// when the rules know no prefix for the type, before anything is added to the chart.
QCPGraph* ReferenceLineSet::create(const QString& type, const QColor& color, double startX,
                                   double startY, double endX, double endY)
{
    const QString prefix = ReferenceLineRules::prefixOf(type);
    if (prefix.isEmpty())
        return nullptr;
    // The axis is chosen at construction because the horizontal placement helpers do not change
    // it; placeFree picks its own later.
    const bool onY2 = type == QLatin1String("horizonY2");
    QCPGraph* line = addLineGraph(onY2 ? m_plot->yAxis2 : m_plot->yAxis, true);
    setLinePens(line, color, referenceLinePenWidth);
    QList<QCPGraph*>* list = &m_free;
    if (type == QLatin1String("vertical")) {
        list = &m_vertical;
        placeVertical(line, startX);
    } else if (type == QLatin1String("horizon")) {
        list = &m_horizon;
        placeHorizon(line, startX);
    } else if (onY2) {
        list = &m_horizon;
        placeHorizonY2(line, startX);
    } else {
        placeFree(line, startX, startY, endX, endY);
    }
    // "horizon" and "horizonY2" count the same list.
    line->setName(prefix + QString::number(list->size()));
    // Must come after the name is set, because track copies the name into the index. It must also
    // follow the numbering above, which uses the list size before this line joins: the first line
    // of a list gets 0.
    track(line, list);
    return line;
}

QCPGraph* ReferenceLineSet::createAt(double pos, const QString& type, const QColor& color)
{
    // Free lines have no single position, so any type other than these three is refused before
    // create can add a graph.
    const bool vertical = type == QLatin1String("vertical");
    if (!vertical && type != QLatin1String("horizon") && type != QLatin1String("horizonY2"))
        return nullptr;
    // The centre code is only a placeholder to get the line made, named and tracked; its points
    // are replaced straight away.
    QCPGraph* line = create(type, color, ReferenceLineRules::centreCode);
    // The position stands as given: no position codes here.
    if (vertical)
        setVerticalPoints(line, pos);
    else
        setHorizonPoints(line, pos);
    return line;
}

// Resolves a position or position code against the visible X range, its scale and the last mouse
// position, then spans the value axis.
void ReferenceLineSet::placeVertical(QCPGraph* line, double pos)
{
    if (!line)
        return;
    const QCPRange x = m_plot->xAxis->range();
    setVerticalPoints(line, ReferenceLineRules::resolvePosition(pos, x.lower, x.upper, isLog(m_plot->xAxis),
                                                                m_state->mouseXPos));
}

// Resolves against Y1 and the mouse position on Y1. The line itself is not moved to another axis,
// so it should already sit on Y1.
void ReferenceLineSet::placeHorizon(QCPGraph* line, double pos)
{
    if (!line)
        return;
    const QCPRange y = m_plot->yAxis->range();
    setHorizonPoints(line, ReferenceLineRules::resolvePosition(pos, y.lower, y.upper, isLog(m_plot->yAxis),
                                                               m_state->mouseY1Pos));
}

// The counterpart for Y2: range, scale and mouse position must all come from the same axis as the
// line, or a code would resolve to a value on the wrong scale.
void ReferenceLineSet::placeHorizonY2(QCPGraph* line, double pos)
{
    if (!line)
        return;
    const QCPRange y = m_plot->yAxis2->range();
    setHorizonPoints(line, ReferenceLineRules::resolvePosition(pos, y.lower, y.upper, isLog(m_plot->yAxis2),
                                                               m_state->mouseY2Pos));
}

void ReferenceLineSet::placeFree(QCPGraph* line, double startX, double startY, double endX, double endY)
{
    if (!line)
        return;
    // The values decide the axis, so the line may change from the one it was constructed with.
    line->setValueAxis(ReferenceLineRules::freeLineOnY2(startY, endY) ? m_plot->yAxis2 : m_plot->yAxis);
    setTwoPoints(line, startX, startY, endX, endY);
}

// With positionCodes the position may be a code that create resolves; without it the number is
// used exactly as given.
QCPGraph* ReferenceLineSet::createUnRemovableVertical(double pos, const QString& id, bool positionCodes)
{
    QCPGraph* line = positionCodes ? create(QStringLiteral("vertical"), unRemovableReferenceLineColor, pos)
                                   : createAt(pos, QStringLiteral("vertical"), unRemovableReferenceLineColor);
    // The id is built onto the generated name. Going through rename keeps the name index in step,
    // which a plain setName would not.
    if (!id.isEmpty())
        rename(line, ReferenceLineRules::idName(line->name(), id));
    makeUnRemovable(line);
    return line;
}

QCPGraph* ReferenceLineSet::createUnRemovableHorizon(double pos, const QColor& color, const QString& id,
                                                     bool onY2)
{
    QCPGraph* line = createAt(pos, onY2 ? QStringLiteral("horizonY2") : QStringLiteral("horizon"), color);
    if (!id.isEmpty())
        rename(line, ReferenceLineRules::idName(line->name(), id));
    makeUnRemovable(line);
    return line;
}

// Takes in a graph that already exists on the chart, under its present name. A listed graph is
// ignored, so it cannot stand in two lists or be counted twice.
void ReferenceLineSet::adopt(QCPGraph* line, Kind kind)
{
    if (!line || isListed(line))
        return;
    ++m_adoptedCount;
    track(line, kind == Vertical ? &m_vertical : kind == Horizon ? &m_horizon : &m_free);
}

// Only marks the line, which need not be listed. The list and the set hold the same lines, the set
// for quick lookups, and must change together.
void ReferenceLineSet::makeUnRemovable(QCPGraph* line)
{
    if (line && !m_unRemovableSet.contains(line)) {
        m_unRemovable.append(line);
        m_unRemovableSet.insert(line);
    }
}

// Listed lines must be renamed here rather than on the graph, because the index remembers the name
// it was told. For an unlisted graph only the graph's own name changes.
void ReferenceLineSet::rename(QCPGraph* line, const QString& name)
{
    if (!line)
        return;
    const auto it = m_nameOf.find(line);
    if (it != m_nameOf.end()) {
        indexName(it.value(), -1);
        it.value() = name;
        indexName(name, 1);
    }
    line->setName(name);
}

// The single entry point to the lists. A line must be tracked once only, and with its name already
// set.
void ReferenceLineSet::track(QCPGraph* line, QList<QCPGraph*>* list)
{
    list->append(line);
    // Indexed by its QObject address, so that forget can look it up from the destroyed signal,
    // when only the QObject part remains.
    const QObject* key = line;
    m_nameOf.insert(key, line->name());
    indexName(line->name(), 1);
    m_toDress.append(line);
    // A line removed by any other road leaves the lists with it.
    connect(line, &QObject::destroyed, this, [this](QObject* gone) { forget(gone); });
}

void ReferenceLineSet::indexName(const QString& name, int delta)
{
    // This tally lets isReferenceLineGraph reject ordinary curve names early. It includes empty
    // names and must rise and fall with the same names as the count below.
    if (!name.startsWith(QLatin1Char('`')))
        m_namesWithoutAccent += delta;
    int& count = m_nameCount[name];
    count += delta;
    if (count <= 0)
        m_nameCount.remove(name);
}

// Drops every record of a line in the lists and the name index without touching the chart. Calling
// it again for the same line does nothing, which matters because removeLines calls it before the
// destroyed signal does.
void ReferenceLineSet::forget(const QObject* line)
{
    // Compared as addresses only: while the line is being destroyed it is
    // no graph any more, and no cast to one is made.
    auto sameLine = [line](QCPGraph* g) { return static_cast<const QObject*>(g) == line; };
    const auto dropFrom = [&sameLine](QList<QCPGraph*>* list) {
        list->erase(std::remove_if(list->begin(), list->end(), sameLine), list->end());
    };
    // Comes before the early return below, since an unlisted line can be marked too.
    if (m_unRemovableSet.remove(line))
        dropFrom(&m_unRemovable);
    const auto it = m_nameOf.find(line);
    if (it == m_nameOf.end())
        return;
    indexName(it.value(), -1);
    m_nameOf.erase(it);
    for (QList<QCPGraph*>* list : {&m_vertical, &m_horizon, &m_free})
        dropFrom(list);
}

// --- Removal ---

void ReferenceLineSet::removeLines(const QList<QCPGraph*>& lines)
{
    // The argument must not be one of the member lists, because forget erases from those during
    // the walk. Callers therefore collect the lines in a list of their own.
    for (QCPGraph* line : lines) {
        // Forgetting comes first: taking the line off may destroy it, and the lists must not hold
        // a dead pointer while the host works.
        forget(line);
        m_host->takeOffChart(line);
    }
}

// Collects first and removes afterwards, so the lists do not change under the loops. Un-removable
// vertical and horizontal lines are kept even when selected.
void ReferenceLineSet::removeSelected()
{
    QList<QCPGraph*> gone;
    for (int i = m_free.size() - 1; i >= 0; --i)
        if (m_free.at(i)->selected())
            gone << m_free.at(i);
    for (const QList<QCPGraph*>* list : {&m_vertical, &m_horizon})
        for (int i = list->size() - 1; i >= 0; --i)
            if (list->at(i)->selected() && !isUnRemovable(list->at(i)))
                gone << list->at(i);
    removeLines(gone);
    qCDebug(lcTrace) << "remove selectedReferenceLine finished!";
}

// Follows the same collection order as removeSelected, but without looking at the selection.
void ReferenceLineSet::removeAll()
{
    QList<QCPGraph*> gone;
    for (int i = m_free.size() - 1; i >= 0; --i)
        gone << m_free.at(i);
    for (const QList<QCPGraph*>* list : {&m_vertical, &m_horizon})
        for (int i = list->size() - 1; i >= 0; --i)
            if (!isUnRemovable(list->at(i)))
                gone << list->at(i);
    removeLines(gone);
    qCDebug(lcTrace) << "remove selectedReferenceLine finished!";
}

// Acts only on lines in the vertical list, but does not ask whether the line is un-removable;
// callers that care must check.
void ReferenceLineSet::deleteVertical(QCPGraph* line)
{
    if (line && m_vertical.contains(line))
        removeLines({line});
}

void ReferenceLineSet::deleteHorizon(QCPGraph* line)
{
    if (line && m_horizon.contains(line))
        removeLines({line});
}

// The way for an owner to remove its own protected line. Returns false and leaves the chart alone
// when the line is null or not marked.
bool ReferenceLineSet::deleteUnRemovable(QCPGraph* line)
{
    if (!isUnRemovable(line))
        return false;
    m_unRemovable.removeAll(line);
    m_unRemovableSet.remove(line);
    if (m_vertical.contains(line))
        deleteVertical(line);
    else if (m_horizon.contains(line))
        deleteHorizon(line);
    else
        // The owner expects its line gone whatever list it was in.
        removeLines({line});
    return true;
}

// Removes many marked lines with one sweep per list instead of one per line. Nulls, unmarked lines
// and repeats are skipped: given A, A and an unmarked B, it removes A and returns 1. Redrawing is
// left to the caller.
int ReferenceLineSet::deleteUnRemovable(const QList<QCPGraph*>& lines)
{
    QSet<const QObject*> gone;
    QList<QCPGraph*> removed;
    for (QCPGraph* line : lines)
        if (isUnRemovable(line) && !gone.contains(line)) {
            gone.insert(line);
            removed.append(line);
        }
    if (removed.isEmpty())
        return 0;
    const auto isGone = [&gone](QCPGraph* g) { return gone.contains(g); };
    for (QList<QCPGraph*>* list : {&m_vertical, &m_horizon, &m_free, &m_unRemovable})
        list->erase(std::remove_if(list->begin(), list->end(), isGone), list->end());
    // The records go before any line leaves the chart, so the destroyed signals find nothing left
    // to forget.
    for (QCPGraph* line : qAsConst(removed)) {
        m_unRemovableSet.remove(line);
        const auto it = m_nameOf.find(line);
        if (it != m_nameOf.end()) {
            indexName(it.value(), -1);
            m_nameOf.erase(it);
        }
    }
    for (QCPGraph* line : qAsConst(removed))
        m_host->takeOffChart(line);
    return removed.size();
}

// Fits the lines to the current axis ranges while keeping their positions. Free lines are left
// out, as their end points are data and not the edges of the view.
void ReferenceLineSet::stretch()
{
    for (QCPGraph* line : m_vertical)
        setVerticalPoints(line, firstKeyOf(line));
    for (QCPGraph* line : m_horizon)
        setHorizonPoints(line, firstValueOf(line));
}

void ReferenceLineSet::moveVertical(QCPGraph* line, double x)
{
    if (!line)
        return;
    const auto data = line->data();
    // With two points the line keeps its vertical extent and only its key changes; with any other
    // number there is no extent to keep, so it spans the axis.
    if (data->size() == 2)
        setTwoPoints(line, x, data->constBegin()->value, x, (data->constBegin() + 1)->value);
    else
        setVerticalPoints(line, x);
}

// --- The theme's pens ---

QList<QCPGraph*> ReferenceLineSet::takeLinesToDress()
{
    // Hands the queue over and empties it, so a line is dressed once per request. Lines deleted
    // while waiting have become null pointers and are dropped.
    QList<QCPGraph*> lines;
    lines.reserve(m_toDress.size());
    for (const QPointer<QCPGraph>& line : qAsConst(m_toDress))
        if (line)
            lines.append(line);
    m_toDress.clear();
    return lines;
}

void ReferenceLineSet::markToDress(QCPGraph* line)
{
    if (line)
        m_toDress.append(line);
}

void ReferenceLineSet::setDressedTheme(const QString& theme)
{
    // A full pass dresses every line.
    m_dressedTheme = theme;
    m_toDress.clear();
}

// --- The split line ---

QCPGraph* ReferenceLineSet::showSplitLine(double x)
{
    // Not listed, so the removal commands and stretch pass it by; it has its own functions for
    // both.
    QCPGraph* line = addLineGraph(m_plot->yAxis);
    line->selectionDecorator()->setPen(QPen(QColor(255, 0, 0), 1, Qt::SolidLine));
    m_splitLine = line;
    placeSplitLine(x);
    return line;
}

void ReferenceLineSet::placeSplitLine(double x)
{
    if (!m_splitLine)
        return;
    // Name and pen are set on every placement, not just the first, so moving the line also
    // restores its normal look.
    m_splitLine->setName(splitLineName);
    setVerticalPoints(m_splitLine, x);
    m_splitLine->setPen(splitLinePen);
}

void ReferenceLineSet::stretchSplitLine()
{
    if (m_splitLine)
        setVerticalPoints(m_splitLine, firstKeyOf(m_splitLine));
}

void ReferenceLineSet::removeSplitLine()
{
    if (QCPGraph* line = m_splitLine) {
        // Cleared before the host acts, so that nothing called from there can reach a line on its
        // way out.
        m_splitLine = nullptr;
        m_host->takeOffChart(line);
    }
}

QCPGraph* ReferenceLineSet::createPanelLine(QCPGraph* line, double pos, const QString& lineType,
                                            const QColor& color)
{
    // A negative position is refused before the line is created or changed.
    if (pos < 0)
        return nullptr;
    if (!line) {
        line = m_plot->addGraph(m_plot->xAxis, m_plot->yAxis);
        // Drawn, but off the legend and out of every curve list and save.
        markWorkingCopy(line);
    }
    // Reached for new and reused lines alike: the caller passes the earlier line back in to have
    // it moved and recoloured.
    line->data()->clear();
    setLinePens(line, color, 1);
    if (lineType == QLatin1String("vertical"))
        setVerticalPoints(line, pos);
    else if (lineType == QLatin1String("horizon"))
        setHorizonPoints(line, isLog(m_plot->yAxis) ? std::pow(10.0, pos) : pos);
    else
        return nullptr;
    return line;
}

// --- The anti-negative band ---

void ReferenceLineSet::showAntiNegtiveBand()
{
    // Set even when the band already exists, so the mode is on whatever path is taken.
    m_antiNegtiveMode = true;
    if (m_antiNegtiveUp && m_antiNegtiveDown)
        return;
    const QPen pen(QColor(180, 180, 180), 1, Qt::DotLine);
    QCPGraph* up = addLineGraph(m_plot->yAxis);
    qCDebug(lcTrace) << "graph added:" << antiNegtiveUpName;
    QCPGraph* down = addLineGraph(m_plot->yAxis);
    qCDebug(lcTrace) << "graph added:" << antiNegtiveDownName;
    for (QCPGraph* line : {up, down}) {
        line->setSelectable(QCP::stNone);
        line->setPen(pen);
    }
    up->setName(antiNegtiveUpName);
    down->setName(antiNegtiveDownName);
    up->setBrush(QBrush(QColor(255, 0, 0, 60), Qt::SolidPattern));
    // The brush fills the area between the two lines, so the lower one must exist as the target of
    // the fill.
    up->setChannelFillGraph(down);
    m_antiNegtiveUp = up;
    m_antiNegtiveDown = down;
    stretchAntiNegtiveBand();
}

// Treats the two lines separately, so it also works when just one of them is left.
void ReferenceLineSet::removeAntiNegtiveBand()
{
    m_antiNegtiveMode = false;
    for (QPointer<QCPGraph>* line : {&m_antiNegtiveUp, &m_antiNegtiveDown}) {
        QCPGraph* graph = *line;
        *line = nullptr;
        if (graph)
            m_host->takeOffChart(graph);
    }
}

void ReferenceLineSet::stretchAntiNegtiveBand()
{
    if (!m_antiNegtiveUp || !m_antiNegtiveDown)
        return;
    const QCPRange x = m_plot->xAxis->range();
    const QCPRange y = m_plot->yAxis->range();
    // The band runs from the left edge of the view to key 0 over the full Y1 height: with X from
    // -5 to 10 it covers -5 to 0.
    setTwoPoints(m_antiNegtiveUp, x.lower, y.upper, 0, y.upper);
    setTwoPoints(m_antiNegtiveDown, x.lower, y.lower, 0, y.lower);
}

// --- The window's commands ---

QCPGraph* ReferenceLineSet::draw(const QString& type, const QColor& color, double startX,
                                 double startY, double endX, double endY)
{
    // An unknown type yields null, and then there is nothing to redraw.
    QCPGraph* line = create(type, color, startX, startY, endX, endY);
    if (line)
        m_host->redraw();
    return line;
}

QCPGraph* ReferenceLineSet::drawAt(double pos, const QString& type, const QColor& color)
{
    QCPGraph* line = createAt(pos, type, color);
    if (line)
        m_host->redraw();
    return line;
}

QCPGraph* ReferenceLineSet::drawDescribed(const QString& description, double pos,
                                          const QString& type, const QColor& color)
{
    const bool vertical = type == QLatin1String("vertical");
    if (!vertical && type != QLatin1String("horizon"))
        return nullptr;
    qCDebug(lcTrace).noquote() << description + QStringLiteral(": ") + QString::number(pos);
    QCPGraph* line = createAt(pos, type, color);
    // The size of the value picks the axis: 5e6 goes to Y2 and 2e9 to Y1. The points need no
    // update because a horizontal line spans the X axis.
    if (!vertical)
        line->setValueAxis(pos < 1e8 ? m_plot->yAxis2 : m_plot->yAxis);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
    return line;
}

QCPGraph* ReferenceLineSet::drawNew(const QString& type, double positionCode)
{
    return draw(type, referenceLineColor, positionCode);
}

// Works out the next position from the selected vertical lines, in ascending order, and draws a
// line there; with too few selected it only warns.
void ReferenceLineSet::addSpaced(bool toRight)
{
    double pos = 0;
    if (!ReferenceLineRules::spacedPosition(QVector<double>::fromList(selectedVerticalPositions()),
                                            toRight, &pos)) {
        m_host->warn(QStringLiteral("selected vertical reference lines must >= 2"));
        return;
    }
    QCPGraph* line = draw(QStringLiteral("vertical"), referenceLineColor, pos);
    // The new line joins the selection: the next press goes on from it.
    line->setSelection(QCPDataSelection(line->data()->dataRange()));
    // draw has already asked for a redraw, but before the selection was set; this one shows the
    // line as selected.
    m_host->redraw();
}

// Each pair holds an index into the first curve and one into the second: (3, 5) joins the fourth
// point of curve1 to the sixth of curve2.
void ReferenceLineSet::drawWarpingPath(const QList<QPoint>& path, QCPGraph* curve1,
                                       QCPGraph* curve2)
{
    if (!curve1 || !curve2)
        return;
    const auto data1 = curve1->data();
    const auto data2 = curve2->data();
    for (const QPoint& pair : path) {
        const int i = pair.x();
        const int j = pair.y();
        // Pairs that point outside either curve are skipped, and the rest of the path is still
        // drawn.
        if (i < 0 || j < 0 || i >= data1->size() || j >= data2->size())
            continue;
        const QCPGraphData& a = *(data1->constBegin() + i);
        const QCPGraphData& b = *(data2->constBegin() + j);
        // Uses create rather than draw, so a long path costs one redraw at the end instead of one
        // per line.
        create(QStringLiteral("freeline"), warpingLineColor, a.key, a.value, b.key, b.value);
    }
    m_host->redraw();
}

QCPGraph* ReferenceLineSet::drawUnRemovableVertical(double pos, const QString& id)
{
    QCPGraph* line = createUnRemovableVertical(pos, id);
    m_host->redraw();
    return line;
}

QCPGraph* ReferenceLineSet::drawUnRemovableHorizon(double pos, const QColor& color,
                                                   const QString& id, bool onY2)
{
    QCPGraph* line = createUnRemovableHorizon(pos, color, id, onY2);
    m_host->redraw();
    return line;
}

QCPGraph* ReferenceLineSet::drawSaved(const QJsonObject& saved)
{
    // Only points that are arrays of two numbers count; anything else in the
    // first two places makes the object unreadable.
    QVector<double> xs, ys;
    const QJsonArray curveData = saved.value(QStringLiteral("curveData")).toArray();
    for (int i = 0; i < std::min(2, int(curveData.size())); ++i) {
        const QJsonArray point = curveData.at(i).toArray();
        // Stopping here leaves fewer than two points, which the check on the read kind below turns
        // into a null result.
        if (point.size() < 2 || !point.at(0).isDouble() || !point.at(1).isDouble())
            break;
        xs << point.at(0).toDouble();
        ys << point.at(1).toDouble();
    }
    // Used for the log only; the restored line gets a freshly generated name from create.
    const QString savedName = saved.value(QStringLiteral("name")).toString();
    const ReferenceLineRules::SavedLine read = ReferenceLineRules::readSavedLine(
        xs, ys, saved.value(QStringLiteral("valueAxis")).toString());
    if (read.kind == ReferenceLineRules::SavedLine::Invalid) {
        qCDebug(lcTrace).noquote() << "reference line skipped (needs two finite points): " + savedName;
        return nullptr;
    }
    QColor color(saved.value(QStringLiteral("color")).toString());
    if (!color.isValid())
        color = referenceLineColor;
    QCPGraph* line = nullptr;
    // A free line needs both end points. The others go through drawAt, so a saved number is not
    // taken for a position code.
    if (read.kind == ReferenceLineRules::SavedLine::Free)
        line = draw(read.type(), color, read.x0, read.y0, read.x1, read.y1);
    else
        line = drawAt(read.position(), read.type(), color);
    qCDebug(lcTrace).noquote() << "reference line created at pos " + QString::number(read.position())
                                      + " type: " + read.type() + " referenceLineName: " + savedName;
    return line;
}

// Shows or hides the pair of lines that bound the averaged stretch. Their positions are remembered
// on hiding and reused on the next showing if they still lie inside the view.
void ReferenceLineSet::showAverageBoundaries(bool shown)
{
    if (shown) {
        // One remaining line is enough to count as shown, so a second call does not add another
        // pair.
        if (avgBoundaryLineLeft || avgBoundaryLineRight)
            return;
        const QCPRange x = m_plot->xAxis->range();
        avgBoundaryLineLeft = draw(QStringLiteral("vertical"), positionalLineColor,
                                   boundaryOrQuarter(avgBoundaryLineLeftPos, x, true));
        avgBoundaryLineRight = draw(QStringLiteral("vertical"), positionalLineColor,
                                    boundaryOrQuarter(avgBoundaryLineRightPos, x, false));
        makeUnRemovable(avgBoundaryLineLeft);
        makeUnRemovable(avgBoundaryLineRight);
    } else {
        for (QPointer<QCPGraph>* line : {&avgBoundaryLineLeft, &avgBoundaryLineRight}) {
            // The position must be read before the drop, which takes the line off the chart. A
            // line that has already gone leaves the remembered position as it was.
            if (*line) {
                (line == &avgBoundaryLineLeft ? avgBoundaryLineLeftPos : avgBoundaryLineRightPos) =
                    firstKeyOrZero(*line);
                dropUnRemovable(*line);
            }
            *line = nullptr;
        }
        m_host->deselectAll();
    }
    m_host->renewCurveAverage();
}

// Shows or hides two vertical lines and, when a legend curve sits on Y1 or Y2, a level line on
// that curve's axis. The remembered level is kept in Y1 terms, so the Y2 case converts on the way
// in and back on the way out.
void ReferenceLineSet::showBackgroundInterval(bool shown)
{
    const bool y1Log = isLog(m_plot->yAxis);
    const bool y2Log = isLog(m_plot->yAxis2);
    if (shown) {
        if (intervalLineLeft)
            return;
        const QCPRange x = m_plot->xAxis->range();
        intervalLineLeft = draw(QStringLiteral("vertical"), referenceIntervalColor,
                                boundaryOrQuarter(intervalLineLeftPos, x, true));
        intervalLineRight = draw(QStringLiteral("vertical"), referenceIntervalColor,
                                 boundaryOrQuarter(intervalLineRightPos, x, false));
        const QCPRange y1 = m_plot->yAxis->range();
        double level = intervalLineLevelPos;
        // Without a usable level, takes the logarithmic midpoint between the axis centre and its
        // top: a centre of 100 and a top of 10000 have logs 2 and 4, the mean is 3 and the level
        // 1000.
        if (!(y1.lower < level && level < y1.upper))
            level = std::pow(10.0, (std::log10(AxisRangeMath::atFraction(y1.lower, y1.upper, 0.5, y1Log))
                                    + std::log10(y1.upper))
                                       / 2);
        QCPGraph* curve = m_host->legendCurve();
        if (curve && curve->valueAxis() == m_plot->yAxis) {
            intervalLineLevel = draw(QStringLiteral("horizon"), referenceIntervalColor, level);
        } else if (curve && curve->valueAxis() == m_plot->yAxis2) {
            const QCPRange y2 = m_plot->yAxis2->range();
            // Carries the Y1 level over to Y2 using both visible ranges; if the result falls
            // outside Y2, the same midpoint rule is applied there.
            double level2 =
                SMath::get_LogInterpolation_yPos(level, y1.lower, y1.upper, y2.lower, y2.upper);
            if (!(y2.lower < level2 && level2 < y2.upper))
                level2 = std::pow(10.0,
                                  (std::log10(AxisRangeMath::atFraction(y2.lower, y2.upper, 0.5, y2Log))
                                   + std::log10(y2.upper))
                                      / 2);
            intervalLineLevel = draw(QStringLiteral("horizonY2"), referenceIntervalColor, level2);
        } else {
            qCDebug(lcTrace) << "reference interval: no level line (no legend-clicked curve on Y1 or Y2)";
        }
        // The level may be null when no curve was suitable; makeUnRemovable ignores it.
        for (QCPGraph* line :
             {intervalLineLeft.data(), intervalLineRight.data(), intervalLineLevel.data()})
            makeUnRemovable(line);
    } else {
        if (!intervalLineLeft || !intervalLineRight)
            return;
        intervalLineLeftPos = firstKeyOrZero(intervalLineLeft);
        intervalLineRightPos = firstKeyOrZero(intervalLineRight);
        if (QCPGraph* level = intervalLineLevel) {
            double value = firstValueOrZero(level);
            // The name prefix tells which axis the value belongs to, so renaming this line must
            // keep its beginning.
            if (level->name().startsWith(QLatin1String("`HorizonY2"))) {
                const QCPRange y1 = m_plot->yAxis->range();
                const QCPRange y2 = m_plot->yAxis2->range();
                value = SMath::get_LogInterpolation_xPos(value, y1.lower, y1.upper, y2.lower, y2.upper);
            }
            intervalLineLevelPos = value;
        }
        for (QPointer<QCPGraph>* line : {&intervalLineLeft, &intervalLineRight, &intervalLineLevel}) {
            if (*line)
                dropUnRemovable(*line);
            *line = nullptr;
        }
    }
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

// Judges by shape and not by list: exactly two points whose keys are equal to the last bit.
bool ReferenceLineSet::isVertical(const QCPGraph* graph)
{
    if (!graph || graph->data()->size() != 2)
        return false;
    return graph->data()->constBegin()->key == (graph->data()->constBegin() + 1)->key;
}

int ReferenceLineSet::selectedVerticalCount() const
{
    return int(std::count_if(m_vertical.begin(), m_vertical.end(),
                             [](QCPGraph* line) { return line->selected(); }));
}

QList<double> ReferenceLineSet::selectedVerticalPositions() const
{
    QList<double> positions;
    for (QCPGraph* line : m_vertical)
        if (line->selected())
            positions.append(firstKeyOf(line));
    // The list is in order of creation, so the positions must be sorted to follow the axis.
    std::sort(positions.begin(), positions.end());
    return positions;
}

QCPGraph* ReferenceLineSet::firstSelectedLine() const
{
    for (QCPGraph* graph : m_plot->selectedGraphs())
        if (isReferenceLineGraph(graph))
            return graph;
    return nullptr;
}

bool ReferenceLineSet::allSelectedAreLines() const
{
    const QList<QCPGraph*> selected = m_plot->selectedGraphs();
    // Needed because all_of is true for an empty range, and an empty selection should not count as
    // lines.
    if (selected.isEmpty())
        return false;
    return std::all_of(selected.begin(), selected.end(),
                       [this](QCPGraph* graph) { return isReferenceLineGraph(graph); });
}

void ReferenceLineSet::setLinesSelectable(bool selectable)
{
    for (QCPGraph* graph : curveGraphs(m_plot))
        if (isReferenceLineGraph(graph))
            graph->setSelectable(selectable ? QCP::stWhole : QCP::stNone);
}

// Clears the selection of reference lines only; selected curves stay selected. The mode and the
// axes are reset in either case.
void ReferenceLineSet::deselectLines()
{
    for (QCPGraph* graph : m_plot->selectedGraphs())
        if (isReferenceLineGraph(graph))
            graph->setSelection(QCPDataSelection());
    m_state->currentMode = InteractionState::mWindow;
    m_host->freeAxes();
}

void ReferenceLineSet::recolour(QCPGraph* line, const QColor& color)
{
    if (!line)
        return;
    m_host->recolour(line, color);
    // The next theme pass gives the line the theme's pens of its new colour.
    markToDress(line);
}

void ReferenceLineSet::shiftVerticalTo(QCPGraph* line, double pos)
{
    if (!line)
        return;
    qCDebug(lcTrace) << "referenceLine Name: " << line->name() << "posL " << pos
                     << "delta: " << firstKeyOf(line) - pos;
    // Both points are placed again: a shift of the curve keeps one point per key.
    moveVertical(line, pos);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void ReferenceLineSet::tiltVerticalTo(QCPGraph* line, double pos)
{
    if (!line)
        return;
    // Spans the curves on Y1 rather than the visible axis range, from the upper end at pos to the
    // lower end just to its right. That order also keeps the keys ascending, as the sorted flag
    // promises.
    const QCPRange span = m_host->y1CurveSpan();
    // The keys differ so that both points stay.
    line->data()->set(QVector<QCPGraphData>{{pos, span.upper}, {pos + 0.00001, span.lower}}, true);
    m_host->redraw();
}

void ReferenceLineSet::askAndMoveSelected()
{
    // The targets are gathered before the question, so the move applies to the lines that were
    // selected when the command began.
    QList<QCPGraph*> targets;
    for (QCPGraph* graph : m_plot->selectedGraphs())
        if (isReferenceLineGraph(graph))
            targets.append(graph);
    QCPGraph* clicked = m_host->legendCurve();
    if (targets.isEmpty() || !clicked || clicked->data()->isEmpty())
        return;
    bool ok = false;
    const QString text = m_host->askText(
        QStringLiteral("Reference lines will be moved to the location you desired."),
        QStringLiteral("Please input a position"), QString(), &ok);
    if (!ok)
        return;
    // Parsed in the C locale, so the decimal sign is a point whatever the system uses. The finite
    // check is needed because texts such as "inf" and "nan" also convert.
    const double pos = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(pos))
        return;
    const double k = firstKeyOf(clicked);
    const double v = firstValueOf(clicked);
    for (QCPGraph* target : targets) {
        if (isVertical(target))
            m_host->shiftCurveKeys(target, k - pos);
        else
            m_host->shiftCurveValues(target, target->valueAxis() && isLog(target->valueAxis())
                                                 ? v / pos
                                                 : v - pos);
    }
}

void ReferenceLineSet::stretchInView()
{
    stretch();
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

// The drop functions pair a removal with settleAfterRemoval, so the mode, axes and picture match
// what is left.
void ReferenceLineSet::dropSelected()
{
    removeSelected();
    settleAfterRemoval();
}

void ReferenceLineSet::dropAll()
{
    removeAll();
    settleAfterRemoval();
}

void ReferenceLineSet::dropVertical(QCPGraph* line)
{
    if (!line)
        return;
    deleteVertical(line);
    settleAfterRemoval();
}

void ReferenceLineSet::dropHorizon(QCPGraph* line)
{
    if (!line)
        return;
    deleteHorizon(line);
    settleAfterRemoval();
}

void ReferenceLineSet::dropUnRemovable(QCPGraph* line)
{
    // Settles only if a line was really removed, unlike dropVertical and dropHorizon, which settle
    // for any line that is not null.
    if (deleteUnRemovable(line))
        settleAfterRemoval();
}

// Must run after the lines are gone, because it looks at what is still selected. The mode and
// legend curve are reset only when nothing is; freeing the axes and replotting happen every time.
void ReferenceLineSet::settleAfterRemoval()
{
    if (m_plot->selectedGraphs().isEmpty()) {
        m_state->currentMode = InteractionState::mWindow;
        m_host->resetLegendCurve();
    }
    m_host->freeAxes();
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}
