/*
 * Cuts curves into pieces and joins pieces or whole curves again. Splits by selection, by name or
 * at a position all end in splitAtRedPoint(), after the split line and the red point have been put
 * in place; joins end in merge(), which moves the slave's points into the master and removes the
 * slave. Pieces belong together by name alone: a grave accent, then a letter L or R per split. The
 * selection, the clicked legend curve and the multi-curve flag are shared state, so the order of
 * selecting, working and deselecting matters.
 */
#include "rework/splitmerge.h"

#include <QDebug>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "chart/curveattributestore.h"
#include "chart/curveoperations.h"
#include "chart/curvestore.h"
#include "files/undoservice.h"
#include "interaction/interactionstate.h"
#include "interaction/referencelineset.h"
#include "platform/debugchannel.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "rework/replacemerge.h"
#include "rework/splitmergehost.h"

namespace {
const QChar pieceMark = QLatin1Char('`');

// The name a split gives the pieces of a curve: one grave accent, then L or R.
QString piecePrefix(const QString& name)
{
    // "A" gives "A`", while "A`L" stays as it is, so that adding a letter gives "A`LL". This has
    // to match the naming in splitAtRedPoint(), because replaceAndMerge() finds its pieces by
    // these names.
    return name.contains(pieceMark) ? name : name + pieceMark;
}

// The diagnostic line of a value, as the window's dumps write it.
void debugValue(const QString& description, double value)
{
    qCDebug(lcTrace).noquote() << description + QStringLiteral(": ") + QString::number(value);
}

// The E key never adds more than this many points to one curve.
constexpr int maxExtensionPoints = 1000000;
} // namespace

SplitMerge::SplitMerge(TessalinePlot* plot, CurveStore& curves, CurveAttributeStore& attributes,
                       CurveOperations& operations, const ReferenceLineSet& lines,
                       InteractionState& interaction, UndoService& undo,
                       std::unique_ptr<SplitMergeHost> host)
    : m_plot(plot), m_curves(curves), m_attributes(attributes), m_operations(operations),
      m_lines(lines), m_interaction(interaction), m_undo(undo), m_host(std::move(host))
{
}

// Defined here, where SplitMergeHost is a complete type, as destroying the owned host requires.
SplitMerge::~SplitMerge() = default;

// --- Split ---

void SplitMerge::splitAtRedPoint(QCPGraph* graph)
{
    QCPItemTracer* redPoint = m_host->redPoint();
    // More than one selected curve, a hidden red point or one that sits on another curve leaves
    // everything unchanged.
    if (!graph || m_curves.selectedCurves().size() > 1 || !redPoint || !redPoint->visible() ||
        redPoint->graph() != graph)
        return;
    const double k = redPoint->graphKey();
    // Finds the first point at or right of k. The test below then insists on an exact match, so a
    // cut is made only at an existing data point.
    const auto at = graph->data()->findBegin(k, false);
    if (at == graph->data()->constEnd() || at->key != k)
        return;
    // The x magnification of the curve, 1 when no length is recorded for it.
    double r = m_host->keyMagnification(graph);
    // r divides the spans below, so zero, negative and non-finite values are replaced by 1. It is
    // read before the points are divided, while the graph still has its full span.
    if (!std::isfinite(r) || r <= 0)
        r = 1.0;

    QVector<QCPGraphData> all = graphPoints(graph);
    // The point under the red point opens the right piece: keys 0, 10, 20, 30 cut at 20 give cut =
    // 2, with 0 and 10 on the left and 20 and 30 on the right. The right part must be copied
    // before resize() drops it.
    const int cut = int(at - graph->data()->constBegin());
    QVector<QCPGraphData> rightPoints = all.mid(cut);
    all.resize(cut);
    graph->data()->set(all, true);

    QString name = graph->name();
    // The accent is added only once: "A" splits into "A`L" and "A`R", and splitting "A`L" again
    // gives "A`LL" and "A`LR". Sorted by name, the pieces are thus in order from left to right.
    if (!name.contains(pieceMark))
        name += pieceMark;
    QCPGraph* right =
        m_operations.addSplitPieceRight(graph, name + QLatin1Char('R'), std::move(rightPoints));
    // The original graph lives on as the left piece, so pointers to it remain valid after a split
    // and now mean that piece.
    graph->setName(name + QLatin1Char('L'));

    m_attributes.clearMathModeCopies();
    m_host->deselectAll();
    m_plot->replot(QCustomPlot::rpQueuedReplot);

    // Both pieces keep the magnification the whole curve had: with r = 2, a left piece spanning 80
    // gets the length 40.
    m_attributes.edit(graph).length = m_host->keySpan(graph) / r;
    m_attributes.edit(right).length = m_host->keySpan(right) / r;
    m_host->renewHeightRecord(graph);
    m_host->renewHeightRecord(right);
    m_host->showCurveInfo(graph);
}

