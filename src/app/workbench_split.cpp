// Curve split: at the red data point, at the split line (one curve, the
// selected curves, a curve's group) and at the silicon edge, with the
// lookups of pieces near a split line.
#include "app/vorlixworkbench.h"

#include <QDebug>
#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "chart/curveoperations.h"
#include "chart/curvestore.h"
#include "interaction/referencelineset.h"
#include "interaction/interactionstate.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "platform/debugchannel.h"
#include "interaction/pointerinteraction.h"
#include "interaction/splitline.h"

namespace {
// Cuts a curve in two: the left points stay in the original graph and the right ones move to a new
// graph. curveSplit() makes the cut at the point the tracer marks. The line-based entries reach it
// by a longer way: they select a curve, switch the split line on at x and run the action for
// selected curves, which handles one curve at a time through the button handlers. All of this
// works through shared window state, namely selection, check box, tracer and interaction mode, so
// the order of the calls matters.
const QChar splitPieceMark = QLatin1Char('`');

// The x magnification of a curve, 1 when no length is recorded for it.
double magnifyRatio(VorlixWorkbench* window, QCPGraph* graph)
{
    // NaN, infinite, zero and negative ratios count as 1 too, because curveSplit() divides by the
    // result.
    const double r = window->getMagnify_X(graph);
    return std::isfinite(r) && r > 0 ? r : 1.0;
}
// Splits the selected curves at x through the split line and its field.
void splitSelectedAtLine(VorlixWorkbench& w, double x)
{
    // setChecked() emits no clicked signal, so the handler is called by hand. The box must be on
    // before the split action runs, which otherwise shows its usage message and returns.
    w.ui->checkBox_LinePos->setChecked(true);
    w.on_checkBox_LinePos_clicked(true);
    w.pointerInteraction().splitLine().writeField(x);
    w.on_lineEdit_Xaxis_Pos_editingFinished();
    w.on_actionSplit_selected_triggered();
    // The box ends up off whatever its state was before the call.
    w.ui->checkBox_LinePos->setChecked(false);
    w.on_checkBox_LinePos_clicked(false);
}
} // namespace

void VorlixWorkbench::curveSplit(QCPGraph* graph)
{
    // The cut position comes from the tracer, so a tracer on another curve would supply a key that
    // has nothing to do with this one.
    if (!graph || m_curveStore->selectedCurves().size() > 1 || !mPointTracer->visible()
        || mPointTracer->graph() != graph)
        return;
    const double k = mPointTracer->graphKey();
    // findBegin() with false gives the first point whose key is not below k. The exact comparison
    // then rejects a key that lies between two points, so a cut falls on a real data point.
    const auto at = graph->data()->findBegin(k, false);
    if (at == graph->data()->constEnd() || at->key != k)
        return;
    // Read before the points are divided, so both pieces use the ratio of the whole curve.
    const double r = magnifyRatio(this, graph);

    QVector<QCPGraphData> all(graph->data()->constBegin(), graph->data()->constEnd());
    // The cut point goes to the right piece: with keys 1, 2, 3, 4 and the tracer at 3, cut is 2,
    // the left keeps 1, 2 and the right gets 3, 4.
    const int cut = int(at - graph->data()->constBegin());
    QVector<QCPGraphData> rightPoints = all.mid(cut);
    all.resize(cut);
    // true says the points are already sorted, which holds because they were copied in container
    // order.
    graph->data()->set(all, true);

    QString name = graph->name();
    // The mark is added once per name: A becomes A`L and A`R, and splitting A`L again gives A`LL
    // and A`LR.
    if (!name.contains(splitPieceMark))
        name += splitPieceMark;
    QCPGraph* right = m_curveOperations->addSplitPieceRight(graph, name + QLatin1Char('R'), std::move(rightPoints));
    graph->setName(name + QLatin1Char('L'));

    curveAttributes()->clearMathModeCopies();
    deSelectAll();
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);

    // The magnification is taken out of the measured length: a piece measuring 50 at r = 2 is
    // recorded as 25.
    curveAttributes()->edit(graph).length = getCurveLength(graph) / r;
    curveAttributes()->edit(right).length = getCurveLength(right) / r;
    setCurveHeightMap(graph, true);
    setCurveHeightMap(right, true);
    getCurveInfo(graph);
}

void VorlixWorkbench::on_pushButton_curve_split_clicked()
{
    const QList<QCPGraph*> selected = m_curveStore->selectedCurves();
    if (selected.isEmpty() || interaction()->currentMode != 3)
        return;
    // Pushed before curveSplit() renames the curve, so the label carries the name from before the
    // cut.
    z_stackPush(selected.first()->name() + QStringLiteral(" | before [Split] from")
                + (legendClickedGraph ? legendClickedGraph->name() : QString()));
    curveSplit(selected.first());
}

