// The "Curve Information" panel: one curve at a time, the last one worked
// on. Nearly every operation that changes a curve refreshes it here.
#include "app/vorlixworkbench.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "analysis/offsetcurve.h"
#include "analysis/offsetcurvemanager.h"
#include "app/lineedithelpers.h"
#include "app/ui_vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "interaction/interactionstate.h"
#include "interaction/referencelineset.h"
#include "numerics/curvestatistics.h"
#include "plot/tessalineplot.h"

namespace {
// Fills the panel from one curve's data, axis and state. getCurveInfo with a graph does the main
// work: it sets the badges, measures the data, writes the extents into the row of the curve's axis
// and ends with the average. The overload for a tracer runs it and then replaces the description,
// and the one without arguments puts placeholders back. displayCurveAverage without arguments
// finds its curve again from the name text on the panel, so that text links the two. The customer
// edition, told by userCharacter, gets a file name in place of the badges.
const QString kY2Hidden = QStringLiteral(
    "<html><head/><body><p><span style=\" color:#0000ff;\">Y2-Hidden</span></p></body></html>");
const QString kY1Fixed = QStringLiteral(
    "<html><head/><body><p><span style=\" color:#aa0000;\">Y1-Fixed</span></p></body></html>");

// Rounded up to hundredths. The tolerance keeps a spacing such as
// 0.4 - 0.1 (0.30000000000000004) at 0.3 instead of 0.31.
double ceilToHundredths(double value)
{
    // Works in hundredths: 0.301 becomes 30.1, is raised to 31 and returns as 0.31. The tolerance
    // grows with the number, because rounding errors do too: it is 1e-9 up to a scaled value of 1
    // and 0.001 at 1000000.
    const double scaled = value * 100;
    return std::ceil(scaled - 1e-9 * std::max(1.0, std::fabs(scaled))) / 100;
}

QString number(double value)
{
    // Qt's default format keeps six significant digits, so 1234567 appears as 1.23457e+06.
    return QStringLiteral("%1").arg(value);
}
} // namespace

// displayCurveAverage builds this text again to recognise the curve shown, so the format must be
// changed here and not where it is displayed.
QString VorlixWorkbench::curveInfoNameText(QCPGraph* graph)
{
    return graph->name() + QLatin1Char(' ') + getCurveYUnit(graph, QStringLiteral("[]"));
}

void VorlixWorkbench::getCurveInfo(QCPGraph* graph)
{
    if (!graph || graph->name().isEmpty())
        return;
    TessalinePlot* plot = ui->customPlot;

    const QSharedPointer<QCPGraphDataContainer> data = graph->data();
    const QString nameText = curveInfoNameText(graph);
    if (data->isEmpty()) {
        // Nothing to measure: the panel names the curve and shows no figures.
        getCurveInfo();
        setCurveInfoBadges(graph);
        ui->lineEdit_curve_name->setText(nameText);
        moveLineEditCursorToFront(ui->lineEdit_curve_name);
        return;
    }
    setCurveInfoBadges(graph);

    // The container keeps its points sorted by key, so the first and last hold the smallest and
    // largest X without a search. Both reads rely on the empty case having returned above.
    const double xMin = data->constBegin()->key;
    const double xMax = (data->constEnd() - 1)->key;
    const int n = data->size();
    // Hands over a pointer to the first point and a count, which works because the container
    // stores its points in one contiguous block.
    const auto extents = CurveStatistics<QCPGraphData>(&*data->constBegin(), n).extents();
    const double yMax = extents.maxValue, yMin = extents.minValue;
    const double maxStep = extents.maxStep, minStep = extents.minStep;

    ui->lineEdit_curve_name->setText(nameText);
    ui->lineEdit_curve_count->setText(
        QStringLiteral("%1 / %2").arg(n).arg(getCurveLength(graph) / (n - 1), 0, 'g', 2));
    ui->lineEdit_curve_MinMax->setText(
        QStringLiteral("%1 / %2").arg(ceilToHundredths(maxStep)).arg(ceilToHundredths(minStep)));
    ui->lineEdit_curve_max_x->setText(number(xMax));
    ui->lineEdit_curve_min_x->setText(number(xMin));

    const QString none = QStringLiteral("-");
    QLineEdit* valueRows[3][2] = {{ui->lineEdit_curve_max_y, ui->lineEdit_curve_min_y},
                                  {ui->lineEdit_curve_max_y2, ui->lineEdit_curve_min_y2},
                                  {ui->lineEdit_curve_max_y3, ui->lineEdit_curve_min_y3}};
    // A curve on neither Y1 nor Y2 falls into the third row. For a curve on Y2 running from 3 to
    // 8, the middle row shows 8 and 3 and the other two show dashes.
    const int row = graph->valueAxis() == plot->yAxis ? 0 : graph->valueAxis() == plot->yAxis2 ? 1 : 2;
    for (int r = 0; r < 3; ++r) {
        valueRows[r][0]->setText(r == row ? number(yMax) : none);
        valueRows[r][1]->setText(r == row ? number(yMin) : none);
    }

    // setText leaves the cursor at the end, so a long text would show its tail; moving it to the
    // front shows the beginning.
    for (QLineEdit* edit :
         {ui->lineEdit_curve_name, ui->lineEdit_curve_count, ui->lineEdit_curve_max_x,
          ui->lineEdit_curve_min_x, ui->lineEdit_curve_MinMax, ui->lineEdit_curve_max_y,
          ui->lineEdit_curve_min_y, ui->lineEdit_curve_max_y2, ui->lineEdit_curve_min_y2,
          ui->lineEdit_curve_max_y3, ui->lineEdit_curve_min_y3})
        moveLineEditCursorToFront(edit);

    const QString toolTip = plot->graphToolTip(graph, interaction()->mouseXPos);
    if (userCharacter != cCustomer)
        ui->lineEdit_curveDescription->setText(toolTip);

    displayCurveAverage(graph);
    renew_ui_theme();
}

