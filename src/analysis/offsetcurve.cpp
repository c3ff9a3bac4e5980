/*
 * Draws a curve from an untouched copy of its points and three settings: start line, offset and
 * multiplier. A setter stores its value and calls renewCurveData_bySetting, which splits the copy
 * at the start line and writes one or two graphs, so repeated changes do not build up on drawn
 * points. Drags go the other way: the setting is read back from the chart and passed through the
 * same setters. With a manager, a change is handed on to other curves, and while it renews them
 * all, point writes and redraws are put off to the end of that pass.
 */
#include "analysis/offsetcurve.h"

#include <QDebug>
#include <algorithm>

#include "analysis/offsetarithmetic.h"
#include "analysis/offsetcurvehost.h"
#include "analysis/offsetcurvemanager.h"
#include "chart/curvestore.h"
#include "interaction/referencelineset.h"
#include "numerics/curvepoints.h"
#include "numerics/curvesampling.h"
#include "numerics/curvetransform.h"
#include "platform/debugchannel.h"
#include "plot/graphdata.h"

namespace {
// Added to the curve's name for its two graphs while it is split; a whole curve is drawn under the
// plain name.
const QString kLeftSuffix = QStringLiteral("_L");
const QString kRightSuffix = QStringLiteral("_R");

bool isLogScaledAxis(const QCPAxis* axis)
{
    return axis && axis->scaleType() == QCPAxis::stLogarithmic;
}
} // namespace

OffsetCurve::OffsetCurve(QCPGraph* curve, QString fileName, OffsetCurveHost* host)
    : QWidget(nullptr), curve(curve), fileName(fileName), host(host)
{
    curveName = curve ? curve->name() : QString();
    originalCurve = curvePoints(curve);
    // The axis kind is stored together with the multiplier because the number means nothing
    // without it: the neutral value is 1 on a logarithmic axis and 0 on a linear one.
    multiplierOnLogAxis = isValueAxisLog();
    multiplier = neutralMultiplier();
    // The log toggles switch the scale of an axis the curve stays on.
    // The curve's own axis rect: the chart's lookup walks every legend entry.
    if (curve && curve->keyAxis() && curve->keyAxis()->axisRect())
        for (QCPAxis* axis : curve->keyAxis()->axisRect()->axes(QCPAxis::atLeft | QCPAxis::atRight))
            connect(axis, &QCPAxis::scaleTypeChanged, this, &OffsetCurve::followValueAxisKind);
    // The line is made at once but stays hidden until setSelected shows it.
    if (host) {
        startLine = host->lineSet().drawUnRemovableVertical(0, curveName);
        if (startLine)
            startLine->setVisible(false);
    }
}

OffsetCurve::~OffsetCurve()
{
    qCDebug(lcTrace) << "OffsetCurve::~OffsetCurve() { START";
    qCDebug(lcTrace) << "deleting offsetCurveName: " << curveName;
    if (!host)
        return;
    if (curve)
        host->curveRegistry().removeGraph(curve);
    if (curve_R)
        host->curveRegistry().removeGraph(curve_R);
    if (startLine)
        host->lineSet().dropUnRemovable(startLine);
}

// Rebuilds the untouched points from graphs already drawn with a setting: each part has its own
// record, which takes that part's setting back. The settings are assigned directly, without
// signals or a renewal, since the chart shows their result already.
void OffsetCurve::restoreReopened(const Reopened& reopened)
{
    if (!curve)
        return;
    NumericPoints untouched = reopened.record.untouched(curvePoints(curve));
    if (reopened.right)
        untouched += reopened.rightRecord.untouched(curvePoints(reopened.right));
    // Taking the offset back can put right-part keys out of order with the left part's, and
    // leftCount searches by halves, which needs key order. The stable sort keeps points of equal
    // key in their sequence.
    std::stable_sort(untouched.begin(), untouched.end(),
                     [](const NumericPoint& a, const NumericPoint& b) { return a.key < b.key; });
    originalCurve = untouched;
    curveName = reopened.record.baseName(curve->name());
    startLinePos = reopened.record.startLinePos;
    offset = reopened.record.offset;
    multiplier = reopened.record.multiplier;
    multiplierOnLogAxis = reopened.record.valueAxisLog;
    curve_R = reopened.right;
    // The start line is named after the whole curve and waits hidden at its place.
    reCreate_startLine(startLinePos);
    // reCreate_startLine leaves the new line shown, so it has to be hidden again here.
    if (startLine)
        startLine->setVisible(false);
}

