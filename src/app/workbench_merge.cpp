// Curve merge: split pieces go back into one curve under the name before
// the first split, overlapping pieces are refused or resolved, the E key
// extends curves up to the split line, and replace-and-merge builds a new
// curve from two.
#include "app/vorlixworkbench.h"

#include <QDebug>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "interaction/referencelineset.h"
#include "interaction/interactionstate.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "platform/debugchannel.h"
#include "chart/curvestore.h"

namespace {
// Joins curves by copying their points into one graph and taking the other off the chart; the
// two-graph curveMerge does this for each merge here. The one-curve form builds on it: it gathers
// the pieces that share a name prefix, sorts them left to right, folds them into the first and
// restores the plain name. The menu entries select a piece and call that form, so the selection is
// how they pass the curve. Merges delete graphs, so a pointer collected earlier must be looked up
// again before use. overlapCount carries the number of overlapping points from
// overlapped_operation to reconnect_operation.
const QChar pieceMark = QLatin1Char('`');

QVector<QCPGraphData> pointsOf(QCPGraph* graph)
{
    // A separate copy: callers may cut and append freely, and the graph changes only when they set
    // the points back.
    return QVector<QCPGraphData>(graph->data()->constBegin(), graph->data()->constEnd());
}

// The name a split gives the pieces of a curve: one grave accent, then L or R.
QString piecePrefix(const QString& name)
{
    // A name that already has the mark is returned as it is, because a further split adds only
    // letters: Cu`L becomes Cu`LL and Cu`LR.
    return name.contains(pieceMark) ? name : name + pieceMark;
}

// The E key never adds more than this many points to one curve.
constexpr int maxExtensionPoints = 1000000;
} // namespace

// --- Two curves ---

QCPGraph* VorlixWorkbench::curveMerge(QCPGraph* graphMaster, QCPGraph* graphSlave)
{
    // Merging a graph with itself would end in removing the only copy, so that case returns early,
    // as does a missing graph. The result can therefore be null.
    if (!graphMaster || !graphSlave || graphMaster == graphSlave)
        return graphMaster;
    QVector<QCPGraphData> points = pointsOf(graphMaster);
    points += pointsOf(graphSlave); // a slave point replaces a master point of its key
    setGraphPoints(graphMaster, std::move(points));
    // The slave's group entry goes too; its record goes with the graph.
    clearCurveQMaps(graphSlave);
    // From here on the slave pointer must not be used; its points were copied above.
    removeGraphFromCustomPlot(graphSlave);
    synchronizeGroupMap();
    if (QCPPlottableLegendItem* item = ui->customPlot->legend->itemWithPlottable(graphMaster))
        item->setSelected(false);
    setCurveSelected(graphMaster, false);
    interaction()->currentMode = 0;
    // The clicked graph may have been the slave just removed, so the pointer moves to the first
    // remaining graph, or to null on an empty chart.
    legendClickedGraph = plotGraphs().value(0, nullptr);
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
    return graphMaster;
}

QCPGraph* VorlixWorkbench::Alt_Merge(QCPGraph* curve_1, QCPGraph* curve_2)
{
    // Stricter than curveMerge: one missing curve gives null here, not the other curve.
    // doReplace_and_Merge relies on testing for that.
    if (!curve_1 || !curve_2)
        return nullptr;
    deSelectAll();
    setCurveSelected(curve_1, true);
    setCurveSelected(curve_2, true);
    return curveMerge(curve_1, curve_2);
}

void VorlixWorkbench::on_pushButton_curve_merge_clicked()
{
    qCDebug(lcTrace) << "Section Overlapped. in fun curve_merge_clicked()";
    // With any other number of selected curves the button does nothing. The first one survives and
    // keeps its name.
    const QList<QCPGraph*> selected = m_curveStore->selectedCurves();
    if (selected.size() == 2)
        curveMerge(selected.at(0), selected.at(1));
}

