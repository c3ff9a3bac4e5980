/*
 * Answers the developer tools' requests by passing them to the main window and to the objects
 * reached through it: the chart, the alignment service and the list of step helpers. The window is
 * held in a QPointer, so methods that use it test it first and otherwise do nothing or give a
 * neutral answer. Requests to the service go through panel() and those to a step helper through
 * firstHelper(); either can give null while the window still lives, so their callers test the
 * result too.
 */
#include "app/workbenchdeveloperhost.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMetaObject>

#include "app/vorlixworkbench.h"
#include "autoprocess/sautoprocesser.h"
#include "plot/tessalineplot.h"
#include "service/alignmentservice.h"
#include "service/servicepanel.h"
#include "service/talvik88p2p.h"

WorkbenchDeveloperHost::WorkbenchDeveloperHost(VorlixWorkbench& workbench) : m_wb(&workbench) {}

Prompter* WorkbenchDeveloperHost::prompts()
{
    return m_wb ? m_wb->prompter() : nullptr;
}

void WorkbenchDeveloperHost::showWarning(const QString& text)
{
    if (m_wb)
        m_wb->showMsg(text, QStringLiteral("Warning"));
}

void WorkbenchDeveloperHost::copyToClipboard(const QString& text)
{
    // The clipboard belongs to the application, so this works even after the main window is gone.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

QString WorkbenchDeveloperHost::fileDialogFolder()
{
    return m_wb ? m_wb->getSaveFilePath() : QString();
}

void WorkbenchDeveloperHost::setFileDialogFolder(const QString& folder)
{
    if (m_wb)
        m_wb->setSaveFilePath(folder);
}

void WorkbenchDeveloperHost::openDataFile(const QString& path)
{
    if (m_wb)
        m_wb->openFile(path);
}

void WorkbenchDeveloperHost::removeAllCurves()
{
    if (m_wb)
        m_wb->on_actionRemove_ALL_triggered();
}

void WorkbenchDeveloperHost::removeAllLabels()
{
    if (m_wb)
        m_wb->on_actionRemoveAllLabel_triggered();
}

void WorkbenchDeveloperHost::removeAllCurvesLabelsAndLines()
{
    if (m_wb)
        m_wb->on_actionRemove_ALL_CurveLabelReference_triggered();
}

QStringList WorkbenchDeveloperHost::chartGraphNames()
{
    QStringList names;
    if (m_wb)
        for (QCPGraph* graph : m_wb->plotGraphs())
            names.append(graph->name());
    return names;
}

void WorkbenchDeveloperHost::showOnly(const QStringList& names)
{
    if (!m_wb)
        return;
    // Hiding comes first, or it would undo the showing below. A name without a curve is skipped,
    // so an empty list leaves the curves hidden.
    m_wb->hide_AllCurve();
    for (const QString& name : names)
        if (QCPGraph* graph = m_wb->findGraph(name))
            m_wb->showCurve(graph);
}

double WorkbenchDeveloperHost::largestKey(const QStringList& names)
{
    // The search starts at 0, so 0 also stands for no window, no matching name or no points. Last
    // keys 85.5 and 120 give 120, while -3 and -1 give 0.
    double largest = 0;
    if (!m_wb)
        return largest;
    for (const QString& name : names) {
        QCPGraph* graph = m_wb->findGraph(name);
        // Graph data is kept sorted by key, so the last point has the largest one. The empty test
        // must come first, because constEnd() - 1 is no valid point in an empty container.
        if (graph && !graph->data()->isEmpty())
            largest = std::max(largest, (graph->data()->constEnd() - 1)->key);
    }
    return largest;
}

void WorkbenchDeveloperHost::setRanges(double xLower, double xUpper, double yLower, double yUpper)
{
    if (!m_wb)
        return;
    // Setting the ranges does not draw them; the chart shows them at its next replot, for instance
    // through redraw().
    QCustomPlot* plot = m_wb->getCustomPlot();
    plot->xAxis->setRange(xLower, xUpper);
    plot->yAxis->setRange(yLower, yUpper);
}

bool WorkbenchDeveloperHost::savePicture(const QString& fileName, int width, int height)
{
    return m_wb && m_wb->exportPng(fileName, width, height);
}

bool WorkbenchDeveloperHost::saveAllCurves(const QString& fileName)
{
    // The save counts as done when the name handed back equals the one asked for; any other return
    // value means failure.
    return m_wb && m_wb->saveAllGraphs_withFormat(fTxt, fileName) == fileName;
}

void WorkbenchDeveloperHost::showArrowLinesOfStep(int actionId)
{
    if (m_wb)
        m_wb->showArrowLineDataOfActionId(actionId);
}

void WorkbenchDeveloperHost::redraw()
{
    if (m_wb)
        m_wb->replot();
}

QJsonObject WorkbenchDeveloperHost::requestForAllCurves()
{
    return m_wb ? m_wb->getTalvik88P2P()->getTalvik88RequestObj(m_wb->getAllCurves())
                : QJsonObject();
}

QJsonObject WorkbenchDeveloperHost::plainRequestForAllCurves()
{
    return m_wb ? Talvik88P2P::plainRequestObj(m_wb->getAllCurves()) : QJsonObject();
}

QCPAxis* WorkbenchDeveloperHost::mainKeyAxis()
{
    return m_wb ? m_wb->getCustomPlot()->xAxis : nullptr;
}

QCPAxis* WorkbenchDeveloperHost::mainValueAxis()
{
    return m_wb ? m_wb->getCustomPlot()->yAxis : nullptr;
}

bool WorkbenchDeveloperHost::isServiceReady()
{
    // With the window gone this reports ready, where other queries report false or empty: a loop
    // waiting for the flag then ends instead of waiting for good.
    return !m_wb || m_wb->alignmentService()->isAPIReady;
}

void WorkbenchDeveloperHost::clearServiceReady()
{
    if (m_wb)
        m_wb->alignmentService()->isAPIReady = false;
}

// The slot is looked up by its name at run time, so renaming it still compiles but makes this
// return false. True means that the call was delivered, not that the rewind succeeded.
bool WorkbenchDeveloperHost::rewindArrowFiles()
{
    // Called by name: the rewind belongs to the main window's arrow rewind.
    return m_wb && QMetaObject::invokeMethod(m_wb.data(), "doTalvik88PointToPointAlignRewind");
}

// Entries of destroyed helpers turn null but stay in the list, so they are passed over: a list of
// null, A, B gives A.
SAutoProcesser* WorkbenchDeveloperHost::firstHelper() const
{
    if (m_wb)
        for (const QPointer<SAutoProcesser>& helper : m_wb->autoProcessorList)
            if (helper)
                return helper;
    return nullptr;
}

ServicePanel* WorkbenchDeveloperHost::panel() const
{
    return m_wb ? m_wb->alignmentService()->panel() : nullptr;
}

bool WorkbenchDeveloperHost::hasHelper()
{
    return firstHelper() != nullptr;
}

bool WorkbenchDeveloperHost::checkArrowSource(int apiId)
{
    ServicePanel* p = panel();
    return p && p->checkArrowSource(apiId);
}

void WorkbenchDeveloperHost::setHelperBatchMode(bool on)
{
    if (ServicePanel* p = panel())
        p->setBatchMode(on);
}

void WorkbenchDeveloperHost::applyAllSteps()
{
    if (SAutoProcesser* helper = firstHelper())
        helper->ApplyAll_ButtonClicked();
}

QStringList WorkbenchDeveloperHost::helperFailures()
{
    ServicePanel* p = panel();
    // An empty list means no failed steps or no panel to ask.
    return p ? p->failedStepMessages() : QStringList();
}

void WorkbenchDeveloperHost::closeHelpers()
{
    if (!m_wb)
        return;
    // The loop runs over a copy, since closing a helper can run code that changes the window's own
    // list and would upset the iteration.
    const QList<QPointer<SAutoProcesser>> helpers = m_wb->autoProcessorList;
    for (const QPointer<SAutoProcesser>& helper : helpers)
        if (helper)
            helper->close();
    // Tested again because the window may have been destroyed while the helpers closed.
    if (m_wb)
        m_wb->autoProcessorList.clear();
}