bool OffsetCurve::hasSettingToKeep() const
{
    return curve_R || startLinePos != 0 || offset != 0 || multiplier != neutralMultiplier() ||
           curveName.contains(QLatin1String("(mirror)"));
}

// Describes how the given graph was drawn, so that restoreReopened can undo it. For a whole curve
// the last key is enough to tell whether it was moved: with keys 1 to 5, a line at 0 gives 5 >= 0,
// so all were moved; a line at 9 gives 5 < 9, so all were kept.
OffsetCurveRecord OffsetCurve::recordFor(const QCPGraph* graph) const
{
    OffsetCurveRecord r;
    if (curve_R && graph == curve_R) {
        r.part = OffsetCurveRecord::Part::Right;
        r.keysMoved = true;
    } else if (curve_R) {
        r.part = OffsetCurveRecord::Part::Left;
    } else {
        // A whole curve is the moved list when no untouched key lies left of the line.
        r.keysMoved = !originalCurve.isEmpty() && originalCurve.constLast().key >= startLinePos;
    }
    r.valueAxisLog = isValueAxisLog();
    r.startLinePos = startLinePos;
    r.offset = offset;
    r.multiplier = multiplier;
    r.fileMaxX = fileMaxX();
    r.fileName = fileName;
    return r;
}

// Exchanges the graphs without writing points or settings. A selected curve passes its mark on to
// the new graph, on the right part if there is one, as setSelected does.
void OffsetCurve::reattach(QCPGraph* newCurve, QCPGraph* right)
{
    curve = newCurve;
    curve_R = right;
    if (selected)
        setChartSelected(curve_R ? curve_R.data() : curve.data(), true);
}

QString OffsetCurve::getStartLineName() const
{
    return startLine ? startLine->name() : QStringLiteral("nullptr");
}

// A split curve has no graph of the plain name, so its right part is looked for as well.
bool OffsetCurve::isDrawnOnChart() const
{
    return host && (host->curveRegistry().find(curveName) ||
                    host->curveRegistry().find(curveName + kRightSuffix));
}

// --- Setters ---

void OffsetCurve::setStartLinePos(double p, bool byMouseDragging, bool syncNeeded, bool enforce)
{
    // An equal position ends here even when enforced, with no renewal; doMirrorOperation has to
    // allow for that.
    if (!(enforce || selected) || p == startLinePos)
        return;
    startLinePos = p;
    emit startLinePosChanged(p);
    renewCurveData_bySetting(syncNeeded);
    // This clears the chart's selection marks but not the member selected, so further setters
    // still take effect.
    deSelectCurve_and_CurveR();
    // During a drag the line is already where the mouse put it, and replacing it would take it
    // away from under the drag.
    if (!byMouseDragging)
        reCreate_startLine(p);
}

// Stores and announces the position without testing selected and without redrawing; the drawn
// points follow at the next renewal.
void OffsetCurve::setStartLinePos_programmatically(double p)
{
    startLinePos = p;
    emit startLinePosChanged(p);
}

void OffsetCurve::setOffset(double x, bool syncNeeded)
{
    if (!selected || x == offset)
        return;
    offset = x;
    emit offsetChanged(x);
    renewCurveData_bySetting(syncNeeded);
}

void OffsetCurve::setOffset_programmatically(double x)
{
    offset = x;
    emit offsetChanged(x);
}

// The axis kind is checked before the comparison. After a switch from linear to logarithmic a
// neutral 0 first becomes 1, so setting 1 is then rightly seen as no change.
void OffsetCurve::setMultiplier(double m, bool syncNeeded)
{
    followValueAxisKind();
    if (!selected || m == multiplier)
        return;
    multiplier = m;
    multiplierOnLogAxis = isValueAxisLog();
    renewCurveData_bySetting(syncNeeded);
    emit multiplierChanged(m);
}

