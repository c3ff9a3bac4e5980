/*
 * Answers the labels and their commands by forwarding to the main window, and reopens an analysis
 * window for a label that is to be edited. Reopening keeps one order: create the window on the
 * analysis host, give it the label through setFineTuningInterface_forLabel, hand it to the main
 * window's setter, then show it. Dose labels go through a static function that takes the label as
 * an argument, and the text label window is shown without being handed to a setter.
 */
#include "app/workbenchlabelhost.h"

#include <QPlainTextEdit>

#include "analysis/thicknesslabelwindow.h"
#include "app/vorlixworkbench.h"
#include "labels/curveinfolabel.h"
#include "labels/junctiondepthlabel.h"
#include "labels/thicknesslabel.h"
#include "labels/textlabel.h"
#include "labels/textlabelwindow.h"
#include "statistics/junctiondepthwindow.h"
#include "statistics/rangeanalysiswindow.h"
#include "statistics/slopelabelwindow.h"
#include "statistics/tabdoseanalysiswindow.h"

void WorkbenchLabelHost::enterCurveShiftMode()
{
    m_vorlix->setCurrentMode_to_mCurveShift();
}

void WorkbenchLabelHost::renewAxisLock()
{
    m_vorlix->autoSetLockState();
}

QList<QCPGraph*> WorkbenchLabelHost::curvesNamed(const QList<QString>& curveNames)
{
    return m_vorlix->getGraphsByCurveNames(curveNames);
}

// The window that made the label, in replace mode for it.
void WorkbenchLabelHost::openCurveInfoLabelWindow(CurveInfoLabel* label, const QList<QCPGraph*>& curves)
{
    // The type text alone chooses the window and has to match exactly. With a type that has no
    // branch below, the call ends without opening anything.
    const QString type = label->getLabelType();
    if (type == QLatin1String("doseAnalysisLabel") || type == QLatin1String("doseStatisticsLabel")) {
        // The curve list is passed on as it is, empty or not; only the slope branch tests it.
        TabDoseAnalysisWindow::openDoseAnalysis(m_vorlix->analysisHost(), curves, label);
    } else if (type == QLatin1String("rangeAnalysisLabel")) {
        auto* window = new RangeAnalysisWindow(m_vorlix->analysisHost(), curves);
        window->setFineTuningInterface_forLabel(label);
        m_vorlix->setRangeAnalysisWindow(window);
        window->showFrame();
    } else if (type == QLatin1String("slopeAnalysisLabel") && !curves.isEmpty()) {
        // This window works on one curve, so of a list of three only the first is used. With an
        // empty list the condition above fails and nothing opens.
        auto* window = new SlopeLabelWindow(m_vorlix->analysisHost(), curves.first());
        window->setFineTuningInterface_forLabel(label);
        m_vorlix->setSlopeLabelWindow(window);
        window->showFrame();
    }
}

void WorkbenchLabelHost::openThicknessLabelWindow(ThicknessLabel* label)
{
    // No curve is passed in, so whether the window has one is known only after construction,
    // through getGraph.
    auto* window = new ThicknessLabelWindow(m_vorlix->analysisHost(), nullptr);
    // Without a curve the window has said so and closed.
    if (!window->getGraph())
        return;
    // From here on the window has a curve; the label is set before the window is shown.
    window->setFineTuningInterface_forLabel(label);
    m_vorlix->setThicknessLabelWindow(window);
    window->showFrame();
}

void WorkbenchLabelHost::openJunctionDepthWindow(JunctionDepthLabel* label)
{
    // A label whose curve has left the chart has nothing to measure on.
    QCPGraph* curve = m_vorlix->findGraph(label->getCurve());
    if (!curve)
        return;
    auto* window = new JunctionDepthWindow(m_vorlix->analysisHost(), curve);
    window->setFineTuningInterface_forLabel(label);
    m_vorlix->setJunctionDepthWindow(window);
    window->showFrame();
}

void WorkbenchLabelHost::openTextLabelWindow(TextLabel* label)
{
    auto* window = new TextLabelWindow(m_vorlix->analysisHost());
    // The text field is filled from the label's editable text before the window is tied to the
    // label.
    window->setPlainText(label->getEditableText());
    window->setFineTuningInterface_forLabel(label);
    window->showFrame();
}

// --- The label commands ---

LabelManager* WorkbenchLabelHost::chartLabels()
{
    return m_vorlix->getLabelManager();
}

QCPGraph* WorkbenchLabelHost::clickedLegendCurve()
{
    // The remembered legend pointer goes through the window's lookup first, so callers get the
    // lookup's answer and not the stored pointer itself.
    return m_vorlix->findGraph(m_vorlix->legendClickedGraph);
}

double WorkbenchLabelHost::averageBetween(QCPGraph* curve, double from, double to)
{
    return m_vorlix->getCurveAverage(curve, from, to);
}

void WorkbenchLabelHost::redraw()
{
    m_vorlix->replot();
}

QString WorkbenchLabelHost::askText(const QString& title, const QString& prompt, bool* ok)
{
    // The empty string is the initial text, so the user starts with a blank field. The ok pointer
    // is passed through and not read here.
    return m_vorlix->showInputDialog(title, prompt, QString(), ok);
}
