#include "interaction/dragcompanions.h"

#include <QMouseEvent>
#include <QPointer>
#include <algorithm>

#include "analysis/analyzewindow.h"
#include "interaction/interactionmodes.h"
#include "interaction/pointerinteraction.h"
#include "interaction/pointerinteractionhost.h"
#include "labels/labelmanager.h"

namespace {
// The open windows that follow this moment of a drag, lowest place first.
// Guarded: a window that closes while an earlier one follows is skipped.
QList<QPointer<AnalyzeWindow>> followers(const QList<AnalyzeWindow*>& open,
                                         AnalyzeWindow::DragMoment moment)
{
    QList<AnalyzeWindow*> placed;
    for (AnalyzeWindow* window : open)
        if (window && window->dragPlace(moment) != AnalyzeWindow::NoDragPlace)
            placed.append(window);
    std::stable_sort(placed.begin(), placed.end(), [moment](AnalyzeWindow* a, AnalyzeWindow* b) {
        return a->dragPlace(moment) < b->dragPlace(moment);
    });
    QList<QPointer<AnalyzeWindow>> guarded;
    for (AnalyzeWindow* window : placed)
        guarded.append(window);
    return guarded;
}
} // namespace

void DragCompanions::tellShiftStep(const QPoint& pixel, const DragStep::Factors& totals,
                                   const QString& legendClickedName)
{
    PointerInteractionHost& host = m_pointer.host();
    for (const QPointer<AnalyzeWindow>& window :
         followers(host.openWindows().all, AnalyzeWindow::DragMoment::Step))
        if (window)
            window->followDragStep();

    if (LabelManager* labels = host.labels())
        labels->followDragStep(pixel, totals.dx, totals.dy1, totals.dy2, totals.rx, totals.ry1,
                               totals.ry2);
    if (m_pointer.customer() && !legendClickedName.isNull())
        host.offsetCurveFollowsDrag(legendClickedName);
}

void DragCompanions::tellRelease(QMouseEvent* event, bool anyCurveSelected)
{
    PointerInteractionHost& host = m_pointer.host();
    for (const QPointer<AnalyzeWindow>& window :
         followers(host.openWindows().all, AnalyzeWindow::DragMoment::Release))
        if (window)
            window->followDragRelease(event);

    // A left release on empty space with no curve selected ends the labels'
    // selection and the curve mode.
    LabelManager* labels = host.labels();
    if (labels && labels->followRelease(event, anyCurveSelected))
        m_pointer.modes().enterWindowMode();
    if (m_pointer.customer())
        host.offsetCurvesFollowRelease();
}