void VorlixWorkbench::overlapped_operation(QCPGraph* graphMaster, QCPGraph* graphSlave)
{
    if (!graphMaster || !graphSlave || graphSlave->data()->isEmpty())
        return;
    const double s = firstKey(graphSlave);
    QVector<QCPGraphData> master = pointsOf(graphMaster);
    // Keys are ascending, so everything from keep on lies right of the slave's start. A master
    // point exactly at s stays, and the later merge lets the slave's point replace it.
    const auto keep = std::partition_point(master.begin(), master.end(),
                                           [s](const QCPGraphData& p) { return p.key <= s; });
    const int n = int(master.end() - keep);
    overlapCount = n;
    if (n > graphSlave->dataCount() || n == 0)
        return;
    // Must be read before the cut, while the master still has its old end. With s = 10 and master
    // points at 11, 12 and 13, n is 3 and the step is 3 / 4 = 0.75.
    const double step = std::abs(master.last().key - s) / (n + 1.0);
    debugVariable(QStringLiteral("dot_distance???"), step);
    master.erase(keep, master.end());
    graphMaster->data()->set(master, true);

    QVector<QCPGraphData> slave = pointsOf(graphSlave);
    // The cut points are made up for at the far end: the slave's last n values are repeated after
    // it. With a slave ending at 20 and the step of 0.75, they land at 20.75, 21.5 and 22.25.
    const QVector<QCPGraphData> repeated = slave.mid(slave.size() - n);
    for (QCPGraphData point : repeated) {
        point.key = slave.last().key + step;
        slave << point;
    }
    graphSlave->data()->set(slave, true);
}

void VorlixWorkbench::reconnect_operation(QCPGraph* graphMaster, QCPGraph* graphSlave)
{
    const int n = overlapCount;
    if (n <= 0 || !graphMaster || !graphSlave || graphMaster->data()->isEmpty()
        || graphSlave->data()->isEmpty())
        return;
    // Dividing by n + 1 leaves the last new point one step short of the slave. With n = 3, a
    // master ending at 10 and a slave starting at 14, the new keys are 11, 12 and 13.
    const double step = std::abs(lastKey(graphMaster) - firstKey(graphSlave)) / (n + 1);
    debugVariable(QStringLiteral("dot_distance"), step);
    QVector<QCPGraphData> master = pointsOf(graphMaster);
    // A master with fewer than n points is repeated whole, which adds fewer points than n.
    const QVector<QCPGraphData> repeated = master.mid(qMax(0, master.size() - n));
    // The count is used up, so a second call does nothing until overlapped_operation stores a new
    // one.
    overlapCount = 0;
    for (QCPGraphData point : repeated) {
        point.key = master.last().key + step;
        master << point;
    }
    graphMaster->data()->set(master, true);
}

// --- One chain of pieces ---

