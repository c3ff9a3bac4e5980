// Depth and y units of the main chart. All curves share one depth unit: a
// switch rescales every key, the x range, the labels and the average
// boundaries. The y units live in the value-axis labels (set by the y-unit
// menus, which never touch data) and, per curve, in the curve's record.
#include "app/vorlixworkbench.h"

#include <QErrorMessage>

#include "app/ui_vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "interaction/referencelineset.h"
#include "chart/xaxisunit.h"
#include "analysis/offsetcurvemanager.h"
#include "chart/yunitsettingdialog.h"
#include "labels/labelmanager.h"
#include "platform/workbenchsignals.h"
#include "plot/tessalineplot.h"

// --- Construction ---

void VorlixWorkbench::createDepthUnit()
{
    // The unit has no QObject parent: the shared pointer in unitObjects owns it, and xAxisUnit is
    // only the handle the other methods use.
    auto* unit = new XAxisUnit;
    unitObjects.append(std::shared_ptr<QObject>(unit));
    xAxisUnit = unit;
    // The direct connection runs xAxisUnitChanged inside setUnit, so the whole chart is already
    // converted when setUnit returns.
    connect(xAxisUnit, SIGNAL(unitChanged(QString, QString)), this,
            SLOT(xAxisUnitChanged(QString, QString)), Qt::DirectConnection);
}

// Makes both dialogs and the message box in one go. Callers test one of the three pointers first,
// because a second run would build a second set and connect it as well.
void VorlixWorkbench::createYUnitDialogs()
{
    auto* legendClicked = new YUnitSettingDialog;
    auto* selected = new YUnitSettingDialog;
    unitObjects.append(std::shared_ptr<QObject>(legendClicked));
    unitObjects.append(std::shared_ptr<QObject>(selected));
    legendClickedCurveYUnitDialog = legendClicked;
    selectedCurveYUnitDialog = selected;
    // Both dialogs send the same signal. The slot each is connected to decides whether the unit
    // goes to the legend-clicked curve or to the selected ones.
    connect(legendClickedCurveYUnitDialog, SIGNAL(yesButtonPressed(QString)), this,
            SLOT(setLegendClickedCurveYUnit_byDialogYesButtonPressed(QString)));
    connect(selectedCurveYUnitDialog, SIGNAL(yesButtonPressed(QString)), this,
            SLOT(setSelectedCurveYUnit_byDialogYesButtonPressed(QString)));
    // Unlike the dialogs, the message box is a child of the window, and Qt deletes it together
    // with the window.
    yUnitErrorMessage = new QErrorMessage(this);
}

// --- Depth unit ---

XAxisUnit* VorlixWorkbench::getXAxisUnit()
{
    return xAxisUnit;
}

QString VorlixWorkbench::currentXAxisUnit()
{
    // Before createDepthUnit has run the answer is "nm", the same unit a new XAxisUnit starts
    // with.
    return xAxisUnit ? xAxisUnit->getUnit() : QStringLiteral("nm");
}

void VorlixWorkbench::setXAxisUnit(QString unit)
{
    if (xAxisUnit)
        xAxisUnit->setUnit(unit);
}

// Needs createDepthUnit to have run. Choosing the unit already in force ends here, so it leaves no
// undo entry.
void VorlixWorkbench::switchDepthUnit(const QString& unit, const QString& undoNote)
{
    if (xAxisUnit->getUnit() == unit)
        return;
    // The undo state has to be pushed first: setUnit rescales the curves before it returns, and a
    // later push would store the new unit's values.
    z_stackPush(undoNote);
    // The chart is converted inside, by the connected xAxisUnitChanged.
    xAxisUnit->setUnit(unit);
    replot();
}

void VorlixWorkbench::on_actionX_Unit_Angstrom_triggered()
{
    // The text must equal the name in XAxisUnit character for character, since setUnit ignores a
    // name it does not know.
    switchDepthUnit(QStringLiteral("\u00C5"), QStringLiteral("on_actionAngstrom_triggered()"));
}

void VorlixWorkbench::on_actionX_Unit_Nanometer_triggered()
{
    switchDepthUnit(QStringLiteral("nm"), QStringLiteral("on_actionNanometer_triggered()"));
}

void VorlixWorkbench::on_actionX_Unit_Micron_triggered()
{
    switchDepthUnit(QStringLiteral("um"), QStringLiteral("on_actionMicron_triggered()"));
}

