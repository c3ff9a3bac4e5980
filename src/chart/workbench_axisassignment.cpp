// Moving curves between the value axes: Y1 carries concentrations, Y2
// intensities and Y3 resistivity. A moved curve's legend text takes the
// colour of its axis; its pen is left alone.
#include "app/vorlixworkbench.h"

#include <QCheckBox>
#include <QMessageBox>
#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "labels/labelmanager.h"
#include "plot/tessalineplot.h"

namespace {
// Reassigns curves to a value axis by two routes that end in the same small axis helpers. The
// setCurveUseY methods send the selection through moveSelectedCurvesToAxis, which records an undo
// note before the first change and, in the customer edition, may offer to rescale the target axis.
// The classify methods take a list of curves, pass over null entries and reference lines, and do
// their work between snapshot_start and snapshot_stop. On either route the axis and the legend
// text colour are set as a pair, so a new route has to do both.
const QColor kY1LegendTextColor(0, 0, 0, 255);

void setLegendTextColor(QCustomPlot* plot, QCPGraph* graph, const QColor& color)
{
    // A curve without a legend entry yields a null item here and simply keeps no text colour.
    if (QCPPlottableLegendItem* item = plot->legend->itemWithPlottable(graph))
        item->setTextColor(color);
}
} // namespace

// Compares axis pointers, so a curve on Y2 and one on Y3 both answer false.
bool VorlixWorkbench::isCurvePlottingOn_yAxis(QCPGraph* curve)
{
    return curve->valueAxis() == ui->customPlot->yAxis;
}

void VorlixWorkbench::setGraph_to_yAxis1(QCPGraph* graph)
{
    graph->setValueAxis(ui->customPlot->yAxis);
}

void VorlixWorkbench::setGraph_to_yAxis2(QCPGraph* graph)
{
    graph->setValueAxis(ui->customPlot->yAxis2);
}

void VorlixWorkbench::setGraph_to_yAxis3(QCPGraph* graph)
{
    // Without a third axis the curve stays where it is and the user is told.
    if (!yAxis3) {
        showMsg(QStringLiteral("yAxis 3 is not initialized yet"), QStringLiteral("Warning"));
        return;
    }
    graph->setValueAxis(yAxis3);
    // setChecked does not emit clicked, so the slot is called by hand to bring the axis into view
    // along with its check mark.
    ui->checkBox_ShowY3Axis->setChecked(true);
    on_checkBox_ShowY3Axis_clicked(true);
}

void VorlixWorkbench::renewLabelAxes()
{
    // Labels that keep axes of their own follow the moved curves.
    if (labelManager)
        labelManager->renewLabelsAxes();
}

void VorlixWorkbench::moveSelectedCurvesToAxis(int axisNumber)
{
    // Leaves before the undo note is pushed; otherwise setGraph_to_yAxis3 would show its warning
    // once for each selected curve.
    if (axisNumber == 3 && !yAxis3)
        return;
    const QList<QCPGraph*> selected = selectedCurves();
    if (selected.isEmpty())
        return;
    QCustomPlot* plot = ui->customPlot;
    // The note goes on the stack while the curves still sit on their old axes, so it has to stay
    // ahead of the loop.
    z_stackPush(selectedCurvesNote(QStringLiteral("Change to Y%1").arg(axisNumber)));
    for (QCPGraph* curve : selected) {
        if (axisNumber == 1) {
            setGraph_to_yAxis1(curve);
            setLegendTextColor(plot, curve, kY1LegendTextColor);
        } else if (axisNumber == 2) {
            setGraph_to_yAxis2(curve);
            setLegendTextColor(plot, curve, y2LegendTextColor);
        } else {
            setGraph_to_yAxis3(curve);
            setLegendTextColor(plot, curve, y3LegendTextColor);
        }
    }
    getCurveInfo(selected.last());

    if (userCharacter == cCustomer) {
        // Y3 has no extents of its own to check its range against.
        if (axisNumber != 3) {
            QCPAxis* axis = axisNumber == 1 ? plot->yAxis : plot->yAxis2;
            const double lowest = axisNumber == 1 ? getYAxisMin() : getYAxis2Min();
            const double highest = axisNumber == 1 ? getYAxisMax() : getYAxis2Max();
            // Asks only when a curve reaches beyond the visible range. With Y1 showing 0 to 100
            // and a highest value of 250 the question appears; at 90 it does not. Any answer but
            // Yes leaves the range alone, though the curves have moved already.
            if (lowest < axis->range().lower || highest > axis->range().upper) {
                const QString name = QStringLiteral("Y%1").arg(axisNumber);
                const int answer = showYesNoDialog(
                    QStringLiteral("Some curves is out of ") + name + QStringLiteral(" range."),
                    name + QStringLiteral(" range is about to be changed,\nis it OK?"));
                if (answer == QMessageBox::Yes) {
                    if (axisNumber == 1)
                        recaleyAxis();
                    else
                        recaleyAxis2();
                    // Runs after the rescale because it has to work with the new range.
                    alignAxisRanges();
                }
            }
        }
        renewLabelAxes();
    }
    plot->replot();
}