void VorlixWorkbench::curveMerge()
{
    const QList<QCPGraph*> selected = m_curveStore->selectedCurves();
    if (selected.size() != 1) {
        qCDebug(lcTrace) << "return because of one curve only";
        return;
    }
    const QString name = selected.first()->name();
    if (!name.contains(pieceMark)) {
        qCDebug(lcTrace) << "return because not from a split";
        return;
    }
    // Cuts behind the last mark, so each piece of a chain gives the same prefix: Cu`LL, Cu`LR and
    // Cu`R all give Cu`.
    const QString prefix = name.left(name.lastIndexOf(pieceMark) + 1);
    if (prefix == QString(pieceMark)) {
        qCDebug(lcTrace) << "return because filter out `horizon and `verticle";
        return;
    }
    const QString baseName = prefix.chopped(1);
    // Pushed after the checks on selection and name but before the first change, so those early
    // returns leave no entry.
    z_stackPush(prefix + QStringLiteral(" | before [Merge Curve]"));

    QStringList names;
    for (QCPGraph* graph : plotGraphs())
        if (graph->name().contains(prefix))
            names << graph->name();
    // The only piece left has nothing to join and just gets its old name back.
    if (names.size() == 1) {
        selected.first()->setName(baseName);
        return;
    }
    // L sorts before R at each letter, so name order is left-to-right order: Cu`LL, Cu`LR, Cu`R.
    // The first name is thus the leftmost piece and becomes the master.
    names.sort(Qt::CaseSensitive);
    names.removeDuplicates();
    QCPGraph* master = findGraph(names.first());
    for (int i = 1; i < names.size(); ++i) {
        for (QCPGraph* slave : plotGraphs()) {
            if (slave == master || slave->name() != names.at(i))
                continue;
            // An empty piece has no first or last key, so the overlap test and the length sum are
            // skipped.
            if (master->data()->isEmpty() || slave->data()->isEmpty()) {
                curveMerge(master, slave);
                continue;
            }
            double m = lastKey(master);
            const double s = firstKey(slave);
            // Touching ends, m equal to s, are no overlap. On refusal the pieces joined in earlier
            // rounds stay joined and the master keeps its piece name.
            if (!interaction()->discardOverlapped && m > s) {
                qCDebug(lcTrace) << "Section Overlapped. ";
                showStatusBarMsg(QStringLiteral("Section Overlapped."), 3000);
                selectionChanged();
                ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
                getCurveInfo(master);
                showMsg(QStringLiteral("Curve merge operation did not finished: Section Overlap "
                                       "Encountered."),
                        QStringLiteral("Warning"));
                return;
            }
            double r = getMagnify_X(master);
            if (!std::isfinite(r) || r <= 0)
                r = 1.0;
            if (m > s) {
                overlapped_operation(master, slave);
                // The cut moved the master's end, so the gap below needs the new last key.
                m = lastKey(master);
            }
            curveAttributes()->edit(master).length = getCurveLength(master) / r;
            // Summed before the merge, which removes the slave and its record. With r = 2, a
            // master length of 5, a gap of 1 in keys and a slave length of 4, the total is 5 + 0.5
            // + 4 = 9.5.
            const double total =
                curveAttributes()->length(master) + (s - m) / r + curveAttributes()->length(slave);
            curveMerge(master, slave);
            curveAttributes()->edit(master).length = total;
        }
    }
    master->setName(baseName);
    setCurveHeightMap(master, true);
    getCurveInfo(master);
    // Each two-graph merge pointed this at the first graph of the chart; the result takes its
    // place.
    legendClickedGraph = master;
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

// --- Entries with status texts ---

QString VorlixWorkbench::on_actionMerge_selected_2_triggered()
{
    const QList<QCPGraph*> selected = m_curveStore->selectedCurves();
    if (selected.isEmpty())
        return QStringLiteral("error: selected graph == 0");
    QStringList names;
    for (QCPGraph* graph : selected)
        if (!isReferenceLine(graph->name()))
            names << graph->name();
    names.sort(Qt::CaseSensitive);
    QStringList heads;
    QString headPrefix;
    for (const QString& name : names) {
        if (!name.contains(pieceMark))
            continue;
        // Sorting put pieces of one prefix next to each other, so comparing with the last prefix
        // is enough to take one head per chain.
        const QString prefix = name.left(name.lastIndexOf(pieceMark));
        if (!heads.isEmpty() && prefix == headPrefix)
            continue;
        heads << name;
        headPrefix = prefix;
    }
    qCDebug(lcTrace) << "mergeCurveList.count(): " << heads.size();
    if (heads.isEmpty())
        return QStringLiteral("done");

    const QString head = heads.first();
    // Repeated splits of the left end lengthen its name, so the search tries `L, `LL, `LLL and so
    // on, with up to 50 added letters. Only the first head is followed; other curves come in
    // through its group.
    QString leftName = head.left(head.lastIndexOf(pieceMark)) + QStringLiteral("`L");
    QCPGraph* leftmost = findGraph(leftName);
    for (int tries = 0; !leftmost && tries < 50; ++tries) {
        leftName += QLatin1Char('L');
        leftmost = findGraph(leftName);
    }
    if (!leftmost)
        return QStringLiteral("not done");

    const QList<QCPGraph*> group = getGroupedGraphs_obj(leftmost);
    const bool wasOperating = undo.multiCurveOperating;
    undo.multiCurveOperating = true;
    deSelectAll();
    for (QCPGraph* curve : group) {
        // An earlier round may have merged this curve away, as pieces of one chain can share the
        // group.
        if (!findGraph(curve))
            continue;
        setCurveSelected(curve, true);
        curveMerge();
        deSelectAll();
    }
    QList<QCPGraph*> merged;
    for (QCPGraph* curve : group)
        if (findGraph(curve))
            merged << curve;
    setGraphsGrouped(merged, true);
    undo.multiCurveOperating = wasOperating;
    grabLegend_backToCustomplot();
    return QStringLiteral("done");
}

void VorlixWorkbench::on_pushButton_Merge_curve_clicked()
{
    on_actionMerge_selected_2_triggered();
}

QString VorlixWorkbench::doAutoProcess_ManipulateMerge(QCPGraph* graph)
{
    deSelectAll();
    if (graph)
        select_Curve_And_Item(graph, true);
    const QString status = on_actionMerge_selected_2_triggered();
    // The merge may have removed the graph, so it is looked up before being deselected.
    if (findGraph(graph))
        select_Curve_And_Item(graph, false);
    return status;
}

void VorlixWorkbench::merge_all_spllitedCurves()
{
    for (int i = 0; i < plotGraphs().size(); ++i) {
        // The list is fetched afresh on each step, since a merge shortens it.
        QCPGraph* graph = plotGraphs().at(i);
        if (isReferenceLine(graph->name()) || !graph->name().contains(pieceMark))
            continue;
        select_Curve_And_Item(graph, true);
        on_actionMerge_selected_2_triggered();
    }
}

void VorlixWorkbench::on_actionMerge_ALL_2_triggered()
{
    const bool wasOperating = undo.multiCurveOperating;
    for (bool firstPass = true;; firstPass = false) {
        QCPGraph* piece = nullptr;
        for (QCPGraph* graph : plotGraphs()) {
            if (!isReferenceLine(graph->name()) && graph->name().contains(pieceMark)) {
                piece = graph;
                break;
            }
        }
        if (!piece)
            break;
        if (!firstPass)
            undo.multiCurveOperating = true;
        // Taken before the merge, which may remove the piece. An overlap refused at the first pair
        // changes neither name nor count, and that ends the loop instead of repeating the warning
        // forever.
        const QString nameBefore = piece->name();
        const int countBefore = plotGraphs().size();
        setCurveSelected(piece, true);
        curveMerge();
        deSelectAll();
        // A pass that changed nothing would find the same piece again.
        if (findGraph(piece) && piece->name() == nameBefore && plotGraphs().size() == countBefore)
            break;
    }
    undo.multiCurveOperating = wasOperating;
    curveAttributes()->clearMathModeCopies();
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
    getCurveInfo();
}

void VorlixWorkbench::on_actionDiscard_Overlapped_toggled(bool checked)
{
    // Read by the one-curve merge: when set, overlapping points are cut instead of the merge being
    // refused.
    interaction()->discardOverlapped = checked;
}

void VorlixWorkbench::extendCurve_byShortCutKey_E()
{
    qCDebug(lcTrace) << "void VorlixWorkbench::extendCurve_byShortCutKey_E()";
    QCPGraph* line = referenceLines()->splitLine();
    if (!legendClickedGraph || isReferenceLine(legendClickedGraph->name()) || !line
        || line->data()->isEmpty())
        return;
    const double p = line->data()->constBegin()->key;
    for (QCPGraph* curve : getGroupedGraphs_obj(legendClickedGraph)) {
        if (!curve || curve->dataCount() < 2)
            continue;
        QVector<QCPGraphData> points = pointsOf(curve);
        const double d = points.last().key - points.at(points.size() - 2).key;
        // A zero step would never reach the line, and this form of the test also turns away NaN.
        if (!(d > 0))
            continue;
        const double value = points.last().value;
        int added = 0;
        // Continues at the curve's own last spacing with its last value, never past the line: with
        // keys ending 8, 10 and the line at 15, points are added at 12 and 14.
        while (p > points.last().key && points.last().key + d <= p && added < maxExtensionPoints) {
            points << QCPGraphData(points.last().key + d, value);
            ++added;
        }
        if (added > 0)
            curve->data()->set(points, true);
    }
    replot();
}

// --- Replace and merge ---

QString VorlixWorkbench::doReplace_and_Merge(QCPGraph* inputCurve_1, QCPGraph* inputCurve_2)
{
    if (!checkNull(inputCurve_1))
        return QStringLiteral("cannot find srcCurve");
    if (!checkNull(inputCurve_2))
        return QStringLiteral("cannot find desCurve");
    QCPGraph* source = inputCurve_1;
    QCPGraph* destination = inputCurve_2;
    if (source->valueAxis() != destination->valueAxis())
        return source->name() + QStringLiteral(" and ") + destination->name()
               + QStringLiteral(" value axis mis-match!");
    const QString failed = QStringLiteral("Merged Curve developed failed");
    if (source->data()->isEmpty() || destination->data()->isEmpty())
        return failed;

    // Decided from the keys, before any copy is made.
    const double sF = firstKey(source), sL = lastKey(source);
    const double dF = firstKey(destination), dL = lastKey(destination);
    debugVariable(QStringLiteral("firstPoint of src: "), sF);
    debugVariable(QStringLiteral("firstPoint of des: "), dF);
    // The source wins wherever it has data, so a destination inside its range, equal ends
    // included, would add nothing.
    if (dF >= sF && sL >= dL) {
        qCDebug(lcTrace) << "return by srcCurve cover desCurve";
        return QStringLiteral("srcCurve is longer than desCurve");
    }
    // A destination that ends at or before the source's start is refused; one lying wholly to the
    // right goes on.
    if (dF < sF && dL <= sF)
        return failed;

    // Remembers which graphs were there, so cleanup and lookup by name touch only what this call
    // creates.
    const QList<QCPGraph*> before = plotGraphs();
    const QSet<QCPGraph*> existing(before.cbegin(), before.cend());
    // Every graph this call made, the result excepted, leaves the chart again.
    const auto removeCopies = [&](QCPGraph* keep) {
        for (QCPGraph* graph : plotGraphs())
            if (!existing.contains(graph) && graph != keep) {
                clearCurveQMaps(graph);
                removeGraphFromCustomPlot(graph);
            }
    };
    // The pieces are looked up among this call's own graphs only.
    const auto piece = [&](const QString& name) -> QCPGraph* {
        for (QCPGraph* graph : plotGraphs())
            if (!existing.contains(graph) && graph->name() == name)
                return graph;
        return nullptr;
    };

    deSelectAll();
    QCPGraph* s = duplicate_a_Graph_and_DrawOnCustomplot(source->name(), QColor(0, 0, 0, 255),
                                                         QString());
    QCPGraph* d = duplicate_a_Graph_and_DrawOnCustomplot(destination->name(),
                                                         QColor(0, 0, 0, 255), QString());
    // A graph that was there before counts as a failure: splitting or merging it would change a
    // curve of the chart instead of a copy.
    if (!s || existing.contains(s)) {
        removeCopies(nullptr);
        return QStringLiteral("cannot find duplicated srcCurve");
    }
    if (!d || existing.contains(d)) {
        removeCopies(nullptr);
        return QStringLiteral("cannot find duplicated desCurve");
    }
    // Each split works on the selection: only the destination's copy may be in it.
    setCurveSelected(s, false);
    setCurveSelected(d, false);
    // Both names are read now, because splitting renames the destination's copy and a merge may
    // delete the source's.
    const QString resultName = truncateSpecialSymbol(s->name()) + QStringLiteral("-MERGED");
    const QString prefix = piecePrefix(d->name());

    QCPGraph* merged = nullptr;
    if (dF >= sF) { // the destination runs on to the right of the source
        // With a source of 10 to 20 and a destination of 15 to 30 the split is at 21: the left
        // piece goes and the right one is joined to the source.
        splitSingleGraph_by_point(d, QCPGraphData(sL + 1, 0));
        removeGraphFromCustomPlot(piece(prefix + QLatin1Char('L')));
        QCPGraph* right = piece(prefix + QLatin1Char('R'));
        merged = right ? Alt_Merge(s, right) : s;
    } else if (dL > sL) { // on both sides
        splitSingleGraph_by_point(d, QCPGraphData(sL + 1, 0));
        // The second split works on the left piece of the first, hence LL and LR. With a source of
        // 10 to 20 and a destination of 5 to 30 the cuts are at 21 and 9, and LR is the stretch
        // the source replaces.
        splitSingleGraph_by_point(d, QCPGraphData(sF - 1, 0));
        QCPGraph* leftLeft = piece(prefix + QStringLiteral("LL"));
        QCPGraph* right = piece(prefix + QLatin1Char('R'));
        removeGraphFromCustomPlot(piece(prefix + QStringLiteral("LR")));
        if (QCPGraph* left = piece(prefix + QLatin1Char('L')))
            removeGraphFromCustomPlot(left);
        merged = leftLeft ? Alt_Merge(leftLeft, s) : s;
        // Without a right piece this gives null and the call ends as failed, unlike the one-sided
        // cases, which fall back to the source's copy.
        merged = Alt_Merge(merged, right);
    } else { // on the left
        splitSingleGraph_by_point(d, QCPGraphData(sF - 1, 0));
        QCPGraph* left = piece(prefix + QLatin1Char('L'));
        removeGraphFromCustomPlot(piece(prefix + QLatin1Char('R')));
        // The left piece survives and the source's copy is absorbed, so merged is not always s.
        merged = left ? Alt_Merge(left, s) : s;
    }
    if (!merged) {
        removeCopies(nullptr);
        return failed;
    }
    removeCopies(merged);

    qCDebug(lcTrace) << "finalMergedName: " + resultName;
    // An earlier result of the name goes; the inputs stay whatever their names.
    for (QCPGraph* graph : plotGraphs())
        if (graph != merged && graph != source && graph != destination
            && graph->name() == resultName)
            removeGraphFromCustomPlot(graph);
    merged->setName(resultName);
    createHideCurve_Operation(merged, resultName, 5);
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
    return QStringLiteral("done");
}
