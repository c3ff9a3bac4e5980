// The curve store of the main window: the chart's graphs, found by name in
// plot order. There is no index by name, so renaming needs no bookkeeping.
#include "app/vorlixworkbench.h"

#include <QDebug>
#include <algorithm>
#include <memory>

#include "platform/texthelpers.h"
#include "app/ui_vorlixworkbench.h"
#include "chart/uniquecurvenames.h"
#include "interaction/referencelineset.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "platform/debugchannel.h"

namespace {
// Curves are looked up by walking the plot's graphs and comparing names, and most queries here are
// filters over that walk which leave out reference lines. A name is read as parts joined by
// dashes: the first part is the base shared by a series and the last is the id shared across
// series. The list functions that return a pointer hand a new list to the caller, who must delete
// it. The axis functions take the key range from the curves' data and fall back to the current
// axis range when there is none.
QString firstDashPart(const QString& name)
{
    return name.section(QLatin1Char('-'), 0, 0);
}

QString lastDashPart(const QString& name)
{
    const int dash = name.lastIndexOf(QLatin1Char('-'));
    // "A-b-12" gives "12", a name without a dash gives itself, and a trailing dash gives an empty
    // string.
    return dash < 0 ? name : name.mid(dash + 1);
}
} // namespace

QList<QCPGraph*> VorlixWorkbench::plotGraphs() const
{
    return curveGraphs(ui->customPlot);
}

QCPGraph* VorlixWorkbench::findGraph(QString name)
{
    // Names are compared exactly, and if several graphs share one, the first in plot order is
    // returned.
    for (QCPGraph* graph : plotGraphs())
        if (graph->name() == name)
            return graph;
    return nullptr;
}

QCPGraph* VorlixWorkbench::findGraph(QCPGraph* graph)
{
    if (!graph)
        return nullptr;
    // The pointer is only compared, never dereferenced, so this can also be asked about a graph
    // that may already have been deleted.
    return plotGraphs().contains(graph) ? graph : nullptr;
}

int VorlixWorkbench::get_Curve_index(QString curveName)
{
    // The index is a position in plotGraphs() and changes when graphs are added or removed.
    const QList<QCPGraph*> graphs = plotGraphs();
    for (int i = 0; i < graphs.size(); ++i)
        if (graphs[i]->name() == curveName)
            return i;
    return -1;
}

QCPGraph* VorlixWorkbench::addGraph()
{
    return ui->customPlot->addGraph();
}

QCPGraph* VorlixWorkbench::createEmptyGraph()
{
    qCDebug(lcTrace) << "QCPGraph* VorlixWorkbench::createEmptyGraph(){ START";
    return addGraph();
}

QCPGraph* VorlixWorkbench::addWorkingCopyGraph()
{
    QCPGraph* graph = addGraph();
    markWorkingCopy(graph);
    return graph;
}

void VorlixWorkbench::deleteGraph(QCPGraph* graph)
{
    if (!graph || !ui->customPlot->hasPlottable(graph))
        return;
    // The graph's record goes with it. The group entry is keyed by the name,
    // which other graphs (a clone, a working copy) may share, so it stays.
    ui->customPlot->removeGraph(graph);
}

void VorlixWorkbench::removeGraphFromCustomPlot(QCPGraph* graph)
{
    // The null check comes before the log line below, which reads the graph's name.
    if (!graph) {
        qCDebug(lcTrace) << "removeGraphFromCustomPlot failed: graph is nullptr";
        return;
    }
    qCDebug(lcTrace) << "void VorlixWorkbench::removeGraphFromCustomPlot(QCPGraph* graph){"
             << graph->name();
    deleteGraph(graph);
}

QString VorlixWorkbench::makeCurveNameUnique(QString curveName)
{
    // The names are collected afresh at each call and the result is not reserved: give it to a
    // graph before asking for the next one.
    return UniqueCurveNames(graphNames()).take(curveName);
}

QStringList VorlixWorkbench::graphNames()
{
    QStringList names;
    for (QCPGraph* graph : plotGraphs())
        names.append(graph->name());
    return names;
}

QString VorlixWorkbench::setCurveNameDashDescriptionToUpperCase(QString curveName)
{
    const QStringList parts = curveName.split(QLatin1Char('-'));
    // split returns at least one part even for an empty name, so first() is valid. "ab-cd-ef"
    // becomes "ab-CD-EF".
    QString result = parts.first();
    for (int i = 1; i < parts.size(); ++i)
        result += QLatin1Char('-') + parts[i].toUpper();
    return result;
}

QString VorlixWorkbench::getCurveBase(QString curveName)
{
    return firstDashPart(curveName);
}