void VorlixWorkbench::setCurveUseY1()
{
    moveSelectedCurvesToAxis(1);
}

void VorlixWorkbench::setCurveUseY2()
{
    moveSelectedCurvesToAxis(2);
}

void VorlixWorkbench::setCurveUseY3()
{
    moveSelectedCurvesToAxis(3);
}

void VorlixWorkbench::classifyCurvesToAxis(QList<QCPGraph*> graphList, QCPAxis* yAxis)
{
    QCustomPlot* plot = ui->customPlot;
    const QString word = yAxis == plot->yAxis2 ? QStringLiteral("yAxis2")
                         : yAxis && yAxis == yAxis3 ? QStringLiteral("yAxis3")
                                                    : QStringLiteral("yAxis");
    // The snapshot is opened before the first curve moves and closed after the redraw. Nothing in
    // between may return early, or snapshot_stop would be missed.
    snapshot_start(QStringLiteral("before classifyCurvesToAxis to") + word);
    for (QCPGraph* curve : graphList) {
        if (!curve || isReferenceLine(curve->name()))
            continue;
        // Any axis but Y1 means Y2 here, the third one too.
        if (yAxis == plot->yAxis) {
            setGraph_to_yAxis1(curve);
            setLegendTextColor(plot, curve, kY1LegendTextColor);
        } else {
            setGraph_to_yAxis2(curve);
            setLegendTextColor(plot, curve, y2LegendTextColor);
        }
    }
    renew_ui_theme();
    replot();
    snapshot_stop();
}

void VorlixWorkbench::classifyAllCurveToAxis(QCPAxis* yAxis)
{
    classifyCurvesToAxis(getAllCurves(), yAxis);
}

void VorlixWorkbench::classifyCurvesToAxesAutomatically(QList<QCPGraph*> graphList)
{
    QCustomPlot* plot = ui->customPlot;
    snapshot_start(QStringLiteral("before classifyCurvesToAxesAutomatically"));
    for (QCPGraph* curve : graphList) {
        // An empty curve has no highest point to judge by, so it stays on its present axis.
        if (!curve || isReferenceLine(curve->name()) || curve->data()->isEmpty())
            continue;
        const double highest = getHighestPoint(curve).value;
        // A highest value that is not a number fails the comparison: Y1.
        if (highest < axisClassifyThreshold) {
            setGraph_to_yAxis2(curve);
            setLegendTextColor(plot, curve, y2LegendTextColor);
        } else {
            setGraph_to_yAxis1(curve);
            setLegendTextColor(plot, curve, kY1LegendTextColor);
        }
    }
    renew_ui_theme();
    replot();
    snapshot_stop();
}

void VorlixWorkbench::on_actionClassify_triggered()
{
    classifyCurvesToAxesAutomatically(getAllCurves());
}
