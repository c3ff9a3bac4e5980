// Reference lines on the main chart: the creators, queries, moves and
// removals that windows, files and keys call. The lines and their rules live
// in ReferenceLineSet and ReferenceLineRules.
#include "app/vorlixworkbench.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "interaction/interactionstate.h"
#include "interaction/referencelinerules.h"
#include "interaction/referencelineset.h"
#include "numerics/smath.h"
#include "plot/tessalineplot.h"
#include "platform/debugchannel.h"

namespace {
const QColor positionalLineColor(0, 204, 255);
const QColor referenceIntervalColor(255, 102, 0);
const QColor warpingLineColor(255, 20, 147);

// Both points of a vertical line share one key, so the first gives the line's position. A null or
// empty line gives 0, which cannot be told from a line standing at 0; callers that care must check
// first.
double firstLineKey(const QCPGraph* line)
{
    return line && !line->data()->isEmpty() ? line->data()->constBegin()->key : 0;
}

// Counterpart for horizontal lines, whose level is the value of either point; 0 again stands for a
// null or empty line.
double firstLineValue(const QCPGraph* line)
{
    return line && !line->data()->isEmpty() ? line->data()->constBegin()->value : 0;
}

bool isLogReferenceAxis(const QCPAxis* axis)
{
    return axis && axis->scaleType() == QCPAxis::stLogarithmic;
}

// The position of a remembered boundary when it lies strictly inside the
// range, else the point between the range's linear centre and its end.
double boundaryOrQuarter(double remembered, const QCPRange& range, bool left)
{
    // With a range of 0 to 100, a remembered 30 is used as it is. A remembered 0 or 120 is not
    // strictly inside, so the centre 50 is used to give 25 for the left line and 75 for the right
    // one.
    if (range.lower < remembered && remembered < range.upper)
        return remembered;
    const double centre = (range.lower + range.upper) / 2;
    return left ? (centre + range.lower) / 2 : (centre + range.upper) / 2;
}
} // namespace

ReferenceLineSet* VorlixWorkbench::referenceLines() const
{
    return m_referenceLines.get();
}

// --- Creation ---

QCPGraph* VorlixWorkbench::createReferenceLine(QString type, QColor color, double start_x, double start_y,
                                               double end_x, double end_y)
{
    // The set may return null, in which case nothing has changed, the replot is skipped and the
    // null goes on to the caller.
    QCPGraph* line = referenceLines()->create(type, color, start_x, start_y, end_x, end_y);
    if (line)
        replot();
    return line;
}

QCPGraph* VorlixWorkbench::createReferenceLine(double pos, QString type, QColor color)
{
    QCPGraph* line = referenceLines()->createAt(pos, type, color);
    if (line)
        replot();
    return line;
}

QCPGraph* VorlixWorkbench::createReferenceLine(QString description, double pos, QString type, QColor color)
{
    // Other types, horizonY2 included, are turned away before anything is drawn: here the value
    // axis of a horizontal line follows from pos and not from the type. A level of 5e6 goes to
    // yAxis2, one of 2e9 to yAxis.
    const bool vertical = type == QLatin1String("vertical");
    if (!vertical && type != QLatin1String("horizon"))
        return nullptr;
    debugVariable(description, pos);
    QCPGraph* line = referenceLines()->createAt(pos, type, color);
    // A level below 1e8 is drawn against Y2, where the small values live.
    if (!vertical)
        line->setValueAxis(pos < 1e8 ? ui->customPlot->yAxis2 : ui->customPlot->yAxis);
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
    return line;
}

void VorlixWorkbench::createVertical(QCPGraph* line, double pos)
{
    referenceLines()->placeVertical(line, pos);
}

void VorlixWorkbench::createHorizon(QCPGraph* line, double pos)
{
    referenceLines()->placeHorizon(line, pos);
}

void VorlixWorkbench::createHorizonY2(QCPGraph* line, double pos)
{
    referenceLines()->placeHorizonY2(line, pos);
}