void VorlixWorkbench::xAxisUnitChanged(QString fromUnitString, QString toUnitString)
{
    // Everything that holds a depth is multiplied by this one factor. From nm to um it is 1 / 1000
    // = 0.001, so a depth of 250 becomes 0.25; an unknown unit gives 1 and leaves the numbers as
    // they are.
    const double factor = xAxisUnit->getTransformFactor(fromUnitString, toUnitString);
    doDataXUnitTransformation(factor);
    doXAxisRangeTransformation(factor);
    setXAxisUnitLabel(toUnitString);
    if (userCharacter == cCustomer && offsetCurveManager)
        offsetCurveManager->xUnitTransformation(factor);
    if (labelManager)
        labelManager->xUnitTransformation(factor, toUnitString);
    // The "not set" value -1e20 scales too and stays far outside any range.
    referenceLines()->avgBoundaryLineLeftPos *= factor;
    referenceLines()->avgBoundaryLineRightPos *= factor;
    // The panel shows the clicked curve in the new unit.
    getCurveInfo(findGraph(legendClickedGraph));
    replot();
}

void VorlixWorkbench::doDataXUnitTransformation(double factor)
{
    // Every graph of the chart, reference lines and working copies included,
    // so that nothing is left in the old unit. Equal keys stay apart: the two
    // points of a vertical line share one.
    QCustomPlot* plot = ui->customPlot;
    for (int i = 0; i < plot->graphCount(); ++i) {
        QCPGraph* graph = plot->graph(i);
        QVector<QCPGraphData> points;
        // The scaled points are collected in a separate vector and put in as a whole, so the
        // container is not changed while it is being read.
        points.reserve(graph->data()->size());
        for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
            points.append(QCPGraphData(it->key * factor, it->value));
        // The second argument tells QCustomPlot that the points are already sorted by key.
        // Multiplying by a positive factor keeps their order, so the sort can be skipped.
        graph->data()->set(points, factor > 0);
    }
}

void VorlixWorkbench::doXAxisRangeTransformation(double factor)
{
    QCPAxis* x = ui->customPlot->xAxis;
    // Scaling both ends keeps the same part of the curves in view: 0 to 500 nm becomes 0 to 0.5
    // um.
    x->setRange(x->range().lower * factor, x->range().upper * factor);
    alignAxisRanges();
    replot();
}

void VorlixWorkbench::setXAxisUnitLabel(QString unit)
{
    ui->customPlot->xAxis->setLabel(QStringLiteral("Horizontal Axis (") + unit + QLatin1Char(')'));
}

// --- Y units of curves ---

void VorlixWorkbench::setCurveYUnit(QCPGraph* graph, QString yUnit)
{
    // A graph outside the legend gets no unit, and no record is opened for editing on its behalf.
    if (isGraphInLegend(graph))
        curveAttributes()->edit(graph).yUnit = yUnit;
}

// The unit comes from the curve's own record first; if that is empty, it is read from the label of
// the value axis the curve is drawn on.
QString VorlixWorkbench::getCurveYUnit(QCPGraph* graph, QString brackets)
{
    if (!graph)
        return QString();
    QString unit = curveAttributes()->yUnit(graph);
    if (unit.isEmpty()) {
        QCustomPlot* plot = ui->customPlot;
        QCPAxis* axis = graph->valueAxis();
        QString label;
        // Only the labels of the three y axes are read. For a graph on another axis the label
        // stays empty, and so does the result.
        if (axis && (axis == plot->yAxis || axis == plot->yAxis2 || axis == yAxis3))
            label = axis->label();
        // The text between the first "(" and the first ")".
        const int a = label.indexOf(QLatin1Char('(')) + 1;
        // In "Y1 Axis (atomic%)" the "(" is at 8 and the ")" at 16, so a = 9, b = 16 and the seven
        // characters "atomic%" are taken. Without brackets a = 0 and b = -1, the test fails and
        // the unit stays empty.
        const int b = label.indexOf(QLatin1Char(')'));
        if (a < b)
            unit = label.mid(a, b - a);
    }
    // Leaving before the brackets are added means that a curve without a unit gives an empty text
    // and not "()".
    if (unit.isEmpty())
        return QString();
    // "()" turns "c/s" into "(c/s)". A brackets text of any other length is ignored.
    if (brackets.size() == 2)
        unit = brackets.at(0) + unit + brackets.at(1);
    return unit;
}

QString VorlixWorkbench::getCurveYUnit(QCPGraph* graph)
{
    return getCurveYUnit(graph, QString());
}