QString VorlixWorkbench::getCurveId(QString curveName)
{
    return lastDashPart(curveName);
}

QString VorlixWorkbench::get_dash_Name(QString curveName)
{
    if (isReferenceLine(curveName))
        return QStringLiteral("reference line cannot get dash_Name");
    return firstDashPart(curveName);
}

QString VorlixWorkbench::get_dash_ID(QString curveName)
{
    // Every reference line gets this same text, so code that groups or compares by id must leave
    // reference lines out first.
    if (isReferenceLine(curveName))
        return QStringLiteral("reference line cannot get dash_ID");
    return lastDashPart(curveName);
}

int VorlixWorkbench::getMaxCurveId()
{
    // The result is at least 1, even without curves; "A-3" and "B-x" give 3.
    int maxId = 1;
    for (const QString& name : getLegendCurveNames()) {
        const int id = lastDashPart(name).toInt(); // not an integer: 0
        maxId = std::max(maxId, id);
    }
    return maxId;
}

bool VorlixWorkbench::all_of(QString text, int from, int to)
{
    return onlyLetterS(text, from, to);
}

QStringList VorlixWorkbench::getLegendCurveNames()
{
    // The list starts with an empty name, so curve names begin at index 1 and the size is one more
    // than the number of curves. Loops over it must cope with that entry, as getMaxCurveId does by
    // reading it as 0.
    QStringList names{QString()};
    const ReferenceLineSet* lines = referenceLines();
    for (QCPGraph* graph : plotGraphs())
        if (!lines->isReferenceLineGraph(graph))
            names.append(graph->name());
    return names;
}

bool VorlixWorkbench::isCurveName_inVorlixLegend(QString curveName)
{
    return getLegendCurveNames().contains(curveName);
}

bool VorlixWorkbench::isGraphInLegend(QCPGraph* graph)
{
    if (!graph)
        return false;
    const QString name = graph->name();
    // The test goes by name: it asks whether the chart has a graph of this name, not whether it
    // holds this very pointer.
    return !isReferenceLine(name) && findGraph(name) != nullptr;
}

QCPGraph* VorlixWorkbench::getLegendFirstGraph()
{
    for (QCPGraph* graph : plotGraphs())
        if (!isReferenceLine(graph->name()))
            return graph;
    return nullptr;
}

int VorlixWorkbench::getLegendCurveCount()
{
    // Called for every curve list, with thousands of lines on the chart:
    // no list is built, and only curves are looked up as working copies.
    const ReferenceLineSet* lines = referenceLines();
    const QCustomPlot* plot = ui->customPlot;
    int count = 0;
    for (int i = 0, n = plot->graphCount(); i < n; ++i) {
        const QCPGraph* graph = plot->graph(i);
        if (!lines->isReferenceLineGraph(graph) && !isWorkingCopy(graph))
            ++count;
    }
    return count;
}

int VorlixWorkbench::getHiddenCurveCount()
{
    int count = 0;
    for (QCPGraph* graph : plotGraphs())
        if (!isReferenceLine(graph->name()) && !graph->visible())
            ++count;
    return count;
}

QList<QCPGraph*> VorlixWorkbench::getAllCurves()
{
    QList<QCPGraph*> curves;
    for (QCPGraph* graph : plotGraphs()) {
        // A graph is left out if either test calls it a reference line.
        if (referenceLines()->isReferenceLineGraph(graph) || isUnRemovableReferenceLine(graph))
            continue;
        curves.append(graph);
    }
    return curves;
}

QList<QCPGraph*> VorlixWorkbench::getShowedGraphList()
{
    QList<QCPGraph*> shown;
    for (QCPGraph* graph : getAllCurves())
        if (graph->visible())
            shown.append(graph);
    return shown;
}

QList<QCPGraph*> VorlixWorkbench::getGraphsWithDashId(QString dashId)
{
    QList<QCPGraph*> graphs;
    for (QCPGraph* graph : plotGraphs()) {
        const QString name = graph->name();
        // Ids are compared as text, so "03" and "3" are different ids.
        if (!isReferenceLine(name) && lastDashPart(name) == dashId)
            graphs.append(graph);
    }
    return graphs;
}

QStringList VorlixWorkbench::get_CurveNames_with_SameGroup(QString curveName)
{
    // Only the last part of the argument matters and no such curve need exist, so a pattern such
    // as "*-3" works too.
    const QString id = lastDashPart(curveName);
    QStringList names;
    for (const QString& name : getLegendCurveNames())
        if (lastDashPart(name) == id)
            names.append(name);
    return names;
}