void VorlixWorkbench::createFreeLine(QCPGraph* line, double start_x, double start_y, double end_x, double end_y)
{
    referenceLines()->placeFree(line, start_x, start_y, end_x, end_y);
}

void VorlixWorkbench::on_actionVertical_Line_triggered()
{
    // centreCode is passed where addSpacedLine passes a real position: it is a code for where to
    // put the line, not a coordinate. The byMousePos creators pass mouseCode in the same place.
    createReferenceLine(QStringLiteral("vertical"), referenceLines()->referenceLineColor,
                        ReferenceLineRules::centreCode);
}

void VorlixWorkbench::on_actionHorizon_Line_triggered()
{
    createReferenceLine(QStringLiteral("horizon"), referenceLines()->referenceLineColor,
                        ReferenceLineRules::centreCode);
}

void VorlixWorkbench::on_actionHorizon_Line_Y2_triggered()
{
    createReferenceLine(QStringLiteral("horizonY2"), referenceLines()->referenceLineColor,
                        ReferenceLineRules::centreCode);
}

void VorlixWorkbench::createVertical_Line_byMousePos()
{
    createReferenceLine(QStringLiteral("vertical"), referenceLines()->referenceLineColor,
                        ReferenceLineRules::mouseCode);
}

void VorlixWorkbench::createHorizon_Line_byMousePos()
{
    createReferenceLine(QStringLiteral("horizon"), referenceLines()->referenceLineColor,
                        ReferenceLineRules::mouseCode);
}

void VorlixWorkbench::createHorizon_Line_Y2_byMousePos()
{
    createReferenceLine(QStringLiteral("horizonY2"), referenceLines()->referenceLineColor,
                        ReferenceLineRules::mouseCode);
}

namespace {
void addSpacedLine(VorlixWorkbench* w, bool toRight)
{
    // pos is filled in by spacedPosition, which works from the ascending positions of the selected
    // vertical lines. When it returns false, the user is told to select at least two and no line
    // is made.
    double pos = 0;
    if (!ReferenceLineRules::spacedPosition(
            QVector<double>::fromList(w->getSelectedReferenceLines_sortedPos()), toRight, &pos)) {
        w->showMsg(QStringLiteral("selected vertical reference lines must >= 2"), QStringLiteral("Warning"));
        return;
    }
    QCPGraph* line = w->createReferenceLine(QStringLiteral("vertical"), w->referenceLines()->referenceLineColor, pos);
    // The new line joins the selection: the next press goes on from it.
    line->setSelection(QCPDataSelection(line->data()->dataRange()));
    // createReferenceLine has drawn the line before it was selected; this second replot shows the
    // selection.
    w->replot();
}
} // namespace

void VorlixWorkbench::addReferenceLine_toTheRight()
{
    addSpacedLine(this, true);
}

void VorlixWorkbench::addReferenceLine_toTheLeft()
{
    addSpacedLine(this, false);
}

void VorlixWorkbench::createWrapingReferenceLine(QList<QPoint> warpingPath_index, QCPGraph* curve_1,
                                                 QCPGraph* curve_2)
{
    if (!curve_1 || !curve_2)
        return;
    // Each path entry is a pair of indices, not a chart position: x() counts points in curve_1 and
    // y() counts points in curve_2.
    const auto data1 = curve_1->data();
    const auto data2 = curve_2->data();
    for (const QPoint& pair : warpingPath_index) {
        const int i = pair.x();
        const int j = pair.y();
        // An entry outside either curve is dropped and the rest of the path is still drawn. With
        // 100 points in curve_1 the valid x() values are 0 to 99, so the pair (100, 5) is skipped.
        if (i < 0 || j < 0 || i >= data1->size() || j >= data2->size())
            continue;
        const QCPGraphData& a = *(data1->constBegin() + i);
        const QCPGraphData& b = *(data2->constBegin() + j);
        // Goes to the set directly because createReferenceLine would replot for every pair; a long
        // path is thus drawn with the single replot after the loop.
        referenceLines()->create(QStringLiteral("freeline"), warpingLineColor, a.key, a.value, b.key, b.value);
    }
    replot();
}