void SplitMerge::splitSelectedAtRedPoint()
{
    const QList<QCPGraph*> selected = m_curves.selectedCurves();
    // Works in point mode only; in other modes not even a snapshot is pushed.
    if (selected.isEmpty() || m_interaction.currentMode != InteractionState::mPoint)
        return;
    QCPGraph* clicked = m_host->legendClickedCurve();
    // The snapshot has to be pushed before the cut, as it is to hold the undivided curve.
    m_host->pushSnapshot(selected.first()->name() + QStringLiteral(" | before [Split] from") +
                         (clicked ? clicked->name() : QString()));
    splitAtRedPoint(selected.first());
}

bool SplitMerge::isCutBySplitLine(QCPGraph* graph)
{
    QString refusal;
    if (!graph)
        refusal = QStringLiteral("graph == nullptr failed");
    else if (!m_curves.find(graph))
        refusal = QStringLiteral("findGraph(graph) == nullptr failed");
    else if (!m_host->splitLineShown())
        refusal = QStringLiteral("!ui->checkBox_LinePos->isChecked failed");
    // These three refusals are reported to the user; the missing or empty data tested further down
    // just answers false.
    if (!refusal.isEmpty()) {
        m_host->warn(refusal);
        return false;
    }
    QCPGraph* line = m_lines.splitLine();
    if (!line || line->data()->isEmpty() || graph->data()->isEmpty())
        return false;
    const double p = line->data()->constBegin()->key;
    // Both comparisons are strict, so a line exactly on the first or last point does not cut the
    // curve.
    return graph->data()->constBegin()->key < p && p < (graph->data()->constEnd() - 1)->key;
}

