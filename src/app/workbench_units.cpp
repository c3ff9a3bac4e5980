// The unit slots that the form, the files, the windows and the tests call
// by name; each forwards to the chart's depth and y units (AxisUnits).
#include "app/vorlixworkbench.h"

#include "app/ui_vorlixworkbench.h"
#include "chart/axisunits.h"
#include "chart/chartaxes.h"
#include "plot/tessalineplot.h"

// The method is const, yet AxisUnits can be changed through what it returns, because constness
// stops at the pointer. m_axisUnits is not tested here or in the slots below, so it has to be set
// before the first of them runs.
AxisUnits& VorlixWorkbench::axisUnits() const { return *m_axisUnits; }

// --- Depth unit ---

XAxisUnit* VorlixWorkbench::getXAxisUnit() { return m_axisUnits->depthUnit(); }
QString VorlixWorkbench::currentXAxisUnit() { return m_axisUnits->currentDepthUnit(); }
void VorlixWorkbench::setXAxisUnit(QString unit) { m_axisUnits->setDepthUnit(unit); }
// The unit is the letter A with ring, U+00C5, not the separate Angstrom sign U+212B. The two look
// alike but QString compares them as different, so code that tests for this unit has to use the
// same letter. The second text lacks the X_Unit part of the slot's name and does not follow a
// rename.
void VorlixWorkbench::on_actionX_Unit_Angstrom_triggered() { m_axisUnits->switchDepthUnit(QStringLiteral("\u00C5"), QStringLiteral("on_actionAngstrom_triggered()")); }
void VorlixWorkbench::on_actionX_Unit_Nanometer_triggered() { m_axisUnits->switchDepthUnit(QStringLiteral("nm"), QStringLiteral("on_actionNanometer_triggered()")); }
// The unit is spelled with a plain u, so it does not equal a text written with the micro sign.
void VorlixWorkbench::on_actionX_Unit_Micron_triggered() { m_axisUnits->switchDepthUnit(QStringLiteral("um"), QStringLiteral("on_actionMicron_triggered()")); }
void VorlixWorkbench::xAxisUnitChanged(QString fromUnitString, QString toUnitString) { m_axisUnits->depthUnitChanged(fromUnitString, toUnitString); }
// Keys are x values in QCustomPlot's terms. The factor goes to the data alone here; the visible
// range has its own call below, and both need the same factor if the curves are to keep their
// place on the screen.
void VorlixWorkbench::doDataXUnitTransformation(double factor) { m_axisUnits->scaleKeys(factor); }
void VorlixWorkbench::doXAxisRangeTransformation(double factor) { m_axisUnits->scaleXRange(factor); }
void VorlixWorkbench::setXAxisUnitLabel(QString unit) { m_axisUnits->setDepthLabel(unit); }

// --- Y units of curves ---

void VorlixWorkbench::setCurveYUnit(QCPGraph* graph, QString yUnit) { m_axisUnits->setCurveYUnit(graph, yUnit); }
QString VorlixWorkbench::getCurveYUnit(QCPGraph* graph, QString brackets) { return m_axisUnits->curveYUnit(graph, brackets); }
QString VorlixWorkbench::getCurveYUnit(QCPGraph* graph) { return m_axisUnits->curveYUnit(graph); }
void VorlixWorkbench::setLegendClickedCurveYUnit() { m_axisUnits->askLegendClickedCurveYUnit(); }
void VorlixWorkbench::setSelectedCurveYUnit() { m_axisUnits->askSelectedCurvesYUnit(); }
void VorlixWorkbench::setLegendClickedCurveYUnit_byDialogYesButtonPressed(QString yUnit) { m_axisUnits->setLegendClickedCurveYUnit(yUnit); }
void VorlixWorkbench::setSelectedCurveYUnit_byDialogYesButtonPressed(QString yUnit) { m_axisUnits->setSelectedCurvesYUnit(yUnit); }

// --- Y-unit menus: labels, log modes and ranges of the value axes ---