void VorlixWorkbench::setCurveInfoBadges(QCPGraph* graph)
{
    // The customer edition keeps its plain axis names and names the file
    // the curve came from.
    if (userCharacter == cCustomer) {
        if (offsetCurveManager) {
            // A curve unknown to the manager gives null, and the file name is emptied so that the
            // previous curve's file does not remain.
            const OffsetCurve* offsetCurve = offsetCurveManager->getOffsetCurve(graph->name());
            ui->lineEdit_file_name->setText(offsetCurve ? offsetCurve->getFileName() : QString());
            moveLineEditCursorToFront(ui->lineEdit_file_name);
        }
        return;
    }
    // The first label tells whether the curve is visible, the second whether it is protected;
    // neither depends on the axis the curve is on.
    ui->label_3->setText(graph->visible() ? QStringLiteral("Y2") : kY2Hidden);
    ui->label_CurveInfo_Vertical->setText(
        curveAttributes()->isProtected(graph) ? kY1Fixed : QStringLiteral("Y1"));
}

void VorlixWorkbench::getCurveInfo(QCPItemTracer* mPointRed)
{
    if (!mPointRed)
        return;
    getCurveInfo(mPointRed->graph());
    // Has to follow the call above, which may write the curve's own tool tip into the same field.
    ui->lineEdit_curveDescription->setText(ui->customPlot->toolTipOf(mPointRed));
}

void VorlixWorkbench::getCurveInfo()
{
    const QString none = QStringLiteral("-");
    ui->lineEdit_curve_name->setText(none);
    ui->lineEdit_curve_count->setText(QStringLiteral("0"));
    for (QLineEdit* edit : {ui->lineEdit_curve_max_x, ui->lineEdit_curve_min_x,
                            ui->lineEdit_curve_max_y, ui->lineEdit_curve_min_y,
                            ui->lineEdit_curve_max_y2, ui->lineEdit_curve_min_y2})
        edit->setText(none);
    ui->lineEdit_curve_MinMax->setText(QStringLiteral("0"));
    ui->lineEdit_curveDescription->setText(none);
    ui->lineEdit_curveAvgValue->setText(none);
    // The plain texts also remove the coloured Y2-Hidden and Y1-Fixed badges of the previous
    // curve.
    ui->label_3->setText(QStringLiteral("Y2"));
    ui->label_CurveInfo_Vertical->setText(QStringLiteral("Y1"));
}

void VorlixWorkbench::displayCurveAverage()
{
    // The panel shows the name followed by a blank and the unit; names may
    // hold blanks themselves, so the whole text is matched rather than the
    // part before the first blank.
    const QString text = ui->lineEdit_curve_name->text();
    // The first match wins and ends the search. A bare name is accepted as well as a name with its
    // unit.
    for (QCPGraph* graph : plotGraphs()) {
        if (graph->name().isEmpty())
            continue;
        if (text == graph->name() || text == curveInfoNameText(graph)) {
            displayCurveAverage(graph);
            return;
        }
    }
    // No curve of that name: an average of another curve must not stay.
    ui->lineEdit_curveAvgValue->clear();
}

void VorlixWorkbench::displayCurveAverage(QCPGraph* curve)
{
    if (!curve || curve->name().isEmpty())
        return;
    // Reference lines have no average to show; the field is emptied so that the previous curve's
    // figure does not stay.
    if (isReferenceLine(curve->name())) {
        ui->lineEdit_curveAvgValue->setText(QString());
        return;
    }
    // Reads where a boundary line stands from the key of its first point. The pointer goes through
    // findGraph first, and a line that is not found or has no points gives the fallback instead.
    const auto firstKey = [this](QCPGraph* line, double absent) {
        line = findGraph(line);
        return line && !line->data()->isEmpty() ? line->data()->constBegin()->key : absent;
    };
    // With no boundary lines the average runs from 0 to 1e20, in effect open to the right.
    double lb = firstKey(referenceLines()->avgBoundaryLineLeft, 0);
    double rb = firstKey(referenceLines()->avgBoundaryLineRight, 1e20);
    // The user may drag the lines past each other: left at 50 and right at 20 are swapped, so the
    // average still covers 20 to 50.
    if ((findGraph(referenceLines()->avgBoundaryLineLeft) || findGraph(referenceLines()->avgBoundaryLineRight)) && lb >= rb)
        std::swap(lb, rb);
    const double average = getCurveAverage(curve, lb, rb);
    // Uses the same bounds as the average, so the two figures in the field describe the same
    // stretch of the curve.
    const double step = getDotDistance(curve, lb, rb);
    ui->lineEdit_curveAvgValue->setText(
        QStringLiteral("%1 / %2").arg(average, 0, 'e', 4).arg(step, 0, 'g', 2));
}