void OffsetCurve::setSelected(bool b)
{
    selected = b;
    setChartSelected(curve_R ? curve_R.data() : curve.data(), b);
    if (startLine) {
        startLine->setVisible(b);
        // The line is shown unselected, because renewSetting_byMouseDragging takes a selected line
        // as the thing being dragged and then ignores the curve.
        setChartSelected(startLine, false);
    }
    replotChart();
}

void OffsetCurve::setStartLineVisible(bool visible)
{
    if (startLine)
        startLine->setVisible(visible);
    replotChart();
}

// Each setter whose value differs renews and synchronizes by itself, so one call can cause up to
// three renewals. On a curve that is not selected none of the values is taken.
void OffsetCurve::setStartLinePos_Offset_Multiplier(double p, double x, double m)
{
    setStartLinePos(p, false, true, false);
    setOffset(x, true);
    setMultiplier(m, true);
}

void OffsetCurve::setOffsetCurveManager(OffsetCurveManager* manager)
{
    offsetCurveManager = manager;
}

// Without a manager the curve finishes its own renewals and synchronizes nothing, and fileMaxX
// gives 0, which turns mirroring off.
void OffsetCurve::removeOffsetCurveManager()
{
    offsetCurveManager = nullptr;
}

// --- Queries ---

bool OffsetCurve::isStartLine_selected() const
{
    return startLine && startLine->selected();
}

bool OffsetCurve::isCurve_R_selected() const
{
    return curve_R && curve_R->selected();
}

// This is the chart's mark on the graph, which can differ from the member selected that the
// setters test.
bool OffsetCurve::isCurve_selected() const
{
    return curve && curve->selected();
}

bool OffsetCurve::isValueAxisLog() const
{
    return curve && isLogScaledAxis(curve->valueAxis());
}

// Not the plain opposite of isValueAxisLog: without a curve or a value axis both are false.
bool OffsetCurve::isValueAxisLinear() const
{
    return curve && curve->valueAxis() && !isLogScaledAxis(curve->valueAxis());
}

double OffsetCurve::neutralMultiplier() const
{
    return OffsetArithmetic::neutralMultiplier(isValueAxisLog());
}

// Carries a neutral multiplier over to the new kind of axis. A 0 left from a linear axis would
// otherwise turn every value into 0 on a logarithmic one. A multiplier that is not neutral keeps
// its number, so 2.5 changes from an addend to a factor.
void OffsetCurve::followValueAxisKind()
{
    const bool log = isValueAxisLog();
    if (!curve || log == multiplierOnLogAxis)
        return;
    // Must be worked out before the stored axis kind is overwritten, since it judges the
    // multiplier by the old kind.
    const bool wasNeutral = multiplier == OffsetArithmetic::neutralMultiplier(multiplierOnLogAxis);
    multiplierOnLogAxis = log;
    if (!wasNeutral)
        return;
    multiplier = neutralMultiplier();
    emit multiplierChanged(multiplier);
}

// --- The visible curve ---

void OffsetCurve::resetToOriginalCurve()
{
    // Only the drawn points of the main graph go back; the settings stay, so the next renewal
    // applies them again.
    if (!curve)
        return;
    setGraphPoints(curve, originalCurve);
    replotChart();
}