void VorlixWorkbench::on_actionY1_Unit_Intensity_a_u_triggered() { m_axisUnits->applyYUnit(1, true, true, 1e15, 1e23, QStringLiteral("Y1 Axis in LOG mode Intensity (a.u.)")); }
// The arguments are the axis number, the log flag, the flag that goes with the range, the range
// and the label. A log axis cannot reach zero, so this range starts at 1: 1 to 1e8 spans eight
// decades, as many as the 1e15 to 1e23 used for atoms/cm3.
void VorlixWorkbench::on_actionY1_Unit_Intensity_c_s_triggered() { m_axisUnits->applyYUnit(1, true, true, 1, 1e8, QStringLiteral("Y1 Axis in LOG mode Intensity (c/s)")); }
void VorlixWorkbench::on_actionY1_Unit_Concentration_atoms_cm3_triggered() { m_axisUnits->applyYUnit(1, true, true, 1e15, 1e23, QStringLiteral("Y1 Axis in LOG mode Concentration (atoms/cm3)")); }
// Percent is the linear case: the log flag is false, which is what lets the range start at 0. The
// label leaves out the words LOG mode and has to be kept in step with the flag by hand.
void VorlixWorkbench::on_actionY1_Unit_Concentration_atom_triggered() { m_axisUnits->applyYUnit(1, false, true, 0, 100, QStringLiteral("Y1 Axis (atomic%)")); }
// A fraction of 1 is the whole, and the log axis goes six decades down from there to 1e-6, one
// atom in a million.
void VorlixWorkbench::on_actionY1_Unit_Fr_atom_triggered() { m_axisUnits->applyYUnit(1, true, true, 1e-6, 1, QStringLiteral("Y1 Axis in LOG mode (Atom fraction)")); }
// No range comes with this unit. The third argument is false and the zeros only fill the places;
// as a real range they would have no width and could not stand on a log axis.
void VorlixWorkbench::on_actionY1_Carrier_density_atoms_cm3_triggered() { m_axisUnits->applyYUnit(1, true, false, 0, 0, QStringLiteral("Y1 Axis in LOG mode Carrier density (atoms/cm3)")); }
void VorlixWorkbench::on_actionY1_Unit_None_triggered() { m_axisUnits->clearYUnit(ui->customPlot->yAxis, QStringLiteral("Y1")); }
void VorlixWorkbench::on_actionY2_Unit_Intensity_a_u_triggered() { m_axisUnits->applyYUnit(2, true, true, 1e15, 1e23, QStringLiteral("Y2 Axis in LOG mode Intensity (a.u.)")); }
void VorlixWorkbench::on_actionY2_Unit_Intensity_c_s_triggered() { m_axisUnits->applyYUnit(2, true, true, 1, 1e8, QStringLiteral("Y2 Axis in LOG mode Intensity (c/s)")); }
void VorlixWorkbench::on_actionY2_Unit_Fr_atom_triggered() { m_axisUnits->applyYUnit(2, true, true, 1e-6, 1, QStringLiteral("Y2 Axis in LOG mode (Atom fraction)")); }
void VorlixWorkbench::on_actionY2_Unit_Concentration_atom_triggered() { m_axisUnits->applyYUnit(2, false, true, 0, 100, QStringLiteral("Y2 Axis atomic(%)")); }
void VorlixWorkbench::on_actionY2_Resistance_ohm_triggered() { m_axisUnits->applyYUnit(2, true, false, 0, 0, QStringLiteral("Y2 Axis in LOG mode Resistance (ohm)")); }
void VorlixWorkbench::on_actionY2_Unit_None_triggered() { m_axisUnits->clearYUnit(ui->customPlot->yAxis2, QString()); }
void VorlixWorkbench::on_actionY3_Unit_Intensity_a_u_triggered() { m_axisUnits->applyYUnit(3, true, true, 1e15, 1e23, QStringLiteral("Y3 Axis in LOG mode Intensity (a.u.)")); }
void VorlixWorkbench::on_actionY3_Unit_Intensity_c_s_triggered() { m_axisUnits->applyYUnit(3, true, true, 1, 1e8, QStringLiteral("Y3 Axis in LOG mode Intensity (c/s)")); }
void VorlixWorkbench::on_actionY3_Unit_Concentration_atoms_cm3_triggered() { m_axisUnits->applyYUnit(3, true, true, 1e15, 1e23, QStringLiteral("Y3 Axis in LOG mode Concentration (atoms/cm3)")); }
void VorlixWorkbench::on_actionY3_Unit_Concentration_atom_triggered() { m_axisUnits->applyYUnit(3, false, true, 0, 100, QStringLiteral("Y3 Axis (atomic%)")); }
void VorlixWorkbench::on_actionY3_Unit_Carrier_density_atoms_cm3_triggered() { m_axisUnits->applyYUnit(3, true, false, 0, 0, QStringLiteral("Y3 Axis in LOG mode Carrier density (atoms/cm3)")); }
void VorlixWorkbench::on_actionY3_Unit_Fr_atom_fr_triggered() { m_axisUnits->applyYUnit(3, true, true, 1e-6, 1, QStringLiteral("Y3 Axis in LOG mode (Atom fraction)")); }
void VorlixWorkbench::on_actionY3_Unit_Resistance_ohm_triggered() { m_axisUnits->applyYUnit(3, true, false, 0, 0, QStringLiteral("Y3 Axis in LOG mode Resistance (ohm)")); }
// QCustomPlot has members for the left and right value axes, yAxis and yAxis2, but none for a
// third, so this one comes from ChartAxes.
void VorlixWorkbench::on_actionY3_Unit_None_triggered() { m_axisUnits->clearYUnit(m_chartAxes->thirdAxis(), QStringLiteral("Y3")); }
