#include "support/fakeanalysishost.h"

#include <QMessageBox>

#include "chart/curveattributestore.h"
#include "chart/curvestore.h"
#include "features/crosspoints.h"
#include "files/analysiswindowlist.h"
#include "files/datafilecipher.h"
#include "files/undoservice.h"
#include "interaction/interactionstate.h"
#include "interaction/referencelineset.h"
#include "numerics/curvesampling.h"
#include "platform/textcodec.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "support/barechart.h"

namespace {
double middle(const QCPRange& range, bool log)
{
    return log ? std::sqrt(range.lower * range.upper) : range.center();
}
} // namespace

FakeAnalysisHost::FakeAnalysisHost(UserCharacter edition) : userEdition(edition)
{
    m_chart = std::make_unique<BareChart>();
    m_chart->plot->xAxis->setRange(0, 1000);
    m_chart->plot->yAxis->setScaleType(QCPAxis::stLogarithmic);
    m_chart->plot->yAxis->setRange(1e15, 1e21);
    m_chart->plot->yAxis2->setRange(0, 100);
    m_chart->plot->replot();
}

InteractionState& FakeAnalysisHost::interaction()
{
    return *m_chart->state;
}

FakeAnalysisHost::~FakeAnalysisHost()
{
    // The windows go before the chart they drew on.
    for (QWidget* child : m_window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
}

QCPGraph* FakeAnalysisHost::addCurve(const QString& name, const QVector<double>& keys,
                                     const QVector<double>& values, const QColor& color)
{
    QCPGraph* curve = m_chart->curves->addGraph();
    curve->setName(name);
    curve->setPen(QPen(color));
    m_chart->attributes->edit(curve).color = color;
    setGraphData(curve, keys, values);
    return curve;
}

QStringList FakeAnalysisHost::curveNames() const
{
    QStringList names;
    for (QCPGraph* curve : m_chart->curves->allCurves())
        names << curve->name();
    return names;
}

QString FakeAnalysisHost::tooltipOf(QCPGraph* graph) const
{
    return m_chart->plot->toolTipOf(graph);
}

// --- Curves ---

QCPGraph* FakeAnalysisHost::find(QCPGraph* graph)
{
    return m_chart->curves->find(graph);
}

QCPGraph* FakeAnalysisHost::find(const QString& name)
{
    return m_chart->curves->find(name);
}

QStringList FakeAnalysisHost::chooserNames()
{
    return m_chart->curves->legendNames();
}

QList<QCPGraph*> FakeAnalysisHost::inChartOrder() const
{
    return m_chart->curves->graphs();
}

QCPGraph* FakeAnalysisHost::legendClicked()
{
    if (!m_chart->curves->find(legendCurve))
        legendCurve = m_chart->curves->legendFirstGraph();
    return legendCurve;
}

void FakeAnalysisHost::forgetLegendClicked()
{
    legendCurve = nullptr;
}

void FakeAnalysisHost::remove(QCPGraph* graph)
{
    m_chart->curves->removeGraph(graph);
}

QCPGraphData FakeAnalysisHost::nearestPoint(QCPGraph* graph, double key)
{
    const int index = graph ? CurveSampling::nearestPointIndex(curveView(graph), key) : -1;
    if (index < 0)
        return QCPGraphData();
    return *(graph->data()->constBegin() + index);
}

QList<double>* FakeAnalysisHost::levelCrossingKeys(QCPGraph* graph, double level,
                                                   double boundaryLeft, double boundaryRight,
                                                   bool countTouching)
{
    auto* keys = new QList<double>;
    if (!graph)
        return keys;
    CrossPoints::Options options;
    options.left = boundaryLeft;
    options.right = boundaryRight;
    options.countTouching = countTouching;
    *keys = CrossPoints::keys(CrossPoints::find(curveView(graph, false, isY1Log()), level, options))
                .toList();
    return keys;
}

NumericPoints FakeAnalysisHost::smoothed(QCPGraph* source, int)
{
    // No smoothing here: the source's own points.
    NumericPoints points;
    if (source)
        for (const QCPGraphData& point : *source->data())
            points.append({point.key, point.value});
    return points;
}

QList<QCPGraph*> FakeAnalysisHost::addSmoothedCopies(const QList<QCPGraph*>& sources,
                                                     const QList<NumericPoints>& points)
{
    QList<QCPGraph*> copies;
    for (int i = 0; i < sources.size() && i < points.size(); ++i) {
        QCPGraph* copy = addCurve(sources.at(i)->name(), {}, {});
        setGraphPoints(copy, points.at(i));
        copies.append(copy);
    }
    return copies;
}

bool FakeAnalysisHost::isOnY1(QCPGraph* curve)
{
    return curve->valueAxis() == m_chart->plot->yAxis;
}

int FakeAnalysisHost::group(QCPGraph* graph)
{
    return m_chart->curves->groupId(graph);
}

void FakeAnalysisHost::assignGroup(QCPGraph* graph, int id)
{
    m_chart->curves->setGroupId(graph, id);
}

QList<QCPGraph*> FakeAnalysisHost::withTheirGroups(QList<QCPGraph*> graphs)
{
    return m_chart->curves->groupsOf(graphs);
}

QCPGraph* FakeAnalysisHost::copy(const QString& curveName, QColor color, const QString& newName)
{
    QCPGraph* source = m_chart->curves->find(curveName);
    if (!source)
        return nullptr;
    QCPGraph* copy = addCurve(newName.isEmpty() ? curveName : newName, {}, {}, color);
    copy->data()->set(*source->data());
    m_chart->plot->setToolTipOf(copy, m_chart->plot->toolTipOf(source));
    return copy;
}

void FakeAnalysisHost::replaceData(QCPGraph* graph, const QVector<double>& keys,
                                   const QVector<double>& values)
{
    if (graph)
        setGraphData(graph, keys, values);
}

QString FakeAnalysisHost::uniqueName(QString curveName)
{
    return m_chart->curves->uniqueName(curveName);
}

QString FakeAnalysisHost::namePrefix(QString curveName)
{
    return m_chart->curves->dashName(curveName);
}

void FakeAnalysisHost::fitValueAxesTo(const QList<QCPGraph*>& curves)
{
    for (QCPGraph* curve : curves)
        if (curve)
            curve->valueAxis()->rescale();
    redraw();
}

void FakeAnalysisHost::setTooltip(QCPGraph* graph, QString tooltip)
{
    if (graph)
        m_chart->plot->setToolTipOf(graph, tooltip);
}

void FakeAnalysisHost::showOnly(QList<QCPGraph*> curves)
{
    for (QCPGraph* graph : m_chart->curves->graphs())
        graph->setVisible(curves.contains(graph));
}

QList<bool> FakeAnalysisHost::visibleFlags()
{
    QList<bool> flags;
    for (QCPGraph* graph : m_chart->curves->allCurves())
        flags.append(graph->visible());
    return flags;
}

QList<bool> FakeAnalysisHost::mirrorFlags()
{
    QList<bool> flags;
    for (int i = 0; i < m_chart->curves->allCurves().size(); ++i)
        flags.append(false);
    return flags;
}

void FakeAnalysisHost::showByName(QString graphName)
{
    if (QCPGraph* graph = m_chart->curves->find(graphName))
        graph->setVisible(true);
}

void FakeAnalysisHost::hideByName(QString graphName)
{
    if (QCPGraph* graph = m_chart->curves->find(graphName))
        graph->setVisible(false);
}

void FakeAnalysisHost::clearSelection()
{
    for (QCPGraph* graph : m_chart->curves->graphs())
        graph->setSelection(QCPDataSelection());
}

// --- The chart ---

QCustomPlot* FakeAnalysisHost::plot()
{
    return m_chart->plot.get();
}

QCPAxis* FakeAnalysisHost::y1Axis()
{
    return m_chart->plot->yAxis;
}

bool FakeAnalysisHost::isY1Log()
{
    return m_chart->plot->yAxis->scaleType() == QCPAxis::stLogarithmic;
}

double FakeAnalysisHost::xCenter()
{
    return middle(m_chart->plot->xAxis->range(), false);
}

double FakeAnalysisHost::y1Center()
{
    return middle(m_chart->plot->yAxis->range(), isY1Log());
}

double FakeAnalysisHost::y2Center()
{
    return middle(m_chart->plot->yAxis2->range(),
                  m_chart->plot->yAxis2->scaleType() == QCPAxis::stLogarithmic);
}

void FakeAnalysisHost::redraw()
{
    ++redraws;
    m_chart->plot->replot();
}

void FakeAnalysisHost::lockShifts(bool locked)
{
    shiftLocks << (locked ? QStringLiteral("locked") : QStringLiteral("unlocked"));
}

ReferenceLineSet* FakeAnalysisHost::lineSet()
{
    return m_chart->lines.get();
}

QCPGraph* FakeAnalysisHost::addFixedLevelOnY1(double pos, QColor color, QString id)
{
    return m_chart->lines->drawUnRemovableHorizon(pos, color, id, false);
}

QCPGraph* FakeAnalysisHost::addFixedLevelOnY2(double pos, QColor color, QString id)
{
    return m_chart->lines->drawUnRemovableHorizon(pos, color, id, true);
}

void FakeAnalysisHost::removeFixedLine(QCPGraph* referenceLine)
{
    m_chart->lines->dropUnRemovable(referenceLine);
}

QCPItemTracer* FakeAnalysisHost::addMarker(double key, QCPGraph* graph, QColor color)
{
    QCPGraph* curve = m_chart->curves->find(graph);
    if (!curve)
        return nullptr;
    auto* tracer = new QCPItemTracer(m_chart->plot.get());
    tracer->setGraph(curve);
    tracer->setGraphKey(key);
    tracer->setPen(QPen(color == QColor(Qt::white) ? curve->pen().color() : color));
    return tracer;
}

QCPItemLine* FakeAnalysisHost::addLine(double startX, double startY, double endX, double endY,
                                       QCPGraph* curve)
{
    QCPGraph* graph = m_chart->curves->find(curve);
    if (!graph)
        return nullptr;
    auto* item = new QCPItemLine(m_chart->plot.get());
    for (QCPItemPosition* end : {item->start, item->end})
        end->setAxes(graph->keyAxis(), graph->valueAxis());
    item->start->setCoords(startX, startY);
    item->end->setCoords(endX, endY);
    return item;
}

void FakeAnalysisHost::removeItem(QCPAbstractItem* item)
{
    if (item && m_chart->plot->hasItem(item))
        m_chart->plot->removeItem(item);
}

// --- Messages ---

void FakeAnalysisHost::tell(QString msg, QString title)
{
    prompts()->message(QMessageBox::Warning, title, msg);
}

int FakeAnalysisHost::askYesNo(QString statusMsg, QString question)
{
    return prompter.message(QMessageBox::Question, QStringLiteral("Question"), statusMsg, question,
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}

QColor FakeAnalysisHost::askColor(QColor inputColor)
{
    return prompter.getColor(&m_window, inputColor, QString());
}

QString FakeAnalysisHost::askSaveName(const QString& caption, const QString& filter)
{
    emit m_signals.openSaveWarningDialogStatus(QStringLiteral("Opening"));
    const QString fileName = prompter.askSaveFileName(&m_window, caption, QString(), filter,
                                                      Prompter::OtherSuffix::Refused);
    emit m_signals.openSaveWarningDialogStatus(QStringLiteral("Closing"));
    return fileName;
}

// --- The windows' home ---

void FakeAnalysisHost::keepQuantitativeSettings(QJsonObject settings)
{
    keptQuantitative.append(settings);
}

QString FakeAnalysisHost::writeWindowList(QString fileName, QJsonArray windows)
{
    if (!TextCodec::writeFile(fileName, encodeDataBytes(AnalysisWindowList::document(windows))))
        return QStringLiteral("File cannot be saved");
    return QStringLiteral("done");
}

QString FakeAnalysisHost::workingFolder()
{
    return m_workingSpace.path() + QLatin1Char('/');
}
