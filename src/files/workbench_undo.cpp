// The undo history: snapshots of every curve with its state, taken before
// each edit, and the rebuild of the chart from one of them.
#include "app/vorlixworkbench.h"

#include <QAction>
#include <QDebug>
#include <QMenu>
#include <QShortcut>
#include <cstring>

#include "analysis/offsetcurvemanager.h"
#include "app/ui_vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "interaction/interactionstate.h"
#include "chart/xaxisunit.h"
#include "files/curvetags.h"
#include "files/snapshotkey.h"
#include "platform/workbenchsignals.h"
#include "plot/tessalineplot.h"
#include "platform/debugchannel.h"

namespace {
// currentMode: mWindow 0, mCurveShift 1, mCurveMagnify 2, mPoint 3.
SnapshotKey::Mode keyMode(int mode)
{
    switch (mode) {
    case 1:
        return SnapshotKey::Mode::CurveShift;
    case 2:
        return SnapshotKey::Mode::CurveMagnify;
    case 3:
        return SnapshotKey::Mode::Point;
    default:
        return SnapshotKey::Mode::Window;
    }
}

bool samePoints(const QCPGraphDataContainer& a, const QCPGraphDataContainer& b)
{
    if (a.size() != b.size())
        return false;
    if (a.isEmpty() || &*a.constBegin() == &*b.constBegin())
        return true; // the same shared points
    // Bitwise, so that equal NaN values count as unchanged.
    return std::memcmp(&*a.constBegin(), &*b.constBegin(), a.size() * sizeof(QCPGraphData)) == 0;
}

// The points of the previous snapshot under each curve name.
QHash<QString, QSharedPointer<const QCPGraphDataContainer>>
pointsByName(const UndoSnapshot* snapshot)
{
    QHash<QString, QSharedPointer<const QCPGraphDataContainer>> points;
    if (!snapshot)
        return points;
    for (auto it = snapshot->curves.cbegin(); it != snapshot->curves.cend(); ++it)
        points.insert(SnapshotKey::nameOf(it.key(), snapshot->indexWidth), it.value());
    return points;
}
} // namespace

// --- Recording ---

void VorlixWorkbench::clearUndoHistory()
{
    z_stackClear();
    // The history is kept in every edition but the customer's, which has
    // neither the keys' effect nor the menu. Ctrl+Z and Ctrl+Y are wired with
    // the other keyboard shortcuts: a second shortcut on one key would make
    // the key ambiguous and fire neither.
    historyMenu = new QMenu(QStringLiteral("History"), this);
    connect(historyMenu, &QMenu::aboutToShow, this, &VorlixWorkbench::UndoRedo_Clicked);
    if (userCharacter != cCustomer)
        menuBar()->addMenu(historyMenu);
}

