/*
 * Carries out the auto-process helper's steps on the main window: curve files, snapshots, undo,
 * service arrows and analysis windows. The methods test the guarded pointer before using it, so
 * once the main window is destroyed a call does nothing or returns a fallback such as null, an
 * empty list or -1. Some calls belong together: snapshotStart with snapshotStop, and
 * beginUndoableOperation with endUndoableOperation.
 */
#include "app/workbenchautoprocesshost.h"

#include <memory>

#include "app/vorlixworkbench.h"
#include "app/workbenchprojectloaderhost.h"
#include "arrows/arrowstore.h"
#include "chart/xaxisunit.h"
#include "features/featurealignment.h"
#include "files/analysiswindowlist.h"
#include "rework/steprework.h"
#include "service/alignmentservice.h"

// Copies the edition as an int while the main window is there, so edition() can still answer after
// it is gone. A null main window gives edition 0.
WorkbenchAutoProcessHost::WorkbenchAutoProcessHost(VorlixWorkbench* vorlix)
    : m_vorlix(vorlix), m_edition(vorlix ? int(vorlix->userCharacter) : 0)
{
}

WorkbenchSignals* WorkbenchAutoProcessHost::notifier()
{
    return m_vorlix ? m_vorlix->workbenchSignals() : nullptr;
}

QWidget* WorkbenchAutoProcessHost::mainWindow()
{
    return m_vorlix.data();
}

int WorkbenchAutoProcessHost::edition() const
{
    return m_edition;
}

QString WorkbenchAutoProcessHost::workingSpacePath()
{
    return m_vorlix ? m_vorlix->getDummyPath() : QString();
}

bool WorkbenchAutoProcessHost::curveExists(const QString& name)
{
    return m_vorlix && m_vorlix->findGraph(name);
}

ReworkWindow* WorkbenchAutoProcessHost::openReworkWindow(const HelperStep& step,
                                                        StepReworkRow* row)
{
    if (!m_vorlix)
        return nullptr;
    return StepRework::rework(m_vorlix->reworkHost(), step, row);
}

void WorkbenchAutoProcessHost::showWarning(const QString& msg, const QString& title)
{
    if (m_vorlix)
        m_vorlix->showMsg(msg, title);
}

Prompter* WorkbenchAutoProcessHost::prompts()
{
    return m_vorlix ? m_vorlix->prompter() : nullptr;
}

QStringList WorkbenchAutoProcessHost::askOpenFileNames(const QString& title, const QString& filter)
{
    // Without a main window no dialog opens and the list is empty, so callers need to cope with an
    // empty result.
    return m_vorlix ? m_vorlix->getOpenFileNames(title, m_vorlix->saveFilePath, filter)
                    : QStringList();
}

void WorkbenchAutoProcessHost::writeCurveFile(const QString& path)
{
    if (m_vorlix)
        m_vorlix->saveCurves(path);
}

void WorkbenchAutoProcessHost::loadSnapshotFile(const QString& fileName)
{
    if (m_vorlix)
        m_vorlix->get_undoData_from_dummyFile(fileName);
}

int WorkbenchAutoProcessHost::snapshotStart(const QString& info)
{
    // The -1 means there was no main window to take a snapshot; do not treat it as a position to
    // return to.
    return m_vorlix ? m_vorlix->snapshot_start(info) : -1;
}

void WorkbenchAutoProcessHost::snapshotStop()
{
    if (m_vorlix)
        m_vorlix->snapshot_stop();
}

void WorkbenchAutoProcessHost::returnToSnapshot(int stackPointer)
{
    if (m_vorlix)
        m_vorlix->replotCurves(stackPointer);
}

void WorkbenchAutoProcessHost::showAllCurves()
{
    if (m_vorlix)
        m_vorlix->show_AllCurve();
}

void WorkbenchAutoProcessHost::showCurvesOnly(const QStringList& patterns)
{
    if (!m_vorlix)
        return;
    // The main window hands over a heap-allocated list, and the unique_ptr deletes it when the
    // method returns. Only the list is freed: it holds plain pointers, so the curves themselves
    // stay in the chart.
    const std::unique_ptr<QList<QCPGraph*>> curves(m_vorlix->get_aBunchof_QCPGraphs(patterns));
    m_vorlix->show_aBunchofCurves_only(curves.get());
}

void WorkbenchAutoProcessHost::setDepthUnitNanometres()
{
    if (m_vorlix)
        m_vorlix->getXAxisUnit()->setUnit(QStringLiteral("nm"));
}

void WorkbenchAutoProcessHost::clearAnchorsCollection()
{
    if (m_vorlix)
        m_vorlix->clear_AnchorsCollection();
}

void WorkbenchAutoProcessHost::clearServiceArrows()
{
    if (m_vorlix)
        m_vorlix->clearTotalAPIArrowList();
}

AlignmentService* WorkbenchAutoProcessHost::serviceClients()
{
    return m_vorlix ? m_vorlix->alignmentService() : nullptr;
}

