#include "interaction/dragcompanions.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QVector>

#include "analysis/offsetcurvemanager.h"
#include "analysis/thicknesslabelwindow.h"
#include "app/vorlixworkbench.h"
#include "app/windowregistry.h"
#include "calibration/fouryuananalysiswindow.h"
#include "calibration/pcorvcselanalysiswindow.h"
#include "calibration/vcselalconcentrationcalibrationanalysiswindow.h"
#include "calibration/vcselaldepthcalibrationanalysiswindow.h"
#include "labels/labelmanager.h"
#include "quantification/adjustelementconcentration_xaxis_analysiswindow.h"
#include "quantification/adjustelementconcentration_yaxis_analysiswindow.h"
#include "quantification/rsfquantificationcalibrationanalysiswindow.h"
#include "statistics/doseanalysiswindow.h"
#include "statistics/junctiondepthwindow.h"
#include "statistics/rangeanalysiswindow.h"
#include "statistics/slopelabelwindow.h"

namespace {
// The window's boundary inputs copy the dragged lines' places.
const char* const renewBoundaries = "renewBoundariesInput_byMouseDragging()";
// The base window's form of the same, which also tells its input rows.
const char* const emitRenewBoundaries = "emitRenewBoundariesInputSignal_byMouseDragging()";
const char* const renewResultLabel = "renewRealTimeResultLabel()";
const char* const renewDoseResult = "renewRealTimeDoseResult()";
const char* const renewConcentration = "renewConcentrationInput_byConcentrationLine()";

struct WindowCall
{
    QObject* window;
    const char* signature;
};
} // namespace

void DragCompanions::call(QObject* window, const char* signature, QMouseEvent* event)
{
    if (!window)
        return;
    const QMetaObject* meta = window->metaObject();
    const int index = meta->indexOfMethod(signature);
    if (index < 0)
        return;
    const QMetaMethod method = meta->method(index);
    if (method.parameterCount() == 1)
        method.invoke(window, Qt::DirectConnection, Q_ARG(QMouseEvent*, event));
    else
        method.invoke(window, Qt::DirectConnection);
}

namespace {
enum Moment { DragStepMoment, ReleaseMoment };

// The analysis windows told of a drag step or of a release, in their order.
QVector<WindowCall> analysisWindowCalls(const VorlixWorkbench* w, Moment moment)
{
    const bool release = moment == ReleaseMoment;
    QVector<WindowCall> calls = {
        {w->windows()->pcorVcselAnalysisWindow, renewBoundaries},
        {w->windows()->vcselAlConcentrationCalibrationAnalysisWindow, renewBoundaries},
        {w->windows()->vcselAlDepthCalibrationAnalysisWindow, renewBoundaries},
        {w->windows()->rsfQuantificationCalibrationAnalysisWindow, renewBoundaries},
        {w->windows()->adjustElementConcentration_xAxis_AnalysisWindow, emitRenewBoundaries},
        {w->windows()->adjustElementConcentration_yAxis_AnalysisWindow, emitRenewBoundaries},
    };
    // A step tells the four-element window before the range window, a
    // release after it.
    if (release)
        calls += {{w->windows()->rangeAnalysisWindow, renewBoundaries},
                  {w->windows()->fourYuanAnalysisWindow, emitRenewBoundaries}};
    else
        calls += {{w->windows()->fourYuanAnalysisWindow, emitRenewBoundaries},
                  {w->windows()->rangeAnalysisWindow, renewBoundaries}};
    // A step tells the windows before its lines move, so the dose window
    // catches up with the last step at the release, in every edition.
    calls += {{w->windows()->doseAnalysisWindow, renewBoundaries},
              {w->windows()->doseAnalysisWindow, renewDoseResult},
              {w->windows()->thicknessLabelWindow, renewBoundaries}};
    if (w->userCharacter == cCustomer)
        calls += {{w->windows()->slopeLabelWindow, renewBoundaries},
                  {w->windows()->slopeLabelWindow, renewResultLabel}};
    calls += {w->windows()->junctionDepthWindow, renewConcentration};
    if (release)
        calls += {{w->windows()->junctionDepthWindow, "concentrationInput_editingFinished()"},
                  {w->windows()->junctionDepthWindow, "selectJunctionPoint_byMouse(QMouseEvent*)"}};
    return calls;
}
} // namespace

void DragCompanions::tellShiftStep(const QPoint& pixel, const DragStep::Factors& totals,
                                   const QString& legendClickedName)
{
    VorlixWorkbench* w = m_workbench;
    for (const WindowCall& c : analysisWindowCalls(w, DragStepMoment))
        call(c.window, c.signature);

    if (w->labelManager)
        w->labelManager->followDragStep(pixel, totals.dx, totals.dy1, totals.dy2, totals.rx,
                                        totals.ry1, totals.ry2);
    if (w->userCharacter == cCustomer && w->offsetCurveManager && !legendClickedName.isNull())
        w->offsetCurveManager->renewSingleOffsetCurve_byMouseDragging(legendClickedName);
}

void DragCompanions::tellRelease(QMouseEvent* event, bool anyCurveSelected)
{
    VorlixWorkbench* w = m_workbench;
    for (const WindowCall& c : analysisWindowCalls(w, ReleaseMoment))
        call(c.window, c.signature, event);

    // A left release on empty space with no curve selected ends the labels'
    // selection and the curve mode.
    if (w->labelManager && w->labelManager->followRelease(event, anyCurveSelected))
        w->setCurrentMode_to_mWindow();
    if (w->userCharacter == cCustomer && w->offsetCurveManager)
        w->offsetCurveManager->renewAllOffsetCurves_byMouseDragging();
}