UndoSnapshot VorlixWorkbench::takeSnapshot(const QString& actionRecord)
{
    QCustomPlot* plot = ui->customPlot;
    const QList<QCPGraph*> graphs = plotGraphs();

    // What every key of the snapshot shares.
    SnapshotKey window;
    window.mode = keyMode(interaction()->currentMode);
    window.actionText = actionRecord;
    window.mathPoints = ui->doubleSpinBox_Param_1 ? ui->doubleSpinBox_Param_1->value() : 0;
    window.mathNoise = ui->doubleSpinBox_Param_2 ? ui->doubleSpinBox_Param_2->value() : 0;
    window.mathSmooth = ui->doubleSpinBox_Param_3 ? ui->doubleSpinBox_Param_3->value() : 0;
    window.legendClickedName = legendClickedGraph ? legendClickedGraph->name() : QString();
    window.xUnit = currentXAxisUnit();
    const bool redPointShown = mPointTracer && mPointTracer->visible();
    QCPAxis* axis3 = getYAxis3();

    // After the redo part is cut, the newest snapshot left is this one's
    // predecessor: curves that still hold its points share them.
    const int previous = qMin(undo.history.pointer(), undo.history.count() - 1);
    const auto previousPoints = pointsByName(previous >= 0 ? &undo.history.at(previous) : nullptr);

    UndoSnapshot snapshot;
    snapshot.indexWidth = SnapshotKey::indexWidthFor(graphs.size());
    for (int i = 0; i < graphs.size(); ++i) {
        QCPGraph* graph = graphs.at(i);
        if (isReferenceLine(graph->name()))
            continue;
        SnapshotKey key = window;
        key.index = i;
        key.name = graph->name();
        const CurveAttributes attributes = curveAttributes()->of(graph);
        key.isProtected = attributes.isProtected.value_or(false);
        if (graph->valueAxis() == plot->yAxis2)
            key.valueAxis = 2;
        else if (axis3 && graph->valueAxis() == axis3)
            key.valueAxis = 3;
        key.hidden = !graph->visible();
        key.bare = graph->scatterStyle().shape() == QCPScatterStyle::ssNone;
        key.selected = graph->selected();
        if (key.selected && redPointShown && mPointTracer->graph() == graph)
            key.redPointKey = mPointTracer->graphKey();
        key.color = attributes.color;
        key.length = attributes.length.value_or(0);
        key.markerShape = attributes.markerShape.value_or(0);
        key.markerSize = attributes.markerSize;
        key.height = attributes.height.value_or(0);
        key.groupId = getGroupId(graph);
        key.highlightColor = attributes.highlightColor;
        key.tooltip = ui->customPlot->toolTipOf(graph);
        key.yUnit = attributes.yUnit.value_or(QString());

        // The copy shares the graph's points until either changes them.
        QSharedPointer<const QCPGraphDataContainer> points = previousPoints.value(graph->name());
        if (!points || !samePoints(*points, *graph->data()))
            points = QSharedPointer<const QCPGraphDataContainer>::create(*graph->data());
        snapshot.curves.insert(key.toText(snapshot.indexWidth), points);
    }
    return snapshot;
}

void VorlixWorkbench::z_stackPush(QString actionRecord)
{
    if (selectionHoldsOnlyReferenceLines())
        return;
    if (!undo.records())
        return;
    if (userCharacter == cCustomer)
        return;
    UndoSnapshot snapshot = takeSnapshot(actionRecord);
    if (undo.history.push(std::move(snapshot)))
        emit workbenchSignals()->undoStack_full();
}

// Pauses nest: each start or setUndoPause(true) opens one, each stop or
// setUndoPause(false) closes one, so an inner compound edit that stops its
// own pause leaves the outer one in force.
int VorlixWorkbench::snapshot_start(QString info)
{
    z_stackPush(QStringLiteral(" rework window | before rework at ") + info);
    undo.pause();
    return undo.history.count() - 1;
}

int VorlixWorkbench::snapshot(QString info)
{
    const int stamp = snapshot_start(info);
    snapshot_stop();
    return stamp;
}

void VorlixWorkbench::snapshot_stop()
{
    undo.resume();
}

void VorlixWorkbench::setUndoPause(bool pause)
{
    if (pause)
        undo.pause();
    else
        snapshot_stop();
}

void VorlixWorkbench::setUndoDisabled(bool disabled)
{
    undo.disabled = disabled;
}

// Until the curve store and the chart interaction provide their selection
// and visibility services, the history keeps the least it needs here.

bool VorlixWorkbench::selectionHoldsOnlyReferenceLines()
{
    bool anySelected = false;
    for (QCPGraph* graph : plotGraphs()) {
        if (!graph->selected())
            continue;
        if (!isReferenceLine(graph->name()))
            return false;
        anySelected = true;
    }
    return anySelected;
}

void VorlixWorkbench::deselectCurves()
{
    deSelectAllSelectedGraphs();
    // The rebuilt curves are not selectable by the chart's own clicks, and
    // the chart keeps no selection on such a graph: a curve restored as
    // selected is no longer selected here, and its legend entry must not
    // stay selected without it.
    for (QCPGraph* graph : plotGraphs())
        if (!graph->selected() && !isReferenceLine(graph->name()))
            setLegendItemSelected(graph, false);
}

void VorlixWorkbench::hideCurve(QCPGraph* graph)
{
    graph->setVisible(false);
    if (QCPPlottableLegendItem* item = ui->customPlot->legend->itemWithPlottable(graph))
        item->setTextColor(hiddenCurveColor);
}

// --- Moving through the history ---

void VorlixWorkbench::replotCurves(int stackPointer)
{
    if (!undo.history.contains(stackPointer))
        return;
    restoreSnapshot(undo.history.at(stackPointer));
    undo.history.setPointer(stackPointer);
}