QCPGraph* VorlixWorkbench::createUnRemovable_VerticalReferenceLine(double pos, QString id)
{
    QCPGraph* line = referenceLines()->createUnRemovableVertical(pos, id);
    replot();
    return line;
}

QCPGraph* VorlixWorkbench::createUnRemovable_HorizonReferenceLineOn_yAxis(double pos, QColor color, QString id)
{
    // The last argument selects the value axis: false here for yAxis, true in the yAxis2 variant
    // below.
    QCPGraph* line = referenceLines()->createUnRemovableHorizon(pos, color, id, false);
    replot();
    return line;
}

QCPGraph* VorlixWorkbench::createUnRemovable_HorizonReferenceLineOn_yAxis2(double pos, QColor color, QString id)
{
    QCPGraph* line = referenceLines()->createUnRemovableHorizon(pos, color, id, true);
    replot();
    return line;
}

QCPGraph* VorlixWorkbench::createReferenceLine_byJsonObject(QJsonObject referenceLineJsonObject)
{
    // Only points that are arrays of two numbers count; anything else in the
    // first two places makes the object unreadable.
    QVector<double> xs, ys;
    // A missing or mistyped curveData becomes an empty array, so the loop reads nothing and
    // readSavedLine gets no points. Points after the second are ignored.
    const QJsonArray curveData = referenceLineJsonObject.value(QStringLiteral("curveData")).toArray();
    for (int i = 0; i < std::min(2, int(curveData.size())); ++i) {
        const QJsonArray point = curveData.at(i).toArray();
        // Stops instead of skipping, so that a later point cannot slip into the place of a bad
        // one. A bad first point leaves the lists empty, a bad second leaves one entry each.
        if (point.size() < 2 || !point.at(0).isDouble() || !point.at(1).isDouble())
            break;
        xs << point.at(0).toDouble();
        ys << point.at(1).toDouble();
    }
    const QString savedName = referenceLineJsonObject.value(QStringLiteral("name")).toString();
    const ReferenceLineRules::SavedLine saved = ReferenceLineRules::readSavedLine(
        xs, ys, referenceLineJsonObject.value(QStringLiteral("valueAxis")).toString());
    if (saved.kind == ReferenceLineRules::SavedLine::Invalid) {
        qCDebug(lcTrace).noquote() << "reference line skipped (needs two finite points): " + savedName;
        return nullptr;
    }
    QColor color(referenceLineJsonObject.value(QStringLiteral("color")).toString());
    // A colour text that QColor cannot parse costs the line its colour, not its existence: it is
    // created in the current default colour.
    if (!color.isValid())
        color = referenceLines()->referenceLineColor;
    QCPGraph* line = nullptr;
    // A free line needs both end points, while the other kinds are reduced to one position and
    // laid out anew. The saved name is used for the trace output and is not handed to the new
    // line.
    if (saved.kind == ReferenceLineRules::SavedLine::Free)
        line = createReferenceLine(saved.type(), color, saved.x0, saved.y0, saved.x1, saved.y1);
    else
        line = createReferenceLine(saved.position(), saved.type(), color);
    qCDebug(lcTrace).noquote() << "reference line created at pos " + QString::number(saved.position()) + " type: "
                              + saved.type() + " referenceLineName: " + savedName;
    return line;
}

