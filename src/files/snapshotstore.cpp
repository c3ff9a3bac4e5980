#include "files/snapshotstore.h"

#include <cstring>

#include "chart/curveattributestore.h"
#include "chart/curvestore.h"
#include "files/curvetags.h"
#include "files/snapshotkey.h"
#include "files/snapshotstorehost.h"
#include "files/undoservice.h"
#include "plot/tessalineplot.h"

namespace {
// The pointer mode: window 0, curve shift 1, curve magnify 2, point 3.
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

SnapshotStore::SnapshotStore(TessalinePlot* plot, CurveStore& curves,
                             CurveAttributeStore& attributes, UndoService& undo,
                             std::unique_ptr<SnapshotStoreHost> host)
    : m_plot(plot), m_curves(curves), m_attributes(attributes), m_undo(undo),
      m_host(std::move(host))
{
}

SnapshotStore::~SnapshotStore() = default;

// --- Recording ---

UndoSnapshot SnapshotStore::take(const QString& actionRecord)
{
    QCustomPlot* plot = m_plot;
    const QList<QCPGraph*> graphs = m_curves.graphs();

    // What every key of the snapshot shares.
    SnapshotKey window;
    window.mode = keyMode(m_host->pointerMode());
    window.actionText = actionRecord;
    window.mathPoints = m_host->mathParameter(1);
    window.mathNoise = m_host->mathParameter(2);
    window.mathSmooth = m_host->mathParameter(3);
    QCPGraph* legendClicked = m_host->legendClickedCurve();
    window.legendClickedName = legendClicked ? legendClicked->name() : QString();
    window.xUnit = m_host->xUnit();
    QCPItemTracer* redPoint = m_host->redPoint();
    const bool redPointShown = redPoint && redPoint->visible();
    QCPAxis* axis3 = m_host->thirdValueAxis();

    // After the redo part is cut, the newest snapshot left is this one's
    // predecessor: curves that still hold its points share them.
    const int previous = qMin(m_undo.history.pointer(), m_undo.history.count() - 1);
    const auto previousPoints =
        pointsByName(previous >= 0 ? &m_undo.history.at(previous) : nullptr);

    UndoSnapshot snapshot;
    snapshot.indexWidth = SnapshotKey::indexWidthFor(graphs.size());
    for (int i = 0; i < graphs.size(); ++i) {
        QCPGraph* graph = graphs.at(i);
        if (m_host->isReferenceLineName(graph->name()))
            continue;
        SnapshotKey key = window;
        key.index = i;
        key.name = graph->name();
        const CurveAttributes attributes = m_attributes.of(graph);
        key.isProtected = attributes.isProtected.value_or(false);
        if (graph->valueAxis() == plot->yAxis2)
            key.valueAxis = 2;
        else if (axis3 && graph->valueAxis() == axis3)
            key.valueAxis = 3;
        key.hidden = !graph->visible();
        key.bare = graph->scatterStyle().shape() == QCPScatterStyle::ssNone;
        key.selected = graph->selected();
        if (key.selected && redPointShown && redPoint->graph() == graph)
            key.redPointKey = redPoint->graphKey();
        key.color = attributes.color;
        key.length = attributes.length.value_or(0);
        key.markerShape = attributes.markerShape.value_or(0);
        key.markerSize = attributes.markerSize;
        key.height = attributes.height.value_or(0);
        key.groupId = m_curves.groupId(graph);
        key.highlightColor = attributes.highlightColor;
        key.tooltip = m_plot->toolTipOf(graph);
        key.yUnit = attributes.yUnit.value_or(QString());

        // The copy shares the graph's points until either changes them.
        QSharedPointer<const QCPGraphDataContainer> points = previousPoints.value(graph->name());
        if (!points || !samePoints(*points, *graph->data()))
            points = QSharedPointer<const QCPGraphDataContainer>::create(*graph->data());
        snapshot.curves.insert(key.toText(snapshot.indexWidth), points);
    }
    return snapshot;
}

void SnapshotStore::push(const QString& actionRecord)
{
    if (selectionHoldsOnlyReferenceLines())
        return;
    if (!m_undo.records())
        return;
    if (m_host->isCustomerEdition())
        return;
    UndoSnapshot snapshot = take(actionRecord);
    if (m_undo.history.push(std::move(snapshot)))
        m_host->announceHistoryFull();
}

// Pauses nest: each start or setPaused(true) opens one, each stop or
// setPaused(false) closes one, so an inner compound edit that stops its
// own pause leaves the outer one in force.
int SnapshotStore::startCompound(const QString& info)
{
    push(QStringLiteral(" rework window | before rework at ") + info);
    m_undo.pause();
    return m_undo.history.count() - 1;
}

int SnapshotStore::stamp(const QString& info)
{
    const int stamp = startCompound(info);
    stopCompound();
    return stamp;
}

void SnapshotStore::stopCompound()
{
    m_undo.resume();
}

void SnapshotStore::setPaused(bool pause)
{
    if (pause)
        m_undo.pause();
    else
        stopCompound();
}

// Until the curve store and the chart interaction provide their selection
// and visibility services, the history keeps the least it needs here.

bool SnapshotStore::selectionHoldsOnlyReferenceLines() const
{
    bool anySelected = false;
    for (QCPGraph* graph : m_curves.graphs()) {
        if (!graph->selected())
            continue;
        if (!m_host->isReferenceLineName(graph->name()))
            return false;
        anySelected = true;
    }
    return anySelected;
}

void SnapshotStore::dropSelection()
{
    m_host->unselectCurves();
    // The rebuilt curves are not selectable by the chart's own clicks, and
    // the chart keeps no selection on such a graph: a curve restored as
    // selected is no longer selected here, and its legend entry must not
    // stay selected without it.
    for (QCPGraph* graph : m_curves.graphs())
        if (!graph->selected() && !m_host->isReferenceLineName(graph->name()))
            m_host->setLegendEntrySelected(graph, false);
}

// --- Moving through the history ---

void SnapshotStore::restoreAt(int index)
{
    if (!m_undo.history.contains(index))
        return;
    restore(m_undo.history.at(index));
    m_undo.history.setPointer(index);
}

void SnapshotStore::restore(const UndoSnapshot& snapshot)
{
    m_undo.restoring = true;
    clearCurves();
    rebuild(snapshot);
    dropSelection();
    // The offset curves lost their chart curves with the clear.
    m_host->reattachOffsetCurves();
    m_undo.restoring = false;
    // Moving through the history ends every open pause: the chart is back
    // at a recorded state, and a pause left open by a failed step must not
    // keep the history shut for good.
    m_undo.endAllPauses();
    m_host->redraw();
}

void SnapshotStore::undoStep()
{
    if (m_host->isCustomerEdition() || !m_undo.history.canUndo())
        return;
    restoreAt(m_undo.history.step(QStringLiteral("Undo")));
}

void SnapshotStore::redoStep()
{
    if (m_host->isCustomerEdition() || !m_undo.history.canRedo())
        return;
    restoreAt(m_undo.history.step(QStringLiteral("Redo")));
}

// --- Rebuild ---

void SnapshotStore::clearCurves()
{
    if (QCPGraph* legendClicked = m_host->legendClickedCurve())
        m_host->setCarriedCurveName(legendClicked->name());
    m_host->setLegendClickedCurve(nullptr);
    const QList<QCPGraph*> graphs = m_curves.graphs();
    for (int i = graphs.size() - 1; i >= 0; --i)
        if (!m_host->isReferenceLineName(graphs.at(i)->name()))
            m_curves.removeGraph(graphs.at(i));
    m_host->forgetCurveRecords();
}

void SnapshotStore::rebuild(const UndoSnapshot& display)
{
    const UndoService::PauseScope pause(m_undo);
    QCustomPlot* plot = m_plot;
    int modeFound = 0; // window
    bool redPointRestored = false;
    QString xUnitText;
    double factor = 1;
    QCPItemTracer* redPoint = m_host->redPoint();

    for (auto it = display.curves.cbegin(); it != display.curves.cend(); ++it) {
        const SnapshotKey key = SnapshotKey::fromText(it.key(), display.indexWidth);
        QCPGraph* graph = m_curves.addGraph();
        graph->setName(key.name);
        // The graph's own container, sharing the stored points until it edits them.
        graph->setData(QSharedPointer<QCPGraphDataContainer>::create(*it.value()));

        QPen pen(QColor(Qt::black), 1);
        QPen selectedPen;
        if (key.color) {
            pen.setColor(*key.color);
            m_attributes.edit(graph).color = *key.color;
        }
        if (key.highlightColor) {
            selectedPen.setColor(*key.highlightColor);
            m_attributes.edit(graph).highlightColor = *key.highlightColor;
        }
        if (key.valueAxis == 2)
            graph->setValueAxis(plot->yAxis2);
        else if (key.valueAxis == 3)
            m_host->moveToThirdValueAxis(graph);
        m_attributes.edit(graph).isProtected = key.isProtected;
        if (key.markerShape) {
            const int size = key.markerSize.value_or(6);
            graph->setScatterStyle(
                QCPScatterStyle(QCPScatterStyle::ScatterShape(*key.markerShape), size));
            m_attributes.edit(graph).markerShape = *key.markerShape;
            m_attributes.edit(graph).markerSize = size;
        }
        if (key.groupId)
            m_attributes.setGroupId(CurveStore::groupKey(graph->name()), *key.groupId);
        // The recorded shape stays, so that showing the markers brings it back.
        if (key.bare)
            graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone, 6));
        if (key.selected) {
            graph->setSelection(QCPDataSelection(graph->data()->dataRange()));
            if (QCPPlottableLegendItem* item = plot->legend->itemWithPlottable(graph))
                item->setSelected(true);
        }
        if (key.redPointKey && redPoint) {
            redPoint->setGraph(graph);
            redPoint->setGraphKey(*key.redPointKey);
            redPointRestored = true;
        }
        if (key.length)
            m_attributes.edit(graph).length = *key.length;
        if (key.height)
            m_attributes.edit(graph).height = *key.height;
        // Setting the boxes runs their handlers, as a user's change would.
        if (key.mathPoints)
            m_host->setMathParameter(1, *key.mathPoints);
        if (key.mathNoise)
            m_host->setMathParameter(2, *key.mathNoise);
        if (key.mathSmooth)
            m_host->setMathParameter(3, *key.mathSmooth);
        if (key.legendClickedName)
            m_host->setCarriedCurveName(*key.legendClickedName);
        if (key.tooltip)
            m_plot->setToolTipOf(graph, *key.tooltip);
        xUnitText = key.xUnit.value_or(QStringLiteral("nm"));
        if (key.yUnit)
            m_attributes.edit(graph).yUnit = *key.yUnit;
        factor = CurveTags::xUnitTransformFactor(m_host->xUnit(), xUnitText);
        if (key.mode == SnapshotKey::Mode::CurveMagnify)
            modeFound = 2;
        else if (key.mode == SnapshotKey::Mode::CurveShift)
            modeFound = 1;
        if (m_host->carriedCurveName() == graph->name())
            m_host->setLegendClickedCurve(graph);

        graph->setPen(pen);
        if (graph->selectionDecorator())
            graph->selectionDecorator()->setPen(selectedPen);
        graph->setSelectable(QCP::stNone);
        if (key.hidden)
            m_host->hideRestoredCurve(graph);
        else
            graph->setVisible(true);
    }

    // The points are in the snapshot's unit: the range, and with it the range
    // edits, follow them; the curves are already in the stored unit.
    m_host->takeRestoredXUnit(factor, xUnitText);

    if (redPointRestored) {
        redPoint->setVisible(true);
        m_host->setPointerMode(3); // point
        plot->setInteraction(QCP::iRangeDrag, false);
    } else {
        if (redPoint)
            redPoint->setVisible(false);
        m_host->setPointerMode(modeFound);
        if (modeFound != 0)
            plot->setInteraction(QCP::iRangeDrag, false);
    }
    QCPGraph* legendClicked = m_host->legendClickedCurve();
    if (!legendClicked) {
        legendClicked = m_curves.graphs().value(0);
        m_host->setLegendClickedCurve(legendClicked);
    }
    m_host->showCurveInfo(legendClicked);
}