void SplitMerge::splitSelectedAtSplitLine()
{
    // The list is taken before deselectAll() below, which would otherwise leave nothing to work
    // through.
    const QList<QCPGraph*> selected = m_curves.selectedCurves();
    if (selected.isEmpty())
        return;
    if (!m_host->splitLineShown()) {
        m_host->warn(QStringLiteral("Usage: split the selected curves via vertical SplitLine \n"
                                    "please click the SplitLine check box first, thanks : )"));
        return;
    }
    m_host->deselectAll();
    m_curves.splitGroups().clear();
    // The former value is put back at the end, so a caller that had already set the flag still
    // finds it set.
    const bool wasOperating = m_undo.multiCurveOperating;
    m_undo.multiCurveOperating = true;
    for (QCPGraph* curve : selected) {
        m_host->setLegendClickedCurve(curve);
        if (m_lines.isReferenceLine(curve->name()))
            continue;
        // Entered before the cut test, so selected curves that the line misses stay in their group
        // too. regroupSplitPieces() runs after the loop, when the pieces exist.
        m_curves.splitGroups().insert(m_curves.groupId(curve), curve);
        if (!isCutBySplitLine(curve))
            continue;
        if (QCPPlottableLegendItem* item = m_plot->legend->itemWithPlottable(curve))
            item->setSelected(true);
        // Curves are selected one at a time because splitAtRedPoint() refuses to work while
        // several are selected.
        m_host->markSelected(curve, true);
        m_host->placeRedPointAtSplitLine();
        splitSelectedAtRedPoint();
        m_host->deselectAll();
    }
    m_curves.regroupSplitPieces();
    m_undo.multiCurveOperating = wasOperating;
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

// Splits the selected curves at x through the split line and its field.
void SplitMerge::splitSelectedAt(double x)
{
    // The line must be shown first: splitSelectedAtSplitLine() only warns and returns when it is
    // not.
    m_host->showSplitLineAt(x);
    splitSelectedAtSplitLine();
    m_host->hideSplitLine();
}

void SplitMerge::splitGroupAt(QCPGraph* graph, double x)
{
    if (!graph)
        return;
    // This adds to the present selection, so curves that were already selected are split at x as
    // well.
    m_host->markSelectedWithGroup(graph, true);
    splitSelectedAt(x);
}

void SplitMerge::splitAloneAt(QCPGraph* graph, double x)
{
    if (!graph)
        return;
    // Unlike splitGroupAt(), the curves grouped with this one are not selected along with it.
    m_host->markSelected(graph, true);
    splitSelectedAt(x);
}

void SplitMerge::splitNamedAt(const QString& curveName, double pos)
{
    // The named curve may be in pieces already, so the graph to split is looked up by name and
    // position. If none is found, nothing happens.
    if (QCPGraph* graph = m_operations.pieceCutBy(curveName, pos))
        splitGroupAt(graph, pos);
}

void SplitMerge::splitSilicon(QCPGraph* curve, double startLine)
{
    if (!curve || curve->data()->isEmpty())
        return;
    const QVector<QCPGraphData> points = graphPoints(curve);
    const double level = siSplitLevel;
    const int n = points.size();
    int candidate = 0;
    bool metLow = false;
    // Walks from the deep end towards the surface: after a value at or below the level has been
    // met, the first one above it is the candidate. Points left of startLine or beyond 1000 are
    // skipped. Index 0 need not be tested, as candidate starts there and stays 0 when nothing is
    // found.
    for (int i = n - 1; i > 0; --i) {
        const QCPGraphData& p = points[i];
        if (p.key < startLine || p.key > 1000)
            continue;
        if (p.value <= level) {
            metLow = true;
        } else if (metLow) {
            candidate = i;
            break;
        }
    }
    // Moves on to the right while the curve still falls over three points, so the cut comes near
    // the foot of the slope. Seven values 9 8 7 6 5 5 5 take the candidate from index 0 to 2 and
    // then 4, where the bound that keeps candidate + 3 inside the array stops it.
    while (candidate + 3 < n && points[candidate].value > points[candidate + 3].value)
        candidate += 2;
    splitGroupAt(curve, points[candidate].key);
}

// --- Merge: two curves ---

QCPGraph* SplitMerge::merge(QCPGraph* graphMaster, QCPGraph* graphSlave)
{
    // Merging a curve with itself or with nothing hands back the master untouched, before any
    // points are moved or records dropped.
    if (!graphMaster || !graphSlave || graphMaster == graphSlave)
        return graphMaster;
    QVector<QCPGraphData> points = graphPoints(graphMaster);
    points += graphPoints(graphSlave); // a slave point replaces a master point of its key
    setGraphPoints(graphMaster, std::move(points));
    // The slave's group entry goes too; its record goes with the graph.
    m_host->forgetRecords(graphSlave);
    // The slave pointer must not be used after this; callers that still need its name, keys or
    // length have to read them before merging.
    m_curves.removeGraph(graphSlave);
    m_curves.dropStaleGroupEntries();
    if (QCPPlottableLegendItem* item = m_plot->legend->itemWithPlottable(graphMaster))
        item->setSelected(false);
    m_host->markSelected(graphMaster, false);
    m_interaction.currentMode = InteractionState::mWindow;
    // The clicked curve may have been the slave just removed, so it is set to the first graph, or
    // to null on an empty chart.
    m_host->setLegendClickedCurve(m_curves.graphs().value(0, nullptr));
    m_plot->replot(QCustomPlot::rpQueuedReplot);
    return graphMaster;
}

QCPGraph* SplitMerge::mergeAlone(QCPGraph* curve_1, QCPGraph* curve_2)
{
    if (!curve_1 || !curve_2)
        return nullptr;
    // Clears the selection first, so that just these two curves are selected when the merge runs.
    // A missing curve answers null, where merge() would answer the master.
    m_host->deselectAll();
    m_host->markSelected(curve_1, true);
    m_host->markSelected(curve_2, true);
    return merge(curve_1, curve_2);
}

void SplitMerge::mergeSelectedPair()
{
    qCDebug(lcTrace) << "Section Overlapped. in fun curve_merge_clicked()";
    const QList<QCPGraph*> selected = m_curves.selectedCurves();
    // The first curve in the selection is the master and keeps its graph and name.
    if (selected.size() == 2)
        merge(selected.at(0), selected.at(1));
}

void SplitMerge::trimOverlap(QCPGraph* graphMaster, QCPGraph* graphSlave)
{
    if (!graphMaster || !graphSlave || graphSlave->data()->isEmpty())
        return;
    const double s = firstKey(graphSlave);
    QVector<QCPGraphData> master = graphPoints(graphMaster);
    // The binary search relies on the points being sorted by key. A master point exactly at s is
    // kept and is replaced later by the slave's point in merge().
    const auto keep = std::partition_point(master.begin(), master.end(),
                                           [s](const QCPGraphData& p) { return p.key <= s; });
    const int n = int(master.end() - keep);
    // Stored even when the test below leaves both curves as they are; reconnect() takes its number
    // of points from here.
    overlapCount = n;
    if (n > graphSlave->dataCount() || n == 0)
        return;
    // With master keys 0 to 5 and slave keys 3 to 6, n is 2 and the step is 2 / 3. The master ends
    // at 3, and the slave's last two values are repeated at about 6.67 and 7.33.
    const double step = std::abs(master.last().key - s) / (n + 1.0);
    debugValue(QStringLiteral("dot_distance???"), step);
    master.erase(keep, master.end());
    graphMaster->data()->set(master, true);

    QVector<QCPGraphData> slave = graphPoints(graphSlave);
    const QVector<QCPGraphData> repeated = slave.mid(slave.size() - n);
    for (QCPGraphData point : repeated) {
        // Counts on from the point just added, so the keys stay ascending and the data can be set
        // as already sorted.
        point.key = slave.last().key + step;
        slave << point;
    }
    graphSlave->data()->set(slave, true);
}

void SplitMerge::reconnect(QCPGraph* graphMaster, QCPGraph* graphSlave)
{
    const int n = overlapCount;
    if (n <= 0 || !graphMaster || !graphSlave || graphMaster->data()->isEmpty() ||
        graphSlave->data()->isEmpty())
        return;
    // n points divide the gap into n + 1 equal steps: a gap of 6 with n = 2 gives a step of 2, and
    // the new points lie 2 and 4 beyond the master's end.
    const double step = std::abs(lastKey(graphMaster) - firstKey(graphSlave)) / (n + 1);
    debugValue(QStringLiteral("dot_distance"), step);
    QVector<QCPGraphData> master = graphPoints(graphMaster);
    // A master with fewer than n points repeats all it has; the lower bound keeps the start index
    // from going negative.
    const QVector<QCPGraphData> repeated = master.mid(qMax(0, master.size() - n));
    // One trim pays for one reconnect: a second call finds 0 and returns at once.
    overlapCount = 0;
    for (QCPGraphData point : repeated) {
        point.key = master.last().key + step;
        master << point;
    }
    graphMaster->data()->set(master, true);
}

// --- Merge: one chain of pieces ---

void SplitMerge::mergeChainOfSelected()
{
    const QList<QCPGraph*> selected = m_curves.selectedCurves();
    if (selected.size() != 1) {
        qCDebug(lcTrace) << "return because of one curve only";
        return;
    }
    const QString name = selected.first()->name();
    if (!name.contains(pieceMark)) {
        qCDebug(lcTrace) << "return because not from a split";
        return;
    }
    // Cuts after the last accent, so "A`LR" gives the prefix "A`" and the base name "A". A prefix
    // of the accent alone would leave an empty base name, and the test below stops there.
    const QString prefix = name.left(name.lastIndexOf(pieceMark) + 1);
    if (prefix == QString(pieceMark)) {
        qCDebug(lcTrace) << "return because filter out `horizon and `verticle";
        return;
    }
    const QString baseName = prefix.chopped(1);
    m_host->pushSnapshot(prefix + QStringLiteral(" | before [Merge Curve]"));

    QStringList names;
    for (QCPGraph* graph : m_curves.graphs())
        if (graph->name().contains(prefix))
            names << graph->name();
    // A single piece has nothing to be joined with and only gets its base name back.
    if (names.size() == 1) {
        selected.first()->setName(baseName);
        return;
    }
    // L sorts before R, so "A`LL", "A`LR", "A`R" come in order from left to right and the first
    // name is the leftmost piece. Repeated names can go because the inner loop visits every graph
    // of a name.
    names.sort(Qt::CaseSensitive);
    names.removeDuplicates();
    QCPGraph* master = m_curves.find(names.first());
    for (int i = 1; i < names.size(); ++i) {
        for (QCPGraph* slave : m_curves.graphs()) {
            if (slave == master || slave->name() != names.at(i))
                continue;
            // An empty piece has no first or last key, so it is merged without the overlap test
            // and the length calculation.
            if (master->data()->isEmpty() || slave->data()->isEmpty()) {
                merge(master, slave);
                continue;
            }
            double m = lastKey(master);
            const double s = firstKey(slave);
            // Touching ends, m equal to s, are no overlap. On this return the pieces joined so far
            // stay joined, and the master keeps its piece name because the renaming comes after
            // the loop.
            if (!m_interaction.discardOverlapped && m > s) {
                qCDebug(lcTrace) << "Section Overlapped. ";
                m_host->statusMessage(QStringLiteral("Section Overlapped."));
                m_host->followSelection();
                m_plot->replot(QCustomPlot::rpQueuedReplot);
                m_host->showCurveInfo(master);
                m_host->warn(QStringLiteral("Curve merge operation did not finished: Section "
                                            "Overlap Encountered."));
                return;
            }
            // Read before trimOverlap(), which shortens the master's span while its recorded
            // length is still the old one.
            double r = m_host->keyMagnification(master);
            if (!std::isfinite(r) || r <= 0)
                r = 1.0;
            if (m > s) {
                trimOverlap(master, slave);
                m = lastKey(master);
            }
            // The span may have just been trimmed, so the length is worked out again at the
            // unchanged magnification.
            m_attributes.edit(master).length = m_host->keySpan(master) / r;
            // The gap between the pieces is converted to a length with the master's magnification:
            // a master of length 50, a gap of 10 at r = 2 and a slave of length 45 make 100. The
            // sum is formed before merge(), while the slave still has its record.
            const double total =
                m_attributes.length(master) + (s - m) / r + m_attributes.length(slave);
            merge(master, slave);
            m_attributes.edit(master).length = total;
        }
    }
    master->setName(baseName);
    m_host->renewHeightRecord(master);
    m_host->showCurveInfo(master);
    m_host->setLegendClickedCurve(master);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

// --- Merge: the entries with status texts ---

QString SplitMerge::mergeSelectedGroups()
{
    const QList<QCPGraph*> selected = m_curves.selectedCurves();
    if (selected.isEmpty())
        return QStringLiteral("error: selected graph == 0");
    QStringList names;
    for (QCPGraph* graph : selected)
        if (!m_lines.isReferenceLine(graph->name()))
            names << graph->name();
    names.sort(Qt::CaseSensitive);
    QStringList heads;
    QString headPrefix;
    for (const QString& name : names) {
        if (!name.contains(pieceMark))
            continue;
        // The names are sorted, so pieces with the same prefix follow each other and comparing
        // with the last prefix is enough to keep one head for each.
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
    // The leftmost piece has nothing but L after its accent, one for each time the left end was
    // split. For "A`LLL", "A`LLR", "A`LR" and "A`R" the search tries "A`L", then "A`LL", and finds
    // "A`LLL". It gives up after 50 more letters.
    QString leftName = head.left(head.lastIndexOf(pieceMark)) + QStringLiteral("`L");
    QCPGraph* leftmost = m_curves.find(leftName);
    for (int tries = 0; !leftmost && tries < 50; ++tries) {
        leftName += QLatin1Char('L');
        leftmost = m_curves.find(leftName);
    }
    if (!leftmost)
        return QStringLiteral("not done");

    // The group is read before merging, because its members are removed from the chart as the loop
    // proceeds.
    const QList<QCPGraph*> group = m_curves.groupOfInPlotOrder(leftmost);
    const bool wasOperating = m_undo.multiCurveOperating;
    m_undo.multiCurveOperating = true;
    m_host->deselectAll();
    for (QCPGraph* curve : group) {
        // An earlier round may have merged this curve into another and removed it, so the pointer
        // is looked up before it is used.
        if (!m_curves.find(curve))
            continue;
        // mergeChainOfSelected() accepts exactly one selected curve, hence the deselecting before
        // the loop and at the end of each round.
        m_host->markSelected(curve, true);
        mergeChainOfSelected();
        m_host->deselectAll();
    }
    // Curves that survived the merging are put back into one group.
    QList<QCPGraph*> merged;
    for (QCPGraph* curve : group)
        if (m_curves.find(curve))
            merged << curve;
    m_curves.setGrouped(merged, true);
    m_undo.multiCurveOperating = wasOperating;
    m_host->placeLegendBack();
    return QStringLiteral("done");
}

QString SplitMerge::mergePiecesOf(QCPGraph* graph)
{
    m_host->deselectAll();
    // With a null graph nothing is selected, and the error text of mergeSelectedGroups() is what
    // the caller gets.
    if (graph)
        m_host->markSelectedWithGroup(graph, true);
    const QString status = mergeSelectedGroups();
    // The graph itself may have been a slave and be gone by now, so its selection is cleared only
    // if it is still on the chart.
    if (m_curves.find(graph))
        m_host->markSelectedWithGroup(graph, false);
    return status;
}

void SplitMerge::mergeEachSplitCurve()
{
    // The list is fetched and measured anew in each round because a merge removes graphs from it.
    for (int i = 0; i < m_curves.graphs().size(); ++i) {
        QCPGraph* graph = m_curves.graphs().at(i);
        if (m_lines.isReferenceLine(graph->name()) || !graph->name().contains(pieceMark))
            continue;
        m_host->markSelectedWithGroup(graph, true);
        mergeSelectedGroups();
    }
}

void SplitMerge::mergeAll()
{
    const bool wasOperating = m_undo.multiCurveOperating;
    // Each pass starts the search from the beginning, takes the first piece left on the chart and
    // merges its chain; the loop ends when no piece is found. The multi-curve flag is raised from
    // the second pass on, so the first runs with the caller's value.
    for (bool firstPass = true;; firstPass = false) {
        QCPGraph* piece = nullptr;
        for (QCPGraph* graph : m_curves.graphs()) {
            if (!m_lines.isReferenceLine(graph->name()) && graph->name().contains(pieceMark)) {
                piece = graph;
                break;
            }
        }
        if (!piece)
            break;
        if (!firstPass)
            m_undo.multiCurveOperating = true;
        // Kept for the comparison at the end of the pass: mergeChainOfSelected() can return
        // without joining anything, for instance on an overlap.
        const QString nameBefore = piece->name();
        const int countBefore = m_curves.graphs().size();
        m_host->markSelected(piece, true);
        mergeChainOfSelected();
        m_host->deselectAll();
        // A pass that changed nothing would find the same piece again.
        if (m_curves.find(piece) && piece->name() == nameBefore &&
            m_curves.graphs().size() == countBefore)
            break;
    }
    m_undo.multiCurveOperating = wasOperating;
    m_attributes.clearMathModeCopies();
    m_plot->replot(QCustomPlot::rpQueuedReplot);
    m_host->showClickedCurveInfo();
}

void SplitMerge::extendToSplitLine()
{
    qCDebug(lcTrace) << "void VorlixWorkbench::extendCurve_byShortCutKey_E()";
    QCPGraph* clicked = m_host->legendClickedCurve();
    QCPGraph* line = m_lines.splitLine();
    if (!clicked || m_lines.isReferenceLine(clicked->name()) || !line || line->data()->isEmpty())
        return;
    const double p = line->data()->constBegin()->key;
    for (QCPGraph* curve : m_curves.groupOfInPlotOrder(clicked)) {
        if (!curve || curve->dataCount() < 2)
            continue;
        QVector<QCPGraphData> points = graphPoints(curve);
        // The spacing of the last two points sets the step, which is why curves with fewer than
        // two points are skipped above.
        const double d = points.last().key - points.at(points.size() - 2).key;
        // Written as a negation so that a step that is not a number is refused along with zero,
        // which would never reach the line.
        if (!(d > 0))
            continue;
        const double value = points.last().value;
        int added = 0;
        // Stops at the last full step that does not pass the line: with keys ending 8, 10 and the
        // line at 15, points are added at 12 and 14. They repeat the last value.
        while (p > points.last().key && points.last().key + d <= p && added < maxExtensionPoints) {
            points << QCPGraphData(points.last().key + d, value);
            ++added;
        }
        if (added > 0)
            curve->data()->set(points, true);
    }
    m_host->redraw();
}

// --- Replace and merge ---

QString SplitMerge::replaceAndMerge(QCPGraph* inputCurve_1, QCPGraph* inputCurve_2)
{
    if (!inputCurve_1 || !inputCurve_2) {
        qCDebug(lcTrace) << "graph == nullptr";
        return inputCurve_1 ? QStringLiteral("cannot find desCurve")
                            : QStringLiteral("cannot find srcCurve");
    }
    QCPGraph* source = inputCurve_1;
    QCPGraph* destination = inputCurve_2;
    if (source->valueAxis() != destination->valueAxis())
        return source->name() + QStringLiteral(" and ") + destination->name() +
               QStringLiteral(" value axis mis-match!");
    const QString failed = QStringLiteral("Merged Curve developed failed");
    if (source->data()->isEmpty() || destination->data()->isEmpty())
        return failed;

    // Decided from the keys, before any copy is made.
    const double sF = firstKey(source), sL = lastKey(source);
    const double dF = firstKey(destination), dL = lastKey(destination);
    debugValue(QStringLiteral("firstPoint of src: "), sF);
    debugValue(QStringLiteral("firstPoint of des: "), dF);
    // A destination that lies wholly inside the source would contribute nothing, so this is
    // refused.
    if (dF >= sF && sL >= dL) {
        qCDebug(lcTrace) << "return by srcCurve cover desCurve";
        return QStringLiteral("srcCurve is longer than desCurve");
    }
    // The destination ends at or before the start of the source, so they share no stretch to
    // replace.
    if (dF < sF && dL <= sF)
        return failed;

    const QList<QCPGraph*> before = m_curves.graphs();
    // Graphs present before the call are remembered, so that clean-up and name lookups below
    // cannot touch a user's curve that happens to bear a piece's name.
    const QSet<QCPGraph*> existing(before.cbegin(), before.cend());
    // Every graph this call made, the result excepted, leaves the chart again.
    const auto removeCopies = [&](QCPGraph* keep) {
        for (QCPGraph* graph : m_curves.graphs())
            if (!existing.contains(graph) && graph != keep) {
                m_host->forgetRecords(graph);
                m_curves.removeGraph(graph);
            }
    };
    // The pieces are looked up among this call's own graphs only.
    const auto piece = [&](const QString& name) -> QCPGraph* {
        for (QCPGraph* graph : m_curves.graphs())
            if (!existing.contains(graph) && graph->name() == name)
                return graph;
        return nullptr;
    };

    m_host->deselectAll();
    // The work is done on copies: splitting renames and shortens a graph, and merging removes one,
    // while both inputs are to stay as they are.
    QCPGraph* s = m_operations.duplicate(source->name(), QColor(0, 0, 0, 255), QString());
    QCPGraph* d = m_operations.duplicate(destination->name(), QColor(0, 0, 0, 255), QString());
    // A graph that was there before is not a copy made by this call and must not be cut or merged.
    if (!s || existing.contains(s)) {
        removeCopies(nullptr);
        return QStringLiteral("cannot find duplicated srcCurve");
    }
    if (!d || existing.contains(d)) {
        removeCopies(nullptr);
        return QStringLiteral("cannot find duplicated desCurve");
    }
    // Each split works on the selection: only the destination's copy may be in it.
    m_host->markSelected(s, false);
    m_host->markSelected(d, false);
    const QString resultName = ReplaceMerge::baseName(s->name()) + QStringLiteral("-MERGED");
    // Taken before the first split, which renames d to its left piece.
    const QString prefix = piecePrefix(d->name());

    QCPGraph* merged = nullptr;
    if (dF >= sF) { // the destination runs on to the right of the source
        // With a source from 100 to 200 and a destination from 150 to 300, the cut is made near
        // 201. The left piece is dropped and the right one is merged into the source's copy.
        splitAloneAt(d, sL + 1);
        m_curves.removeGraph(piece(prefix + QLatin1Char('L')));
        QCPGraph* right = piece(prefix + QLatin1Char('R'));
        merged = right ? mergeAlone(s, right) : s;
    } else if (dL > sL) { // on both sides
        // With a source from 100 to 200 and a destination from 0 to 300, the first cut near 201
        // leaves d as the left piece, so the second near 99 divides that one into LL and LR. LR
        // covers the source's range and is removed; LL, the source's copy and R are then joined
        // from left to right.
        splitAloneAt(d, sL + 1);
        splitAloneAt(d, sF - 1);
        QCPGraph* leftLeft = piece(prefix + QStringLiteral("LL"));
        QCPGraph* right = piece(prefix + QLatin1Char('R'));
        m_curves.removeGraph(piece(prefix + QStringLiteral("LR")));
        // A piece still named with a single L was not cut the second time, so it is dropped and
        // the source's copy takes its place.
        if (QCPGraph* left = piece(prefix + QLatin1Char('L')))
            m_curves.removeGraph(left);
        merged = leftLeft ? mergeAlone(leftLeft, s) : s;
        merged = mergeAlone(merged, right);
    } else { // on the left
        // With a source from 100 to 200 and a destination from 50 to 150, the cut is made near 99.
        // The left piece becomes the master, so the result lives in the destination's copy.
        splitAloneAt(d, sF - 1);
        QCPGraph* left = piece(prefix + QLatin1Char('L'));
        m_curves.removeGraph(piece(prefix + QLatin1Char('R')));
        merged = left ? mergeAlone(left, s) : s;
    }
    // mergeAlone() answers null when a piece it needs was not found; the copies are then taken off
    // the chart and the inputs are still in place.
    if (!merged) {
        removeCopies(nullptr);
        return failed;
    }
    // Clears pieces and copies that no merge has used up; the result was also made by this call
    // and has to be named as the exception.
    removeCopies(merged);

    qCDebug(lcTrace) << "finalMergedName: " + resultName;
    // An earlier result of the name goes; the inputs stay whatever their names.
    for (QCPGraph* graph : m_curves.graphs())
        if (graph != merged && graph != source && graph != destination &&
            graph->name() == resultName)
            m_curves.removeGraph(graph);
    // Renamed only after an older result has gone, so the name is not borne by both at once.
    merged->setName(resultName);
    m_operations.dressAsHidden(merged, resultName, 5);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
    return QStringLiteral("done");
}