void OffsetCurve::renewCurveData_bySetting(bool syncNeeded)
{
    if (!curve || !host)
        return;
    // Comes before the points are worked out, so that the multiplier fits the axis kind read on
    // the next line.
    followValueAxisKind();
    const bool logAxis = isValueAxisLog();
    const int split = OffsetArithmetic::leftCount(originalCurve, startLinePos);
    const int n = originalCurve.size();
    // A part whose size stays (every step of a synchronised offset or
    // multiplier change) is rewritten where it is drawn, in one pass; only a
    // part of a new size is built anew.
    QVector<QCPGraphData> left;
    QVector<QCPGraphData> right;
    // fillParts makes both parts in one call, so when both need new sizes the second finds its
    // vector ready.
    bool built = false;
    const auto setPart = [&](QCPGraph* graph, int from, int to, double keyShift, bool rightPart) {
        QCPGraphDataContainer* data = graph->data().data();
        // The test for a non-empty part also keeps the write below from taking the address of a
        // first point that is not there.
        if (to > from && data->size() == to - from) {
            if (offsetCurveManager && offsetCurveManager->isRenewingAll()) {
                // During a pass over all curves the write is only noted; takeDueWrites hands it
                // out later.
                pointsDue = true;
                return;
            }
            OffsetArithmetic::writePart(originalCurve, from, to, keyShift, multiplier, logAxis,
                                        &*data->begin());
            return;
        }
        if (!built)
            OffsetArithmetic::fillParts(originalCurve, startLinePos, offset, multiplier, logAxis,
                                        &left, &right);
        built = true;
        // The flag tells the container that the points are sorted already. That holds because the
        // untouched points are in key order and one shift for the whole part keeps it.
        data->set(rightPart ? right : left, true);
    };
    if (split > 0 && split < n) {
        // The right part is made before the left one is protected, which it must not be.
        if (!curve_R)
            curve_R = host->addRightPart(curve, curveName + kRightSuffix);
        curve->setName(curveName + kLeftSuffix);
        setPart(curve, 0, split, 0, false);
        host->curveRegistry().setProtected(curve);
        curve_R->setName(curveName + kRightSuffix);
        // The look is copied at every renewal, not just when the right part is made, so a later
        // change to the main graph's style carries over.
        curve_R->setPen(curve->pen());
        if (curve->selectionDecorator() && curve_R->selectionDecorator())
            curve_R->selectionDecorator()->setPen(curve->selectionDecorator()->pen());
        curve_R->setScatterStyle(curve->scatterStyle());
        // Both parts must share the value axis, as the multiplier is applied by the axis kind of
        // the main graph alone.
        curve_R->setValueAxis(curve->valueAxis());
        setPart(curve_R, split, n, offset, true);
    } else {
        curve->setName(curveName);
        // Every point is right of the line (moved) or left of it (kept).
        if (split == 0)
            setPart(curve, 0, n, offset, true);
        else
            setPart(curve, 0, n, 0, false);
        host->curveRegistry().setUnprotected(curve);
        // The main graph now holds all points, so a remaining right part would draw some twice.
        // The pointer is cleared too, because other methods take a non-null curve_R to mean a
        // split curve.
        if (curve_R) {
            host->curveRegistry().deleteGraph(curve_R);
            curve_R = nullptr;
        }
    }
    if (syncNeeded)
        callManagerToSynchronize();
    // More than a trace value: doMirrorOperation compares it to learn whether a renewal took
    // place.
    ++renewCurveData_bySettingCount;
    qCDebug(lcTrace) << "renewCurveData_bySettingCount: " << renewCurveData_bySettingCount
                     << curveName;
    // The curves that follow one change are redrawn once, at its end.
    if (offsetCurveManager && offsetCurveManager->isRenewingAll())
        offsetCurveManager->noteRenewed(this);
    else
        finishRenewal();
}

// Gives the point writes put off during a pass, once: the mark is cleared as they are taken. They
// hold addresses of originalCurve and of the chart's data, so they must be carried out before
// either is resized or replaced.
QVector<OffsetCurve::PartWrite> OffsetCurve::takeDueWrites()
{
    QVector<PartWrite> writes;
    if (!pointsDue || !curve)
        return writes;
    pointsDue = false;
    const bool logAxis = isValueAxisLog();
    const int split = OffsetArithmetic::leftCount(originalCurve, startLinePos);
    const int n = originalCurve.size();
    const auto add = [&](QCPGraph* graph, int from, int to, double keyShift) {
        QCPGraphDataContainer* data = graph->data().data();
        // A part built anew in the pass already holds its points.
        if (to > from && data->size() == to - from)
            writes.append(
                {&originalCurve, from, to, keyShift, multiplier, logAxis, &*data->begin()});
    };
    if (split > 0 && split < n && curve_R) {
        add(curve, 0, split, 0);
        add(curve_R, split, n, offset);
    } else {
        // Same choice as in the renewal: with no point left of the line the whole curve moves,
        // otherwise its keys stay.
        add(curve, 0, n, split == 0 ? offset : 0);
    }
    return writes;
}