void WorkbenchAutoProcessHost::removeServiceArrows(int apiId)
{
    if (!m_vorlix)
        return;
    // The request is cancelled before its arrows are removed; the other way round, it would still
    // be active while they are taken out.
    m_vorlix->alignmentService()->cancelRequest(apiId);
    // Arrows are removed by creator, so the service id has to be translated first.
    m_vorlix->removeArrowDataInTotalArrowList_byArrowCreator(
        m_vorlix->getArrowCreator_byApiId(apiId));
}

void WorkbenchAutoProcessHost::loadUserRevisedServiceArrows()
{
    if (m_vorlix)
        m_vorlix->loadUserRevisedAPIArrowData();
}

QList<ArrowData*> WorkbenchAutoProcessHost::redundantServiceArrows()
{
    return m_vorlix ? m_vorlix->paintRedundancyArrow_byTotalArrowList() : QList<ArrowData*>();
}

ArrowList WorkbenchAutoProcessHost::serviceArrowsCopy()
{
    // Hands out a clone, so adding or removing entries in the result leaves the main window's list
    // as it is.
    return m_vorlix ? m_vorlix->arrows()->totalArrowList.clone() : ArrowList();
}

QString WorkbenchAutoProcessHost::userArrowLineFileName()
{
    // Not Found is a plain text, not a path; it is returned when the main window is gone and must
    // not be opened as a file.
    return m_vorlix ? m_vorlix->getArrowLineDataFileName(QStringLiteral("User"))
                    : QStringLiteral("Not Found");
}

bool WorkbenchAutoProcessHost::userArrowLineFileMissing()
{
    // A missing main window counts as a missing file, so the answer is then true, while
    // curveExists answers false in the same situation.
    return !m_vorlix || m_vorlix->arrowLineDataJsonFormatDoesNotExist(QString());
}

QJsonArray WorkbenchAutoProcessHost::userArrowLines()
{
    return m_vorlix ? m_vorlix->getArrowLineJsonArray(QString(), QStringLiteral("arrowList"))
                    : QJsonArray();
}

QString WorkbenchAutoProcessHost::lastOpenedAutoProcessPath()
{
    return m_vorlix ? m_vorlix->getLastOpenedAutoProcessorPath() : QString();
}

QString WorkbenchAutoProcessHost::alignByKeyLists(const QString& source,
                                                  const QList<double>& sourceKeys,
                                                  const QString& destination,
                                                  const QList<double>& destinationKeys)
{
    // The result is a text, so a vanished main window is reported as a message here and not
    // through a null or a flag.
    if (!m_vorlix)
        return QStringLiteral("the main window is gone");
    // The alignment takes pointers to non-const lists, so it gets local copies. Whatever it
    // changes in them is discarded, and the caller's key lists stay as passed.
    QList<double> src = sourceKeys;
    QList<double> des = destinationKeys;
    return m_vorlix->featureAlignment().procedures().verticalList_align(
        m_vorlix->findGraph(source), &src, m_vorlix->findGraph(destination), &des,
        QStringLiteral("group align"));
}

// Pushes the current state under the given text, then pauses undo recording for the steps that
// follow. Each call needs a matching endUndoableOperation, also when a step fails, or the pause
// stays in force.
void WorkbenchAutoProcessHost::beginUndoableOperation(const QString& info)
{
    if (!m_vorlix)
        return;
    // The push has to come before the pause, so that the starting state is recorded while undo is
    // still active.
    m_vorlix->z_stackPush(info);
    m_vorlix->setUndoPause(true);
}

void WorkbenchAutoProcessHost::endUndoableOperation()
{
    // Only lifts the pause; no state is pushed here. This class keeps no count of open operations,
    // so do not nest the pairs.
    if (m_vorlix)
        m_vorlix->setUndoPause(false);
}

QColor WorkbenchAutoProcessHost::panelBackgroundColor()
{
    return m_vorlix ? m_vorlix->getPanelBackgroundColor() : QColor();
}

bool WorkbenchAutoProcessHost::isDarkTheme()
{
    return m_vorlix && m_vorlix->isUIDarkTheme();
}

// --- The analysis steps ---

void WorkbenchAutoProcessHost::openAnalysisWindows(const QJsonObject& document, const QString& path)
{
    if (!m_vorlix)
        return;
    WorkbenchAnalysisWindowCreator windows(*m_vorlix);
    // Opens the windows described in the document through the local creator, and returns a text
    // about what was left out. An empty text means there is nothing to report.
    const QString leftOut = AnalysisWindowList::open(windows, document, QFileInfo(path));
    if (!leftOut.isEmpty())
        m_vorlix->showMsg(leftOut, QStringLiteral("Warning"));
}

// Runs the slot of the matching action and passes on the window it returns; null when the main
// window is gone.
AdjustElementConcentration_xAxis_AnalysisWindow*
WorkbenchAutoProcessHost::openConcentrationXWindow()
{
    return m_vorlix ? m_vorlix->on_actionElement_Conc_xAxis_triggered() : nullptr;
}

AdjustElementConcentration_yAxis_AnalysisWindow*
WorkbenchAutoProcessHost::openConcentrationYWindow()
{
    return m_vorlix ? m_vorlix->on_actionElement_Conc_yAxis_triggered() : nullptr;
}
