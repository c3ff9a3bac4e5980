// Math mode and "Adjust BG": forwarders to MathPanel (src/rework/mathpanel.h);
// the point mapping and the user-defined map are MathMode's numerics.
#include "app/vorlixworkbench.h"

#include "app/ui_vorlixworkbench.h"
#include "numerics/mathmode.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "rework/mathpanel.h"

// Connects the main window's Math controls to the panel object behind m_mathPanel, which is
// dereferenced without a check and so must exist before the first call. Slider positions and spin
// box values travel on with the number of their parameter; the end of a drag or of typing then
// arms an undo note. The three axis tests add the plot axis against which the panel judges a
// position. Only the container form of user_define_operation computes here; its vector form and
// pointMapping go to MathMode without touching the panel.
MathPanel& VorlixWorkbench::mathPanel() const
{
    return *m_mathPanel;
}

// --- The enable button and the two states ---

void VorlixWorkbench::on_pushButton_Math_enable_clicked() { m_mathPanel->enableClicked(); }
void VorlixWorkbench::on_pushButton_Math_enable_pressed() {}
void VorlixWorkbench::on_pushButton_math_restore_clicked() {}
void VorlixWorkbench::mathOperationOn() { m_mathPanel->switchOn(); }
void VorlixWorkbench::mathOperationOff() { m_mathPanel->switchOff(); }

// The legend pointer is ignored. QCustomPlot passes a null item when the click hits the legend but
// none of its entries, and that null goes on to the panel.
void VorlixWorkbench::legendClickedRecord_forAdjustBG(QCPLegend*, QCPAbstractLegendItem* item,
                                                      QMouseEvent* event)
{
    m_mathPanel->legendClicked(item, event);
}

// --- Recomputing ---

void VorlixWorkbench::math_apply_ALL() { m_mathPanel->apply(); }

void VorlixWorkbench::mathOperation(double p_newcount, double p_noisefigure, double p_smooth)
{
    m_mathPanel->resample(p_newcount, p_noisefigure, p_smooth);
}

QVector<double> VorlixWorkbench::pointMapping(QVector<double> originalPoints,
                                              QVector<double> newPoints)
{
    return MathMode::pointMapping(originalPoints, std::move(newPoints));
}

// Maps each point of org to key * p1 + p3 and value * p2 + p4: with p1 to p4 as 2, 10, 1 and -5
// the point (3, 4) becomes (7, 35).
void VorlixWorkbench::user_define_operation(const double& p1, const double& p2, const double& p3,
                                            const double& p4, const QCPGraphDataContainer& org,
                                            QCPGraphDataContainer& out)
{
    // The points already in out are kept and the mapped ones added to them. out is written only at
    // the end, so org may be the same container.
    QVector<QCPGraphData> points(out.constBegin(), out.constEnd());
    for (auto it = org.constBegin(); it != org.constEnd(); ++it)
        points << QCPGraphData(it->key * p1 + p3, it->value * p2 + p4);
    // The true tells the container that the points are sorted and skips its own sort, so
    // uniqueKeyPoints has to deliver ascending keys; a negative p1 turns their order round.
    out.set(uniqueKeyPoints(std::move(points)), true);
}

void VorlixWorkbench::user_define_operation(const double& p1, const double& p2, const double& p3,
                                            const double& p4, const QVector<double>& org_x,
                                            const QVector<double>& org_y, QVector<double>& out_x,
                                            QVector<double>& out_y)
{
    MathMode::userDefinedMap(p1, p2, p3, p4, org_x, org_y, out_x, out_y);
}

// --- The panel's controls ---

void VorlixWorkbench::recordMathOperationSetting() { m_mathPanel->recordSettings(); }
void VorlixWorkbench::setPointPitchVisible(bool checked) { m_mathPanel->setPitchShown(checked); }
void VorlixWorkbench::on_actionAP_Checker_Show_Hide_triggered() { m_mathPanel->showAddPointsBoxAsChecked(); }

bool VorlixWorkbench::isBoundaryNeedToBeReset(double boundaryPos)
{
    return m_mathPanel->isOutside(boundaryPos, ui->customPlot->xAxis);
}

