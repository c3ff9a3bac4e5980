#include "interaction/dragcompanions.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QVector>

#include "interaction/interactionmodes.h"
#include "interaction/pointerinteraction.h"
#include "interaction/pointerinteractionhost.h"
#include "labels/labelmanager.h"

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
QVector<WindowCall> analysisWindowCalls(const AnalysisWindows& open, bool customer, Moment moment)
{
    const bool release = moment == ReleaseMoment;
    QVector<WindowCall> calls = {
        {open.pcorVcsel, renewBoundaries},
        {open.vcselAlConcentration, renewBoundaries},
        {open.vcselAlDepth, renewBoundaries},
        {open.rsfQuantification, renewBoundaries},
        {open.adjustConcentrationX, emitRenewBoundaries},
        {open.adjustConcentrationY, emitRenewBoundaries},
    };
    // A step tells the four-element window before the range window, a
    // release after it.
    if (release)
        calls += {{open.range, renewBoundaries}, {open.fourYuan, emitRenewBoundaries}};
    else
        calls += {{open.fourYuan, emitRenewBoundaries}, {open.range, renewBoundaries}};
    // A step tells the windows before its lines move, so the dose window
    // catches up with the last step at the release, in every edition.
    calls += {{open.dose, renewBoundaries},
              {open.dose, renewDoseResult},
              {open.thickness, renewBoundaries}};
    if (customer)
        calls += {{open.slope, renewBoundaries}, {open.slope, renewResultLabel}};
    calls += {open.junctionDepth, renewConcentration};
    if (release)
        calls += {{open.junctionDepth, "concentrationInput_editingFinished()"},
                  {open.junctionDepth, "selectJunctionPoint_byMouse(QMouseEvent*)"}};
    return calls;
}
} // namespace

void DragCompanions::tellShiftStep(const QPoint& pixel, const DragStep::Factors& totals,
                                   const QString& legendClickedName)
{
    PointerInteractionHost& host = m_pointer.host();
    for (const WindowCall& c :
         analysisWindowCalls(host.openWindows(), m_pointer.customer(), DragStepMoment))
        call(c.window, c.signature);

    if (LabelManager* labels = host.labels())
        labels->followDragStep(pixel, totals.dx, totals.dy1, totals.dy2, totals.rx, totals.ry1,
                               totals.ry2);
    if (m_pointer.customer() && !legendClickedName.isNull())
        host.offsetCurveFollowsDrag(legendClickedName);
}

void DragCompanions::tellRelease(QMouseEvent* event, bool anyCurveSelected)
{
    PointerInteractionHost& host = m_pointer.host();
    for (const WindowCall& c :
         analysisWindowCalls(host.openWindows(), m_pointer.customer(), ReleaseMoment))
        call(c.window, c.signature, event);

    // A left release on empty space with no curve selected ends the labels'
    // selection and the curve mode.
    LabelManager* labels = host.labels();
    if (labels && labels->followRelease(event, anyCurveSelected))
        m_pointer.modes().enterWindowMode();
    if (m_pointer.customer())
        host.offsetCurvesFollowRelease();
}