void OffsetCurve::finishRenewal()
{
    if (!host)
        return;
    host->keepLegendBottomInView();
    replotChart();
}

void OffsetCurve::callManagerToSynchronize()
{
    // Only the enabled curves share one setting; a forced change of another
    // curve (its start line mirrored) stays its own.
    if (!offsetCurveManager || !selected)
        return;
    offsetCurveManager->synchronizeFrom(this);
}

// --- Settings read back from a drag ---

void OffsetCurve::renewSetting_byDraggingCurveData_xAxis(bool syncNeeded)
{
    if (!selected || originalCurve.isEmpty())
        return;
    // In a split curve only the right part carries the offset, so the drag is read from it.
    QCPGraph* shown = curve_R ? curve_R.data() : curve.data();
    if (!shown || shown->data()->isEmpty())
        return;
    const CurveView view = CurveView::ofPoints(originalCurve.constData(), originalCurve.size());
    const int i =
        std::min(CurveSampling::firstIndexAtOrRight(view, startLinePos), originalCurve.size() - 1);
    // The offset is the distance between the first shown point and its untouched partner. With
    // untouched keys 1, 2, 3, 4 and the line at 2.5, the partner has key 3; if it is now shown at
    // 13, the offset is 10.
    setOffset(shown->data()->constBegin()->key - originalCurve.at(i).key, syncNeeded);
}

void OffsetCurve::renewSetting_byDraggingCurveData_yAxis(bool syncNeeded)
{
    if (!selected || originalCurve.isEmpty())
        return;
    QCPGraph* shown = curve_R ? curve_R.data() : curve.data();
    if (!shown || shown->data()->isEmpty())
        return;
    // The last point drawn, in the right part or the whole curve, matches the last untouched one.
    // Shown at 20 with an untouched value of 5, it gives a factor of 4 on a logarithmic axis and
    // an addend of 15 on a linear one.
    const double displayed = (shown->data()->constEnd() - 1)->value;
    setMultiplier(OffsetArithmetic::multiplierBetween(displayed, originalCurve.constLast().value,
                                                      isValueAxisLog()),
                  syncNeeded);
}

void OffsetCurve::renewSetting_byDraggingStartLine(bool syncNeeded)
{
    if (!startLine || startLine->data()->isEmpty())
        return;
    // Passed on as a mouse drag, so the line is not replaced, and without enforcing, so an
    // unselected curve ignores it.
    setStartLinePos(startLine->data()->constBegin()->key, true, syncNeeded, false);
}

void OffsetCurve::renewSetting_byMouseDragging(bool syncNeeded)
{
    if (!host)
        return;
    // A selected line takes precedence over the axes; without one, a drag along both axes is read
    // in both directions.
    if (host->lineSet().firstSelectedLine()) {
        renewSetting_byDraggingStartLine(syncNeeded);
        return;
    }
    if (host->keyAxisLineSelected())
        renewSetting_byDraggingCurveData_xAxis(syncNeeded);
    if (host->valueAxisLineSelected() && selected)
        renewSetting_byDraggingCurveData_yAxis(syncNeeded);
}

// --- Chart selection ---

void OffsetCurve::setChartSelected(QCPGraph* graph, bool select)
{
    if (graph && host)
        host->markSelected(graph, select);
}

void OffsetCurve::selectCurve_R()
{
    if (!curve_R)
        return;
    setChartSelected(curve_R, true);
    replotChart();
}

void OffsetCurve::deSelectCurve_R()
{
    if (!curve_R)
        return;
    setChartSelected(curve_R, false);
    replotChart();
}

void OffsetCurve::selectCurve()
{
    setChartSelected(curve, true);
    replotChart();
}

void OffsetCurve::deSelectCurve()
{
    setChartSelected(curve, false);
    replotChart();
}

// Each part is asked first, because every deselection costs a redraw.
void OffsetCurve::deSelectCurve_and_CurveR()
{
    if (isCurve_R_selected())
        deSelectCurve_R();
    if (isCurve_selected())
        deSelectCurve();
}