void VorlixWorkbench::on_checkBox_avgBoundaryLines_toggled(bool checked)
{
    ReferenceLineSet* set = referenceLines();
    if (checked) {
        // One existing line is enough to stop here, so a repeated check cannot overwrite the
        // pointers and leave the old lines on the chart without an owner.
        if (set->avgBoundaryLineLeft || set->avgBoundaryLineRight)
            return;
        const QCPRange x = ui->customPlot->xAxis->range();
        set->avgBoundaryLineLeft = createReferenceLine(
            QStringLiteral("vertical"), positionalLineColor, boundaryOrQuarter(set->avgBoundaryLineLeftPos, x, true));
        set->avgBoundaryLineRight = createReferenceLine(
            QStringLiteral("vertical"), positionalLineColor, boundaryOrQuarter(set->avgBoundaryLineRightPos, x, false));
        // Marked after creation because the ordinary creator is used; the unchecked branch removes
        // both lines through deleteUnRemovable_ReferenceLine.
        set->makeUnRemovable(set->avgBoundaryLineLeft);
        set->makeUnRemovable(set->avgBoundaryLineRight);
    } else {
        for (QPointer<QCPGraph>* line : {&set->avgBoundaryLineLeft, &set->avgBoundaryLineRight}) {
            // A QPointer turns null when its graph is destroyed elsewhere; the last remembered
            // position is then kept. For a live line the key must be read before the deletion. A
            // left line dragged to 12.5 returns there if the X range is 10 to 20 at the next
            // check; with 20 to 40 it starts at 25.
            if (*line) {
                (line == &set->avgBoundaryLineLeft ? set->avgBoundaryLineLeftPos : set->avgBoundaryLineRightPos) =
                    firstLineKey(*line);
                deleteUnRemovable_ReferenceLine(*line);
            }
            *line = nullptr;
        }
        deSelectAll();
    }
    // Runs after both branches, once the lines have been created or removed, so the average is
    // refreshed for the new set of boundaries.
    displayCurveAverage();
}