QList<QCPGraph*>* VorlixWorkbench::get_CurveSeries(QString CurveName)
{
    // nullptr means the name has no dash; an empty list means it has one but no curve was found.
    if (!CurveName.contains(QLatin1Char('-')))
        return nullptr;
    const QString base = firstDashPart(CurveName);
    const int n = lastDashPart(CurveName).toInt();
    auto* series = new QList<QCPGraph*>;
    // "A-3" gives A-3, A-2, A-1 in that order, skipping numbers without a curve. An id that is not
    // a number reads as 0 and gives an empty list. Middle parts are dropped: "A-b-3" also looks
    // for "A-3".
    for (int k = n; k >= 1; --k)
        if (QCPGraph* graph = findGraph(base + QLatin1Char('-') + QString::number(k)))
            series->append(graph);
    return series;
}

QList<QCPGraph*>* VorlixWorkbench::get_Curves_with_SameBaseName(QString CurveName)
{
    const QString base = firstDashPart(CurveName);
    auto* graphs = new QList<QCPGraph*>;
    // Reference lines are not filtered out here, and a name without a dash is its own base.
    for (QCPGraph* graph : plotGraphs())
        if (firstDashPart(graph->name()) == base)
            graphs->append(graph);
    return graphs;
}

QList<QCPGraph*>* VorlixWorkbench::get_aBunchof_QCPGraphs(QList<QString> curveNames)
{
    auto* result = new QList<QCPGraph*>;
    const QString any = QStringLiteral("*");
    for (const QString& entry : curveNames) {
        if (!entry.contains(QLatin1Char('-')))
            continue;
        const QString base = firstDashPart(entry);
        const QString id = lastDashPart(entry);
        // Three forms are accepted: "*-3" for every curve with id 3, "A-*" for every graph with
        // base A, and a full name. Entries without a dash are skipped. A graph matched by two
        // entries appears twice in the result.
        if (base == any) {
            for (const QString& name : get_CurveNames_with_SameGroup(entry))
                if (QCPGraph* graph = findGraph(name))
                    result->append(graph);
        } else if (id == any) {
            // The helper returns a heap list; the unique_ptr frees it once its pointers have been
            // copied.
            std::unique_ptr<QList<QCPGraph*>> sameBase(get_Curves_with_SameBaseName(entry));
            result->append(*sameBase);
        } else if (QCPGraph* graph = findGraph(entry)) {
            result->append(graph);
        }
    }
    return result;
}

QList<QCPGraph*> VorlixWorkbench::getGraphsByCurveNames(QList<QString> curveNames)
{
    QList<QCPGraph*> found;
    QStringList missing;
    for (const QString& name : curveNames) {
        if (QCPGraph* graph = findGraph(name))
            found.append(graph);
        else
            missing.append(name);
    }
    // Missing names are reported in one message after the loop, and the graphs that were found are
    // still returned in the order asked for.
    if (!missing.isEmpty()) {
        QString text = QStringLiteral("There are ") + QString::number(missing.size()) +
                       QStringLiteral(" curve missing.\n");
        for (const QString& name : missing)
            text += name + QStringLiteral(", ");
        text += QStringLiteral("\nBe sure to load curve data before modifying label data.");
        showMsg(text, QStringLiteral("Warning"));
    }
    return found;
}

double VorlixWorkbench::getXAxisMax()
{
    // The start value doubles as the mark for "no data seen"; it is tested again at the return.
    double maxKey = -1e20;
    for (QCPGraph* graph : plotGraphs()) {
        if (isReferenceLine(graph->name()) || graph->data()->isEmpty())
            continue;
        // Data is sorted by key, so the last point has the largest one. Stepping back from the end
        // needs a non-empty container, which the check above ensures.
        maxKey = std::max(maxKey, (graph->data()->constEnd() - 1)->key);
    }
    return maxKey == -1e20 ? ui->customPlot->xAxis->range().upper : maxKey;
}

double VorlixWorkbench::getXAxisMin()
{
    bool any = false;
    double minKey = 0;
    for (QCPGraph* graph : plotGraphs()) {
        if (isReferenceLine(graph->name()) || graph->data()->isEmpty())
            continue;
        const double first = graph->data()->constBegin()->key;
        // The first curve with data sets the minimum outright; comparing it with the initial 0
        // would give 0 for curves that lie wholly above it.
        minKey = any ? std::min(minKey, first) : first;
        any = true;
    }
    return any ? minKey : ui->customPlot->xAxis->range().lower;
}

void VorlixWorkbench::recaleXAxis()
{
    // Hidden curves count towards the range as well. With no curve data both functions return the
    // present limits, so the axis stays where it is.
    ui->customPlot->xAxis->setRange(getXAxisMin(), getXAxisMax());
}