// The line is drawn anew instead of moved, so it also takes the present curve name, for instance
// after mirroring. It is left visible.
void OffsetCurve::reCreate_startLine(double p)
{
    if (!host)
        return;
    if (startLine)
        host->lineSet().dropUnRemovable(startLine);
    startLine = host->lineSet().drawUnRemovableVertical(p, curveName);
    if (startLine)
        startLine->setVisible(true);
}

// Exchanges names and selections only; points and styles stay with their graphs.
void OffsetCurve::swap(QCPGraph* curveA, QCPGraph* curveB)
{
    if (!curveA || !curveB)
        return;
    const QString nameA = curveA->name();
    curveA->setName(curveB->name());
    curveB->setName(nameA);
    const QCPDataSelection selectionA = curveA->selection();
    curveA->setSelection(curveB->selection());
    curveB->setSelection(selectionA);
    replotChart();
}

// Changes the stored name only; the graphs take it at the next renewal.
void OffsetCurve::setCurveName(QString name)
{
    curveName = name;
    emit curveNameResetSignal(name);
}

// --- Unit change and mirror ---

void OffsetCurve::xUnitTransformation(double factor)
{
    for (NumericPoint& p : originalCurve)
        p.key *= factor;
    // The main window has rescaled the chart's lines already.
    if (startLine && !startLine->data()->isEmpty())
        startLinePos = startLine->data()->constBegin()->key;
    emit startLinePosChanged(startLinePos);
    // The offset is a distance along x and must scale with the keys: with a factor of 1000, key 3
    // and offset 10 become 3000 and 10000, which is 1000 times the drawn 13. The multiplier acts
    // on values and stays.
    offset *= factor;
    emit offsetChanged(offset);
}

// A result of 0 stands for no mirror axis, and both mirror methods stop at it.
double OffsetCurve::fileMaxX() const
{
    return offsetCurveManager ? offsetCurveManager->getMaxXPos_ofElementsInFile(fileName) : 0;
}

// Mirrors the drawn points and name of one graph but not originalCurve, so a later renewal writes
// over the points.
void OffsetCurve::mirror(QCPGraph* graph)
{
    const double maxX = fileMaxX();
    if (!graph || maxX <= 0) {
        qCDebug(lcTrace) << "void OffsetCurve::mirror(QCPGraph *graph) { mirrorLine <= 0";
        return;
    }
    setGraphPoints(graph, OffsetArithmetic::mirrored(curvePoints(graph), maxX));
    graph->setName(CurveTransform::mirrorName(graph->name()));
    replotChart();
}

// The points are also put in reverse sequence: about 10, keys 1, 4, 10 become 0, 6, 9, still
// ascending as leftCount needs.
void OffsetCurve::mirrorOriginal(double maxX)
{
    originalCurve = OffsetArithmetic::mirrored(originalCurve, maxX);
}

void OffsetCurve::doMirrorOperation()
{
    const double maxX = fileMaxX();
    if (maxX <= 0) {
        qCDebug(lcTrace) << "void OffsetCurve::mirror(QCPGraph *graph) { mirrorLine <= 0";
        return;
    }
    mirrorOriginal(maxX);
    // Points and name change before the start line does, because moving the line triggers the
    // renewal that draws from both.
    setCurveName(CurveTransform::mirrorName(curveName));
    const int renewsBefore = renewCurveData_bySettingCount;
    if (startLinePos > 0)
        mirrorStartLine();
    // A start line on the mirror axis keeps its place, and the curve would
    // otherwise keep its old points and name.
    if (renewCurveData_bySettingCount == renewsBefore)
        renewCurveData_bySetting(true);
    replotChart();
}

void OffsetCurve::mirrorStartLine()
{
    if (!startLine || startLine->data()->isEmpty())
        return;
    // With a maximum of 10, a line at 3 goes to 7. It is enforced so that a curve that is not
    // selected is mirrored too, and it does not count as a drag, so the line is redrawn at its new
    // place.
    setStartLinePos(fileMaxX() - startLine->data()->constBegin()->key, false, true, true);
}

void OffsetCurve::replotChart()
{
    if (host)
        host->redraw();
}