void VorlixWorkbench::showYUnitDialog(YUnitSettingDialog* dialog)
{
    // Both dialogs need a legend-clicked curve, even the one whose unit goes to the selected
    // curves.
    if (!legendClickedGraph)
        return;
    // Tool windows that stay on top step back while the dialog opens.
    emit workbenchSignals()->openSaveWarningDialogStatus(QStringLiteral("Opening"));
    // show() does not wait for the user, so "Closing" is sent as soon as the dialog is up. The
    // chosen unit arrives later through yesButtonPressed.
    dialog->show();
    emit workbenchSignals()->openSaveWarningDialogStatus(QStringLiteral("Closing"));
}

// A main window makes the y-unit dialogs after its depth unit; a TOF-SIMS
// plot, which shows neither its legend nor its menus, when first asked.
void VorlixWorkbench::setLegendClickedCurveYUnit()
{
    if (!legendClickedCurveYUnitDialog)
        createYUnitDialogs();
    showYUnitDialog(legendClickedCurveYUnitDialog);
}

void VorlixWorkbench::setSelectedCurveYUnit()
{
    if (!selectedCurveYUnitDialog)
        createYUnitDialogs();
    showYUnitDialog(selectedCurveYUnitDialog);
}

void VorlixWorkbench::setLegendClickedCurveYUnit_byDialogYesButtonPressed(QString yUnit)
{
    // The dialog stays open while the user works on: the curve may be gone.
    QCPGraph* curve = findGraph(legendClickedGraph);
    if (!curve)
        return;
    setCurveYUnit(curve, yUnit);
    getCurveInfo(curve);
}

void VorlixWorkbench::setSelectedCurveYUnit_byDialogYesButtonPressed(QString yUnit)
{
    // The selection is read when the button is pressed, so the unit goes to the curves selected
    // then, not to those selected when the dialog opened.
    const QList<QCPGraph*> selected = selectedCurves();
    if (selected.isEmpty())
        return;
    for (QCPGraph* graph : selected)
        if (!isReferenceLine(graph->name()))
            setCurveYUnit(graph, yUnit);
    getCurveInfo(selected.last());
}

// --- Y-unit menus: labels, log modes and ranges of the value axes ---

void VorlixWorkbench::applyYUnitAction(int axisNumber, bool logMode, bool setRange, double lower,
                                       double upper, const QString& label)
{
    // The message box is made together with the dialogs, so a menu used before any dialog was
    // opened creates all three here.
    if (!yUnitErrorMessage)
        createYUnitDialogs();
    yUnitErrorMessage->showMessage(yUnitChangeMessage);
    QCustomPlot* plot = ui->customPlot;
    // Any number other than 1 or 2 means the third axis, which can be null; that is why the label
    // is set behind a test below.
    QCPAxis* axis = axisNumber == 1 ? plot->yAxis : axisNumber == 2 ? plot->yAxis2 : yAxis3;
    QAction* logAction = axisNumber == 1   ? ui->actionY_axis_log_mode
                         : axisNumber == 2 ? ui->actionY2_axis_log_mode
                                           : ui->actionY3_axis_log_mode;
    // The actions' handlers switch the axis scale.
    logAction->setChecked(logMode);
    // The range follows the scale switch on purpose. QCustomPlot adjusts a range that touches 0 on
    // a logarithmic axis, so 0 to 100 must arrive when the axis is already linear.
    if (setRange) {
        if (axisNumber == 1)
            setY1Range(lower, upper);
        else if (axisNumber == 2)
            setY2Range(lower, upper);
        else
            setY3Range(lower, upper);
    }
    // The bracketed part of this label is what getCurveYUnit later returns for curves on the axis
    // that have no unit of their own.
    if (axis)
        axis->setLabel(label);
    replot();
}

// Only the label changes; scale and range stay. The new label has no brackets, so getCurveYUnit
// finds no unit in it.
void VorlixWorkbench::setNoYUnit(QCPAxis* axis, const QString& axisName)
{
    if (!axis)
        return;
    const bool logScale = axis->scaleType() == QCPAxis::stLogarithmic;
    axis->setLabel(axisName.isEmpty()    ? QString()
                   : logScale            ? axisName + QStringLiteral(" Axis in LOG mode")
                                         : axisName + QStringLiteral(" Axis"));
    replot();
}

void VorlixWorkbench::on_actionY1_Unit_Intensity_a_u_triggered()
{
    applyYUnitAction(1, true, true, 1e15, 1e23, QStringLiteral("Y1 Axis in LOG mode Intensity (a.u.)"));
}

void VorlixWorkbench::on_actionY1_Unit_Intensity_c_s_triggered()
{
    applyYUnitAction(1, true, true, 1, 1e8, QStringLiteral("Y1 Axis in LOG mode Intensity (c/s)"));
}

