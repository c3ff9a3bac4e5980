#include "interaction/referencelineset.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "interaction/interactionstate.h"
#include "interaction/referencelinerules.h"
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
    QVector<QCPGraphData> points{{x0, y0}, {x1, y1}};
    if (x1 < x0)
        std::swap(points[0], points[1]);
    line->data()->set(points, true);
}

void setVerticalPoints(QCPGraph* line, double x)
{
    const QCPRange y = line->valueAxis()->range();
    setTwoPoints(line, x, y.lower, x, y.upper);
}

void setHorizonPoints(QCPGraph* line, double value)
{
    const QCPRange x = line->keyAxis()->range();
    setTwoPoints(line, x.lower, value, x.upper, value);
}

double firstKeyOf(const QCPGraph* line)
{
    return line->data()->isEmpty() ? 0 : line->data()->constBegin()->key;
}

double firstValueOf(const QCPGraph* line)
{
    return line->data()->isEmpty() ? 0 : line->data()->constBegin()->value;
}
} // namespace

ReferenceLineSet::ReferenceLineSet(QCustomPlot* plot, const InteractionState* state,
                                   std::function<void(QCPGraph*)> remove, QObject* parent)
    : QObject(parent), m_plot(plot), m_state(state), m_remove(std::move(remove))
{
    if (!m_remove)
        m_remove = [this](QCPGraph* line) { m_plot->removeGraph(line); };
}

ReferenceLineSet::~ReferenceLineSet() = default;

// --- Queries ---

bool ReferenceLineSet::isReferenceLine(const QString& name) const
{
    return name.isEmpty() || ReferenceLineRules::isPresetName(name) || m_nameCount.contains(name);
}

bool ReferenceLineSet::isReferenceLineGraph(const QCPGraph* graph) const
{
    if (!graph)
        return false;
    if (isListedLineGraph(graph))
        return true;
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

void ReferenceLineSet::setLinePens(QCPGraph* line, const QColor& color, int width)
{
    line->setPen(QPen(color, width, Qt::DashLine));
    line->selectionDecorator()->setPen(QPen(color, width, Qt::SolidLine));
}

QCPGraph* ReferenceLineSet::create(const QString& type, const QColor& color, double startX,
                                   double startY, double endX, double endY)
{
    const QString prefix = ReferenceLineRules::prefixOf(type);
    if (prefix.isEmpty())
        return nullptr;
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
    track(line, list);
    return line;
}

QCPGraph* ReferenceLineSet::createAt(double pos, const QString& type, const QColor& color)
{
    const bool vertical = type == QLatin1String("vertical");
    if (!vertical && type != QLatin1String("horizon") && type != QLatin1String("horizonY2"))
        return nullptr;
    QCPGraph* line = create(type, color, ReferenceLineRules::centreCode);
    // The position stands as given: no position codes here.
    if (vertical)
        setVerticalPoints(line, pos);
    else
        setHorizonPoints(line, pos);
    return line;
}

void ReferenceLineSet::placeVertical(QCPGraph* line, double pos)
{
    if (!line)
        return;
    const QCPRange x = m_plot->xAxis->range();
    setVerticalPoints(line, ReferenceLineRules::resolvePosition(pos, x.lower, x.upper, isLog(m_plot->xAxis),
                                                                m_state->mouseXPos));
}

void ReferenceLineSet::placeHorizon(QCPGraph* line, double pos)
{
    if (!line)
        return;
    const QCPRange y = m_plot->yAxis->range();
    setHorizonPoints(line, ReferenceLineRules::resolvePosition(pos, y.lower, y.upper, isLog(m_plot->yAxis),
                                                               m_state->mouseY1Pos));
}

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
    line->setValueAxis(ReferenceLineRules::freeLineOnY2(startY, endY) ? m_plot->yAxis2 : m_plot->yAxis);
    setTwoPoints(line, startX, startY, endX, endY);
}