void VorlixWorkbench::on_checkBox_BG_reference_interval_toggled(bool checked)
{
    ReferenceLineSet* set = referenceLines();
    TessalinePlot* plot = ui->customPlot;
    if (checked) {
        // The left line alone decides whether the interval is already shown.
        if (set->intervalLineLeft)
            return;
        const QCPRange x = plot->xAxis->range();
        set->intervalLineLeft = createReferenceLine(QStringLiteral("vertical"), referenceIntervalColor,
                                                    boundaryOrQuarter(set->intervalLineLeftPos, x, true));
        set->intervalLineRight = createReferenceLine(QStringLiteral("vertical"), referenceIntervalColor,
                                                     boundaryOrQuarter(set->intervalLineRightPos, x, false));
        const QCPRange y1 = plot->yAxis->range();
        // The remembered level is kept in yAxis coordinates whichever axis the line was drawn on,
        // so it is tested against the yAxis range first.
        double level = set->intervalLineLevelPos;
        // The fallback is the midpoint in logarithms between the axis centre and its upper end,
        // which looks halfway on a log axis. With a centre of 1e4 and an upper end of 1e6 it is
        // 10^((4+6)/2) = 1e5.
        if (!(y1.lower < level && level < y1.upper))
            level = std::pow(10.0, (std::log10(get_center_of_yAxis()) + std::log10(y1.upper)) / 2);
        // The level line belongs to the value axis of the legend-clicked curve. If there is no
        // such curve, or it uses another axis, the two vertical lines are drawn without a level
        // line.
        QCPGraph* curve = findGraph(legendClickedGraph);
        if (curve && curve->valueAxis() == plot->yAxis) {
            set->intervalLineLevel = createReferenceLine(QStringLiteral("horizon"), referenceIntervalColor, level);
        } else if (curve && curve->valueAxis() == plot->yAxis2) {
            const QCPRange y2 = plot->yAxis2->range();
            // The level is carried over from the yAxis range to the yAxis2 range before drawing.
            // If the result is not strictly inside yAxis2, the same logarithmic midpoint is taken
            // there.
            double level2 = SMath::get_LogInterpolation_yPos(level, y1.lower, y1.upper, y2.lower, y2.upper);
            if (!(y2.lower < level2 && level2 < y2.upper))
                level2 = std::pow(10.0, (std::log10(get_center_of_yAxis2()) + std::log10(y2.upper)) / 2);
            set->intervalLineLevel =
                createReferenceLine(QStringLiteral("horizonY2"), referenceIntervalColor, level2);
        } else {
            qCDebug(lcTrace) << "reference interval: no level line (no legend-clicked curve on Y1 or Y2)";
        }
        for (QCPGraph* line : {set->intervalLineLeft.data(), set->intervalLineRight.data(),
                               set->intervalLineLevel.data()})
            set->makeUnRemovable(line);
    } else {
        if (!set->intervalLineLeft || !set->intervalLineRight)
            return;
        // All positions are read before the deletions below, since the lines are the sole record
        // of where the user dragged them.
        set->intervalLineLeftPos = firstLineKey(set->intervalLineLeft);
        set->intervalLineRightPos = firstLineKey(set->intervalLineRight);
        // Without a level line the earlier remembered level stays for the next check.
        if (QCPGraph* level = set->intervalLineLevel) {
            double value = firstLineValue(level);
            // The name prefix tells which axis the line was created for. A yAxis2 level is
            // converted back, because the checked branch expects the remembered level in yAxis
            // coordinates; storing it raw would compare it with the wrong range.
            if (level->name().startsWith(QLatin1String("`HorizonY2"))) {
                const QCPRange y1 = plot->yAxis->range();
                const QCPRange y2 = plot->yAxis2->range();
                value = SMath::get_LogInterpolation_xPos(value, y1.lower, y1.upper, y2.lower, y2.upper);
            }
            set->intervalLineLevelPos = value;
        }
        for (QPointer<QCPGraph>* line : {&set->intervalLineLeft, &set->intervalLineRight, &set->intervalLineLevel}) {
            if (*line)
                deleteUnRemovable_ReferenceLine(*line);
            *line = nullptr;
        }
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// --- Queries ---

bool VorlixWorkbench::isReferenceLine(QString name)
{
    return referenceLines()->isReferenceLine(name);
}

bool VorlixWorkbench::isPreSetReferenceLine(QString curveName)
{
    return ReferenceLineRules::isPresetName(curveName);
}

bool VorlixWorkbench::isReferenceLineVertical(QCPGraph* graph)
{
    // Vertical means exactly two points whose keys are exactly equal. A line placed by
    // shiftVerticalReferenceLineToPosition_slightlyTilt, with keys such as 12 and 12.00001,
    // therefore gives false.
    if (!graph || graph->data()->size() != 2)
        return false;
    return graph->data()->constBegin()->key == (graph->data()->constBegin() + 1)->key;
}

bool VorlixWorkbench::isUnRemovableReferenceLine(QCPGraph* referenceLine)
{
    return referenceLines()->isUnRemovable(referenceLine);
}

int VorlixWorkbench::selectedReferenceCount()
{
    // Counts vertical lines alone; selected horizontal and free lines do not add to the number.
    const QList<QCPGraph*>& lines = referenceLines()->verticalLines();
    return int(std::count_if(lines.begin(), lines.end(), [](QCPGraph* line) { return line->selected(); }));
}

QList<double> VorlixWorkbench::getSelectedReferenceLines_sortedPos()
{
    QList<double> positions;
    for (QCPGraph* line : referenceLines()->verticalLines())
        if (line->selected())
            positions.append(firstLineKey(line));
    // Ascending order is part of the result: addSpacedLine passes the list on as it is. Lines at
    // the same position each keep their entry.
    std::sort(positions.begin(), positions.end());
    return positions;
}

QCPGraph* VorlixWorkbench::isReferenceLineSelected()
{
    // Despite the yes-or-no name the result is the first selected reference line, or nullptr when
    // none is selected.
    for (QCPGraph* graph : ui->customPlot->selectedGraphs())
        if (referenceLines()->isReferenceLineGraph(graph))
            return graph;
    return nullptr;
}

bool VorlixWorkbench::isAllSelectedReference()
{
    const QList<QCPGraph*> selected = ui->customPlot->selectedGraphs();
    // std::all_of is true for an empty list, so without this check an empty selection would count
    // as all reference lines.
    if (selected.isEmpty())
        return false;
    return std::all_of(selected.begin(), selected.end(),
                       [this](QCPGraph* graph) { return referenceLines()->isReferenceLineGraph(graph); });
}

QColor VorlixWorkbench::getUnRemovableReferenceLineColor()
{
    return referenceLines()->unRemovableReferenceLineColor;
}

QColor VorlixWorkbench::getUnRemovableReferenceLineHighLightColor()
{
    return referenceLines()->unRemovableReferenceLineHighLightColor;
}

QColor VorlixWorkbench::getBoundaryLeftColor()
{
    return QColor(204, 153, 0);
}

QColor VorlixWorkbench::getBoundaryRightColor()
{
    return QColor(153, 102, 0);
}

// --- Selection, colour and pen ---

void VorlixWorkbench::makeReferenceLine_unSelectable()
{
    // QCustomPlot narrows an existing selection to the new selectable type, so a line that is
    // selected now also loses its selection here.
    for (QCPGraph* graph : plotGraphs())
        if (referenceLines()->isReferenceLineGraph(graph))
            graph->setSelectable(QCP::stNone);
}

void VorlixWorkbench::makeReferenceLine_Selectable()
{
    // Lines become selectable as a whole again, but a selection dropped by
    // makeReferenceLine_unSelectable does not come back.
    for (QCPGraph* graph : plotGraphs())
        if (referenceLines()->isReferenceLineGraph(graph))
            graph->setSelectable(QCP::stWhole);
}

void VorlixWorkbench::deSelectAllReferenceLines()
{
    // selectedGraphs() builds a new list, so clearing selections inside the loop does not disturb
    // the iteration. Selected curves that are not reference lines keep their selection.
    for (QCPGraph* graph : ui->customPlot->selectedGraphs())
        if (referenceLines()->isReferenceLineGraph(graph))
            graph->setSelection(QCPDataSelection());
    // Assigned directly and not through setCurrentMode_to_mWindow, so it also applies when that
    // switch is disabled, and the range drag and zoom settings stay unchanged.
    interaction()->currentMode = InteractionState::mWindow;
    setLockState_to_XYFree();
}

void VorlixWorkbench::setReferenceLineColor(QCPGraph* referenceLine, QColor color)
{
    if (!referenceLine)
        return;
    setColor(referenceLine, color);
    setHighLightColor(referenceLine, color);
    // The next theme pass gives the line the theme's pens of its new colour.
    referenceLines()->markToDress(referenceLine);
}

void VorlixWorkbench::set_referenceLineColor(QColor color)
{
    // Stores the colour that creators such as on_actionVertical_Line_triggered pass on; lines
    // already on the chart are not recoloured here.
    referenceLines()->referenceLineColor = color;
}

void VorlixWorkbench::set_referenceLine_penWidth(int width)
{
    referenceLines()->referenceLinePenWidth = width;
}

// --- Moving ---

void VorlixWorkbench::shiftVerticalReferenceLineToPosition(QCPGraph* referenceLine, double pos)
{
    if (!referenceLine)
        return;
    // The difference is for the trace output; the move itself works from pos.
    const double delta = firstLineKey(referenceLine) - pos;
    qCDebug(lcTrace) << "referenceLine Name: " << referenceLine->name() << "posL " << pos << "delta: " << delta;
    // Both points are placed again: a shift of the curve keeps one point per key.
    referenceLines()->moveVertical(referenceLine, pos);
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

// The points run from the top of the Y axis at pos to the bottom at pos + 0.00001. They are listed
// in ascending key order because the true passed to set() promises sorted data, so swapping them
// would break the container's order.
void VorlixWorkbench::shiftVerticalReferenceLineToPosition_slightlyTilt(QCPGraph* referenceLine, double pos)
{
    if (!referenceLine)
        return;
    // The keys differ so that both points stay; such a line is not vertical.
    referenceLine->data()->set(QVector<QCPGraphData>{{pos, getYAxisMax()}, {pos + 0.00001, getYAxisMin()}}, true);
    replot();
}

void VorlixWorkbench::moveSelectedReferenceLine_byDialog()
{
    QList<QCPGraph*> targets;
    for (QCPGraph* graph : ui->customPlot->selectedGraphs())
        if (referenceLines()->isReferenceLineGraph(graph))
            targets.append(graph);
    // The legend-clicked curve is the reference for the move, so it must exist and have a first
    // point, even when it is not one of the lines to be moved.
    QCPGraph* clicked = findGraph(legendClickedGraph);
    if (targets.isEmpty() || !clicked || clicked->data()->isEmpty())
        return;
    bool ok = false;
    const QString text = showInputDialog(QStringLiteral("Reference lines will be moved to the location you desired."),
                                         QStringLiteral("Please input a position"), QString(), &ok);
    if (!ok)
        return;
    // The C locale makes 12.5 read the same on every system. Texts such as inf or nan can parse as
    // numbers, hence the extra test for a finite value.
    const double pos = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(pos))
        return;
    // The shift is measured once from the clicked curve and not per line, so the targets keep
    // their spacing. With the clicked line at 10, another at 14 and 12 typed in, both get the
    // shift 10 - 12 = -2.
    const double k = firstLineKey(clicked);
    const double v = firstLineValue(clicked);
    for (QCPGraph* target : targets) {
        // Vertical lines move along X by a difference. Others move along Y, where a logarithmic
        // axis takes a ratio: from level 1e4 to 1e5 the amount is 0.1, while a linear axis gets
        // the old level minus the new one.
        if (isReferenceLineVertical(target))
            shiftCurve_in_xAxis(target, k - pos);
        else
            shiftCurve_in_yAxis(target, isLogReferenceAxis(target->valueAxis()) ? v / pos : v - pos, -1e20, 1e20);
    }
}

void VorlixWorkbench::stretchReferenceLine()
{
    referenceLines()->stretch();
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

// --- Removal ---

void VorlixWorkbench::on_actionRemoveSelectedReferenceLine_triggered()
{
    // The removal comes first, because the follow-up step looks at what is still selected to
    // decide on the mode and the legend-clicked curve. The other removers keep the same order.
    referenceLines()->removeSelected();
    afterOperation_of_deletingReferenceLine();
}

void VorlixWorkbench::on_actionRemoveAllReferenceLine_triggered()
{
    referenceLines()->removeAll();
    afterOperation_of_deletingReferenceLine();
}

void VorlixWorkbench::deleteVerticalReferenceLine(QCPGraph* referenceLine)
{
    if (!referenceLine)
        return;
    referenceLines()->deleteVertical(referenceLine);
    afterOperation_of_deletingReferenceLine();
}

void VorlixWorkbench::deleteHorizonReferenceLine(QCPGraph* referenceLine)
{
    if (!referenceLine)
        return;
    referenceLines()->deleteHorizon(referenceLine);
    afterOperation_of_deletingReferenceLine();
}

void VorlixWorkbench::deleteUnRemovable_ReferenceLine(QCPGraph* referenceLine)
{
    // The follow-up runs when the set reports a deletion; otherwise mode, lock and legend-clicked
    // curve stay untouched.
    if (referenceLines()->deleteUnRemovable(referenceLine))
        afterOperation_of_deletingReferenceLine();
}

void VorlixWorkbench::afterOperation_of_deletingReferenceLine()
{
    // If something is still selected, the user's mode and legend-clicked curve are kept. Otherwise
    // the window returns to mWindow and the legend-clicked curve becomes the first graph, so it
    // does not go on pointing at a deleted line.
    if (ui->customPlot->selectedGraphs().isEmpty()) {
        interaction()->currentMode = InteractionState::mWindow;
        resetLegendClickedGraph();
    }
    setLockState_to_XYFree();
    // A queued replot merges repeated requests into one, which matters when a checkbox handler
    // deletes two or three lines in a row and passes here each time.
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}