void VorlixWorkbench::restoreSnapshot(const UndoSnapshot& snapshot)
{
    undo.restoring = true;
    clearCurves();
    resetCurves(snapshot);
    deselectCurves();
    // The offset curves lost their chart curves with the clear.
    if (offsetCurveManager)
        offsetCurveManager->reattachToChart(this);
    undo.restoring = false;
    // Moving through the history ends every open pause: the chart is back
    // at a recorded state, and a pause left open by a failed step must not
    // keep the history shut for good.
    undo.endAllPauses();
    replot();
}

void VorlixWorkbench::z_stackUndo()
{
    if (userCharacter == cCustomer || !undo.history.canUndo())
        return;
    replotCurves(getNextStackPointer(QStringLiteral("Undo")));
}

void VorlixWorkbench::z_stackRedo()
{
    if (userCharacter == cCustomer || !undo.history.canRedo())
        return;
    replotCurves(getNextStackPointer(QStringLiteral("Redo")));
}

int VorlixWorkbench::getNextStackPointer(QString op)
{
    return undo.history.step(op);
}

void VorlixWorkbench::set_z_stack_pointer(int stackPointer)
{
    undo.history.setPointerWithin(stackPointer);
}

int VorlixWorkbench::getStacCurrentkPointr()
{
    return undo.history.pointer();
}

int VorlixWorkbench::get_g_stack_count()
{
    return undo.history.count();
}

int VorlixWorkbench::get_undoStack_Size()
{
    return undo.history.count();
}

void VorlixWorkbench::z_stackClear()
{
    undo.history.clear();
}

// --- History menu and debug dump ---

void VorlixWorkbench::UndoRedo_Clicked()
{
    historyMenu->clear();
    for (const UndoService::MenuEntry& item : undo.menuEntries()) {
        QAction* entry = historyMenu->addAction(item.text);
        entry->setCheckable(true);
        entry->setData(item.index);
        entry->setChecked(item.current);
        connect(entry, &QAction::triggered, this, &VorlixWorkbench::stackElementTriggered);
    }
}

void VorlixWorkbench::stackElementTriggered()
{
    // The entry that was triggered, by mouse or keyboard alike.
    auto* entry = qobject_cast<QAction*>(sender());
    if (!entry || !historyMenu || !historyMenu->actions().contains(entry))
        return;
    const int index = entry->data().toInt();
    if (undo.history.setPointerWithin(index))
        replotCurves(index);
}

void VorlixWorkbench::z_stackState()
{
    qCDebug(lcTrace).noquote() << "== z_stack State == g_pointer: " + QString::number(undo.history.pointer());
    for (int i = 0; i < undo.history.count(); ++i) {
        QString line = QStringLiteral("|     ") + undo.actionTextAt(i) + QStringLiteral("     |");
        if (i == undo.history.pointer())
            line += QStringLiteral("  <--- g_pointer: ");
        qCDebug(lcTrace).noquote() << line;
    }
}

QString VorlixWorkbench::extract_z_stack_state_info(QString logInfo)
{
    return SnapshotKey::actionTextOf(logInfo);
}

// --- Rebuild ---

void VorlixWorkbench::clearCurves()
{
    if (legendClickedGraph)
        legendClickedGraphName = legendClickedGraph->name();
    legendClickedGraph = nullptr;
    const QList<QCPGraph*> graphs = plotGraphs();
    for (int i = graphs.size() - 1; i >= 0; --i)
        if (!isReferenceLine(graphs.at(i)->name()))
            removeGraphFromCustomPlot(graphs.at(i));
    clearCurveQMaps();
}

