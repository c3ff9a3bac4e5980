// Protection of curves ("Fixed" and "Free"): a protected curve is one that
// the moving operations leave alone, so that the others can be moved against
// it. The flag lives in the curve's record; unprotecting stores false.
#include "app/vorlixworkbench.h"

#include "app/ui_vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "plot/tessalineplot.h"

void VorlixWorkbench::setProtectedOperation(QCPGraph* curve)
{
    if (curve)
        curveAttributes()->edit(curve).isProtected = true;
}

void VorlixWorkbench::setUnProtectedOperation(QCPGraph* curve)
{
    if (!curve)
        return;
    QPen pen = curve->pen();
    pen.setColor(curveAttributes()->color(curve));
    curve->setPen(pen);
    if (curve->selectionDecorator())
        curve->selectionDecorator()->setPen(QPen(curveAttributes()->highlightColor(curve)));
    if (QCPPlottableLegendItem* item = ui->customPlot->legend->itemWithPlottable(curve))
        item->setTextColor(QColor(0, 0, 0, 255));
    curveAttributes()->edit(curve).isProtected = false;
}

void VorlixWorkbench::setCurveProtected(QCPGraph* curve)
{
    if (!curve || curveAttributes()->isProtected(curve))
        return;
    setProtectedOperation(curve);
    replot();
}

void VorlixWorkbench::setCurveUnProtected(QCPGraph* curve)
{
    if (!curve || !curveAttributes()->isProtected(curve))
        return;
    setUnProtectedOperation(curve);
    replot();
}

// Reference lines are not excluded; the legend text takes the protected
// colour at the next theme pass.
void VorlixWorkbench::setLegendClickedCurveProtected()
{
    runOnLegendClickedCurve(
        QStringLiteral("Set Protected"), [this](QCPGraph* curve) { setProtectedOperation(curve); },
        RenewCurveInfo);
}

void VorlixWorkbench::setSelectedCurveProtected()
{
    const QList<QCPGraph*> selected = selectedCurves();
    if (selected.isEmpty())
        return;
    z_stackPush(selectedCurvesNote(QStringLiteral("Set Protected")));
    for (QCPGraph* curve : selected)
        setProtectedOperation(curve);
    getCurveInfo(selected.last());
    replot();
}

// "Free" on the legend-clicked curve of a selection frees that one curve and
// fixes the other selected curves, so it alone can be moved against them.
void VorlixWorkbench::setLegendClickedCurveUnProtected()
{
    QCPGraph* curve = findGraph(legendClickedGraph);
    if (!curve)
        return;
    z_stackPush(curve->name() + QStringLiteral("| before [Set UnProtected]"));
    setSelectedCurveProtected();
    // A grouped curve moves with its group along y only once it is free.
    const bool grouped = getGroupId(curve) != 0;
    if (grouped && curveAttributes()->isProtected(curve)) {
        ui->customPlot->xAxis->setSelectedParts(QCPAxis::spNone);
        ui->customPlot->yAxis->setSelectedParts(QCPAxis::spAxis);
    }
    setUnProtectedOperation(curve);
    getCurveInfo(curve);
    autoSetLockState();
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::setSelectedCurveUnProtected()
{
    const QList<QCPGraph*> selected = selectedCurves();
    if (selected.isEmpty())
        return;
    z_stackPush(selectedCurvesNote(QStringLiteral("Set UnProtected")));
    // The freed curves can then be dragged along x only.
    ui->customPlot->xAxis->setSelectedParts(QCPAxis::spAxis);
    ui->customPlot->yAxis->setSelectedParts(QCPAxis::spNone);
    for (QCPGraph* curve : selected)
        if (curveAttributes()->isProtected(curve))
            setUnProtectedOperation(curve);
    getCurveInfo(selected.last());
    autoSetLockState();
    replot();
}

void VorlixWorkbench::toggleProtection() {}