QCPGraph* ReferenceLineSet::createUnRemovableVertical(double pos, const QString& id, bool positionCodes)
{
    QCPGraph* line = positionCodes ? create(QStringLiteral("vertical"), unRemovableReferenceLineColor, pos)
                                   : createAt(pos, QStringLiteral("vertical"), unRemovableReferenceLineColor);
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

void ReferenceLineSet::adopt(QCPGraph* line, Kind kind)
{
    if (!line || isListed(line))
        return;
    ++m_adoptedCount;
    track(line, kind == Vertical ? &m_vertical : kind == Horizon ? &m_horizon : &m_free);
}

void ReferenceLineSet::makeUnRemovable(QCPGraph* line)
{
    if (line && !m_unRemovableSet.contains(line)) {
        m_unRemovable.append(line);
        m_unRemovableSet.insert(line);
    }
}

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

void ReferenceLineSet::track(QCPGraph* line, QList<QCPGraph*>* list)
{
    list->append(line);
    const QObject* key = line;
    m_nameOf.insert(key, line->name());
    indexName(line->name(), 1);
    m_toDress.append(line);
    // A line removed by any other road leaves the lists with it.
    connect(line, &QObject::destroyed, this, [this](QObject* gone) { forget(gone); });
}

void ReferenceLineSet::indexName(const QString& name, int delta)
{
    if (!name.startsWith(QLatin1Char('`')))
        m_namesWithoutAccent += delta;
    int& count = m_nameCount[name];
    count += delta;
    if (count <= 0)
        m_nameCount.remove(name);
}

void ReferenceLineSet::forget(const QObject* line)
{
    // Compared as addresses only: while the line is being destroyed it is
    // no graph any more, and no cast to one is made.
    auto sameLine = [line](QCPGraph* g) { return static_cast<const QObject*>(g) == line; };
    const auto dropFrom = [&sameLine](QList<QCPGraph*>* list) {
        list->erase(std::remove_if(list->begin(), list->end(), sameLine), list->end());
    };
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
    for (QCPGraph* line : lines) {
        forget(line);
        m_remove(line);
    }
}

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
    for (QCPGraph* line : qAsConst(removed)) {
        m_unRemovableSet.remove(line);
        const auto it = m_nameOf.find(line);
        if (it != m_nameOf.end()) {
            indexName(it.value(), -1);
            m_nameOf.erase(it);
        }
    }
    for (QCPGraph* line : qAsConst(removed))
        m_remove(line);
    return removed.size();
}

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
    if (data->size() == 2)
        setTwoPoints(line, x, data->constBegin()->value, x, (data->constBegin() + 1)->value);
    else
        setVerticalPoints(line, x);
}

// --- The theme's pens ---

QList<QCPGraph*> ReferenceLineSet::takeLinesToDress()
{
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
        m_splitLine = nullptr;
        m_remove(line);
    }
}

QCPGraph* ReferenceLineSet::createPanelLine(QCPGraph* line, double pos, const QString& lineType,
                                            const QColor& color)
{
    if (pos < 0)
        return nullptr;
    if (!line) {
        line = m_plot->addGraph(m_plot->xAxis, m_plot->yAxis);
        // Drawn, but off the legend and out of every curve list and save.
        markWorkingCopy(line);
    }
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
    up->setChannelFillGraph(down);
    m_antiNegtiveUp = up;
    m_antiNegtiveDown = down;
    stretchAntiNegtiveBand();
}

void ReferenceLineSet::removeAntiNegtiveBand()
{
    m_antiNegtiveMode = false;
    for (QPointer<QCPGraph>* line : {&m_antiNegtiveUp, &m_antiNegtiveDown}) {
        QCPGraph* graph = *line;
        *line = nullptr;
        if (graph)
            m_remove(graph);
    }
}

void ReferenceLineSet::stretchAntiNegtiveBand()
{
    if (!m_antiNegtiveUp || !m_antiNegtiveDown)
        return;
    const QCPRange x = m_plot->xAxis->range();
    const QCPRange y = m_plot->yAxis->range();
    setTwoPoints(m_antiNegtiveUp, x.lower, y.upper, 0, y.upper);
    setTwoPoints(m_antiNegtiveDown, x.lower, y.lower, 0, y.lower);
}
