// Clone of a curve under a typed name, and the exchange of the dash ids of
// two opened files with reference copies of the curves that arrive.
#include "app/vorlixworkbench.h"

#include "files/undorecordinghold.h"
#include "platform/workbenchsignals.h"

namespace {
// Opaque black asks the copy for the source curve's own colour.
const QColor kSourceColour(0, 0, 0, 255);
} // namespace

void VorlixWorkbench::duplicate_a_Graph_from_contextMenu()
{
    const QString source = contextMenuCurveName;
    const QString proposal = QStringLiteral("(Clone)") + source;
    const QString prompt = QStringLiteral("Please input cloned curve's name: **") + source +
                           QStringLiteral("**");
    QString name;
    while (!name.contains(source)) {
        bool ok = false;
        name = showInputDialog(QStringLiteral("Cloning a curve"), prompt, proposal, &ok);
        if (!ok)
            return;
    }
    name = makeCurveNameUnique(name);
    z_stackPush(QStringLiteral("duplicate curve ") + source);

    QCPGraph* copy = nullptr;
    {
        // The clone leaves exactly the one snapshot above.
        const UndoRecordingHold suppressed(undo.recordingHold());
        copy = duplicate_a_Graph_and_DrawOnCustomplot(source, kSourceColour, QString());
    }
    if (!copy)
        return;
    copy->setName(name);
    emit workbenchSignals()->legendChangedSignal(getLegendCurveNames());
    replot();
}

void VorlixWorkbench::showSwitchGraphDialog()
{
    QCPGraph* current = findGraph(legendClickedGraph);
    if (!current)
        return;
    const QString currentId = get_dash_ID(current->name());
    bool ok = false;
    const QString otherId = showInputDialog(
        QStringLiteral("Choose a type for reference"),
        QStringLiteral("Please enter the *-dashId that you desired to switched with *-") +
            currentId +
            QStringLiteral(" curves.\nExample: for switch with *-II, please enter II  "),
        QStringLiteral("II"), &ok);
    if (!ok || otherId == currentId)
        return;

    // Both sides are checked before any name changes.
    const QList<QCPGraph*> arriving = getGraphsWithDashId(otherId);
    const QList<QCPGraph*> leaving = getGraphsWithDashId(currentId);
    if (arriving.isEmpty() || leaving.isEmpty()) {
        showMsg(QStringLiteral("Cannot find *-") + otherId, QStringLiteral("Warning"));
        return;
    }
    for (QCPGraph* graph : arriving)
        graph->setName(get_dash_Name(graph->name()) + QLatin1Char('-') + currentId);
    for (QCPGraph* graph : leaving)
        graph->setName(get_dash_Name(graph->name()) + QLatin1Char('-') + otherId);

    QList<QCPGraph*> references;
    for (QCPGraph* graph : getGraphsWithDashId(currentId)) {
        QCPGraph* copy =
            duplicate_a_Graph_and_DrawOnCustomplot(graph->name(), kSourceColour, QString());
        if (!copy)
            continue;
        copy->setName(copy->name() + QStringLiteral("_Ref"));
        references.append(copy);
    }
    if (!references.isEmpty())
        autoGrouping_by_dashID(get_dash_ID(references.first()->name()));
}