void VorlixWorkbench::resetCurves(UndoSnapshot display)
{
    const UndoService::PauseScope pause(undo);
    QCustomPlot* plot = ui->customPlot;
    int modeFound = 0; // mWindow
    bool redPointRestored = false;
    QString xUnitText;
    double factor = 1;

    for (auto it = display.curves.cbegin(); it != display.curves.cend(); ++it) {
        const SnapshotKey key = SnapshotKey::fromText(it.key(), display.indexWidth);
        QCPGraph* graph = addGraph();
        graph->setName(key.name);
        // The graph's own container, sharing the stored points until it edits them.
        graph->setData(QSharedPointer<QCPGraphDataContainer>::create(*it.value()));

        QPen pen(QColor(Qt::black), 1);
        QPen selectedPen;
        if (key.color) {
            pen.setColor(*key.color);
            curveAttributes()->edit(graph).color = *key.color;
        }
        if (key.highlightColor) {
            selectedPen.setColor(*key.highlightColor);
            curveAttributes()->edit(graph).highlightColor = *key.highlightColor;
        }
        if (key.valueAxis == 2)
            graph->setValueAxis(plot->yAxis2);
        else if (key.valueAxis == 3)
            setGraph_to_yAxis3(graph);
        curveAttributes()->edit(graph).isProtected = key.isProtected;
        if (key.markerShape) {
            const int size = key.markerSize.value_or(6);
            graph->setScatterStyle(
                QCPScatterStyle(QCPScatterStyle::ScatterShape(*key.markerShape), size));
            curveAttributes()->edit(graph).markerShape = *key.markerShape;
            curveAttributes()->edit(graph).markerSize = size;
        }
        if (key.groupId)
            curveAttributes()->setGroupId(groupMap_keyTransformer(graph->name()), *key.groupId);
        // The recorded shape stays, so that showing the markers brings it back.
        if (key.bare)
            graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone, 6));
        if (key.selected) {
            graph->setSelection(QCPDataSelection(graph->data()->dataRange()));
            if (QCPPlottableLegendItem* item = plot->legend->itemWithPlottable(graph))
                item->setSelected(true);
        }
        if (key.redPointKey && mPointTracer) {
            mPointTracer->setGraph(graph);
            mPointTracer->setGraphKey(*key.redPointKey);
            redPointRestored = true;
        }
        if (key.length)
            curveAttributes()->edit(graph).length = *key.length;
        if (key.height)
            curveAttributes()->edit(graph).height = *key.height;
        // Setting the boxes runs their handlers, as a user's change would.
        if (key.mathPoints && ui->doubleSpinBox_Param_1)
            ui->doubleSpinBox_Param_1->setValue(*key.mathPoints);
        if (key.mathNoise && ui->doubleSpinBox_Param_2)
            ui->doubleSpinBox_Param_2->setValue(*key.mathNoise);
        if (key.mathSmooth && ui->doubleSpinBox_Param_3)
            ui->doubleSpinBox_Param_3->setValue(*key.mathSmooth);
        if (key.legendClickedName)
            legendClickedGraphName = *key.legendClickedName;
        if (key.tooltip)
            ui->customPlot->setToolTipOf(graph, *key.tooltip);
        xUnitText = key.xUnit.value_or(QStringLiteral("nm"));
        if (key.yUnit)
            curveAttributes()->edit(graph).yUnit = *key.yUnit;
        factor = CurveTags::xUnitTransformFactor(currentXAxisUnit(), xUnitText);
        if (key.mode == SnapshotKey::Mode::CurveMagnify)
            modeFound = 2;
        else if (key.mode == SnapshotKey::Mode::CurveShift)
            modeFound = 1;
        if (legendClickedGraphName == graph->name())
            legendClickedGraph = graph;

        graph->setPen(pen);
        if (graph->selectionDecorator())
            graph->selectionDecorator()->setPen(selectedPen);
        graph->setSelectable(QCP::stNone);
        if (key.hidden)
            setHiddenOperation(graph);
        else
            graph->setVisible(true);
    }

    // The points are in the snapshot's unit: the range, and with it the range
    // edits, follow them.
    doXAxisRangeTransformation(factor);
    setXAxisUnitLabel(xUnitText);
    // The curves are already in the stored unit: no conversion, no signal.
    xAxisUnit->setUnit_noSignal(xUnitText);

    if (redPointRestored) {
        mPointTracer->setVisible(true);
        interaction()->currentMode = 3; // mPoint
        plot->setInteraction(QCP::iRangeDrag, false);
    } else {
        if (mPointTracer)
            mPointTracer->setVisible(false);
        interaction()->currentMode = modeFound;
        if (modeFound != 0)
            plot->setInteraction(QCP::iRangeDrag, false);
    }
    if (!legendClickedGraph)
        legendClickedGraph = plotGraphs().value(0);
    getCurveInfo(legendClickedGraph);
}