bool VorlixWorkbench::isBoundaryNeedToBeResetY1(double boundaryPos)
{
    return m_mathPanel->isOutside(boundaryPos, ui->customPlot->yAxis);
}

// The left and right value axes have separate ranges, so a level inside one may lie outside the
// other; the caller picks the method for its axis.
bool VorlixWorkbench::isBoundaryNeedToBeResetY2(double boundaryPos)
{
    return m_mathPanel->isOutside(boundaryPos, ui->customPlot->yAxis2);
}

void VorlixWorkbench::on_horizontalSlider_Param_1_valueChanged(int value) { m_mathPanel->sliderMoved(1, value); }
void VorlixWorkbench::on_horizontalSlider_Param_2_valueChanged(int value) { m_mathPanel->sliderMoved(2, value); }
void VorlixWorkbench::on_horizontalSlider_Param_3_valueChanged(int value) { m_mathPanel->sliderMoved(3, value); }
void VorlixWorkbench::on_horizontalSlider_Param_4_valueChanged(int value) { m_mathPanel->sliderMoved(4, value); }
// Qt also emits valueChanged when code sets the box, so these run on programmatic changes as well
// as on typing.
void VorlixWorkbench::on_doubleSpinBox_Param_1_valueChanged(double value) { m_mathPanel->valueChanged(1, value); }
void VorlixWorkbench::on_doubleSpinBox_Param_2_valueChanged(double value) { m_mathPanel->valueChanged(2, value); }
void VorlixWorkbench::on_doubleSpinBox_Param_3_valueChanged(double value) { m_mathPanel->valueChanged(3, value); }
// Box 4 differs from the others: its value goes to pitchChanged, while slider 4 still reports
// through sliderMoved as parameter 4.
void VorlixWorkbench::on_doubleSpinBox_Param_4_valueChanged(double value) { m_mathPanel->pitchChanged(value); }
void VorlixWorkbench::on_horizontalSlider_Param_1_sliderPressed() { m_mathPanel->sliderPressed(1); }
void VorlixWorkbench::on_horizontalSlider_Param_2_sliderPressed() { m_mathPanel->sliderPressed(2); }
void VorlixWorkbench::on_horizontalSlider_Param_3_sliderPressed() { m_mathPanel->sliderPressed(3); }
void VorlixWorkbench::on_horizontalSlider_Param_4_sliderPressed() { m_mathPanel->sliderPressed(4); }
// Armed on release, so one drag counts once however many sliderMoved calls it caused.
void VorlixWorkbench::on_horizontalSlider_Param_1_sliderReleased() { m_mathPanel->armUndoNote(); }
void VorlixWorkbench::on_horizontalSlider_Param_2_sliderReleased() { m_mathPanel->armUndoNote(); }
void VorlixWorkbench::on_horizontalSlider_Param_3_sliderReleased() { m_mathPanel->armUndoNote(); }
void VorlixWorkbench::on_horizontalSlider_Param_4_sliderReleased() { m_mathPanel->armUndoNote(); }
void VorlixWorkbench::on_doubleSpinBox_Param_1_editingFinished() { m_mathPanel->armUndoNote(); }
void VorlixWorkbench::on_doubleSpinBox_Param_2_editingFinished() { m_mathPanel->armUndoNote(); }
void VorlixWorkbench::on_doubleSpinBox_Param_3_editingFinished() { m_mathPanel->armUndoNote(); }
void VorlixWorkbench::on_doubleSpinBox_Param_4_editingFinished() { m_mathPanel->armUndoNote(); }
void VorlixWorkbench::reselectSelectedGraph_byOrgDataMap() { m_mathPanel->reselectCopiedCurves(); }

// --- "Adjust BG" ---

void VorlixWorkbench::on_adjustBG_pushbutton_clicked() { m_mathPanel->adjustBackground(); }

// Two triples of left, right and top, all plain doubles: arguments in the wrong order compile
// without complaint.
void VorlixWorkbench::adjustCurveBackground(double leftBoundary, double rightBoundary,
                                            double topBoundary, double leftBoundary2,
                                            double rightBoundary2, double topBoundary2,
                                            QCPGraph* curve)
{
    m_mathPanel->adjustCurveBackground(leftBoundary, rightBoundary, topBoundary, leftBoundary2,
                                       rightBoundary2, topBoundary2, curve);
}