bool VorlixWorkbench::isSplitLineOverlapped(QCPGraph* graph)
{
    // The first failed check supplies the warning, and findGraph() is not reached with a null
    // graph. A missing line or empty data further down gives false without a message.
    QString refusal;
    if (!graph)
        refusal = QStringLiteral("graph == nullptr failed");
    else if (!findGraph(graph))
        refusal = QStringLiteral("findGraph(graph) == nullptr failed");
    else if (!ui->checkBox_LinePos->isChecked())
        refusal = QStringLiteral("!ui->checkBox_LinePos->isChecked failed");
    if (!refusal.isEmpty()) {
        showMsg(refusal, QStringLiteral("Warning"));
        return false;
    }
    QCPGraph* line = referenceLines()->splitLine();
    if (!line || line->data()->isEmpty() || graph->data()->isEmpty())
        return false;
    // Both comparisons are strict: a curve from 0 to 100 is cut by a line at 50, but not by one at
    // 0 or 100.
    const double p = line->data()->constBegin()->key;
    return graph->data()->constBegin()->key < p && p < (graph->data()->constEnd() - 1)->key;
}

void VorlixWorkbench::on_actionSplit_selected_triggered()
{
    // Copied before deSelectAll() clears the selection. curveSplit() refuses when several curves
    // are selected, so the loop selects them again one by one.
    const QList<QCPGraph*> selected = m_curveStore->selectedCurves();
    if (selected.isEmpty())
        return;
    if (!ui->checkBox_LinePos->isChecked()) {
        showMsg(QStringLiteral("Usage: split the selected curves via vertical SplitLine \n"
                               "please click the SplitLine check box first, thanks : )"),
                QStringLiteral("Warning"));
        return;
    }
    deSelectAll();
    curveStore()->splitGroups().clear();
    // The old value is put back at the end instead of false, so an enclosing operation that had
    // set the flag keeps it.
    const bool wasOperating = undo.multiCurveOperating;
    undo.multiCurveOperating = true;
    QCustomPlot* plot = ui->customPlot;
    for (QCPGraph* curve : selected) {
        legendClickedGraph = curve;
        if (isReferenceLine(curve->name()))
            continue;
        // Entered before the overlap test, so a curve the line misses is recorded as well.
        curveStore()->splitGroups().insert(getGroupId(curve), curve);
        if (!isSplitLineOverlapped(curve))
            continue;
        if (QCPPlottableLegendItem* item = plot->legend->itemWithPlottable(curve))
            item->setSelected(true);
        setCurveSelected(curve, true);
        // The point comes first, since the split handler cuts where the tracer stands.
        on_pushButton_Get_point_clicked();
        on_pushButton_curve_split_clicked();
        deSelectAll();
    }
    Curves_L_Curves_R_setGroup();
    undo.multiCurveOperating = wasOperating;
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::splitGroupGraph_by_line(QCPGraph* graph, double line_x)
{
    if (!graph)
        return;
    select_Curve_And_Item(graph, true);
    splitSelectedAtLine(*this, line_x);
}

void VorlixWorkbench::splitGroupGraph_by_point(QCPGraph* graph, QCPGraphData point)
{
    splitGroupGraph_by_line(graph, point.key);
}

void VorlixWorkbench::splitSingleGraph_by_point(QCPGraph* graph, QCPGraphData point)
{
    if (!graph)
        return;
    // Differs from splitGroupGraph_by_line() just in how the curve is selected; the split then
    // works on whatever is selected.
    setCurveSelected(graph, true);
    splitSelectedAtLine(*this, point.key);
}

void VorlixWorkbench::select_and_splitCurve(QString curveName, double splitLine_pos)
{
    if (QCPGraph* graph = findGraph_bySplitLine_Overlapped(curveName, splitLine_pos))
        splitGroupGraph_by_line(graph, splitLine_pos);
}

void VorlixWorkbench::Si_Split(QCPGraph* Si_Curve, double startLine)
{
    if (!Si_Curve || Si_Curve->data()->isEmpty())
        return;
    const QVector<QCPGraphData> points(Si_Curve->data()->constBegin(),
                                       Si_Curve->data()->constEnd());
    const double level = siSplitLevel;
    const int n = points.size();
    int candidate = 0;
    bool metLow = false;
    // Walks from the right and takes the first point above the level once a low one has been met.
    // With level 10 and values 50, 40, 8, 5, 3 inside the key range, 3, 5 and 8 count as low and
    // 40 at index 1 is taken. If nothing qualifies, candidate stays 0.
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
    // Moves right in steps of two while the curve still falls over three points. Values 40, 30, 8,
    // 5, 5, 5, 5, 5 from index 0 lead to 2 and then 4, where 5 is no longer above 5. The bound
    // keeps both indexes inside the data.
    while (candidate + 3 < n && points[candidate].value > points[candidate + 3].value)
        candidate += 2;
    splitGroupGraph_by_point(Si_Curve, points[candidate]);
}

QCPGraph* VorlixWorkbench::getSegment_NextTo_SplitLine(QString curveName, QCPGraph* splitLine)
{
    return m_curveOperations->pieceBeside(curveName, splitLine);
}

QCPGraph* VorlixWorkbench::getSegment_NextTo_SplitLine(QString curveName, double splitLine_pos)
{
    return m_curveOperations->pieceBeside(curveName, splitLine_pos);
}

QCPGraph* VorlixWorkbench::findGraph_bySplitLine_Overlapped(QString curveName,
                                                            double splitLine_pos)
{
    return m_curveOperations->pieceCutBy(curveName, splitLine_pos);
}

int VorlixWorkbench::get_CutPointIndex(QString curveName, double splitLinePos)
{
    return m_curveOperations->cutIndex(curveName, splitLinePos);
}
