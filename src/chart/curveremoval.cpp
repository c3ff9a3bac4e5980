#include "chart/curveremoval.h"

#include <QAction>
#include <QDebug>
#include <QJsonObject>

#include "analysis/offsetcurvemanager.h"
#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/curveremovaltext.h"
#include "files/undorecordinghold.h"
#include "interaction/interactionstate.h"
#include "labels/curveinfolabel.h"
#include "labels/labelmanager.h"
#include "labels/textlabel.h"
#include "plot/tessalineplot.h"

namespace {
const QString liveDoseLabelId = QStringLiteral("realTimeDoseLabel");
const QString liveStatisticsLabelId = QStringLiteral("realTimeStatisticsLabel");
} // namespace

QList<QCPGraph*> CurveRemoval::selectedGraphs() const
{
    QList<QCPGraph*> selected;
    for (QCPGraph* graph : w->plotGraphs())
        if (graph->selected())
            selected.append(graph);
    return selected;
}

void CurveRemoval::removeSelected()
{
    w->z_stackPush(QStringLiteral("selected curves | before [Remove Curve] with ") + w->getLegendClickedGraphName());
    const int n = selectedGraphs().size();
    for (int i = n - 1; i >= 0; --i) {
        // Fetched anew: a removal may change what else is selected.
        const QList<QCPGraph*> selected = selectedGraphs();
        if (i >= selected.size())
            continue;
        QCPGraph* curve = selected.at(i);
        if (w->isReferenceLine(curve->name()))
            continue;
        removeCurve(curve);
    }

    w->replot();
    InteractionState* s = w->interaction();
    if (selectedGraphs().isEmpty())
        s->currentMode = InteractionState::mWindow;
    resetCurvePointers();
    if (w->userCharacter == cCustomer && w->getLegendCurveCount() == 0)
        w->openTimes = 0;
    w->resetLegendLocation_ifItDisappear();
    w->getCurveInfo();
}

void CurveRemoval::removeCurve(QCPGraph* curve)
{
    const QString name = curve->name();
    // Its record and group entry go, its math-mode copy with the graph.
    w->clearCurveQMaps(curve);
    w->removeGraphFromCustomPlot(curve);
    // Its offset curve goes with it, with the other part and the start line.
    if (w->userCharacter == cCustomer && w->offsetCurveManager)
        w->offsetCurveManager->removeOffsetCurve(name);
    dropFromDoseLabel(name);
    dropFromStatisticsLabel(name);
}

void CurveRemoval::dropFromDoseLabel(const QString& curveName)
{
    LabelManager* labels = w->getLabelManager();
    if (!labels || !labels->isLabelExisted_byId(liveDoseLabelId))
        return;
    auto* label = qobject_cast<TextLabel*>(labels->getLabel_byId(liveDoseLabelId));
    if (!label)
        return;
    label->setText(CurveRemovalText::withoutCurveLines(label->getEditableText(), curveName));
}

void CurveRemoval::dropFromStatisticsLabel(const QString& curveName)
{
    LabelManager* labels = w->getLabelManager();
    if (!labels || !labels->isLabelExisted_byId(liveStatisticsLabelId))
        return;
    auto* label = qobject_cast<CurveInfoLabel*>(labels->getLabel_byId(liveStatisticsLabelId));
    if (!label)
        return;
    QJsonObject data = label->getLabelData();
    CurveRemovalText::StatisticsLabel before;
    before.text = label->getLabelInfo();
    before.results = data.value(QStringLiteral("doseResultsList")).toArray();
    const CurveRemovalText::StatisticsLabel after = CurveRemovalText::withoutCurve(before, curveName);
    data.insert(QStringLiteral("doseResultsList"), after.results);
    label->setLabelData(data);
    label->setText(after.text);
    label->recordDoseStatisticsLabelData();
}

void CurveRemoval::resetCurvePointers()
{
    QCPGraph* first = w->plotGraphs().value(0, nullptr);
    w->legendClickedGraph = first;
    w->plottableClickedGraph = first;
    w->lastClickedGraph = nullptr;
    w->lastSingleSelectedCurve = nullptr;
    w->mPointTracerOff();
    InteractionState* s = w->interaction();
    if (s->currentMode == InteractionState::mPoint)
        s->currentMode = InteractionState::mCurveShift; // the red point has gone
}

void CurveRemoval::removeSelectedItems()
{
    w->on_actionRemoveSelectedReferenceLine_triggered();
    removeSelected();
    w->deleteSelectedArrowItems();
    if (LabelManager* labels = w->getLabelManager())
        labels->removeSelectedLabel();
}

void CurveRemoval::removeAll()
{
    w->z_stackPush(QStringLiteral("before [Remove All Curves]"));
    // One snapshot: the deselection and the band's toggle record none of their own.
    const UndoRecordingHold hold(w->undo.recordingHold());
    w->deSelectAll();
    w->mathOperationOff();
    QAction* antiNegative = w->ui->actionAnti_Negtive_mode;
    const bool antiNegativeOn = antiNegative->isChecked();
    if (antiNegativeOn) {
        w->legendClickedGraph = nullptr;
        antiNegative->setChecked(false);
    }
    w->clearCurves();
    if (LabelManager* labels = w->getLabelManager()) {
        if (labels->isLabelExisted_byId(liveDoseLabelId))
            if (auto* label = qobject_cast<TextLabel*>(labels->getLabel_byId(liveDoseLabelId)))
                label->setText(QString());
    }
    if (antiNegativeOn)
        antiNegative->setChecked(true);

    if (selectedGraphs().isEmpty())
        w->interaction()->currentMode = InteractionState::mWindow;
    resetCurvePointers();
    // A reference line that stays selected is what the arrow keys move.
    if (QCPGraph* selectedLine = w->isReferenceLineSelected())
        w->legendClickedGraph = selectedLine;
    if (w->userCharacter == cCustomer) {
        if (w->offsetCurveManager)
            w->offsetCurveManager->removeAllOffsetCurves();
        if (w->getLegendCurveCount() == 0)
            w->openTimes = 0;
    }
    w->resetLegendLocation_ifItDisappear();
    w->clearCurveQMaps();
    w->ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void CurveRemoval::removeEverything()
{
    removeAll();
    // One snapshot for the whole command: the one before the curves went.
    const UndoRecordingHold hold(w->undo.recordingHold());
    w->on_actionRemoveAllLabel_triggered();
    w->on_actionRemoveAllReferenceLine_triggered();
}

void CurveRemoval::removeHidden()
{
    w->deSelectAll();
    for (QCPGraph* graph : w->plotGraphs())
        if (!w->isReferenceLine(graph->name()) && !graph->visible())
            w->setGraphSelected(graph->name());
    removeSelected();
}
