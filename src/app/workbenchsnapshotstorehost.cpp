/*
 * Carries out the snapshot store's requests on the main window. Calls go straight to m_vorlix, and
 * no state is kept beyond that reference. The pointer mode, the math boxes, the legend-clicked
 * curve and the carried name each have a reader and a writer, so a value read for a snapshot can
 * be put back through the matching setter. The X unit differs: xUnit reads it, while
 * takeRestoredXUnit changes the range, the label and the unit object together.
 */
#include "app/workbenchsnapshotstorehost.h"

#include <QDoubleSpinBox>

#include "analysis/offsetcurvemanager.h"
#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/xaxisunit.h"
#include "interaction/interactionstate.h"
#include "platform/workbenchsignals.h"
#include "chart/curvevisibility.h"

namespace {
QDoubleSpinBox* mathBox(const VorlixWorkbench& vorlix, int box)
{
    // Boxes are numbered from 1 to 3. Another number gives null, which mathParameter reads as 0
    // and setMathParameter ignores.
    switch (box) {
    case 1:
        return vorlix.ui->doubleSpinBox_Param_1;
    case 2:
        return vorlix.ui->doubleSpinBox_Param_2;
    case 3:
        return vorlix.ui->doubleSpinBox_Param_3;
    default:
        return nullptr;
    }
}
} // namespace

bool WorkbenchSnapshotStoreHost::isCustomerEdition() const
{
    return m_vorlix.userCharacter == cCustomer;
}

void WorkbenchSnapshotStoreHost::announceHistoryFull()
{
    emit m_vorlix.workbenchSignals()->undoStack_full();
}

void WorkbenchSnapshotStoreHost::redraw()
{
    m_vorlix.replot();
}

bool WorkbenchSnapshotStoreHost::isReferenceLineName(const QString& name) const
{
    return m_vorlix.isReferenceLine(name);
}

int WorkbenchSnapshotStoreHost::pointerMode() const
{
    return m_vorlix.interaction()->currentMode;
}

void WorkbenchSnapshotStoreHost::setPointerMode(int mode)
{
    // Assigned straight to the field, so no mode-changing code of the workbench runs along with
    // it.
    m_vorlix.interaction()->currentMode = mode;
}

QCPItemTracer* WorkbenchSnapshotStoreHost::redPoint() const
{
    return m_vorlix.mPointTracer;
}

double WorkbenchSnapshotStoreHost::mathParameter(int box) const
{
    const QDoubleSpinBox* spinBox = mathBox(m_vorlix, box);
    return spinBox ? spinBox->value() : 0;
}

void WorkbenchSnapshotStoreHost::setMathParameter(int box, double value)
{
    // The spin box clamps to its range and rounds to its decimals, so the value read back may
    // differ: with two decimals, 1.239 comes back as 1.24. A changed value also emits
    // valueChanged.
    if (QDoubleSpinBox* spinBox = mathBox(m_vorlix, box))
        spinBox->setValue(value);
}

QCPGraph* WorkbenchSnapshotStoreHost::legendClickedCurve() const
{
    return m_vorlix.legendClickedGraph;
}

void WorkbenchSnapshotStoreHost::setLegendClickedCurve(QCPGraph* curve)
{
    // Sets the curve alone; the carried name is a separate field with its own setter.
    m_vorlix.legendClickedGraph = curve;
}

QString WorkbenchSnapshotStoreHost::carriedCurveName() const
{
    return m_vorlix.legendClickedGraphName;
}

void WorkbenchSnapshotStoreHost::setCarriedCurveName(const QString& name)
{
    m_vorlix.legendClickedGraphName = name;
}

QString WorkbenchSnapshotStoreHost::xUnit() const
{
    return m_vorlix.currentXAxisUnit();
}

void WorkbenchSnapshotStoreHost::takeRestoredXUnit(double factor, const QString& unit)
{
    // The factor applies to the range, and the unit text must then reach both the label and the
    // unit object, or the two would name different units.
    m_vorlix.doXAxisRangeTransformation(factor);
    m_vorlix.setXAxisUnitLabel(unit);
    m_vorlix.getXAxisUnit()->setUnit_noSignal(unit);
}

QCPAxis* WorkbenchSnapshotStoreHost::thirdValueAxis()
{
    return m_vorlix.getYAxis3();
}

void WorkbenchSnapshotStoreHost::moveToThirdValueAxis(QCPGraph* curve)
{
    m_vorlix.setGraph_to_yAxis3(curve);
}

void WorkbenchSnapshotStoreHost::hideRestoredCurve(QCPGraph* curve)
{
    m_vorlix.setHiddenOperation(curve);
}

void WorkbenchSnapshotStoreHost::unselectCurves()
{
    m_vorlix.deSelectAllSelectedGraphs();
}

void WorkbenchSnapshotStoreHost::setLegendEntrySelected(QCPGraph* curve, bool selected)
{
    m_vorlix.curveVisibility().setLegendItemSelected(curve, selected);
}

void WorkbenchSnapshotStoreHost::forgetCurveRecords()
{
    m_vorlix.clearCurveQMaps();
}

void WorkbenchSnapshotStoreHost::reattachOffsetCurves()
{
    // Without an offset curve manager there is nothing to reattach, and the call does nothing.
    if (m_vorlix.offsetCurveManager)
        m_vorlix.offsetCurveManager->reattachToChart(&m_vorlix);
}

void WorkbenchSnapshotStoreHost::showCurveInfo(QCPGraph* curve)
{
    m_vorlix.getCurveInfo(curve);
}
