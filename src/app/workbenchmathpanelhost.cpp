/*
 * Connects the math panel to the main window in two ways. controlsOf collects the form's widgets
 * into one structure for the panel, and the other methods forward the panel's requests to the
 * window: redraw, warn, snapshot, select and measure. No result is cached, so each answer reflects
 * the window at the moment of the call.
 */
#include "app/workbenchmathpanelhost.h"

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/chartaxes.h"

// The structure holds bare pointers that the form goes on owning. Call this only after the form
// has been set up, since the pointers are copied once and not refreshed.
MathPanelControls WorkbenchMathPanelHost::controlsOf(VorlixWorkbench& vorlix)
{
    Ui::VorlixWorkbench* ui = vorlix.ui;
    MathPanelControls c;
    c.enable = ui->pushButton_Math_enable;
    c.active = ui->label_math_active;
    c.operations = ui->groupBox_math_operation;
    // Values and sliders share an index, which is the number in the form minus one: Param_3 is at
    // index 2 in both arrays. Keep the two arrays in step, so that a slider and its field belong
    // to the same parameter.
    c.values[0] = ui->doubleSpinBox_Param_1;
    c.values[1] = ui->doubleSpinBox_Param_2;
    c.values[2] = ui->doubleSpinBox_Param_3;
    c.values[3] = ui->doubleSpinBox_Param_4;
    c.sliders[0] = ui->horizontalSlider_Param_1;
    c.sliders[1] = ui->horizontalSlider_Param_2;
    c.sliders[2] = ui->horizontalSlider_Param_3;
    c.sliders[3] = ui->horizontalSlider_Param_4;
    c.pitchText = ui->lineEdit_pointpitch;
    c.pitchLabel = ui->label_10;
    c.backgroundLayer = ui->spinBox_BGlayer;
    c.addPoints = ui->mathOperation_addPoint_checkBox;
    c.addPointsShown = ui->actionAP_Checker_Show_Hide;
    c.referenceInterval = ui->checkBox_BG_reference_interval;
    return c;
}

void WorkbenchMathPanelHost::redraw()
{
    m_vorlix.replot();
}

void WorkbenchMathPanelHost::warn(const QString& text)
{
    m_vorlix.showMsg(text, QStringLiteral("Warning"));
}

void WorkbenchMathPanelHost::pushSnapshot(const QString& note)
{
    m_vorlix.z_stackPush(note);
}

void WorkbenchMathPanelHost::deselectAll()
{
    m_vorlix.deSelectAll();
}

void WorkbenchMathPanelHost::markSelected(QCPGraph* curve, bool selected)
{
    m_vorlix.setCurveSelected(curve, selected);
}

QCPGraph* WorkbenchMathPanelHost::legendClickedCurve()
{
    return m_vorlix.legendClickedGraph;
}

void WorkbenchMathPanelHost::setLegendClickedCurve(QCPGraph* curve)
{
    // Writes the window's own field, which the pointer and project file hosts write as well, so
    // the last writer decides which curve counts as clicked.
    m_vorlix.legendClickedGraph = curve;
}

QCPGraph* WorkbenchMathPanelHost::curveOfLegendItem(QCPAbstractLegendItem* item)
{
    return m_vorlix.GraphwithLegendItem(item);
}

void WorkbenchMathPanelHost::showCurveInfo(QCPGraph* curve)
{
    m_vorlix.getCurveInfo(curve);
}

void WorkbenchMathPanelHost::showClickedCurveInfo()
{
    // The overload without a curve leaves the choice of curve to the window.
    m_vorlix.getCurveInfo();
}

double WorkbenchMathPanelHost::keySpan(QCPGraph* curve)
{
    return m_vorlix.getCurveLength(curve);
}

bool WorkbenchMathPanelHost::firstValueAxisLogarithmic()
{
    return m_vorlix.isYlogMode();
}

double WorkbenchMathPanelHost::middleOf(QCPAxis* axis)
{
    // The fraction 0.5 asks the chart axes for the halfway position instead of averaging the range
    // ends here.
    return m_vorlix.chartAxes().atFraction(axis, 0.5);
}