void VorlixWorkbench::on_actionY1_Unit_Concentration_atoms_cm3_triggered()
{
    applyYUnitAction(1, true, true, 1e15, 1e23,
                     QStringLiteral("Y1 Axis in LOG mode Concentration (atoms/cm3)"));
}

void VorlixWorkbench::on_actionY1_Unit_Concentration_atom_triggered()
{
    // Percentages use a linear scale, which can start at 0; the logarithmic entries need a lower
    // bound above 0.
    applyYUnitAction(1, false, true, 0, 100, QStringLiteral("Y1 Axis (atomic%)"));
}

void VorlixWorkbench::on_actionY1_Unit_Fr_atom_triggered()
{
    applyYUnitAction(1, true, true, 1e-6, 1, QStringLiteral("Y1 Axis in LOG mode (Atom fraction)"));
}

void VorlixWorkbench::on_actionY1_Carrier_density_atoms_cm3_triggered()
{
    // With setRange false the two zeros are not used and the axis keeps the range it has.
    applyYUnitAction(1, true, false, 0, 0,
                     QStringLiteral("Y1 Axis in LOG mode Carrier density (atoms/cm3)"));
}

void VorlixWorkbench::on_actionY1_Unit_None_triggered()
{
    setNoYUnit(ui->customPlot->yAxis, QStringLiteral("Y1"));
}

void VorlixWorkbench::on_actionY2_Unit_Intensity_a_u_triggered()
{
    applyYUnitAction(2, true, true, 1e15, 1e23, QStringLiteral("Y2 Axis in LOG mode Intensity (a.u.)"));
}

void VorlixWorkbench::on_actionY2_Unit_Intensity_c_s_triggered()
{
    applyYUnitAction(2, true, true, 1, 1e8, QStringLiteral("Y2 Axis in LOG mode Intensity (c/s)"));
}

void VorlixWorkbench::on_actionY2_Unit_Fr_atom_triggered()
{
    applyYUnitAction(2, true, true, 1e-6, 1, QStringLiteral("Y2 Axis in LOG mode (Atom fraction)"));
}

void VorlixWorkbench::on_actionY2_Unit_Concentration_atom_triggered()
{
    applyYUnitAction(2, false, true, 0, 100, QStringLiteral("Y2 Axis atomic(%)"));
}

void VorlixWorkbench::on_actionY2_Resistance_ohm_triggered()
{
    applyYUnitAction(2, true, false, 0, 0, QStringLiteral("Y2 Axis in LOG mode Resistance (ohm)"));
}

void VorlixWorkbench::on_actionY2_Unit_None_triggered()
{
    // The empty name clears the whole label, while Y1 and Y3 keep their axis name.
    setNoYUnit(ui->customPlot->yAxis2, QString());
}

void VorlixWorkbench::on_actionY3_Unit_Intensity_a_u_triggered()
{
    applyYUnitAction(3, true, true, 1e15, 1e23, QStringLiteral("Y3 Axis in LOG mode Intensity (a.u.)"));
}

void VorlixWorkbench::on_actionY3_Unit_Intensity_c_s_triggered()
{
    applyYUnitAction(3, true, true, 1, 1e8, QStringLiteral("Y3 Axis in LOG mode Intensity (c/s)"));
}

void VorlixWorkbench::on_actionY3_Unit_Concentration_atoms_cm3_triggered()
{
    applyYUnitAction(3, true, true, 1e15, 1e23,
                     QStringLiteral("Y3 Axis in LOG mode Concentration (atoms/cm3)"));
}

void VorlixWorkbench::on_actionY3_Unit_Concentration_atom_triggered()
{
    applyYUnitAction(3, false, true, 0, 100, QStringLiteral("Y3 Axis (atomic%)"));
}

void VorlixWorkbench::on_actionY3_Unit_Carrier_density_atoms_cm3_triggered()
{
    applyYUnitAction(3, true, false, 0, 0,
                     QStringLiteral("Y3 Axis in LOG mode Carrier density (atoms/cm3)"));
}

void VorlixWorkbench::on_actionY3_Unit_Fr_atom_fr_triggered()
{
    applyYUnitAction(3, true, true, 1e-6, 1, QStringLiteral("Y3 Axis in LOG mode (Atom fraction)"));
}

void VorlixWorkbench::on_actionY3_Unit_Resistance_ohm_triggered()
{
    applyYUnitAction(3, true, false, 0, 0, QStringLiteral("Y3 Axis in LOG mode Resistance (ohm)"));
}

void VorlixWorkbench::on_actionY3_Unit_None_triggered()
{
    setNoYUnit(yAxis3, QStringLiteral("Y3"));
}
