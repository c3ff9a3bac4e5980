/*
 * Passes each shift step and each release on to whatever accompanies the dragged curves. For both
 * moments, followers() picks and orders the open windows by the place they declare for that
 * moment; labels and offset curves come after them. Nothing is kept between calls, so windows
 * opened or closed during a drag are taken into account at the next one.
 */
#include "interaction/dragcompanions.h"

#include <QMouseEvent>
#include <algorithm>

#include "interaction/dragfollower.h"
#include "interaction/interactionmodes.h"
#include "interaction/pointerinteraction.h"
#include "interaction/pointerinteractionhost.h"
#include "labels/labelmanager.h"

namespace {
// The open windows that follow this moment of a drag, lowest place first.
QList<DragFollower*> followers(const QList<DragFollower*>& open, DragFollower::DragMoment moment)
{
    QList<DragFollower*> placed;
    for (DragFollower* window : open)
        if (window && window->dragPlace(moment) != DragFollower::NoDragPlace)
            placed.append(window);
    // Stable, so windows that declare the same place keep their order in the open list.
    std::stable_sort(placed.begin(), placed.end(), [moment](DragFollower* a, DragFollower* b) {
        return a->dragPlace(moment) < b->dragPlace(moment);
    });
    return placed;
}
} // namespace

void DragCompanions::tellShiftStep(const QPoint& pixel, const DragStep::Factors& totals,
                                   const QString& legendClickedName)
{
    PointerInteractionHost& host = m_pointer.host();
    for (DragFollower* window : followers(host.openWindows().all, DragFollower::DragMoment::Step))
        window->followDragStep();

    if (LabelManager* labels = host.labels())
        labels->followDragStep(pixel, totals.dx, totals.dy1, totals.dy2, totals.rx, totals.ry1,
                               totals.ry2);
    // Tests for a null name, not an empty one: a default-constructed QString means that no curve
    // was legend-clicked.
    if (m_pointer.customer() && !legendClickedName.isNull())
        host.offsetCurveFollowsDrag(legendClickedName);
}

void DragCompanions::tellRelease(QMouseEvent* event, bool anyCurveSelected)
{
    PointerInteractionHost& host = m_pointer.host();
    for (DragFollower* window :
         followers(host.openWindows().all, DragFollower::DragMoment::Release))
        window->followDragRelease(event);

    // A left release on empty space with no curve selected ends the labels'
    // selection and the curve mode.
    LabelManager* labels = host.labels();
    // The labels handle the release first, and their answer decides on the mode change; without a
    // label manager the mode is left alone here.
    if (labels && labels->followRelease(event, anyCurveSelected))
        m_pointer.modes().enterWindowMode();
    if (m_pointer.customer())
        host.offsetCurvesFollowRelease();
}
