/*
 * Makes new chart curves from existing ones and passes the window's measurements to the code that
 * derives them. Both duplicate and newDuplicates build each copy with duplicateAlone and then call
 * renewAfterDuplicates once, so a batch pays for the renewal a single time. duplicate also renames
 * and queues a redraw, while newDuplicates leaves both to its caller.
 */
#include "app/workbenchderivedcurves.h"

#include "app/vorlixworkbench.h"
#include "platform/workbenchsignals.h"
#include "plot/chartwidget.h"

namespace {
// The colour that asks for the source's shade.
const QColor shadeMark(0, 0, 0, 255);
} // namespace

bool WorkbenchDerivedCurves::isLogMode()
{
    return m_vorlix->isYlogMode();
}

QCPGraph* WorkbenchDerivedCurves::newChartCurve()
{
    return m_vorlix->addGraph();
}

void WorkbenchDerivedCurves::setCurveColour(QCPGraph* graph, const QColor& colour)
{
    m_vorlix->setColorOperation(graph, colour);
}

// The bounds are wide enough to take in the whole curve at any ordinary depth.
double WorkbenchDerivedCurves::curveAverage(QCPGraph* graph)
{
    return m_vorlix->getCurveAverage(graph, -1e20, 1e20);
}

double WorkbenchDerivedCurves::curveStandardDeviation(QCPGraph* graph)
{
    return m_vorlix->getCurveStandardDeviation(graph);
}

void WorkbenchDerivedCurves::redraw()
{
    m_vorlix->replot();
}

// Needs a non-null source, which both callers here check. The copy is not classified or measured
// until renewAfterDuplicates runs.
QCPGraph* WorkbenchDerivedCurves::duplicateAlone(QCPGraph* source, const QColor& color)
{
    QCPGraph* graph = m_vorlix->addGraph();
    graph->setName(source->name());
    // The points are shared until one of the two curves changes them.
    *graph->data() = *source->data();
    // A starting pen of width 1; its black gives way to the shade set further down.
    graph->setPen(QPen(QColor(0, 0, 0), 1));
    if (graph->selectionDecorator())
        graph->selectionDecorator()->setPen(m_vorlix->selectedCurvePen);
    // The copy is shaded to stand apart from its source: darker in the light theme, lighter
    // otherwise. darker(130) divides the HSV value by 1.3, so 130 becomes 100; lighter(110)
    // multiplies it by 1.1, so 200 becomes 220.
    QColor shade = m_vorlix->get_ui_theme() == QLatin1String("light") ? source->pen().color().darker(130)
                                                               : source->pen().color().lighter(110);
    // Any colour but opaque black is taken as it is. Black with a lower alpha differs from the
    // mark and is used literally.
    if (color != shadeMark)
        shade = color;
    // Marker shape 5 of the chart (the filled disc) is recorded; the copy is drawn bare.
    m_vorlix->createHideCurve_Operation(graph, source->name(), QCPScatterStyle::ssDisc);
    m_vorlix->setColorOperation(graph, shade);
    m_vorlix->setGraphTooltip(graph, m_vorlix->getGraphTooltip(source));
    return graph;
}

void WorkbenchDerivedCurves::renewAfterDuplicates()
{
    m_vorlix->on_actionClassify_triggered();
    m_vorlix->renewCurveLengthMap(false);
    m_vorlix->renewCurveHeightMap(false);
}

// The result has one entry per source in the same order, with null kept in place: A, null, B gives
// copy of A, null, copy of B. Callers can pair the lists by index but must test each entry.
QList<QCPGraph*> WorkbenchDerivedCurves::newDuplicates(const QList<QCPGraph*>& sources)
{
    QList<QCPGraph*> copies;
    for (QCPGraph* source : sources)
        copies.append(source ? duplicateAlone(source, shadeMark) : nullptr);
    // Once for the whole batch: each curve's axis and metrics depend on that
    // curve alone.
    if (!copies.isEmpty())
        renewAfterDuplicates();
    return copies;
}

QCPGraph* WorkbenchDerivedCurves::duplicate(QCPGraph* source, const QColor& color,
                                            const QString& newName)
{
    if (!source)
        return nullptr;
    QCPGraph* graph = duplicateAlone(source, color);
    // Runs while the copy still has its source's name; a new name is applied afterwards.
    renewAfterDuplicates();
    if (!newName.isEmpty()) {
        graph->setName(newName);
        // Sent after setName, so that the collected names include the new one.
        emit m_vorlix->workbenchSignals()->legendChangedSignal(m_vorlix->getLegendCurveNames());
    }
    // Queued, so several duplicates made in one go can share a single repaint.
    m_vorlix->getCustomPlot()->replot(QCustomPlot::rpQueuedReplot);
    return graph;
}
